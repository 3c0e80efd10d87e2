/*
 * Fills the window shown after a lost stage and carries out its buttons. `ShowFailPanel` opens it
 * only once the advice is unlocked, and each refresh then picks the visible buttons from the
 * unlocks, the kind of scene and the stage's row. Upgrading, summoning and a tap elsewhere all end
 * in `Leave`, which records the choice and leaves the scene. The ad and the revive buttons do not
 * call `Leave`.
 */
#include "battle/dialogs/fail_tips_panel.h"

#include "battle/control/panels/fight_result_panel.h"
#include "battle/director/battle_scene.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/tollgate.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/equip/equip_control.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"

namespace dravik {
namespace {

using namespace OpenFuncDefs;

// Looked up in the bag for the number owned, and in the equipment prices for its cost in gold.
constexpr int32_t kReviveItem = 21011811;
/// The `parent_sort_id` of the stages that allow no revive.
constexpr int32_t kHardStage = 2;

bool HasReviveItem() { return PluginMM::package->model->GetItemNum(kReviveItem) > 0; }
int32_t RevivePrice() { return PluginMM::equip->model->GetEquipPrice(kReviveItem); }

void SendRevive() {
  TollgateModel& campaign = *PluginMM::tollgate->model;
  campaign.SendC2M_TOLLGATE_REVIVE(campaign.revice_cnt, 0);
}

// An owned item is used at once, without a question, and gold counts only when there is none. At a
// price of 50, 49 gold brings the tip and 50 the question.
void BuyRevive() {
  if (HasReviveItem()) return SendRevive();
  if (PluginMM::character->model->Character->gold < RevivePrice()) {
    return BaseMM::notice->ShowTip(Lang::GetString("tollgate_revive_no_gold"));
  }
  // The answer runs the same `SendRevive` as an owned item does, so the price is shown here but is
  // no part of the request.
  CommonMessagePanel::ShowYesNo("", Lang::GetString("tollgate_revive_tips2", RevivePrice()), &SendRevive);
}

}  // namespace

FailTipsPanel::FailTipsPanel() : MyPanel2({.tree = "fight_fail2_panel", .mode = ShowMode::Modal}) {
  ClickOn("btn_upgrade", &FailTipsPanel::LeaveToUpgrade);
  ClickOn("btn_summon", &FailTipsPanel::LeaveToSummon);
  ClickOn("btn_ads", [] { PluginMM::mainCity->PlayAds(AdsViewType::tollgate_relive); });
  ClickOn("btn_fight", &BuyRevive);
}

void FailTipsPanel::ShowFailPanel() {
  if (!PluginMM::funopen->IsFuncOpen(ID_ZHANBAI_REMIND)) return fight::BattleScene::Leave();
  ShowOne<FailTipsPanel>();
}

void FailTipsPanel::HideFailPanel() { HideOne<FailTipsPanel>(); }

void FailTipsPanel::OnRefresh() {
  const bool advises = PluginMM::funopen->IsFuncOpen(ID_ZHANBAI_REMIND);
  SetActive("btn_summon", advises && PluginMM::funopen->IsFuncOpen(ID_ZHAOHUAN_NORMAL));
  SetText("btn_summon/content", Lang::GetString("fight_fail_tips_summon"));
  SetActive("btn_upgrade", advises && PluginMM::funopen->IsFuncOpen(ID_XUEYUAN));
  SetText("btn_upgrade/content", Lang::GetString("fight_fail_tips_upgrade"));
  // Both start switched off, because `OfferRevive` may not run, or may return before it reaches
  // them, and a later refresh would then keep the old state.
  SetActive("btn_ads", false);
  SetActive("btn_fight", false);
  if (advises && PluginMM::funopen->IsFuncOpen(ID_RE_FIGHT) &&
      fight::BattleScene::Sort() != SceneDefs::SCENE_SORT_ID_TOLLGATE_ACTIVE)
    OfferRevive();
}

void FailTipsPanel::OfferRevive() const {
  const int32_t stage_id = PluginMM::tollgate->model->CurrentTollgateID;
  // A battle of no stage row (one the campaign did not start) offers no fight again: reading the row would throw out
  // of the showing and leave the window with its buttons half set.
  if (!DB::TollgateBaseMap.HasKey(stage_id)) return;
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[stage_id];
  if (stage->parent_sort_id == kHardStage) return;
  SetActive("btn_ads", stage->relive_ads == 1 && PluginMM::mainCity->CanPlayAds(AdsViewType::tollgate_relive));
  // Shown even when the gold is short: `BuyRevive` checks that at the click.
  SetActive("btn_fight", true);
  // The icon of the item or of gold, and the amount.
  const std::string cost = HasReviveItem() ? "#5941" : Format("#572{0}", RevivePrice());
  // Without an item and at a price of 50 the cost is "#57250", the price following "#572"
  // directly.
  SetText("btn_fight/content", Lang::GetString("fight_fail_tips_zaizhan", cost));
}

// Any other tap leaves the scene.
void FailTipsPanel::OnClick(const std::string& /*id*/) {
  ReportManager::Instance()->ReportAction("leave_fight_scene", "");
  Leave(FailChioce::none);
}

void FailTipsPanel::Leave(FailChioce choice) {
  FightResultPanel::CloseResult();
  // Set before the scene is left, so that the choice is in place when the town reads it. `OnShow`
  // resets it for the next loss.
  Chioce = choice;
  fight::BattleScene::Leave();
  Hide();
}

}  // namespace dravik
