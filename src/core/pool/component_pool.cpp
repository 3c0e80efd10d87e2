/*
 * Looks up a pool's parking root by name among the active scene's roots, so pools of equal name
 * share it.
 */
#include "core/pool/component_pool.h"

#include "platform/scene/scene.h"

namespace dravik {

Weak<SceneObject> detail::FindPoolRoot(std::string_view name) {
  Weak<SceneObject> root =
      Scene::Active()->Roots().Find([&](const Ref<SceneObject>& object) { return object->name == name; });
  if (!root) root = SceneObject::CreateRect(name);
  root->SetActive(false);
  return root;
}

}  // namespace dravik
