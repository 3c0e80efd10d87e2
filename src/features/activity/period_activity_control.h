#pragma once

#include "core/module/module.h"

namespace dravik {

/// One timed gift offer of a period activity. The times are server seconds.
struct ActivityGiftInfo : Object {
  int32_t gift_id = 0;
  int32_t start_time = 0;
  int32_t end_time = 0;
};

/// The activities that run for a period, and their functions.
class PeriodActivityControl : public Control {
 public:
  // TODO(activity): the offers of the activity's gift function.
  SharedArray<Ref<ActivityGiftInfo>> GetActivityGiftInfo(int activity_id) { return nullptr; }
  // TODO(activity): the times of the activity's function.
  bool GetActiveFuncTimeInfo(int activity_id, int sort_id, int& start_time, int& end_time) {
    start_time = end_time = 0;
    return false;
  }
};

}  // namespace dravik
