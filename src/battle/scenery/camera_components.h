#pragma once

#include "core/app/camera_render_settings.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"

/// What scenes put on their cameras.
namespace dravik {

namespace components {

/// Also shows an object to this camera alone. Templates name it "components.RoomConfig".
class RoomConfig : public CameraRenderSettings {
 public:
  RECORD(RoomConfig, CameraRenderSettings);
  MEMBER(Weak<SceneObject>, activeWhenRender);

  void OnPreCull() override { ShowObject(true); }
  void OnPostRender() override;

 private:
  void OnEnable() override { ShowObject(false); }
  void ShowObject(bool show) const;
};

}  // namespace components

/// The same, and announces when its camera begins and ends.
class RoomConfig : public components::RoomConfig {
 public:
  static inline Multicast<Weak<dravik::RoomConfig>> OnPreCullEvent;
  static inline Multicast<Weak<dravik::RoomConfig>> OnPostRenderEvent;

  void OnPreCull() override;
  void OnPostRender() override;
};

/// Makes its camera one that draws a room over the scene, and is never the main camera.
class RoomCamera : public Component {
  void OnCreate() override;
};

/// Makes what its camera has drawn opaque, so that a capture of it hides what lies behind.
class FixColorMask : public Component {
 public:
  void OnPostRender() override;
};

/// Stays `Distance` in front of the target, along its own line of view.
class FocusTarget : public Component {
 public:
  RECORD(FocusTarget, Component);
  MEMBER(Weak<Transform>, Target);
  MEMBER(float, Distance, 50);

 private:
  void OnUpdate() override;
};

/// Keeps looking at the target.
class FollowCameraControl3 : public Component {
 public:
  RECORD(FollowCameraControl3, Component);
  MEMBER(Weak<Transform>, target);

 private:
  void OnUpdate() override;
};

/// Answers a camera clip's event "OnWave" by playing "<object>_wave0<n>" on each player that has such a clip.
class SceneCameraEventHandle : public Component {
 public:
  RECORD(SceneCameraEventHandle, Component);
  MEMBER(Array<Weak<ClipPlayer>>, Anims);

  void OnWave(int wave);
  bool OnMessage(std::string_view method, const Value& argument) override;
};

}  // namespace dravik
