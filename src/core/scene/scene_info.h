#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace dravik {

/// Sits on the root of every scene: its light and fog, and the switch that shows it.
class SceneInfo : public Component {
 public:
  RECORD(SceneInfo, Component);
  MEMBER(std::string, res_id);
  MEMBER(Color, ambientLight, 1, 1, 1);
  MEMBER(bool, fog);
  MEMBER(Color, fogColor, 1, 1, 1);
  MEMBER(float, fogDensity, 1);
  MEMBER(FogMode, fogMode, FogMode::Linear);
  MEMBER(float, fogStartDistance);
  MEMBER(float, fogEndDistance);

  /// Shows the scene, and makes its light and fog the world's.
  void ActiveScene();
  /// For authoring: takes the active scene's name and the world's light and fog.
  void SaveConfig();
};

}  // namespace dravik
