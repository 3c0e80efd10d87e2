#pragma once

#include "base/base.h"

namespace dravik {

namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// One of the town's two building teams.
class BuilddingTeamStatus : public Object {
 public:
  enum class Status : int32_t { unopen = 0, idle = 1, working = 2 };

  Status status = Status::idle;
  int expire = 0;  ///< Server seconds at which the work ends; 0 when free or without a timer.
  /// The model's own record of the position worked on; null when not working.
  Ref<PackBuildings::BuildingsPositionDetail> buidling_info;
};

}  // namespace dravik
