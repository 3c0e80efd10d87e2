#pragma once

#include "core/module/module.h"

namespace dravik {

/// The items that the player holds.
class PackageModel : public Model {
 public:
  // TODO(bag): count these from the bag messages.
  int64_t GetItemNum(int32_t equip_id) const { return 0; }
  int64_t fruit_num = 0;
  int64_t course_num = 0;
};

}  // namespace dravik
