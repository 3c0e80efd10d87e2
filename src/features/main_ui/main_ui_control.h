#pragma once

#include "core/module/module.h"

namespace dravik {

class BackgroundPanel;

/// The bars that lie over every scene, and the backdrop that turns touches into scene input.
class MainUIControl : public Control {
 public:
  void OnAppInit() override;
  Routine EnterScene();
  // TODO(main_ui): hide the bars.
  void LeaveScene() {}

 private:
  void OnGameStart();

  Ref<BackgroundPanel> _background_panel;
};

}  // namespace dravik
