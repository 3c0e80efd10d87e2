#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "data/entity/scene.h"

namespace dravik {

// TODO(core/scene): follow the server's scene entries.
class SceneModel : public Model {
 public:
  /// Null before the first entry.
  Ref<entity::SceneBase> SceneBase;
};

// TODO(core/scene): load, enter and leave scenes.
class SceneControl : public Control {
 public:
  bool IsSceneLoaded() const { return true; }
  bool InTrainScene() const { return false; }

  const Ref<SceneModel> model = NewModel<SceneModel>(this);
  bool InFightScene = false;
  MyEvent<> LeaveSceneEvent;
};

}  // namespace dravik
