/*
 * Keeps a named root object in the active scene and hands it out on demand. `sceneObject()` caches
 * a weak handle and goes through `FindRoot` when that is empty, so `transform()` and `Add` may
 * create the root as a side effect. Instances with the same name in one scene share one object.
 */
#include "util/scene/scene_object_root.h"

#include "platform/scene/scene.h"
#include "util/scene/objcleaner.h"
#include "util/scene/transform_utils.h"

namespace dravik {

Array<Weak<SceneObject>> SceneObjectRoot::RootObjects() { return Scene::Active()->RootObjects(); }

Weak<SceneObject> SceneObjectRoot::FindRoot(std::string_view name, bool create_new, bool rect, bool enabled) {
  const auto found = Scene::Active()->Roots().Find([&](const Ref<SceneObject>& root) { return root->name == name; });
  if (found || !create_new) return found;
  const Weak<SceneObject> root = rect ? SceneObject::CreateRect(name) : SceneObject::Create(name);
  root->SetActive(enabled);
  return root;
}

void SceneObjectRoot::DestroyRoot(std::string_view name) { objcleaner::Destroy(FindRoot(name, false, false, false)); }

// An empty prefix matches every root of the active scene.
void SceneObjectRoot::DestroyRootByPrefix(std::string_view prefix) {
  for (const Weak<SceneObject>& root : RootObjects()) {
    if (root->name.starts_with(prefix)) objcleaner::Destroy(root);
  }
}

Weak<SceneObject> SceneObjectRoot::sceneObject() {
  if (!_root) _root = FindRoot(_name, true, _has_rt, _enabled);
  return _root;
}

void SceneObjectRoot::Add(const Weak<Transform>& child, bool align_to_zero) {
  TransformUtils::SetParentAndAlign(child, transform(), align_to_zero);
}

void SceneObjectRoot::Clear() {
  // It lives until the frame's end, and what is added before then must not find it and go with it.
  if (_root) _root->name += "(Cleared)";
  // This overload also nulls `_root`, so the next `sceneObject()` searches by `_name` again and
  // passes over the renamed object.
  objcleaner::Destroy(_root);
}

}  // namespace dravik
