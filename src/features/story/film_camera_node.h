#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

class Camera;
class ClipPlayer;

/// Holds a story scene's film cameras, each with an optional clip that flies it along a path. The node enabled last is
/// the one the story switches to.
class FilmCameraNode : public Component {
 public:
  static inline Weak<FilmCameraNode> instance;

  /// Switches to the cameras of that name and gives back the clip started on the last of them, or null.
  Weak<ClipPlayer> PlayCamera(std::string_view camera_name, std::string_view anim_name);
  /// Switches every film camera off.
  void StopAnim();
  const Array<Weak<Camera>>& Cameras() const { return _camers; }

  /// The drawing depth of a film camera, above the scene's own.
  static constexpr float kFilmDepth = 4;

 private:
  void OnEnable() override;

  Array<Weak<Camera>> _camers;
};

}  // namespace dravik
