#pragma once

#include "core/module/module.h"

namespace dravik {

// TODO(core/scene): the other parts of the main screen.
enum class MainUIMode : int32_t { None = 0 };

// TODO(core/scene): the rest of what a scene's game mode is asked.
class ISceneBehavior {
 public:
  virtual ~ISceneBehavior() = default;
  virtual bool CanPlayOffline() const = 0;
  virtual MainUIMode GetMainUIMode() const = 0;
  virtual Routine Prepare() = 0;
  virtual void ShowLeave() = 0;
  virtual bool PlayBossWarning() const = 0;
};

/// The control of a game mode that owns scenes.
class SceneBehavior : public Control, public ISceneBehavior {
 public:
  bool CanPlayOffline() const override { return false; }
  Routine Prepare() override { co_yield 0; }
  // TODO(core/scene): leave the current scene.
  void ShowLeave() override {}
  bool PlayBossWarning() const override { return false; }
};

}  // namespace dravik
