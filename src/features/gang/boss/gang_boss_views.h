#pragma once

#include <string>

#include "base/base.h"

namespace dravik {

class SceneObject;
namespace entity {
struct EquipItem;
}
namespace PackChEquip {
struct gift_equip;
}
class ZhenRongDetail;

/// What the two guild bosses' tabs and windows draw alike.
namespace GangBossViews {

/// The text style of the player's own row in a ranking.
inline constexpr int kOwnRowStyle = 708;
/// The icons of a star group, beside its mark of ten.
inline constexpr int kStarIcons = 10;
/// The challenge ticket, which pays one more challenge of either boss.
inline constexpr int32_t kTicket = 21010022;

/// The share of hit points left, for a bar; 0 when the whole is 0.
float HpShare(int64_t hp, int64_t max_hp);
/// A bar's slider at the share left and its "{0}/{1}" text, the counts shortened.
void DrawHp(const Weak<SceneObject>& slider, const Weak<SceneObject>& text, int64_t hp, int64_t max_hp);
/// The colour of a boss's monster row, 0 for an id without one.
int32_t MonsterColor(int32_t monster_id);
/// The ranking's row text, in the own row's style when the row is the player's.
void SetRowText(const Weak<SceneObject>& item, std::string_view id, const FormatArg& value, bool own);
/// Whether a ranking row's character id is the player's.
bool IsOwnRow(int32_t id);
/// A reward box of a battle's result, which carries its item for the tap.
void UpdateReward(const Weak<SceneObject>& item, const Ref<PackChEquip::gift_equip>& data);
/// The duration of a countdown's text, from now to a moment in server seconds.
std::string TimeTo(int32_t moment);
/// The text of a language key around the duration to a moment.
std::string CountdownText(std::string_view key, int32_t moment);
/// Counts a label down to a moment: to the next boss's start ("gangboss_first_time") or to the current one's end
/// ("gangboss_remain_time").
Routine RunCountdown(Weak<SceneObject> label, int32_t moment, bool to_next);
/// Opens the line-up editor on the guild boss's team for a fight. Its fight button starts the battle's music and
/// gives `enter` the id of the line-up to send; `param`, where set, goes to the editor as the fight's rules.
void OpenFightLineup(Action<int32_t> enter, Ref<Object> param = nullptr);

}  // namespace GangBossViews

}  // namespace dravik
