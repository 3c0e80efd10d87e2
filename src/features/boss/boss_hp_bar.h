#pragma once

#include <string>

#include "base/base.h"

namespace dravik {

class SceneObject;
class UILogic;

/// The bar over a boss's battle ("boss_fight_hp"), which the world boss's and the activity boss's windows share: the
/// boss's health, the player's damage and the kill's banner.
namespace BossHpBar {

/// The share of the health left, 0 to 1 of a known maximum; 0 without one, as a damaged reply may give.
float Share(int64_t hp, int64_t max_hp);
/// The bar of a battle that begins: the boss's colour, its health, and no damage yet in the window's damage text.
void Start(const UILogic& bar, const Weak<SceneObject>& harm_text, int32_t color, int64_t hp, int64_t max_hp);
/// The numbers and the fill; an unknown maximum leaves the bar empty.
void SetHp(const UILogic& bar, int64_t hp, int64_t max_hp);
/// The player's damage into the window's damage text, with the turn's pulse.
void SetHarm(const UILogic& bar, const Weak<SceneObject>& harm_text, int32_t harm);
/// The kill's banner with its killer.
void ShowKill(const UILogic& bar, const std::string& killer);
/// The health block of a boss's window ("boss_hp_progress"): its "Text" of the shortened numbers, "hp/max", and its
/// "bar" filled to the share left.
void DrawBlock(const Weak<SceneObject>& block, int64_t hp, int64_t max_hp);

}  // namespace BossHpBar
}  // namespace dravik
