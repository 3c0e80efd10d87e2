#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The milestones' window: the track of milestones with their heroes and rewards, and the timed reward.
class RiskwayPanel : public MyPanel2 {
 public:
  RiskwayPanel();

  /// The first entry of a reward table, as (item id, count); (0, 0) for an empty one.
  static std::pair<int32_t, int32_t> ParseHashTableAsEquipInfo(const ValueTable& table);

 private:
  // TODO(campaign): the milestones' window.
};

}  // namespace dravik
