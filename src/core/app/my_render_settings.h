#pragma once

#include "platform/scene/scene.h"

namespace dravik {

/// A copy of the world's light and fog, for a camera that draws with its own.
struct MyRenderSettings : Atmosphere {
  RECORD(MyRenderSettings, Atmosphere);

  void Save() { static_cast<Atmosphere&>(*this) = Scene::atmosphere(); }

  /// Flares and halos stay as they are.
  void Apply() const {
    Atmosphere& world = Scene::atmosphere();
    world.ambient_light = ambient_light;
    world.fog = fog;
    world.fog_mode = fog_mode;
    world.fog_color = fog_color;
    world.fog_density = fog_density;
    world.fog_start = fog_start;
    world.fog_end = fog_end;
  }
};

}  // namespace dravik
