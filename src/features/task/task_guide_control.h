#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

// TODO(task): the tutorial guides.
class TaskGuideControl : public Control {
 public:
  /// The guides check their steps again.
  MyEvent<> RecvGuideUpdate;
  /// The breakthrough result has been seen to its end.
  bool guide_91_3_checked = false;
  /// A summon screen has been built.
  MyEvent<> RecvLateUpdate;
};

}  // namespace dravik
