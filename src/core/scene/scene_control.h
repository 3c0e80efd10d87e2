#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "data/entity/scene.h"

namespace dravik {

class ISceneBehavior;

// TODO(core/scene): follow the server's scene entries.
class SceneModel : public Model {
 public:
  /// Null before the first entry.
  Ref<entity::SceneBase> SceneBase;
  int32_t ResID = 0;
};

// TODO(core/scene): load, enter and leave scenes.
class SceneControl : public Control {
 public:
  bool IsSceneLoaded() const { return true; }
  bool InTrainScene() const { return false; }
  void RegisterBehavior(int32_t scene_sort_id, Weak<ISceneBehavior> behavior) {}
  Weak<ISceneBehavior> CurrentBehavior() const { return nullptr; }
  void LeaveCurrentScene() {}
  bool PlayedBGM() const { return false; }
  void PlayBackground(std::string_view bgm_id) {}

  const Ref<SceneModel> model = NewModel<SceneModel>(this);
  bool InFightScene = false;
  bool IsInFightSceneEvent = false;
  MyEvent<> LeaveSceneEvent;
};

}  // namespace dravik
