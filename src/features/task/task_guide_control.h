#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

// TODO(task): the guides that the server has recorded, and the guide-complete message.
class TaskGuideModel : public Model {
 public:
  /// Recorded by `SendRsyncGuide` in this run.
  bool IsGuideComplete(int32_t guide_id) const { return _complete.contains(guide_id); }
  void SendRsyncGuide(int32_t guide_id) { _complete.insert(guide_id); }

 private:
  std::set<int32_t> _complete;
};

// TODO(task): the tutorial guides.
class TaskGuideControl : public Control {
 public:
  /// The guides check their steps again.
  MyEvent<> RecvGuideUpdate;
  /// The breakthrough result has been seen to its end.
  bool guide_91_3_checked = false;
  /// A summon screen has been built.
  MyEvent<> RecvLateUpdate;

  const Ref<TaskGuideModel> model = NewModel<TaskGuideModel>(this);
};

}  // namespace dravik
