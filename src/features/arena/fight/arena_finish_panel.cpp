/*
 * Shows how an arena fight ended, reading the result that the arena model keeps. UpdateUI first
 * puts everything in its starting state: title, old badge, daily task, hidden reward boxes and
 * re-fight button. The _UpdatePanel routine then plays the reveal over it: the title's effect, the
 * rewards one by one, and last the score change. Leaving goes through the scene control, while a
 * re-fight goes to the versus window with the opponent that the model remembers.
 */
#include "features/arena/fight/arena_finish_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/entity/item.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/arena/fight/arena_vs_panel.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/task/daily/daily_task_control.h"
#include "features/task/daily/daily_task_logic.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr int32_t kWin = 1;
constexpr int32_t kHonour = 21010004;
constexpr int32_t kArenaTask = 9;
constexpr int32_t kWinEffect = 404076;
constexpr int32_t kLoseEffect = 404264;
constexpr int32_t kScoreEffect = 404416;
constexpr float kEffectSeconds = 3;
constexpr int kRevealPauseMs = 300;
constexpr int32_t kRewardsInView = 8;

ArenaModel& Arena() { return *PluginMM::arena->model; }

}  // namespace

ArenaFinishPanel::ArenaFinishPanel() : MyPanel2({.tree = "arena_finish_panel", .mode = ShowMode::Modal}) {
  // Task news refreshes only the task row; going through UpdateUI would start the reveal again.
  RefreshOn(PluginMM::dailytask->model->OnDataUpdate, &ArenaFinishPanel::UpdateTaskInfo);
  RefreshOn(PluginMM::dailytask->model->OnSpeedResp, &ArenaFinishPanel::HandleGetSpeedResp);
  ClickOn("btn_confirm", [] { PluginMM::scene->LeaveCurrentScene(); });
  ClickOn("btn_fight_again", &ArenaFinishPanel::FightAgain);
  ClickOn("btn_exit", &ArenaFinishPanel::Exit);
  ClickOn("box", &ArenaFinishPanel::OpenTaskBox);
  ClickOnData(&ArenaFinishPanel::ShowReward);
}

Ref<ArenaFinishPanel> ArenaFinishPanel::ShowPanel() { return ShowNew<ArenaFinishPanel>(); }

void ArenaFinishPanel::OnRefresh() { UpdateUI(); }

// The back key leaves the scene just as `btn_confirm` does.
bool ArenaFinishPanel::OnPressBack() {
  PluginMM::scene->LeaveCurrentScene();
  return true;
}

void ArenaFinishPanel::ShowReward(const Ref<entity::EquipItem>& item) { PluginMM::package->ShowTip(item->equip_id); }

void ArenaFinishPanel::OpenTaskBox() {
  // The box carries its task as data; without one the tap does nothing.
  if (const auto task = SenderData<DailyTaskInfo>()) DailyTaskLogic::OnclickBox(task);
}

void ArenaFinishPanel::UpdateUI() {
  SetActive("reward", true);
  const auto& finish = Arena().arena_finish_info;
  // With no result kept, the window stays as laid out and no reveal starts.
  if (!finish) return;
  const bool won = finish->end_type == kWin;
  SetActive("title_win", won);
  SetActive("title_lose", !won);
  // The badge shows the class held before the fight, not the one in `new_dt`.
  PluginMM::arena->UpdateArenaIcon(_badge, finish->old_dt->arena_level, true);
  SetActive("season/process_bar", false);
  SetText("season_info/content/season/jifen_info/Text", "");
  // Emptied and hidden here because _PlayScoreUp brings it in at the end of the reveal.
  SetActive("season_info/content/season/jifen_info", false);
  UpdateTaskInfo();
  SetActive("reward/win", won);
  SetActive("reward/no_info", !won);
  if (won) UpdateReward();

  const Ref<PackArena::Refight>& refight = finish->refight;
  // A missing record and a missing total both count as 0, which hides the button; so does a win.
  const int32_t total = refight ? refight->fight_total_times.value_or(0) : 0;
  _refight->SetActive(!won && total != 0);
  if (!won && total != 0) {
    const bool both = refight->refight_times && refight->fight_total_times;
    // With 1 of 3 re-fights used the text gets "2" and 3. If the used count is absent, the number
    // left stays blank instead of being guessed.
    const std::string left = both ? ToText(*refight->fight_total_times - *refight->refight_times) : "";
    mygui_ext::SetText(_refight.get(), "Text", Lang::GetString("arena_result_btn_refight", left, total));
    // Greyed once the used count equals the total; FightAgain checks the limit again for itself.
    rect_ext::SetGrayAll(_refight.get(), refight->refight_times == refight->fight_total_times);
  }
  // Started last, since the reveal shows the very boxes that UpdateReward has just filled and
  // hidden.
  StartTask("_UpdatePanel", _UpdatePanel());
}

// Honour leads, the others follow in the message's order.
void ArenaFinishPanel::UpdateReward() {
  Array<Ref<entity::EquipItem>> items;
  // A win that brought nothing may come without the list.
  for (const auto& equip : Arena().arena_finish_info->equips) {
    const auto item = Make<entity::EquipItem>([&](auto& i) {
      i.equip_id = static_cast<int32_t>(equip->equip_id);
      i.stack_num = static_cast<int32_t>(equip->num);
    });
    if (item->equip_id == kHonour) {
      // Items that arrive as A, honour, B are listed as honour, A, B.
      items.Insert(0, item);
    } else {
      items.push_back(item);
    }
  }
  _rewards->UpdateItems(items, Unowned([](Weak<SceneObject> cell, Ref<entity::EquipItem> item) {
    // Hidden until the reveal shows it.
    const Weak<SceneObject> box = mygui_ext::FindChild(cell, "itembox");
    TollgateUtils::UpdateEquipItemV3(box, item);
    mygui_ext::SetActive(box, false);
  }));
}

void ArenaFinishPanel::UpdateTaskInfo() {
  // The row is hidden while the daily tasks hold no arena task; the update event brings it back
  // once they do.
  const Ref<DailyTaskInfo> task = PluginMM::dailytask->model->GetTaskInfo(kArenaTask);
  SetActive("detail", task != nullptr);
  if (!task) return;
  DailyTaskLogic::updateTaskItem(FindChild("detail"), task);
  // Hidden after the row is filled, so that filling it cannot leave the title showing.
  SetActive("detail/title", false);
}

void ArenaFinishPanel::Exit() {
  PluginMM::scene->LeaveCurrentScene();
  Hide();
}

void ArenaFinishPanel::FightAgain() {
  const Ref<PackArena::Refight>& refight = Arena().arena_finish_info->refight;
  // Both counts must be present for the limit to apply: 3 used of 3 gives the tip, 2 of 3 goes on.
  if (refight && refight->refight_times && refight->fight_total_times &&
      *refight->refight_times >= *refight->fight_total_times) {
    return BaseMM::notice->ShowTip(Lang::GetString("arena_result_refight_none"));
  }
  // A re-fight is no revenge, so it carries no log entry; the flag marks it instead.
  ArenaVsPanel::ShowVsPanel(Arena().attack_enemy(), nullptr, true);
}

Routine ArenaFinishPanel::_UpdatePanel() {
  const auto& finish = Arena().arena_finish_info;
  if (!finish) co_return;
  const bool won = finish->end_type == kWin;
  // The effect hangs on whichever title UpdateUI has switched on, so both must judge the win
  // alike.
  BaseMM::partical->PlayOnceEffect(won ? kWinEffect : kLoseEffect,
                                   FindChild(won ? "title_win" : "title_lose")->transform(), {}, kEffectSeconds);
  co_yield kRevealPauseMs;
  // The rewards appear one after another; a loss has none to reveal.
  co_yield Task::Call(TollgateControl::_PlayListAnim(_rewards, true, kRewardsInView));
  co_yield kRevealPauseMs;
  co_yield Task::Call(_PlayScoreUp());
}

Routine ArenaFinishPanel::_PlayScoreUp() {
  const auto& finish = Arena().arena_finish_info;
  SetActive("season_info/content/season/jifen_info", true);
  PlayAnim("season_info/content/season/jifen_info");
  BaseMM::partical->PlayOnceEffect(kScoreEffect, FindChild("season_info/content/season/jifen_info")->transform(), {},
                                   kEffectSeconds);
  // The score's box appears with its text still empty; the number follows after this pause.
  co_yield kRevealPauseMs;
  const int32_t change = finish->new_dt->score - finish->old_dt->score;
  // The sign is written separately from the absolute value: 1200 to 1225 reads "+25", 1200 to 1185
  // reads "-15".
  SetText("season_info/content/season/jifen_info/Text", Format("{0}{1}", change > 0 ? "+" : "-", std::abs(change)));
}

}  // namespace dravik
