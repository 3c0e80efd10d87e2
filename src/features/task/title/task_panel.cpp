/*
 * Draws two windows over the same task model: the title's task list and the tip of one campaign
 * stage. Both redraw whole from `OnRefresh`, the list on the model's `OnTaskUpdate`. Drawing
 * attaches the task or reward to the buttons and boxes, and the tap handlers read it back with
 * `SenderData`, so a handler depends on the last drawing. Claims and raises are just sent from
 * here; what they change comes back through the models' events. `updateview` also settles
 * `m_canupdate`, `m_isfull` and the two title rows, which `ClickUpdate` relies on.
 */
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "data/entity/equip.h"
#include "data/entity/tollgate.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/task/title/task_control.h"
#include "features/task/title/task_info_utils.h"
#include "features/task/title/task_panels.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "tools/gm_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

constexpr int kConsoleClicks = 5;

/// The claimed mark, the claim button or the go button, by the task's state; none for a task with nowhere to go.
void ShowTaskState(const AnyNode& root, const ChTask& task, std::string_view got, std::string_view get,
                   std::string_view go) {
  // All three go off first, because a refresh draws over an earlier state: a row that showed the
  // go button and is now done must not keep both. A status such as `TASK_CANT_DO` matches no
  // branch and leaves all three off.
  mygui_ext::SetActive(root, got, false);
  mygui_ext::SetActive(root, get, false);
  mygui_ext::SetActive(root, go, false);
  if (task.status == TaskModel::TASK_OVER_STATUS) {
    mygui_ext::SetActive(root, got, true);
  } else if (task.status == TaskModel::TASK_DONE_STATUS) {
    mygui_ext::SetActive(root, get, true);
  } else if (task.status == TaskModel::TASK_NOT_DO_STATUS && task.base_info->open_func_id >= 1) {
    mygui_ext::SetActive(root, go, true);
  }
}

void GoToTask(const Ref<ChTask>& task) {
  PluginMM::funopen->GotoFunction(task->base_info->open_func_id, task->base_info->open_func_target_id);
}

void ShowBoxTip(const Ref<ItemBoxInfo>& box) {
  // The sender's data may be null, and then the tap does nothing.
  if (box) PluginMM::package->ShowTip(box->baseinfo);
}

}  // namespace

// TaskPanel

TaskPanel::TaskPanel() : MyPanel2(Dialog("task_main_panel")), m_model(PluginMM::task->model) {
  RefreshOn(m_model->OnTaskUpdate);
  ClickOn("btn_update", &TaskPanel::ClickUpdate);
  ClickOn("btn_title_details", [] { PluginMM::task->ShowInfoPanel(); });
  ClickOn("btn_get", &TaskPanel::ClaimTapped);
  ClickOn("btn_goto", &TaskPanel::GoToTapped);
  ClickOn("rewardbox", &TaskPanel::ShowTappedReward);
}

void TaskPanel::OnShow() { clicktime = 0; }

void TaskPanel::updateview() {
  // Emptied before the checks below, so that the early return for an unknown title and the highest
  // title both leave no rows behind.
  m_itemlist->RemoveAllItems();
  const Weak<SceneObject> cur = FindChild("topbox/cur");
  const Weak<SceneObject> next = FindChild("topbox/next");
  const Weak<SceneObject> pic = FindChild("topbox/pic");
  const auto& titles = DB::PeerageBaseList;
  const int32_t cur_peer = m_model->cur_peer;
  // Both rows are cleared on each pass; after the early return they stay null, and `ClickUpdate`
  // takes that as a title without a row unless `m_isfull` is set.
  curpeerinfo = nullptr;
  nextpeerinfo = nullptr;
  if (cur_peer != 0) {
    const int index = titles.FindIndex([&](const auto& row) { return row->id == cur_peer; });
    if (index < 0) return Log::LogError("peerid:{0} 不存在", cur_peer);
    curpeerinfo = titles[index];
    if (index + 1 < titles.size()) nextpeerinfo = titles[index + 1];
  } else if (!titles.empty()) {
    nextpeerinfo = titles[0];
  }
  if (curpeerinfo) {
    mygui_ext::SetRawImage(cur, "icon", AtlasNameUtils::GetPeerIcon(curpeerinfo));
    mygui_ext::SetText(cur, "title", curpeerinfo->title);
  }
  if (nextpeerinfo) {
    mygui_ext::SetRawImage(next, "icon", AtlasNameUtils::GetPeerIcon(nextpeerinfo));
    // Within one rank group the next title is named by itself, else by its group.
    const bool same_group = curpeerinfo && curpeerinfo->big_title == nextpeerinfo->big_title;
    mygui_ext::SetText(next, "title", same_group ? nextpeerinfo->title : nextpeerinfo->big_title);
  }
  m_isfull = false;
  if (cur_peer == 0) {
    cur->SetActive(false);
    pic->SetActive(false);
    next->SetActive(true);
  } else {
    cur->SetActive(true);
    // The table can't be empty here: a title other than 0 has been found in it above, or the
    // method has returned.
    m_isfull = cur_peer == titles[titles.size() - 1]->id;
    pic->SetActive(!m_isfull);
    next->SetActive(!m_isfull);
  }
  m_contentGo->SetActive(!m_isfull);
  m_fullgo->SetActive(m_isfull);

  // Starts true and falls at the first task not done or done but unclaimed. Statuses 2 and 3 don't
  // block the raise, nor does an empty list: statuses 2, 2, 3 leave it true, while 2, 1 make it
  // false.
  m_canupdate = true;
  Ref<ChTask> first_done;
  Ref<ChTask> first_running;
  for (const Ref<ChTask>& task : m_model->curtask_list) {
    if (task->status == TaskModel::TASK_NOT_DO_STATUS || task->status == TaskModel::TASK_DONE_STATUS) {
      m_canupdate = false;
    }
    if (task->status == TaskModel::TASK_DONE_STATUS && !first_done) first_done = task;
    if (task->status == TaskModel::TASK_NOT_DO_STATUS && !first_running) first_running = task;
  }
  if (!m_isfull) {
    // Sorts the model's own list in place, not a copy, so the new order also holds for the model's
    // other readers, such as `GetCurTask` and `HaveRedflag`.
    m_model->curtask_list.Sort(
        [](const Ref<ChTask>& a, const Ref<ChTask>& b) { return a->base_info->order_by < b->base_info->order_by; });
    m_itemlist->UpdateItems(m_model->curtask_list, {this, &TaskPanel::UpdateTaskItem});
    // A reward waiting to be claimed goes before a task still running; with neither, the list
    // isn't scrolled.
    if (const Ref<ChTask> target = first_done ? first_done : first_running) {
      // The row is looked up by the name that `UpdateTaskItem` has just given it, so the list must
      // be filled first and the two formats must match.
      const Weak<SceneObject> item =
          mygui_ext::FindChild(m_itemlist.get(), Format("taskitem{0}", target->base_info->id), false, false);
      if (item) m_scrollview->MoveToTarget(item, true, true, MoveToType::Default);
    }
  }
  const Weak<SceneObject> update = FindChild("btn_update");
  update->SetActive(true);
  // Cleared on every refresh before it may start again, so the loop neither piles up nor outlasts
  // the state that allowed it.
  BaseMM::partical->ClearEffect(update->transform());
  if (m_canupdate && !m_isfull) BaseMM::partical->PlayLoopEffect(ParticalDef::ID_TASK_UPDATE, update->transform());
}

void TaskPanel::UpdateTaskItem(Weak<SceneObject> item, Ref<ChTask> task) {
  // The name carries the task's id: `OnClick` knows rows by the `taskitem` prefix, and
  // `updateview` finds the row to scroll to by the whole name.
  item->name = Format("taskitem{0}", task->base_info->id);
  mygui_ext::SetData(item, Value(task));
  mygui_ext::SetText(item, "title", TaskInfoUtils::GetTaskTitle(task->base_info, task->target, task->value));
  const SharedArray<Ref<ItemBoxInfo>> rewards = ItemUtils::GetItemList(task->base_info->rewards);
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "rewardbox");
  // The row has room for one box, so just the first reward is drawn, and the box is hidden when
  // there are none.
  box->SetActive(!rewards.empty());
  if (!rewards.empty()) {
    ItemUtils::UpdateItemBoxBase(box, rewards[0]);
    mygui_ext::SetData(box, Value(rewards[0]));
  }
  ShowTaskState(item, *task, "got", "btn_get", "btn_goto");
  // Each button carries the task itself, since `ClaimTapped` and `GoToTapped` read the data of
  // what was tapped.
  mygui_ext::SetData(mygui_ext::FindChild(item, "btn_get"), Value(task));
  mygui_ext::SetData(mygui_ext::FindChild(item, "btn_goto"), Value(task));
}

void TaskPanel::ClickUpdate() {
  // A title that the table lacks has no next one to ask for: the window says so and stays.
  if (!nextpeerinfo && !m_isfull) {
    Log::LogError("title {0} has no row, so it cannot be raised", m_model->cur_peer);
    return BaseMM::notice->ShowTip(Lang::GetString("task_tip_unknown_title"));
  }
  // Open tasks are reported before the highest title is, so a player at the top with a task left
  // sees `task_tip2`, not `task_tip3`.
  if (!m_canupdate) return BaseMM::notice->ShowTip(Lang::GetString("task_tip2"));
  if (m_isfull) return BaseMM::notice->ShowTip(Lang::GetString("task_tip3"));
  // The next title can't be null here: the first check lets a null through only with `m_isfull`,
  // which has just returned. The model keeps both ids for the effect that it shows when the answer
  // comes; 0 stands for no title.
  m_model->SendUpgrade(curpeerinfo ? curpeerinfo->id : 0, nextpeerinfo->id);
}

void TaskPanel::OnClick(const std::string& id) {
  if (id.starts_with("taskitem")) ClickItem(id);
}

void TaskPanel::ClaimTapped() {
  // The row isn't changed here: the task keeps its status until the server's update reaches the
  // model and redraws the window.
  if (const Ref<ChTask> task = SenderData<ChTask>()) m_model->SendGetReward(task->base_info->id);
}

void TaskPanel::GoToTapped() {
  if (const Ref<ChTask> task = SenderData<ChTask>()) {
    GoToTask(task);
    PlayHide();
  }
}

void TaskPanel::ShowTappedReward() { ShowBoxTip(SenderData<ItemBoxInfo>()); }

void TaskPanel::ClickItem(const std::string& id) {
  if (clickname.empty() || id == clickname) ++clicktime;
  clickname = id;
  if (clicktime < kConsoleClicks) return;
  clicktime = 0;
  clickname.clear();
  PluginMM::gm->ShowGMPanel();
}

// TaskTipPanel

TaskTipPanel::TaskTipPanel(Ref<entity::TollgateBase> tollgate, int32_t task_status)
    : MyPanel2(Dialog("tollgate_stage_info_tips")), tollgate(std::move(tollgate)), task_status(task_status) {
  ClickOn("btn_get", &TaskTipPanel::FetchReward);
  ClickOn("btn_go", &TaskTipPanel::GoToTapped);
  ClickOn("rewardbox", &TaskTipPanel::ShowTappedReward);
  RefreshOn(PluginMM::tollgate->model->EventTollgateRewardGet, &TaskTipPanel::CloseOnClaim);
}

void TaskTipPanel::OnRefresh() {
  Ref<ChTask> task = PluginMM::task->model->GetChTask(tollgate->task_id);
  if (!task) {
    // A task no longer current stands in the state that the stage gives it.
    task = New<ChTask>();
    task->base_info = DB::TaskBaseMap[tollgate->task_id];
    // `value` and `target` stay 0, so the title is drawn without progress. Through
    // `ShowTaskState`, status 2 then shows the claimed mark and 3 shows nothing.
    task->status = task_status;
  }
  // The box shows the stage's own reward list, not the task's `rewards` as in the task window,
  // because the claim here goes to the stage.
  const SharedArray<Ref<ItemBoxInfo>> rewards = ItemUtils::GetItemList(tollgate->reward_equips_list);
  const Weak<SceneObject> box = _reward_box;
  box->SetActive(!rewards.empty());
  if (!rewards.empty()) {
    ItemUtils::UpdateItemBoxBaseNoBorder(box, rewards[0]);
    mygui_ext::SetData(box, Value(rewards[0]));
  }
  // A chest gives no rune, and its own title names it.
  const Ref<entity::RuneBase> rune = DB::RuneBaseMap.Find(tollgate->rune_id);
  SetActive("icon_fuwen", rune != nullptr);
  if (rune) SetRawImage("icon_fuwen", AtlasNameUtils::GetRuneIcon(rune));
  SetText("title/Text", rune ? rune->title : tollgate->title);
  // A task that the tables lack (the table logs it) leaves the stage and its chest drawn, with no task line, no hint
  // and nothing to press.
  const Ref<entity::TaskBase>& row = task->base_info;
  SetText("info/Text", row ? TaskInfoUtils::GetTaskTitle(row, task->target, task->value) : "");
  const std::string tip = row ? row->tip : "";
  SetActive("tips", !tip.empty());
  if (!tip.empty()) SetText("tips/text", tip);
  // `ShowTaskState` reads the row's `open_func_id`, so without a row the three marks are turned
  // off by hand.
  if (row) {
    ShowTaskState(sceneObject(), *task, "haveget", "btn_get", "btn_go");
  } else {
    for (const std::string_view name : {"haveget", "btn_get", "btn_go"}) SetActive(name, false);
  }
  // `GoToTask` reads the row without a check; a task that has none gets here too, but its go
  // button is hidden above.
  mygui_ext::SetData(FindChild("btn_get"), Value(task));
  mygui_ext::SetData(FindChild("btn_go"), Value(task));
}

void TaskTipPanel::FetchReward() {
  // The stage's chest holds the task's reward. The tip stays only until the claim is answered, and then closes
  // (`CloseOnClaim`) rather than staying open: a lesson's pointer shows only over the topmost window, and the lessons
  // point next at the following stage on the map beneath this tip.
  PluginMM::tollgate->model->SendC2M_TOLLGATE_FETCH_REWARD(tollgate->id);
}

void TaskTipPanel::CloseOnClaim(int32_t tollgate_id) {
  // The event tells of any stage's claim, so the id is compared: an answer for another stage
  // leaves this tip open.
  if (tollgate_id == tollgate->id) PlayHide();
}

void TaskTipPanel::GoToTapped() {
  if (const Ref<ChTask> task = SenderData<ChTask>()) {
    GoToTask(task);
    PlayHide();
  }
}

void TaskTipPanel::ShowTappedReward() { ShowBoxTip(SenderData<ItemBoxInfo>()); }

}  // namespace dravik
