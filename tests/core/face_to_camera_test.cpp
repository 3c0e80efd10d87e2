/*
 * Checks that FaceToCamera takes the yaw of the main camera as soon as it is added, here 30
 * degrees, and that a target_camera set on it wins at the next step, which turns it to 60.
 */
#include "core/components/face_to_camera.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "tests/support/frames.h"
#include "ui/common/camera/camera_control.h"

namespace dravik {
namespace {

using FaceToCameraTest = FrameTest;

TEST_F(FaceToCameraTest, FollowsItsOwnCameraOrElseTheMainOne) {
  const auto turned = [](float yaw) {
    const auto object = SceneObject::Create("turned");
    object->transform()->SetEulerAngles({0, yaw, 0});
    return object;
  };
  CameraControl::Main = turned(30);
  const auto face = turned(0)->AddComponent<FaceToCamera>();
  EXPECT_NEAR(face->transform()->EulerAngles().y, 30, 0.01);
  face->target_camera = turned(60)->transform();
  Step();
  EXPECT_NEAR(face->transform()->EulerAngles().y, 60, 0.01);
}

}  // namespace
}  // namespace dravik
