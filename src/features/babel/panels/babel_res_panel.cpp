/*
 * Shows what a won floor gave and leads on from there. OnRefresh fills the texts, offers the next
 * floor only for the tower's mode, sorts and fills the reward list and then starts the reveal. The
 * ways out differ: the next button hands over to the model's FightGoNext, the leave button reopens
 * the tower, and the back key goes to the town.
 */
#include "features/babel/panels/babel_res_panel.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/babel/babel_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/tollgate_control.h"
#include "resource/lang/lang.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr int32_t kRevealed = 8;
constexpr int kSettleMs = 100;

}  // namespace

BabelResPanel::BabelResPanel(std::string title, std::string tip, int32_t wanfaid,
                             SharedArray<Ref<entity::EquipItem>> itemlist)
    : MyPanel2({.tree = "babel_result_panel", .mode = ShowMode::Modal, .closes_on = {"btn_leave"}}),
      title(std::move(title)),
      tip(std::move(tip)),
      wanfaid(wanfaid),
      equipItems(std::move(itemlist)) {
  ClickOn("btn_leave", &BabelResPanel::Leave);
  ClickOn("btn_next", &BabelResPanel::Next);
  ClickOnData(&BabelResPanel::ShowRewardTip);
}

// No event redraws it: the reveal of the rewards follows the drawing of the showing.
void BabelResPanel::OnRefresh() {
  SetTextAndActive("text_info/Text", tip);
  SetTextAndActive("title/Text", title);
  SetActive("btn_list/btn_next", false);
  if (wanfaid == WanFaDefs::WANFA_SORT_ID_BABEL) {
    SetActive("btn_list/btn_next", true);
    // The state after the battle: its floor is the next one.
    const auto& babel = PluginMM::babel->model->babel_data;
    const Ref<entity::BabelBase> next = babel ? DB::BabelBaseMap.Find(babel->level) : nullptr;
    // Without a row for the level, as after the top floor, the button stays but has no icon, and
    // Next still hands over to the model.
    SetActive("btn_list/btn_next/icon", next != nullptr);
    if (next) {
      SetSprite("btn_list/btn_next/icon", BabelUtils::GetIcon(*next));
      SetText("btn_list/btn_next/Text", Lang::GetString("babel_tip6"));
    }
  }
  SetActive("btn_list/btn_leave", true);
  // Sorted before the list is filled, so the items are drawn and revealed in that order.
  equipItems.Ensure().Sort(&TollgatePassRewardPanel::compEquip);
  _rewards->UpdateItems(equipItems, &TollgatePassRewardPanel::UpdateReward);
  StartTask("_UpdatePanel", _UpdatePanel());
}

Routine BabelResPanel::_UpdatePanel() {
  co_yield Task::Call(TollgateControl::_PlayListAnim(_rewards.get(), true, kRevealed));
  co_yield kSettleMs;
}

void BabelResPanel::ShowRewardTip(const Ref<entity::EquipItem>& item) {
  // Zero marks a reward without a piece of its own, whose tip comes from the table row alone;
  // otherwise the piece is also looked up in the bag by its id.
  if (item->ch_equip_id == 0) return PluginMM::package->ShowTip(DB::EquipBaseDic[item->equip_id]);
  PluginMM::package->ShowTip(PluginMM::package->model->GetItemByChEquipid(item->ch_equip_id),
                             DB::EquipBaseDic[item->equip_id]);
}

void BabelResPanel::Next() {
  if (wanfaid != WanFaDefs::WANFA_SORT_ID_BABEL) return;
  // Hidden first, since FightGoNext brings up the next floor's line-up or offers.
  PlayHide();
  PluginMM::babel->model->FightGoNext();
}

void BabelResPanel::Leave() {
  PlayHide();
  PluginMM::babel->ShowMain(false);
}

bool BabelResPanel::OnPressBack() {
  PluginMM::babel->LeaveForTown();
  return true;
}

}  // namespace dravik
