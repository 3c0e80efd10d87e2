#pragma once

#include "base/base.h"

namespace dravik {

class DailyTaskInfo;
class MyPanel2;

// TODO(task): the daily task's detail, skip and special-task windows.
struct DailyTaskPanel {
  static Ref<MyPanel2> ShowPanel(const Ref<DailyTaskInfo>& taskinfo);
};
struct DailyTaskCdPanel {
  static Ref<MyPanel2> ShowPanel(const Ref<DailyTaskInfo>& taskinfo);
  /// Hides the skip window that is shown, if any.
  static void close();
};

}  // namespace dravik
