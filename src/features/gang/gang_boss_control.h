#pragma once

#include "core/module/module.h"

namespace dravik {

// TODO(gang): the guild boss.
class GangBossControl : public Control {
 public:
  /// The attempts the player has left.
  int32_t GetGangBossTimes() const { return 0; }
  /// A ranking's JSON array, four values a row, as a title line and one line a row.
  static std::string FormatGangBossTopList(std::string_view text) { return {}; }
};

}  // namespace dravik
