/*
 * Copies light and fog between a scene's component and the one global atmosphere, in either
 * direction.
 */
#include "core/scene/scene_info.h"

namespace dravik {

REGISTER_COMPONENT(SceneInfo);

void SceneInfo::ActiveScene() {
  sceneObject()->SetActive(true);
  // Shared by all loaded scenes, so the scene activated last decides how the world looks.
  Atmosphere& world = Scene::atmosphere();
  world.ambient_light = ambientLight;
  world.fog = fog;
  world.fog_color = fogColor;
  world.fog_density = fogDensity;
  world.fog_mode = fogMode;
  world.fog_start = fogStartDistance;
  world.fog_end = fogEndDistance;
}

void SceneInfo::SaveConfig() {
  const Atmosphere& world = Scene::atmosphere();
  // Overwrites whatever the component held before.
  res_id = Scene::Active()->name();
  ambientLight = world.ambient_light;
  fog = world.fog;
  fogColor = world.fog_color;
  fogDensity = world.fog_density;
  fogMode = world.fog_mode;
  fogStartDistance = world.fog_start;
  fogEndDistance = world.fog_end;
}

}  // namespace dravik
