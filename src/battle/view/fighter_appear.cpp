/*
 * Helpers that fighter views share: one starts an effect that plays once and returns its scene
 * object, the other picks which numbered child shows.
 */
#include "battle/view/fighter_appear.h"

#include "core/module/base_mm.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik::fight {

Weak<SceneObject> FighterAppear::PlayEffect(int32_t effect_id, const Weak<SceneObject>& parent, Vector3 offset,
                                            float duration) {
  const Weak<Transform> anchor = parent ? parent->transform() : nullptr;
  return BaseMM::partical->PlayOnceEffect(effect_id, anchor, offset, duration)->sceneObject();
}

void FighterAppear::ShowRound(const Weak<SceneObject>& effect, int round, int max_round) {
  // Round 2 of 3 turns on "2" and turns off "1" and "3". A round outside the range hides them all.
  for (int number = 1; number <= max_round; ++number) mygui_ext::SetActive(effect, ToText(number), number == round);
}

}  // namespace dravik::fight
