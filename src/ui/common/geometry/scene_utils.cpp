/*
 * Casts a ray from the main camera through a screen point, giving nothing without a camera or a
 * hit.
 */
#include "ui/common/geometry/scene_utils.h"

#include "platform/host/screen.h"
#include "platform/scene/physics.h"
#include "ui/common/camera/camera_utils.h"
#include "ui/common/obj_layer.h"

namespace dravik::SceneUtils {

Optional<Vector3> Screen2Terrain(Vector2 spos) {
  constexpr float kReach = 1000;
  const Weak<Camera> camera = CameraUtils::main();
  if (!camera) return {};
  // The ray wants y from the bottom: on a screen 1920 high, 100 becomes 1820.
  const Ray ray = camera->ScreenPointToRay({spos.x, Screen::Size().y - spos.y});
  if (const Optional<RayHit> hit = Physics::Raycast(ray, kReach, ObjLayerMask::HeightTest)) return hit->point;
  return {};
}

}  // namespace dravik::SceneUtils
