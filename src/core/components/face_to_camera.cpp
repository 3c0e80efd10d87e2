/*
 * Copies the camera's rotation, not the direction towards it, so objects sharing a camera stay
 * parallel wherever they stand.
 */
#include "core/components/face_to_camera.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/common/camera/camera_control.h"

namespace dravik {

REGISTER_COMPONENT(FaceToCamera);

void FaceToCamera::FaceTo() {
  const Weak<SceneObject> camera = target_camera ? target_camera->sceneObject() : CameraControl::Main;
  // With no live camera the last rotation stays.
  if (camera) transform()->SetRotation(camera->transform()->Rotation());
}

}  // namespace dravik
