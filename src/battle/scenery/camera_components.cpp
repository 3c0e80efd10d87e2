/*
 * Holds the per-frame and per-render work of components that sit on cameras. The two RoomConfig
 * classes form a chain around one camera's render: the object is shown before culling and hidden
 * after the render, and the derived class then tells its listeners. The others place or turn their
 * camera, draw over its picture, or start clips for a wave.
 */
#include "battle/scenery/camera_components.h"

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/materials/material.h"
#include "ui/common/camera/camera_control.h"

namespace dravik {

REGISTER_COMPONENT(RoomConfig);
REGISTER_COMPONENT(RoomCamera);
REGISTER_COMPONENT(FixColorMask);
REGISTER_COMPONENT(FocusTarget);
REGISTER_COMPONENT(FollowCameraControl3);
REGISTER_COMPONENT(SceneCameraEventHandle);
// Both classes have the same short name, so the base is registered by hand under a qualified one.
// The variable exists only to run this call at start-up.
[[maybe_unused]] static const bool g_registered_silent_room =
    ComponentKinds::Register("components.RoomConfig", detail::MakeComponent<components::RoomConfig>);

void components::RoomConfig::OnPostRender() {
  ShowObject(false);
  CameraRenderSettings::OnPostRender();
}

void components::RoomConfig::ShowObject(bool show) const {
  if (activeWhenRender) activeWhenRender->SetActive(show);
}

// The base goes first, so listeners find the object already shown here, and already hidden in
// OnPostRender.
void RoomConfig::OnPreCull() {
  components::RoomConfig::OnPreCull();
  OnPreCullEvent.InvokeGuarded(this);
}

void RoomConfig::OnPostRender() {
  components::RoomConfig::OnPostRender();
  OnPostRenderEvent.InvokeGuarded(this);
}

void RoomCamera::OnCreate() {
  OwningObject().tag = "Untagged";
  const Weak<Camera> camera = GetComponent<Camera>();
  // Clearing depth alone keeps the colours drawn by earlier cameras, so the room appears on top of
  // them.
  camera->clear_mode = CameraClear::Depth;
  camera->depth = CameraControl::CAMERA_ROOM_DEPTH;
}

void FixColorMask::OnPostRender() {
  static Ref<Material> material;
  // The material is made once and shared by all instances. While the shader cannot be found,
  // nothing is drawn and the next render tries again.
  if (!material) {
    const Ref<Shader> shader = Shader::Find("SM/fix_color_mask");
    if (!shader) return;
    material = New<Material>(shader);
  }
  Graphics::DrawQuad(*material);
}

void FocusTarget::OnUpdate() {
  // With the target at z 100, a forward of +z and a Distance of 50, this object stands at z 50.
  if (Target) transform()->SetPosition(Target->Position() - transform()->Forward() * Distance);
}

void FollowCameraControl3::OnUpdate() {
  if (target) transform()->LookAt(target->Position());
}

void SceneCameraEventHandle::OnWave(int wave) {
  for (const Weak<ClipPlayer>& player : Anims) {
    // The 0 is literal and not padding: a player named "cam" gets "cam_wave02" for wave 2 and
    // "cam_wave012" for wave 12.
    if (player) player->Play(Format("{0}_wave0{1}", player->name(), wave));
  }
}

bool SceneCameraEventHandle::OnMessage(std::string_view method, const Value& argument) {
  if (method != "OnWave") return false;
  OnWave(argument.To<int32_t>());
  return true;
}

}  // namespace dravik
