#pragma once

#include "platform/scene/physics.h"

namespace dravik {

class Camera;
class ClipPlayer;
class Renderer;

namespace ObjTag {

inline constexpr std::string_view CheckShader = "CheckShader";
inline constexpr std::string_view ExportTemplate = "ExportTemplate";
inline constexpr std::string_view Element = "Element";
inline constexpr std::string_view Light = "Light";

}  // namespace ObjTag

/// Helpers on scene objects. Unless one says otherwise, its object must exist.
namespace SceneObjectUtils {

using Node = Weak<SceneObject>;

// Walks

/// Depth first, the start first and each node's last child before its others, until the callback returns true.
void ForeachTransform(const Weak<Transform>& transform, const std::function<bool(const Weak<Transform>&)>& callback);
Node FindChildRecursively(const Node& object, std::string_view name);
/// Moves the objects that are on layer 0 or on a layer of the mask.
void SetLayerRecursively(const Node& object, int layer, int32_t mask = kAllLayers);
/// Destroys, at once, the descendants on the mask's layers.
void ClearByMask(const Node& object, int32_t layer_mask);

// Components

inline bool IsActive(const Node& object) { return object->IsActiveInHierarchy(); }
inline bool IsActive(const Weak<Transform>& transform) { return IsActive(transform->sceneObject()); }

template <class T>
Weak<T> GetOrAddComponent(const Node& object) {
  return object->GetOrAddComponent<T>();
}
template <class T>
Weak<T> GetOrCreateComponent(const Node& object) {
  return object->GetOrAddComponent<T>();
}
/// These two give the object's own, else that of an active descendant.
template <class T>
Weak<T> GetComponentEx(const Node& object) {
  return object->GetComponentInChildren<T>();
}
template <class T>
Weak<T> GetComponentInChildrenEx(const Node& object) {
  return object->GetComponentInChildren<T>();
}
/// These two give the object's own, even while it is inactive, and those of its descendants.
template <class T>
Array<Weak<T>> GetComponentsEx(const Node& object, bool include_inactive) {
  return object->GetComponentsInChildren<T>(include_inactive);
}
template <class T>
Array<Weak<T>> GetCompArray(const Node& object, bool include_inactive) {
  return object->GetComponentsInChildren<T>(include_inactive);
}
/// Inactive ancestors count too.
template <class T>
Weak<T> GetComponentInParentEx(const Node& object) {
  return object->GetComponentInParent<T>(true);
}

/// These three look at the direct children only.
template <class T>
Weak<T> GetComponentInFirstChild(const Node& object) {
  for (const Ref<SceneObject>& child : object->Children()) {
    if (const Weak<T> component = child->GetComponent<T>()) return component;
  }
  return nullptr;
}
template <class T>
void GetComponentsInFirstChild(const Node& object, Array<Weak<T>>& list, bool include_inactive) {
  list.clear();
  for (const Ref<SceneObject>& child : object->Children()) {
    const Weak<T> component = child->GetComponent<T>();
    if (component && (include_inactive || child->IsActiveInHierarchy())) list.push_back(component);
  }
}
template <class T>
void GetComponentsInFirstChildEnabled(const Weak<Transform>& transform, Array<Weak<T>>& list) {
  GetComponentsInFirstChild(transform->sceneObject(), list, true);
  list.RemoveIf([](const Weak<T>& component) { return !component->enabled(); });
}

/// The first in the order of `ForeachTransform`.
template <class T>
Weak<T> FindComponent(const Node& object) {
  Weak<T> found;
  ForeachTransform(object->transform(), [&](const Weak<Transform>& node) {
    found = node->GetComponent<T>();
    return static_cast<bool>(found);
  });
  return found;
}

/// A missing child is made with a rectangle.
template <class T>
Weak<T> GetOrCreateComponentInChild(const Node& object, std::string_view child_name) {
  const Node child = object->Find(child_name);
  return (child ? child : SceneObject::CreateRect(child_name, object))->GetOrAddComponent<T>();
}

/// A new object in this one's place among its siblings, with its local values.
Node CreateBrother(const Node& object, std::string_view name);
template <class T>
Weak<T> CreateBrother(const Node& object, std::string_view name = TypeNameOf<T>()) {
  return CreateBrother(object, name)->AddComponent<T>();
}
template <class T>
Weak<T> createComponent() {
  return SceneObject::Create()->AddComponent<T>();
}
template <class T>
Node createSceneObject() {
  return createComponent<T>()->sceneObject();
}
template <class T>
void DestroyComponent(const Node& object) {
  if (const Weak<T> component = object->GetComponent<T>()) component->DestroyNow();
}

/// A lasting object named after the class, less a trailing "Behaviour".
Node CreateManagerObject(std::string_view class_name);
template <class T>
Weak<T> CreateManager() {
  return CreateManagerObject(TypeNameOf<T>())->template AddComponent<T>();
}
template <class T>
void CreateEditorManager() {
  CreateManager<T>();
}

// Parents and placement

/// Does nothing when either is absent. The local values stay, unless they are reset.
void SetParent(const Node& object, const Node& parent, bool reset_transform);
/// These two put the child at the parent's origin, or without a parent at the world's.
void SetParent(const Node& child, const Node& parent);
void SetParent(const Weak<Transform>& child, const Weak<Transform>& parent);
/// A copy beside the original.
Node Clone(const Node& object);
void AlignToTarget(const Weak<Transform>& t1, const Weak<Transform>& t2);
/// A lasting helper object.
Weak<Transform> CreateHidden(std::string_view name);

// Paths and queries

inline std::string GetPath(const Node& object) { return object->Path(); }
/// The last `max_depth` names of the path; below 1, up to 999.
std::string GetLocation(const Node& object, int max_depth);
/// The path runs from the objects sought up to the root, whose name is not compared. Absent when a level above
/// the last has no match. Throws `UsageError` for a path of one part.
SharedArray<Node> GetObjectsByLocation(const Node& root, std::string_view path);
/// These two accept absent objects.
bool IsChildOf(const Node& child, const Node& parent);
Node FindCommonRoot(const Node& g1, const Node& g2);
/// The active roots of all scenes.
Array<Node> FindAllObjsInScene();
/// `ids` is keyed by `SceneObject::Id`.
Optional<std::string> GetLightmapKey(const Weak<Renderer>& renderer, const OrderedMap<int, int>& ids);
/// Degrees: 0 for +z, 90 for +x.
float GetRotateY(Vector3 forward);

/// What the ray of a screen point hits, through the camera or else the main one.
Array<RayHit> RaycastScreenPos(Vector2 screen_point, int32_t layer_mask, const Weak<Camera>& camera);
template <class T>
using FindFilter = std::function<bool(const Weak<T>&, const RayHit&)>;
/// Appends, for each hit, the nearest `T` at or above the collider.
template <class T>
void FindBehaviourByScreenPos(Vector2 screen_point, int32_t layer_mask, Array<Weak<T>>& list,
                              const Weak<Camera>& camera = {}, const std::type_identity_t<FindFilter<T>>& filter = {}) {
  for (const RayHit& hit : RaycastScreenPos(screen_point, layer_mask, camera)) {
    const Weak<T> found = hit.collider ? hit.collider->GetComponentInParent<T>() : nullptr;
    if (found && (!filter || filter(found, hit))) list.push_back(found);
  }
}

// Bounds and colliders

/// Always encloses the object's position.
Bounds GetColliderBounds(const Node& object);
/// A unit box at the object's position when there is no collider.
Bounds GetFirstColliderBounds(const Node& object);
/// Always encloses a unit box at the object's position.
Bounds GetRenderBounds(const Node& object, bool include_inactive);
bool IsBoundsIntersects(const Bounds& clip, const Node& object, bool include_inactive);
void AddRigidbody(const Node& object);
/// The box stands on the object's origin.
void SetBoxCollider(const Node& object, Vector3 size);
void CopyBoxCollider(const Node& from, const Node& to);
void SetBoxColliderRecursively(const Node& object);
void DestroyCollider(const Node& object);

// Clips

/// The first player with a default clip, in the order of `ForeachTransform`.
Weak<ClipPlayer> FindAnimWithClip(const Node& object);
/// With a filter, the first active player whose default clip's name contains it.
Weak<ClipPlayer> FindAnimation(const Node& object, const Optional<std::string>& clip_name_filter = {});
/// Puts the object into the first pose of its default clip.
void ResetAnim(const Node& object, bool play);
void ResetAllAnim(const Node& object, bool play);
inline void ResetAnimOriginal(const Node& object) { ResetAnim(object, false); }

// Texts for a developer

std::string DumpTree(const Weak<Transform>& transform, const std::string& prefix = "");
std::string DumpResource(const Node& object);

}  // namespace SceneObjectUtils
}  // namespace dravik
