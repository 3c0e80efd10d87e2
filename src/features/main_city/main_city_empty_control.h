#pragma once

#include "core/scene/scene_behavior.h"

namespace dravik {

class MainCityEmptyControl;

class MainCityEmptyModel : public Model {
 public:
  Weak<MainCityEmptyControl> control;
};

/// The home without the town (sort 5): the campaign map is the screen. `PluginMM::emptyMainCity`.
class MainCityEmptyControl : public SceneBehavior {
 public:
  void OnAppInit() override;
  Routine Prepare() override;
  void EnterScene() override;
  void LeaveScene() override;
  MainUIMode GetMainUIMode() const override { return MainUIMode::None; }
  Routine CheckScenario();

  const Ref<MainCityEmptyModel> model = NewModel<MainCityEmptyModel>(this);
};

}  // namespace dravik
