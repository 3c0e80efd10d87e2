#pragma once

#include "core/module/module.h"

namespace dravik {

class ActivityControl;

/// The activity window's model, which keeps nothing.
class ActivityModel : public Model {
 public:
  Weak<ActivityControl> control;
};

/// The activity window: the top-right "activity" button opens it on the equipment exchange, others on their page.
class ActivityControl : public Control {
 public:
  /// The window covers the town, which rests while it shows.
  void OnAppInit() override;
  /// Opens the window on that page, "sign" or "equip_exchange".
  void ShowPanel(std::string_view selectid);
  bool IsPanelVisable() const;

  const Ref<ActivityModel> model = NewModel<ActivityModel>(this);
};

}  // namespace dravik
