/*
 * Walks, searches, creates and reparents scene objects. The recursive searches and layer changes
 * run on `ForeachTransform`, which keeps its waiting nodes on one shared stack, so walks may nest
 * but must unwind in order. Reparenting comes in two kinds: one keeps the local values, the other
 * goes through `TransformUtils` and aligns the child to its parent.
 */
#include "util/scene/scene_object_utils.h"

#include "platform/scene/scene.h"
#include "util/scene/transform_utils.h"

namespace dravik::SceneObjectUtils {
namespace {

constexpr int kLongestLocation = 999;

/// The nodes that walks have yet to visit. It grows as a wide tree needs, with no fixed bound to overflow, and a
/// walk begun by a callback stacks its own on top.
Array<Ref<SceneObject>> g_pending;

// Siblings that share the name are all kept, in the order of their parents.
Array<Node> ChildrenNamed(const Array<Node>& parents, std::string_view name) {
  Array<Node> children;
  for (const Node& parent : parents) {
    for (const Ref<SceneObject>& child : parent->Children()) {
      if (child->name == name) children.push_back(child);
    }
  }
  return children;
}

}  // namespace

void ForeachTransform(const Weak<Transform>& transform, const std::function<bool(const Weak<Transform>&)>& callback) {
  // Entries below this mark belong to outer walks. This one takes only what lies above it, and the
  // guard cuts the stack back to it on an early return or an exception as well.
  const int bottom = g_pending.size();
  const ScopeExit drop_the_rest([&] { g_pending.resize(bottom); });
  g_pending.push_back(transform->sceneObject());
  while (g_pending.size() > bottom) {
    const Ref<SceneObject> node = g_pending.RemoveAt(g_pending.size() - 1);
    // A callback may have destroyed a node while it waited here. Its subtree is skipped with it.
    if (node->IsRetired()) continue;
    if (callback(node->transform())) return;
    // Appended only after the callback, so children it has just added are visited too. With
    // children A and B under the start, and A1 under A, the order is start, B, A, A1.
    g_pending.Append(node->Children());
  }
}

// The start itself counts as a match. Among several, the walk's order decides, so a later
// sibling's subtree wins.
Node FindChildRecursively(const Node& object, std::string_view name) {
  Node found;
  ForeachTransform(object->transform(), [&](const Weak<Transform>& node) {
    if (node->name() == name) found = node->sceneObject();
    return static_cast<bool>(found);
  });
  return found;
}

void SetLayerRecursively(const Node& object, int layer, int32_t mask) {
  ForeachTransform(object->transform(), [&](const Weak<Transform>& node) {
    int& own = node->OwningObject().layer;
    // Layer 0 moves whatever the mask says. With a mask of layer 5 only, objects on 0 and 5 move
    // and one on 8 stays, though its children are still visited.
    if (own == 0 || MaskHasLayer(mask, own)) own = layer;
    return false;
  });
}

void ClearByMask(const Node& object, int32_t layer_mask) {
  Array<Node> queue{&*object};
  for (const Node& node : queue) {
    if (!node) continue;
    // Iterates over a copy, because `DestroyNow` takes the child out of the list. The start
    // object's own layer is never tested.
    for (const Ref<SceneObject>& child : Array(node->Children())) {
      if (MaskHasLayer(layer_mask, child->layer)) {
        child->DestroyNow();
      } else {
        queue.push_back(child);
      }
    }
  }
}

Node CreateBrother(const Node& object, std::string_view name) {
  const Node brother = SceneObject::Create(name, object->Parent());
  brother->SetSiblingIndex(object->SiblingIndex());
  const Weak<Transform> from = object->transform();
  const Weak<Transform> to = brother->transform();
  to->SetLocalPosition(from->LocalPosition());
  to->SetLocalRotation(from->LocalRotation());
  to->SetLocalScale(from->LocalScale());
  return brother;
}

Node CreateManagerObject(std::string_view class_name) {
  constexpr std::string_view kSuffix = "Behaviour";
  // "AudioBehaviour" becomes "Audio". Only the view shrinks, so the caller's text is untouched.
  if (class_name.ends_with(kSuffix)) class_name.remove_suffix(kSuffix.size());
  return CreateHidden(class_name)->sceneObject();
}

void SetParent(const Node& object, const Node& parent, bool reset_transform) {
  if (!object || !parent) return;
  const Vector3 position = object->transform()->LocalPosition();
  object->SetParent(parent, Keep::kLocal);
  // A rectangle would keep its anchored position instead.
  object->transform()->SetLocalPosition(position);
  // Has to come last, or the restored position would overwrite the reset one.
  if (reset_transform) object->transform()->ResetLocal();
}

void SetParent(const Node& child, const Node& parent) {
  SetParent(child->transform(), parent ? parent->transform() : nullptr);
}

void SetParent(const Weak<Transform>& child, const Weak<Transform>& parent) {
  TransformUtils::SetParentAndAlign(child, parent, true);
}

Node Clone(const Node& object) { return object->Clone(object->Parent()); }

// Copies world position and rotation; scale and parent stay as they are.
void AlignToTarget(const Weak<Transform>& t1, const Weak<Transform>& t2) {
  t1->SetPosition(t2->Position());
  t1->SetRotation(t2->Rotation());
}

Weak<Transform> CreateHidden(std::string_view name) {
  const Node object = SceneObject::Create(name);
  object->KeepAcrossScenes();
  return object->transform();
}

std::string GetLocation(const Node& object, int max_depth) {
  std::string location = object->name;
  // The object's own name uses up one of the depth: for a/b/c/d and a depth of 2, one parent is
  // added and the result is "c/d".
  int left = (max_depth < 1 ? kLongestLocation : max_depth) - 1;
  for (Node above = object->Parent(); above && left > 0; above = above->Parent(), --left) {
    location.insert(0, above->name + "/");
  }
  return location;
}

SharedArray<Node> GetObjectsByLocation(const Node& root, std::string_view path) {
  const Array<std::string> names = Split(path, '/');
  if (names.size() < 2) throw UsageError(Format("The location \"{0}\" does not name its root", path));
  Array<Node> level{root};
  // Walks from the root's end of the path: for "leaf/mid/root" it collects the children named
  // "mid", then those named "leaf" below them. `GetLocation` writes its names the other way round.
  // A missing middle level gives null, a missing last one an empty list.
  for (int i = names.size() - 2; i >= 1; --i) {
    level = ChildrenNamed(level, names[i]);
    if (level.empty()) return nullptr;
  }
  return ChildrenNamed(level, names[0]);
}

bool IsChildOf(const Node& child, const Node& parent) { return child && parent && child->IsChildOf(parent); }

// Climbs from `g1` until `g2` lies below. Without a shared ancestor, or with `g2` absent, the
// climb runs past the top and the result is empty.
Node FindCommonRoot(const Node& g1, const Node& g2) {
  Node root = g1;
  while (root && !IsChildOf(g2, root)) root = root->Parent();
  return root;
}

Array<Node> FindAllObjsInScene() {
  Array<Node> roots;
  for (const Ref<Scene>& scene : Scene::All()) {
    roots.Append(scene->RootObjects().Where([](const Node& root) { return IsActive(root); }));
  }
  return roots;
}

// The height is ignored. For +z, atan2(-1, 0) is -90 degrees and the offset makes it 0; -z gives
// 180. Results run from -90 to 270, not from 0 to 360.
float GetRotateY(Vector3 forward) { return std::atan2(-forward.z, forward.x) * kRadToDeg + 90; }

std::string DumpTree(const Weak<Transform>& transform, const std::string& prefix) {
  const Node object = transform->sceneObject();
  std::string text = Format("{0}name:{1}\n", prefix, object->name);
  for (const Ref<Component>& component : object->Components())
    text += Format("{0}{1}\n", prefix, component->TypeName());
  text += Format("{0}child:\n", prefix);
  for (const Ref<SceneObject>& child : object->Children()) text += DumpTree(child->transform(), prefix + "  ");
  return text;
}

}  // namespace dravik::SceneObjectUtils
