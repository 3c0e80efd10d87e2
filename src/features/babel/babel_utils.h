#pragma once

#include <string>

#include "base/base.h"

namespace dravik {

class HeroInfo;
class SceneObject;
namespace entity {
struct BabelBase;
}
namespace PackBabel {
struct Restore;
}

/// What the tower's windows and the line-up editor share: a floor's icon, an offer's text and a hero's health bar.
namespace BabelUtils {

/// A battle floor's colour, or the mark of a reward floor.
std::string GetIcon(const entity::BabelBase& info);
/// "babel_effect_tip{type}" with the share in per cent, and the heroes to choose before it where there are any.
std::string GetEffectString(const PackBabel::Restore& restoreinfo);
/// The current floor's row, or the top one once every floor is cleared.
Ref<entity::BabelBase> GetCurOneBabel();
/// "exp" at `curhp`, and "exp_after" with the number at what `addhp` more makes, at most the hero's whole; `addhp`
/// of 0 hides "exp_after" and shows `curhp`.
void UpdateHpInfoGO(const Weak<SceneObject>& hp_infogo, const Ref<HeroInfo>& info, int64_t curhp, float addhp);
/// Grows the added health from nothing over a second of game time, or shrinks it away; stopped, it draws its end.
Routine _addExpEffect(Weak<SceneObject> hp_infogo, Ref<HeroInfo> info, float addhp, bool addOrDel);

}  // namespace BabelUtils

}  // namespace dravik
