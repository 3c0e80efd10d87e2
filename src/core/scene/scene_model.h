#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "data/entity/scene.h"

namespace dravik {

namespace PackScene {
struct M2C_SCENE_ENTRY;
}

/// The scene that the server has put the player in.
class SceneModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override;
  /// The server answers with the next entry.
  void LeaveScene();

  MyEvent<> EventSceneEnter;
  int32_t LastSceneID = 0;
  int32_t SceneID = 0;
  /// Of the scene last built from a bundle.
  int32_t ResID = 0;
  /// Null before the first entry, and for an id that the table lacks.
  Ref<entity::SceneBase> SceneBase;
  /// The campaign stage of the entry, or 0.
  int32_t TollgateID = 0;

 private:
  void ON_M2C_SCENE_ENTRY(Ref<PackScene::M2C_SCENE_ENTRY> entry);
};

}  // namespace dravik
