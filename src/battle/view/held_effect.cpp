/*
 * Keeps at most one effect. `Release` and `Close` both go through `Take`, which restores the layer
 * and empties the place first, so a repeated call finds nothing to give back.
 */
#include "battle/view/held_effect.h"

#include "core/module/base_mm.h"
#include "platform/scene/scene_object.h"
#include "resource/managers/effects/partical_manager.h"
#include "util/scene/scene_object_utils.h"

namespace dravik {

bool HeldEffect::Play(int32_t effect_id, const Weak<SceneObject>& parent, Vector3 offset, const Weak<Canvas>& canvas) {
  if (_instance) return false;
  _instance = BaseMM::partical->PlayLoopEffect(effect_id, parent ? parent->transform() : nullptr, offset, canvas);
  return true;
}

void HeldEffect::Hold(Weak<ParticalInstance> instance) {
  Release();
  _instance = std::move(instance);
}

void HeldEffect::SetLayer(int layer) {
  if (!_instance) return;
  // Noted only on the first call, so a second change of layer cannot replace the one to restore.
  // Without a child to ask, the new layer itself is noted.
  if (!_own_layer) _own_layer = sceneObject()->ChildCount() > 0 ? sceneObject()->Child(0)->layer : layer;
  SceneObjectUtils::SetLayerRecursively(sceneObject(), layer);
}

Weak<ParticalInstance> HeldEffect::Take() {
  // Has to come before the place is emptied, because `SetLayer` does nothing without an instance.
  if (_own_layer) SetLayer(*_own_layer);
  _own_layer.reset();
  return std::exchange(_instance, nullptr);
}

void HeldEffect::Release() {
  if (const Weak<ParticalInstance> instance = Take()) instance->Release();
}

void HeldEffect::Close(std::string_view clip) {
  if (const Weak<ParticalInstance> instance = Take()) BaseMM::partical->DelayDestroy(instance, std::string(clip));
}

Weak<SceneObject> HeldEffect::sceneObject() const { return _instance ? _instance->sceneObject() : nullptr; }

}  // namespace dravik
