/*
 * Shows the three windows of a daily task: its detail, the paid skip of its cool-down and the
 * special task it leads to. Each is opened by its ShowPanel with the task or row it keeps for its
 * lifetime, and fills itself in OnRefresh. The detail window names its reward nodes by arena
 * level, and scrolling, arrows and centring all find rows by those names. The skip window works
 * out its price when drawn, sends the request on confirmation and is closed by the model when the
 * answer arrives.
 */
#include "features/task/daily/daily_task_panels.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "features/bag/package_control.h"
#include "features/bag/tips_utils.h"
#include "features/campaign/tollgate_utils.h"
#include "features/role/character_control.h"
#include "features/task/daily/daily_task_control.h"
#include "resource/lang/lang.h"
#include "ui/common/prefab_utils.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

/// A skip costs one gold, and one more for each of these seconds still to wait.
constexpr float kSkipSecondsPerGold = 2160;

PanelSettings DailyDialog(std::string tree) {
  return MyPanel2::Dialog(std::move(tree), {.closes_on = {CompId::OUTSIDE}});
}

/// Hides the shown window of that class, so that a new one stands alone.
template <class Panel>
void HideShown() {
  if (const Ref<MyPanel2> shown = UIManager::FindPanel<Panel>(); shown && shown->IsShow()) shown->Hide();
}

void ShowRareProgress(const MyPanel2& panel, const DailyTaskInfo& info) {
  PrefabUtils::UpdateExp(panel.FindChild("special_mission/bar"), info.next_rare_son, info.next_rare_mom);
}

void ShowSpecialTask(int32_t rare_id) {
  // An id without a table row opens no window.
  if (const Ref<entity::TaskBase> row = DB::TaskBaseMap.Find(rare_id)) DailyTaskSpPanel::ShowPanel(row);
}

void ShowItemTip(const Ref<entity::EquipItem>& item) { PluginMM::package->ShowTip(item->equip_id); }

/// The task's reward rows, one to an arena level.
Array<Ref<entity::DailyTaskReward>> RewardsOf(const DailyTaskInfo& info) {
  // Keeps the order of the table, which is also the order in which the arrows step through the
  // rows.
  return DB::DailyTaskRewardList.Where([&](const auto& reward) { return reward->task_id == info.id; });
}

}  // namespace

DailyTaskPanel::DailyTaskPanel(Ref<DailyTaskInfo> taskinfo)
    : MyPanel2(DailyDialog("daily_task_panel")), taskinfo(std::move(taskinfo)) {
  ClickOnData<entity::EquipItem>(&ShowItemTip);
  // The current row is measured at the click and not taken from m_cur_box_index, so a row that the
  // player has dragged into view counts as the start.
  ClickOn("right_arrow", {this, [this] { MoveTo(GetCurindex() + 1, true); }});
  ClickOn("left_arrow", {this, [this] { MoveTo(GetCurindex() - 1, true); }});
  // Written with this-> because the constructor's parameter has the same name and has been moved
  // from by now.
  ClickOn("btn_sp_reward", {this, [this] { ShowSpecialTask(this->taskinfo->rare_id); }});
  ClickOn("btn_ok", &DailyTaskPanel::PlayHide);
}

Ref<DailyTaskPanel> DailyTaskPanel::ShowPanel(const Ref<DailyTaskInfo>& taskinfo) {
  HideShown<DailyTaskPanel>();
  return ShowNew<DailyTaskPanel>(taskinfo);
}

void DailyTaskPanel::OnShow() {
  const Array<Ref<entity::DailyTaskReward>> rewards = RewardsOf(*taskinfo);
  // A single row has nowhere to scroll to.
  if (rewards.size() <= 1) return;
  const auto& role = PluginMM::character->model->Character;
  const int32_t arena_level = role ? role->arena_level : 0;
  // Without a character the level counts as 0. If no row has the player's level, the list stays
  // where it is.
  const int level_row = rewards.FindIndex([&](const auto& reward) { return reward->arena_level == arena_level; });
  if (level_row >= 0) StartTask("center", CenterOn(rewards[level_row]));
}

void DailyTaskPanel::OnRefresh() {
  const Ref<entity::TaskBase> row = taskinfo->baseinfo();
  if (row) {
    SetText("title/Text", row->title);
    SetText("intro", row->tip);
  }
  // Set before the calls below, as updateScrollBtn takes the number of rows from it.
  m_rewardlist = RewardsOf(*taskinfo);
  m_boxListGO->UpdateItems(m_rewardlist, {this, &DailyTaskPanel::updateBoxItem});
  // Dragging is allowed from two rows on.
  m_scrollview->horizontal = m_rewardlist.size() > 1;
  updateScrollBtn();
  // The way to the special task is offered when there is one, so not for a rare_id of 0, and when
  // this task is not that one itself.
  const bool special = taskinfo->rare_id != 0 && taskinfo->rare_id != taskinfo->id;
  SetActive("special_mission", special);
  if (special) ShowRareProgress(*this, *taskinfo);
}

// Finds a row after updateBoxItem has named its node; before that it gives null, and callers test
// for it.
Weak<SceneObject> DailyTaskPanel::RowOf(const entity::DailyTaskReward& reward) const {
  return mygui_ext::FindChild(m_boxListGO.get(), Format("boxitem{0}", reward.arena_level), false, false);
}

Routine DailyTaskPanel::CenterOn(Ref<entity::DailyTaskReward> reward) {
  co_yield 0;  // Once the rows stand in their places.
  if (const Weak<SceneObject> row = RowOf(*reward)) m_scrollview->MoveToTarget(row, true, false);
}

void DailyTaskPanel::updateBoxItem(Weak<SceneObject> itemgo, Ref<entity::DailyTaskReward> reward) {
  // The name is the key by which RowOf and GetCurindex tie a node to its reward row. It is set at
  // each binding, because the list may reuse a node for another row, and it needs each level to
  // occur once among a task's rows.
  itemgo->name = Format("boxitem{0}", reward->arena_level);
  // Level 0 marks a row without an arena level, which gets no icon.
  mygui_ext::SetActive(itemgo, "title/icon_arena", reward->arena_level > 0);
  if (reward->arena_level > 0) {
    mygui_ext::SetSprite(itemgo, "title/icon_arena", Format("arena_mission/pic_arena{0}", reward->arena_level));
  }
  mygui_ext::SetText(itemgo, "title/Text", reward->award_title);
  const SharedArray<Ref<entity::EquipItem>> rewards = reward->rewardlist();
  mygui_ext::FindChild<List>(itemgo, "item_list/list")->UpdateItems(rewards.Copy(), &DailyTaskPanel::UpdateReward);
}

void DailyTaskPanel::UpdateReward(Weak<SceneObject> itemgo, Ref<entity::EquipItem> item) {
  // An entry without a multiplier counts it as one.
  const int32_t multiplier = item->data.IsNone() ? 1 : item->data.To<int32_t>();
  mygui_ext::SetText(itemgo, "beilv/Text", Format(Lang::GetString("event_tip32"), multiplier));
  TollgateUtils::UpdateEquipItemV2(itemgo, item);
}

void DailyTaskPanel::updateScrollBtn() {
  // With three rows, position 0 shows the right arrow alone, 1 shows both and 2 the left alone.
  // Adding one to the position, instead of taking one from the size, also holds for an empty list.
  SetActive("left_arrow", m_cur_box_index > 0);
  SetActive("right_arrow", m_cur_box_index + 1 < m_rewardlist.size());
}

int DailyTaskPanel::GetCurindex() const {
  const Weak<RectTransform> nearest = m_scrollview->GetNearestSnapItem();
  if (!nearest) return -1;
  const std::string& name = nearest->OwningObject().name;
  // Nodes are matched by name and not by their order under the list, so the result is a position
  // in m_rewardlist.
  return m_rewardlist.FindIndex([&](const auto& reward) { return name == Format("boxitem{0}", reward->arena_level); });
}

void DailyTaskPanel::MoveTo(int index, bool play_anim) {
  // An empty list would give std::clamp an upper bound of -1, below its lower one, which is
  // undefined.
  if (m_rewardlist.empty()) return;
  // The current row is -1 when none is near the snap point: the arrows stay within the rows.
  m_cur_box_index = std::clamp(index, 0, m_rewardlist.size() - 1);
  updateScrollBtn();
  if (const Weak<SceneObject> row = RowOf(*m_rewardlist[m_cur_box_index]))
    m_scrollview->MoveToTarget(row, true, play_anim);
}

void DailyTaskPanel::OnScrollStop(const std::string& id) {
  // Other scroll areas of the window report here as well, and a single row needs no arrows.
  if (id != "scroll" || m_rewardlist.size() == 1) return;
  // With no row near the snap point the position falls back to the first row.
  m_cur_box_index = std::max(GetCurindex(), 0);
  updateScrollBtn();
}

DailyTaskCdPanel::DailyTaskCdPanel(Ref<DailyTaskInfo> taskinfo)
    : MyPanel2(DailyDialog("dailytask_skipcd")), taskinfo(std::move(taskinfo)) {
  ClickOn("btn_no", &DailyTaskCdPanel::PlayHide);
  ClickOn("btn_sp_reward", {this, [this] { ShowSpecialTask(this->taskinfo->rare_id); }});
  ClickOn("btn_ok", &DailyTaskCdPanel::Skip);
}

Ref<DailyTaskCdPanel> DailyTaskCdPanel::ShowPanel(const Ref<DailyTaskInfo>& taskinfo) {
  HideShown<DailyTaskCdPanel>();
  return ShowNew<DailyTaskCdPanel>(taskinfo);
}

void DailyTaskCdPanel::close() {
  // The model calls this for each skip answer, also when the player has closed the window before
  // it came.
  if (const Ref<MyPanel2> shown = UIManager::FindPanel<DailyTaskCdPanel>(); shown && shown->IsShow()) shown->PlayHide();
}

void DailyTaskCdPanel::OnRefresh() {
  const Ref<entity::TaskBase> row = taskinfo->baseinfo();
  const std::string title = row ? row->title : "";
  // The count in the text is what is still missing to the special task: with next_rare_mom at 10
  // and next_rare_son at 3, it is 7.
  const std::string tips =
      Format(Lang::GetString("daily_task_tip1"), taskinfo->next_rare_mom - taskinfo->next_rare_son, title);
  SetText("tips", tips);
  const int64_t left = taskinfo->next_refresh_time - TimeUtils::GetServerTimeSec();
  // Rounded down after the one is added: 2159 seconds cost 1 gold, 2160 cost 2, and 7200 give 4.33
  // and so cost 4. The result is kept for Skip, which checks the player's gold against the price
  // on display and not a newly computed one.
  needmoney = static_cast<int32_t>(std::floor(static_cast<float>(left) / kSkipSecondsPerGold + 1));
  SetText("content", Format(Lang::GetString("daily_task_tip2"), needmoney));
  _special->SetActive(taskinfo->id != taskinfo->rare_id);
  ShowRareProgress(*this, *taskinfo);
  SetText("special_mission/tips", tips);
}

void DailyTaskCdPanel::Skip() {
  // The window stays until the skip's answer closes it.
  if (PluginMM::character->model->Character->gold < needmoney) return TipsUtils::GoToMall();
  PluginMM::dailytask->model->SendSpeedUp(taskinfo->id);
}

DailyTaskSpPanel::DailyTaskSpPanel(Ref<entity::TaskBase> taskinfo)
    : MyPanel2(DailyDialog("daily_sp_task")), taskinfo(std::move(taskinfo)) {
  ClickOnData<entity::EquipItem>(&ShowItemTip);
  ClickOn("btn_ok", &DailyTaskSpPanel::PlayHide);
}

Ref<DailyTaskSpPanel> DailyTaskSpPanel::ShowPanel(const Ref<entity::TaskBase>& taskinfo) {
  HideShown<DailyTaskSpPanel>();
  return ShowNew<DailyTaskSpPanel>(taskinfo);
}

void DailyTaskSpPanel::OnRefresh() {
  SetText("title", taskinfo->title);
  SetText("tips", taskinfo->tip);
  // The first row of the task is taken, with no choice by arena level as in the detail window.
  const Ref<entity::DailyTaskReward> reward =
      DB::DailyTaskRewardList.Find([&](const auto& row) { return row->task_id == taskinfo->id; });
  if (reward) _rewards->UpdateItems(reward->rewardlist().Copy(), &DailyTaskPanel::UpdateReward);
}

}  // namespace dravik
