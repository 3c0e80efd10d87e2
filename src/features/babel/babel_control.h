#pragma once

#include "core/scene/scene_behavior.h"
#include "features/babel/babel_model.h"

namespace dravik {

/// The tower: the behaviour of its battle scenes (sort 7), and the opener of its main window and reward list, each one
/// object kept for the game's life.
class BabelControl : public SceneBehavior {
 public:
  /// Also the tower's jump opens its window.
  void OnAppInit() override;
  void EnterScene() override {}
  void LeaveScene() override {}
  bool CanPlayOffline() const override;
  MainUIMode GetMainUIMode() const override { return MainUIMode::None; }
  /// The battle's exit button leaves at once; the town opens the tower again.
  void ShowLeave() override;
  /// Leaves the tower's scene for the town, which opens the tower's window again once it is back.
  void LeaveForTown();

  /// With `showeffect`, a window that opens on a reward floor presents its offers at once.
  void ShowMain(bool showeffect);
  void ShowReward();

  const Ref<BabelModel> model = NewModel<BabelModel>(this);
};

}  // namespace dravik
