/*
 * Measures and queries what an object's subtree renders and collides with, sets up box colliders,
 * and finds and rewinds clip players. The bounds functions start from a box at the object's
 * position and grow it, so they give a usable result even for an empty subtree. `SetBoxCollider`
 * is the shared way to fit a box, and `ResetAnim` the shared way to rewind.
 */
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/renderers/renderer.h"
#include "util/scene/scene_object_utils.h"

namespace dravik::SceneObjectUtils {
namespace {

constexpr float kPickingDistance = 1000;

Bounds UnitBoxAt(const Node& object) { return {object->transform()->Position(), Vector3(1)}; }

}  // namespace

Optional<std::string> GetLightmapKey(const Weak<Renderer>& renderer, const OrderedMap<int, int>& ids) {
  const Node own = renderer->sceneObject();
  // The nearest object with an id wins. An own id of 7 gives "7"; an id of 7 on an ancestor gives
  // "7|Wall" for a renderer on "Wall". Names in between are left out, so equally named objects
  // without ids below the same ancestor share a key.
  for (Node object = own; object; object = object->Parent()) {
    if (const int* id = ids.Find(object->Id())) return object == own ? ToText(*id) : Format("{0}|{1}", *id, own->name);
  }
  return std::nullopt;
}

Array<RayHit> RaycastScreenPos(Vector2 screen_point, int32_t layer_mask, const Weak<Camera>& camera) {
  // With neither a given nor a main camera the result is an empty list.
  const Weak<Camera> eye = camera ? camera : Camera::Main();
  if (!eye) return {};
  return Physics::RaycastAll(eye->ScreenPointToRay(screen_point), kPickingDistance, layer_mask);
}

Bounds GetColliderBounds(const Node& object) {
  // Starting from the position stretches the result to it: at x = 0 with a collider from 5 to 6,
  // the bounds run from 0 to 6.
  Bounds bounds{object->transform()->Position()};
  for (const auto& collider : object->GetComponentsInChildren<BoxCollider>()) bounds.Enclose(collider->WorldBounds());
  return bounds;
}

Bounds GetFirstColliderBounds(const Node& object) {
  const auto collider = object->GetComponentInChildren<BoxCollider>();
  return collider ? collider->WorldBounds() : UnitBoxAt(object);
}

Bounds GetRenderBounds(const Node& object, bool include_inactive) {
  Bounds bounds = UnitBoxAt(object);
  for (const auto& renderer : GetComponentsEx<Renderer>(object, include_inactive))
    bounds.Enclose(renderer->WorldBounds());
  return bounds;
}

// Tests each renderer's box on its own. A clip that lies in the gap between two renderers does not
// count, although `GetRenderBounds` would enclose it. Without renderers the answer is false.
bool IsBoundsIntersects(const Bounds& clip, const Node& object, bool include_inactive) {
  return GetComponentsEx<Renderer>(object, include_inactive).Any([&](const Weak<Renderer>& renderer) {
    return renderer->WorldBounds().Intersects(clip);
  });
}

// A body that is already there is reused, and both of its flags are overwritten.
void AddRigidbody(const Node& object) {
  const auto body = object->GetOrAddComponent<RigidBody>();
  body->is_kinematic = true;
  body->use_gravity = false;
}

void SetBoxCollider(const Node& object, Vector3 size) {
  AddRigidbody(object);
  const auto box = object->GetOrAddComponent<BoxCollider>();
  // Half the height lifts the box onto the origin: a height of 2 puts the centre at 1 and the box
  // from 0 to 2.
  box->center = {0, size.y * 0.5F, 0};
  box->size = size;
}

void CopyBoxCollider(const Node& from, const Node& to) {
  const auto original = from->GetComponent<BoxCollider>();
  if (!original) return;
  // Read before `SetBoxCollider`, which derives a centre from the height and would overwrite this
  // one if both objects are the same. It is put back afterwards.
  const Vector3 center = original->center;
  SetBoxCollider(to, original->size);
  to->GetComponent<BoxCollider>()->center = center;
}

// Switches on the colliders that exist, on inactive objects too, and adds none.
void SetBoxColliderRecursively(const Node& object) {
  for (const auto& collider : object->GetComponentsInChildren<BoxCollider>(true)) collider->set_enabled(true);
}

// The colliders last until the frame's end, and a body from `AddRigidbody` stays.
void DestroyCollider(const Node& object) {
  for (const auto& collider : object->GetComponentsInChildren<BoxCollider>()) collider->DestroyLater();
}

Weak<ClipPlayer> FindAnimWithClip(const Node& object) {
  Weak<ClipPlayer> found;
  ForeachTransform(object->transform(), [&](const Weak<Transform>& node) {
    const auto player = node->GetComponent<ClipPlayer>();
    if (player && player->default_clip) found = player;
    return static_cast<bool>(found);
  });
  return found;
}

Weak<ClipPlayer> FindAnimation(const Node& object, const Optional<std::string>& clip_name_filter) {
  return object->GetComponentsInChildren<ClipPlayer>().Find([&](const Weak<ClipPlayer>& player) {
    // Without a filter the first player is taken even if it has no default clip.
    return !clip_name_filter || (player->default_clip && Contains(player->default_clip->name, *clip_name_filter));
  });
}

void ResetAnim(const Node& object, bool play) {
  const auto player = object->GetComponent<ClipPlayer>();
  if (!player || !player->default_clip) return;
  player->Stop();
  // Sampled after the stop, at time 0, so that without `play` the object rests in this pose.
  player->default_clip->Sample(object, 0);
  if (play) player->Play();
}

// Includes players on inactive objects; those without a default clip are left as they are.
void ResetAllAnim(const Node& object, bool play) {
  for (const auto& player : GetComponentsEx<ClipPlayer>(object, true)) ResetAnim(player->sceneObject(), play);
}

std::string DumpResource(const Node& object) {
  std::string text = Format("DumpResource, name:{0}\n", object->name);
  text += Format("  Transform, count:{0}\n", object->GetComponentsInChildren<Transform>().size());
  for (const auto& renderer : object->GetComponentsInChildren<Renderer>(true)) {
    text += Format("  Renderer, name:{0}\n", renderer->name());
    for (const Ref<Material>& material : renderer->materials) {
      if (material)
        text += Format("    mat:{0}, sdr:{1}, tex:{2}\n", material, material->shader(), material->main_texture);
    }
  }
  return text;
}

}  // namespace dravik::SceneObjectUtils
