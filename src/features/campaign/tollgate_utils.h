#pragma once

#include "data/entity/item.h"
#include "features/lineup/zhenrong_hooks.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {
class HeroInfo;
struct IUIRoot;
class ZhenRongDetail;
struct ZhenRongHeroInfo;
namespace entity {
struct MonsterBase;
}
namespace PackArena {
struct ArenaPkLog;
}
namespace PackReward {
struct AwardAdditionList;
}
}  // namespace dravik

/// Fills the cells of the campaign's windows.
namespace dravik::TollgateUtils {

/// The item's borderless box with its count; the cell keeps the item as its data, for a tap to find. An item that
/// the tables lack leaves the cell as it was.
void UpdateEquipItemV2(const Weak<SceneObject>& go, const Ref<entity::EquipItem>& data);
/// The same with the bordered box.
void UpdateEquipItemV2WithBorder(const Weak<SceneObject>& go, const Ref<entity::EquipItem>& data);
/// `UpdateEquipItemV2`, and the box's "full" mark on iron and silver while the player's store of it is at its limit.
void UpdateEquipItemV3(const Weak<SceneObject>& go, const Ref<entity::EquipItem>& data);
/// The stage reward bonuses running now (kind 2, from their start to their end inclusive), in the server's order.
Array<Ref<PackReward::AwardAdditionList>> LiveStageAdditions();
/// The bordered light box of a light list's cell, which keeps the item.
void UpdateEquipItemV2(IUIRoot& root, const Ref<entity::EquipItem>& data);
/// The plain cell: icon, "X{n}" above one, quality badge.
void UpdateEquipItem(const Weak<SceneObject>& item, const Ref<entity::EquipItem>& data);
/// Under a box already drawn, the bar of what the player holds of a capped store (tickets, experience, silver, iron,
/// breakthrough items, courses, fruit) out of what it takes; no bar for other items.
void UpdateRate(const Weak<SceneObject>& item, const Ref<entity::EquipItem>& data);

/// Pieces first, then their fragments, then by the items' weight: for sorting reward lists.
int32_t compEquip(const Ref<entity::EquipItem>& a, const Ref<entity::EquipItem>& b);
/// The boss's picture, its other one when it has one.
void UpdateEnterBoss(const Weak<SceneObject>& go, const Ref<entity::MonsterBase>& data);
/// The hero card of a stage's result: its head and old level, its scores, its bar; then `callback` fills the bar on.
void UpdateTollgateHeroBoxNew(const Weak<SceneObject>& go, const Ref<ZhenRongHeroInfo>& info,
                              const Action<Weak<SceneObject>, Ref<HeroInfo>>& callback);
/// The achievement row of a result: earned, or greyed as still open.
void UpdateAchiveResult(const Weak<SceneObject>& go_achieve, int32_t achieve_id, int32_t tollgate_id, bool is_get);
/// The stage's achievement, its first reward and whether it is got; hidden for a stage without one.
void UpdateTollgateAchieve(const Weak<SceneObject>& go_achieve, int32_t tollgate_id, int32_t active_id);

/// A small line-up slot: the hero's head, quality and displayed level, or the numbered "add" sign of team colour
/// `color`.
void UpdateTollgateHero(const Weak<SceneObject>& item, const Ref<ZhenRongHeroInfo>& info, int32_t color);
/// A line-up position's card: the hero's card picture, frame and "Lv. " level, or the numbered "add" sign of an empty
/// position in the line-up's colour.
/// The card keeps the position as its data; `color` is the line-up's, for the empty sign.
void UpdateTollgateHeroBox(const Weak<SceneObject>& go, const Ref<ZhenRongHeroInfo>& info, int32_t color);
/// An entry of the arena's record list from one of its fights: who attacked whom and how it went, the opponent's
/// head, the points, silver and iron won or lost, its replay, and the revenge of a lost defence, grey once taken.
void UpdateLogList(const Weak<SceneObject>& item, const Ref<PackArena::ArenaPkLog>& data);
/// An enemy's card: background and frame by colour, head, quality (at least 1); no level.
void UpdateMonster(const Weak<SceneObject>& go, const Ref<entity::MonsterBase>& monster);
/// The chapter's title, one blank and the stage's, as the entry windows name a stage; the chapter's is drawn in a
/// quieter colour, so that the two names read apart.
std::string StageTitle(std::string_view chapter_title, std::string_view stage_title);

/// The line-up editor on the team for a fight on the stage: its button shows the stamina that the fight takes, and
/// `fight` receives the line-up chosen.
ZhenrongHooks StageFight(int32_t team_id, int32_t tollgate_id, int32_t vit, Action<const Ref<ZhenRongDetail>&> fight);

}  // namespace dravik::TollgateUtils
