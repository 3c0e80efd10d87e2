#pragma once

#include "core/module/module.h"
#include "features/main_ui/main_ui_mode.h"

namespace dravik {

class ISceneLoadingPanel;
class SceneObject;

/// What the scene control and the battle ask of the game mode that owns the current scene.
class ISceneBehavior {
 public:
  virtual ~ISceneBehavior() = default;

  virtual void InitScene() = 0;
  /// Covers the screen during every entry but the first.
  virtual Ref<ISceneLoadingPanel> GetLoadingPanel() = 0;
  /// The entry waits for it, and then calls `EnterScene`.
  virtual Routine Prepare() = 0;
  virtual void EnterScene() = 0;
  virtual void Update() = 0;
  /// The player has asked to leave.
  virtual void ShowLeave() = 0;
  virtual void LeaveScene() = 0;

  /// In pixels from the top left. True keeps the tap from `TouchObject`.
  virtual bool TouchScreen(Vector2 pos) = 0;
  /// `go` is null for a tap on nothing.
  virtual bool TouchObject(const Weak<SceneObject>& go) = 0;
  virtual bool NeedHandleHoldEvent() const = 0;
  virtual bool HoldObject(const Weak<SceneObject>& go) = 0;

  /// The mode goes on while a lost connection is made again in the background.
  virtual bool CanPlayOffline() const = 0;
  virtual MainUIMode GetMainUIMode() const = 0;
  virtual bool NeedTriggerScenario() const = 0;
  virtual bool PlayBossWarning() const = 0;
  virtual bool IsMaincity() const = 0;
  /// The achievement that the battle screen shows, or 0.
  virtual int32_t GetAchieveID() const = 0;
};

/// The control of a game mode that owns scenes, with the defaults of a battle scene. It registers its scene sort in
/// `OnAppInit`. Touches know a fighter by an object name "a_b_<id>", and a buffer by "a_<id>".
class SceneBehavior : public Control, public ISceneBehavior {
 public:
  void InitScene() override {}
  Ref<ISceneLoadingPanel> GetLoadingPanel() override;
  Routine Prepare() override { co_yield 0; }
  void EnterScene() override {}
  void Update() override {}
  void ShowLeave() override;
  void LeaveScene() override {}

  bool TouchScreen(Vector2 pos) override { return false; }
  bool TouchObject(const Weak<SceneObject>& go) override;
  bool NeedHandleHoldEvent() const override;
  bool HoldObject(const Weak<SceneObject>& go) override;

  bool CanPlayOffline() const override { return false; }
  bool NeedTriggerScenario() const override { return true; }
  bool PlayBossWarning() const override { return false; }
  bool IsMaincity() const override { return false; }
  int32_t GetAchieveID() const override { return 0; }
};

}  // namespace dravik
