/*
 * Finds the hits under a pointer for canvases and for 3D and 2D colliders. Enabled raycasters
 * enter a shared list that `EventSystem::RaycastAll` walks, each appending to one result array
 * that is sorted afterwards. The camera, priority, distance, depth and index recorded here are
 * what that sort compares.
 */
#include "ui/widgets/events/raycasters.h"

#include "platform/canvas/canvas.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/physics.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/graphic/graphic.h"

namespace dravik {
namespace {

constexpr int kDepthWithoutCamera = 0xFFFFFF;

Array<Weak<BaseRaycaster>> g_raycasters;

// Without a camera the position is divided by the screen size: (960, 540) on a 1920 by 1080 screen
// gives (0.5, 0.5). The edges count as inside.
bool IsInViewport(const Weak<Camera>& camera, Vector2 position) {
  const Vector2 point = camera ? Vector2(camera->ScreenToViewportPoint({position, 0})) : position / Screen::Size();
  return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

// A type other than `Default` settles the matter without geometry: `Always` hits and the rest
// never do. Otherwise the rectangle is tested before the graphic's own `Raycast`, and a depth of
// -1 rules the graphic out.
bool IsHit(const Graphic& graphic, const Ray& ray) {
  const RaycastType type = graphic.raycastType();
  if (type != RaycastType::Default) return type == RaycastType::Always;
  const RectTransform* rect = graphic.OwningObject().OwnRectTransform();
  return rect && graphic.depth() != -1 && rect->IsHitBy(ray) && graphic.Raycast(ray);
}

}  // namespace

REGISTER_UI_COMPONENT(39, GraphicRaycaster);
REGISTER_COMPONENT(PhysicsRaycaster);
REGISTER_COMPONENT(Physics2DRaycaster);

const Array<Weak<BaseRaycaster>>& RaycasterManager::GetRaycasters() { return g_raycasters; }

void BaseRaycaster::OnEnable() {
  UIBehaviour::OnEnable();
  g_raycasters.push_back(this);
}

void BaseRaycaster::OnDisable() {
  // Also drops entries whose raycaster no longer exists.
  g_raycasters.RemoveIf([this](const Weak<BaseRaycaster>& listed) { return !listed || listed == this; });
  UIBehaviour::OnDisable();
}

// The canvas is looked up on first use and again whenever the weak reference has become empty.
const Weak<Canvas>& GraphicRaycaster::OwnCanvas() const {
  if (!_canvas) _canvas = GetComponent<Canvas>();
  return _canvas;
}

Weak<Camera> GraphicRaycaster::eventCamera() const { return OwnCanvas() ? _canvas->EventCamera() : nullptr; }

// The distance of the nearest blocker, or `kAnyDistance` when nothing can block. A 3D hit at 12
// and a 2D hit at fraction 0.01 of a length of 1000 give 10.
float GraphicRaycaster::BlockingDistance(const Weak<Camera>& camera, const Ray& ray) const {
  float blocking = Physics::kAnyDistance;
  if (!camera || blockingObjects == BlockingObjects::None) return blocking;
  const float length = camera->far_clip - camera->near_clip;
  if (blockingObjects == BlockingObjects::ThreeD || blockingObjects == BlockingObjects::All) {
    if (const Optional<RayHit> hit = Physics::Raycast(ray, length, blockingMask)) blocking = hit->distance;
  }
  if (blockingObjects == BlockingObjects::TwoD || blockingObjects == BlockingObjects::All) {
    const Array<RayHit2D> hits = Physics2D::GetRayIntersectionAll(ray, length, blockingMask);
    if (!hits.empty()) blocking = std::min(blocking, length * hits.front().fraction);
  }
  return blocking;
}

void GraphicRaycaster::Raycast(const PointerEventData& pointer, Array<RaycastResult>& results) {
  if (!OwnCanvas() || !_canvas->enabled()) return;
  if (!_canvas->IsRoot()) {
    const Weak<GraphicRaycaster> root = _canvas->RootCanvas()->GetComponent<GraphicRaycaster>();
    // A nested canvas goes just ahead of its root: a root priority of 4 gives 3, and smaller
    // priorities sort first. It is derived anew at each hit test, so it follows changes of the
    // root.
    if (root) _priority = root->priority() - 1;
  }
  const Weak<Camera> camera = eventCamera();
  if (!IsInViewport(camera, pointer.position)) return;

  const Ray ray = ScreenPointToRay(camera, pointer.position);
  // One distance serves the whole canvas, so a blocker in front hides all its graphics, even at an
  // equal distance. An overlay has distance 0.
  const float distance = camera ? glm::distance(camera->transform()->Position(), transform()->Position()) : 0;
  if (distance >= BlockingDistance(camera, ray)) return;

  const Vector3 view = camera ? camera->transform()->Forward() : kForward;
  GraphicRegistry::GetGraphicsForCanvas(*_canvas).Foreach([&](const Graphic& graphic) {
    if (!IsHit(graphic, ray)) return;
    // A graphic seen exactly edge-on gives 0 and is dropped along with those facing away.
    if (ignoreReversedGraphics && glm::dot(graphic.transform()->Forward(), view) <= 0) return;
    // The list's size before the push serves as the index, which keeps the order of discovery when
    // depth and distance tie.
    results.push_back({graphic.sceneObject(), this, distance, results.size(), graphic.depth()});
  });
}

void GraphicRaycaster::Clear() {
  _priority = kUnassignedPriority;
  ignoreReversedGraphics = true;
  blockingObjects = BlockingObjects::None;
  blockingMask = kAllLayers;
  // Dropped so that the next use looks the canvas up again instead of keeping the old one.
  _canvas = nullptr;
  can_input = true;
  set_enabled(true);
}

Weak<Camera> PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

// The fraction is cut off, so a camera depth of 2.7 gives 2.
int PhysicsRaycaster::depth() const { return eventCamera() ? TruncToInt(eventCamera()->depth) : kDepthWithoutCamera; }

// A layer must be both drawn by the camera and allowed by `eventMask`.
int32_t PhysicsRaycaster::finalEventMask() const {
  return eventCamera() ? eventCamera()->culling_mask & eventMask : kAllLayers;
}

void PhysicsRaycaster::Raycast(const PointerEventData& pointer, Array<RaycastResult>& results) {
  const Weak<Camera> camera = eventCamera();
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(pointer.position);
  for (const RayHit& hit : Physics::RaycastAll(ray, camera->far_clip - camera->near_clip, finalEventMask())) {
    results.push_back({hit.collider->sceneObject(), this, hit.distance, results.size()});
  }
}

void Physics2DRaycaster::Raycast(const PointerEventData& pointer, Array<RaycastResult>& results) {
  const Weak<Camera> camera = eventCamera();
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(pointer.position);
  const Vector3 eye = camera->transform()->Position();
  for (const RayHit2D& hit :
       Physics2D::GetRayIntersectionAll(ray, camera->far_clip - camera->near_clip, finalEventMask())) {
    const Weak<SceneObject> object = hit.collider->sceneObject();
    // Measured from the camera to the object's own position, not to the point where the ray meets
    // the collider.
    results.push_back({object, this, glm::distance(eye, object->transform()->Position()), results.size()});
  }
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_RAYCASTERS_RECORDS);
