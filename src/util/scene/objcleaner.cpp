/*
 * Destroys scene objects, components and assets through `DestroyInner`, which both `Destroy`
 * overloads here end in once they have settled what is to go. Engine objects that are already
 * retired are skipped. The clearing functions strip a player or a parent and leave it alive.
 */
#include "util/scene/objcleaner.h"

#include "platform/animation/clip_player.h"
#include "platform/host/host.h"
#include "platform/scene/scene_object.h"
#include "util/diagnostics/my_expception.h"

namespace dravik::objcleaner {

bool IsDestroyedEngineObject(const Ref<Object>& object) {
  return object && object->IsRetired() && (As<SceneObject>(object) || As<Component>(object) || As<Asset>(object));
}

// The order decides: an object's own `Destroy` wins over the engine's. An asset waits for the
// `kEnd` stage, and the lambda's reference keeps it alive until then.
void DestroyInner(const Ref<Object>& object) {
  if (IsDestroyedEngineObject(object)) return;
  if (const auto own = As<IDestroy>(object)) return own->Destroy();
  if (const auto scene_object = As<SceneObject>(object)) return scene_object->DestroyLater();
  if (const auto component = As<Component>(object)) return component->DestroyLater();
  if (const auto asset = As<Asset>(object)) Host::CallOnce(Host::Stage::kEnd, [asset] { asset->DestroyNow(); });
}

void Destroy(const Ref<Object>& object) {
  if (As<Component>(object) && !object->IsRetired()) throw UsageError("销毁 Component 请使用 Destroy(comp, bool)");
  DestroyInner(object);
}

void Destroy(const Weak<Component>& component, bool destroy_go) {
  if (component) DestroyInner(destroy_go ? component->sceneObject().object() : component.object());
}

void Clear(const Weak<ClipPlayer>& animation) {
  if (!animation) return;
  animation->Stop();
  for (const Ref<ClipState>& state : animation->States()) animation->RemoveClip(state->name);
}

void ClearChildren(const Weak<SceneObject>& object) {
  while (const int count = object->ChildCount()) {
    const Ref<SceneObject> child = object->Child(0);
    // Detaching is what lowers the count. `DestroyLater` alone would leave the child in place
    // until the frame's end, and the check below would throw.
    child->SetParent(nullptr, Keep::kWorld);
    child->DestroyLater();
    if (object->ChildCount() >= count) MyExpception::Throw("ClearContent, 子节点个数没有减少! 存在死循环");
  }
}

void ClearChildren(const Weak<Transform>& transform) { ClearChildren(transform->sceneObject()); }

}  // namespace dravik::objcleaner
