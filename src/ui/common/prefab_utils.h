#pragma once

#include "base/base.h"

namespace dravik {

class HeroInfo;
class SceneObject;
struct IUIRoot;
struct LevelExpAddInfo;

namespace entity {
struct Character;
struct SkillDetail;
}  // namespace entity
namespace PackCharacter {
struct CharacterAppearBase;
struct CharacterAppearBreif;
}  // namespace PackCharacter

/// Fills the pieces that many layouts share, given the piece's root.
namespace PrefabUtils {

// Bars, with the text "percent" and the clip slider "slider". A full bar has a sprite of its own.

/// The slider alone, at a fill from 0 to 1.
void SetFill(const Weak<SceneObject>& bar, float fill);
/// Shows "35/120".
void UpdateExp(const Weak<SceneObject>& go, int64_t value, int64_t need, bool bg_nochange = true);
/// For a light item; it always sets the sprite.
void UpdateExp(const Weak<IUIRoot>& go, int64_t value, int64_t need);
void UpdateGuoshiExp(const Weak<SceneObject>& go, int64_t value, int64_t need);
/// Shows the value alone, in the text "value", and keeps the sprite.
void UpdateExp4(const Weak<SceneObject>& go, int64_t value, int64_t need);
/// Shows a fraction as "46%".
void UpdateExp2(const Weak<SceneObject>& go, float value);
/// The same, keeping the sprite.
void UpdateExp3(const Weak<SceneObject>& go, float value);

/// A hero's level and experience, with a preview of what is being added.
void updateLevelupExp(const Weak<SceneObject>& lvboxgo, int qulity, const LevelExpAddInfo& addinfo);

/// Sub index 1 is the main skill; 2 to 6 are the others.
void UpdateNewSkillbox(const Weak<SceneObject>& go, const Ref<entity::SkillDetail>& info, int subindex, int level);
void UpdateMainSkillbox(const Weak<SceneObject>& go, const Ref<HeroInfo>& info);
void UpdateMainSkillbox(const Weak<SceneObject>& go, const Ref<entity::SkillDetail>& info, int level);

/// Hidden without a pin, or when it has expired.
void UpdateHeadPin(const Weak<SceneObject>& go, int pin_id, int64_t expire);
/// A character's head under `node`, the player's own as a rule: the picture "icon", the frame "border" and the pin
/// "icon_pin".
void UpdateRoleHead(const Weak<SceneObject>& node, const entity::Character& role);
/// Another player's head under `node`: the picture "icon", the frame "border" and the pin "icon_pin". An absent
/// value counts as 0; without `appear` the head is left as it is.
void UpdatePlayerHead(const Weak<SceneObject>& node, const Ref<PackCharacter::CharacterAppearBase>& appear);
void UpdatePlayerHead(const Weak<SceneObject>& node, const Ref<PackCharacter::CharacterAppearBreif>& appear);

}  // namespace PrefabUtils
}  // namespace dravik
