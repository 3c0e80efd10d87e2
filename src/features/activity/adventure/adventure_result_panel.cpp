#include "features/activity/adventure/adventure_result_panel.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/defs/hero_defs.h"
#include "data/entity/item.h"
#include "features/activity/adventure/adventure_control.h"
#include "features/bag/package_messages.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {

namespace {

/// The list scrolls along once it holds more rewards than this.
constexpr int kShownRewards = 8;

}  // namespace

AdventureResultPanel::AdventureResultPanel()
    : MyPanel2({.tree = "adventure_tollgate_result", .uncheck_show_hide_time = true}) {
  ClickOn("btn_leave", [] { PluginMM::scene->LeaveCurrentScene(); });
  ClickOn("btn_retry", &AdventureResultPanel::Retry);
}

bool AdventureResultPanel::OnPressBack() {
  PluginMM::scene->LeaveCurrentScene();
  return true;
}

void AdventureResultPanel::Fail(const char* error) {
  Log::LogError(error);
  Hide();
  PluginMM::scene->LeaveCurrentScene();
}

void AdventureResultPanel::OnShow() {
  const Ref<PackTollgate::M2C_TOLLGATE_FINISH> finish = PluginMM::tollgate->model->finish_info;
  if (!finish) return Fail("adventure tollgate result is null");
  const Ref<PackTollgate::AdventureFinishInfo>& adventure = finish->adventure_finish;
  if (!adventure) return Fail("没有冒险关卡数据");
  _retry_sent = false;
  _tollgate_id = finish->tollgate_id;
  _activity_id = adventure->activity_id;
  PluginMM::adventure->model->KeepPassed(adventure);
  if (adventure->parent_sort_id.value_or(0) > 0) {
    PluginMM::adventure->model->GetAdventureInfo(*adventure->parent_sort_id);
  }
  // The reveal waits half a second before it plays over the rewards that OnRefresh draws.
  StartTask("_UpdatePanel", _UpdatePanel());
}

void AdventureResultPanel::OnRefresh() {
  const Ref<PackTollgate::M2C_TOLLGATE_FINISH> finish = PluginMM::tollgate->model->finish_info;
  if (!finish || !finish->adventure_finish) return;
  mygui_ext::SetText(_result.get(), "info1/Text2", LangUtils::GetTimeStr(finish->adventure_finish->cost_time));

  Array<Ref<entity::EquipItem>> rewards;
  if (finish->reward_equips_ex) {
    for (const auto& entry : *finish->reward_equips_ex) {
      const auto& item = rewards.emplace_back(New<entity::EquipItem>());
      item->equip_id = entry->equip_id;
      item->stack_num = entry->equip_num;
      if (entry->ch_equip_id) item->ch_equip_id = *entry->ch_equip_id;
    }
  }
  rewards.Sort(&TollgatePassRewardPanel::compEquip);
  _rewards->UpdateItems(rewards, Unowned(&TollgatePassRewardPanel::UpdateReward));
}

Routine AdventureResultPanel::_UpdatePanel() {
  co_yield Task::Call(TollgateControl::_PlayListAnim(_rewards, true, kShownRewards));
}

// No energy, time or condition is checked again here: the server refuses what it cannot take. A second press before
// the battle begins would pay for a second entry, so the window sends one.
void AdventureResultPanel::Retry() {
  if (std::exchange(_retry_sent, true)) return;
  PluginMM::tollgate->model->SendC2M_TOLLGATE_ENTRY_NEW(_tollgate_id, ZhenRongDefs::ZHENRONG_ID_ADVENTURE, _activity_id,
                                                        false);
}

}  // namespace dravik
