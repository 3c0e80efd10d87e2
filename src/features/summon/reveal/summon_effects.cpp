/*
 * Starts a one-time or looping effect under a panel node and puts the whole effect on that node's
 * layer.
 */
#include "features/summon/reveal/summon_effects.h"

#include "core/module/base_mm.h"
#include "resource/managers/effects/partical_manager.h"
#include "util/scene/scene_object_utils.h"

namespace dravik::SummonEffects {

Weak<ParticalInstance> Play(int32_t effect_id, const Weak<SceneObject>& parent, float seconds) {
  // A missing parent gives null, as a failed start may, so callers check the result before using
  // it.
  if (!parent) return nullptr;
  const Weak<ParticalInstance> effect =
      seconds > 0 ? BaseMM::partical->PlayOnceEffect(effect_id, parent->transform(), {}, seconds)
                  : BaseMM::partical->PlayLoopEffect(effect_id, parent->transform());
  if (effect) SceneObjectUtils::SetLayerRecursively(effect->sceneObject(), parent->layer);
  return effect;
}

}  // namespace dravik::SummonEffects
