/*
 * Draws two dialogs about the player's level: one celebrates a rise, the other shows ways to gain
 * levels. The first takes its levels from OpenWith, which has to run before the window draws; the
 * new level picks a table row, whose rewards fill the list and whose gains fill up to three lines.
 * The second works from one table of buttons and features, which decides both what is shown and
 * where a click leads. Both read the shared character, so it must be loaded before either is
 * drawn.
 */
#include "features/role/profile/role_level_up_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/role.h"
#include "data/defs/character_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/role.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/gang/gang_boss_control.h"
#include "features/main_ui/bars/head_logic.h"
#include "features/role/character_control.h"
#include "features/role/counter_model.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/prefab_utils.h"
#include "ui/widgets/light/light_button.h"
#include "ui/widgets/light/light_list.h"

namespace dravik {
namespace {

constexpr int32_t kLevelUpEffect = 404091;
constexpr float kLevelUpEffectSeconds = 3;

struct WayToLevel {
  std::string_view button;
  int32_t feature;
};
// Drawing and clicks both walk this table, so a row added here gets its visibility and its jump
// together; the window needs a button of that name.
constexpr WayToLevel kWaysToLevel[] = {{"btn_building", OpenFuncDefs::ID_BUILD},
                                       {"btn_stage", OpenFuncDefs::ID_TOLLGATE},
                                       {"btn_douman", OpenFuncDefs::ID_DOUMAN},
                                       {"btn_event", OpenFuncDefs::ID_EVENT}};

const entity::Character& LevelUpRole() { return *PluginMM::character->model->Character; }

}  // namespace

RoleLevelUpPanel::RoleLevelUpPanel() : MyPanel2(Dialog("role_levelup", {.depth = 6998, .closes_on = {"btn_ok"}})) {}

// The rise's sounds and burst, once a showing.
void RoleLevelUpPanel::OnShow() {
  BaseMM::sound->PlayUISound("lvlup_word");
  BaseMM::sound->PlayUISound("music_1004");
  BaseMM::partical->PlayOnceEffect(kLevelUpEffect, _burst->transform(), {}, kLevelUpEffectSeconds);
}

void RoleLevelUpPanel::OnRefresh() {
  SetText("title2/Text", Lang::GetString("role_tip1", level_after));
  // A level that the table lacks is logged, and draws its title without rewards or gains.
  const Ref<entity::LevelUpgrade> row = DB::LevelUpgradeMap[level_after];
  // A missing row or a null list ends up as an empty list, so the widget is still updated and does
  // not keep the rewards of an earlier level.
  const SharedArray<Ref<ItemBoxInfo>> rewards = row ? ItemUtils::GetItemList(row->reward_equips) : nullptr;
  _rewards->UpdateItems(rewards ? *rewards : Array<Ref<ItemBoxInfo>>(), [](IUIRoot& ui, const Ref<ItemBoxInfo>& box) {
    ItemUtils::UpdateItemBoxBaseNoBorder(ui, box);
  });

  const int32_t arena_now = UsesLeft(PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_ARENA_TIMES));
  const int32_t boss_times = PluginMM::gang_boss->GetGangBossTimes();
  // The row is tested first, since && then stops before its fields are read. The 0 passed for a
  // missing row is never used, because ShowGain prints nothing when the line does not apply.
  ShowGain("arenaitem", row && row->arena_counter > 0 && PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_AREA),
           arena_now, row ? row->arena_counter : 0);
  // This line depends on the count of fights and not on a feature check: with 0 fights it stays
  // hidden even if the level adds some.
  ShowGain("bossitem", row && boss_times > 0 && row->gang_boss_counter > 0, boss_times,
           row ? row->gang_boss_counter : 0);
  ShowGain("vititem", row && row->vit >= 1, LevelUpRole().vit, row ? row->vit : 0);
}

// `after` must already include the gain, as the old value is worked out backwards: 12 with a gain
// of 2 prints 10 and then 12.
void RoleLevelUpPanel::ShowGain(std::string_view row, bool applies, int32_t after, int32_t gain) {
  SetActive(row, applies);
  if (applies) SetText(Format("{0}/value", row), Format("{0}#584<color=green1>{1}</color>", after - gain, after));
}

void RoleLevelUpPanel::OnClick(const std::string& id) {
  // The sender, not the id, tells which reward was clicked. A sender that is no list item, or a
  // box without base data, opens no tip.
  const Weak<LightItem> item = As<LightItem>(_cur_sender);
  const Ref<ItemBoxInfo> box = item ? item->data().As<ItemBoxInfo>() : nullptr;
  if (box && box->baseinfo) PluginMM::package->ShowTip(box->baseinfo->id);
}

RoleUpgradeTipPanel::RoleUpgradeTipPanel() : MyPanel2(Dialog("role_upgrade_tips", {.closes_on = {CompId::OUTSIDE}})) {}

void RoleUpgradeTipPanel::updateview() {
  const entity::Character& role = LevelUpRole();
  SetText("top/Text", Lang::GetString("role_tip2", need_level));
  SetText("titlebox/Text", Lang::GetString("role_update_tip1"));
  PrefabUtils::UpdateRoleHead(_head.get(), role);
  HeadLogic::updateHeadBox(_head.get(), role.level, role.exp);
  for (const WayToLevel& way : kWaysToLevel) SetActive(way.button, IsFuncOpen(way.feature));
}

void RoleUpgradeTipPanel::OnClick(const std::string& id) {
  for (const WayToLevel& way : kWaysToLevel) {
    if (id != way.button) continue;
    // Hides this window before the jump, and the return ends the loop at the first match. An id
    // outside the table does nothing.
    PlayHide();
    return PluginMM::funopen->GotoFunction(way.feature);
  }
}

}  // namespace dravik
