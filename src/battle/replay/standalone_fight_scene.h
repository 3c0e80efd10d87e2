#pragma once

#include "core/scene/scene_behavior.h"

namespace dravik {

/// A scene that is only a battle: there is nothing to win, and it is left without a question.
class StandaloneFightScene : public SceneBehavior {
 public:
  explicit StandaloneFightScene(int32_t scene_sort_id) : _scene_sort_id(scene_sort_id) {}

  void OnAppInit() override;
  bool CanPlayOffline() const override;
  MainUIMode GetMainUIMode() const override { return MainUIMode::None; }

 private:
  int32_t _scene_sort_id;
};

}  // namespace dravik
