#pragma once

#include "core/pool/pool.h"
#include "platform/scene/scene_object.h"

namespace dravik {

namespace detail {

/// The inactive root of that name in the active scene, made when it is missing.
Weak<SceneObject> FindPoolRoot(std::string_view name);

}  // namespace detail

/// Parks the objects of components under an inactive root, which all pools of the same class share.
template <class T>
class ComponentPool {
 public:
  virtual ~ComponentPool() = default;

  /// A parked object stays in the pool until the caller gives it another parent.
  Weak<T> Get() {
    const Weak<SceneObject> root = GetRoot();
    return root->ChildCount() == 0 ? OnCreateNew() : root->Child(root->ChildCount() - 1)->template GetComponent<T>();
  }
  void Release(const Weak<T>& component) {
    if (!component) return;
    if (const Weak<IClear> clearable = As<IClear>(component)) clearable->Clear();
    component->sceneObject()->SetParent(GetRoot(), Keep::kLocal);
  }
  /// Leaves the list empty.
  void ReleaseRange(Array<Weak<T>>& components) {
    for (const Weak<T>& component : components) Release(component);
    components.clear();
  }

  Weak<SceneObject> GetRoot() {
    if (!_root) _root = detail::FindPoolRoot(Format("comp_pool {0}", TypeNameOf<T>()));
    return _root;
  }

 protected:
  virtual Weak<T> OnCreateNew() { return SceneObject::Create()->template AddComponent<T>(); }

 private:
  Weak<SceneObject> _root;
};

}  // namespace dravik
