#pragma once

#include "core/module/module.h"

namespace dravik {

// TODO(activity): the activity stages.
class ActiveTollgateModel : public Model {
 public:
  void SendC2B_ACTIVITY_TOLLGATE_LIST(int active_id, int difficult) {}
};

// TODO(activity): the activity stages' window.
class ActiveTollgateControl : public Control {
 public:
  void ShowActiveTollgatePanel(int active_id, std::string_view tag, int difficult) {}

  const Ref<ActiveTollgateModel> model = NewModel<ActiveTollgateModel>(this);
};

}  // namespace dravik
