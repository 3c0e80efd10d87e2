/*
 * Draws up to three daily tasks in the strip and turns a click into a claim, a cool-down skip, a
 * tip or a detail window. Events of the models redraw it through updateview, which binds each
 * shown item with updateTaskItem; that in turn binds the box and starts the item's count-down. The
 * bound task is stored on the item and on its box, and the click handlers read it back from the
 * sender. The count-downs ask for a new list when a cool-down ends, and the list's arrival starts
 * the next redraw. A claimed or skipped slot is first animated by _RefreshRsp and then redrawn.
 */
#include "features/task/daily/daily_task_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "core/task/task_behaviours.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "data/defs/task_defs.h"
#include "data/entity/activities/task.h"
#include "features/gang/gang_control.h"
#include "features/task/daily/daily_task_control.h"
#include "features/task/daily/daily_task_panels.h"
#include "features/task/title/task_info_utils.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/rect_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// The item nodes are named taskitem1 to taskitem3 while list positions run from 0 to 2, so a
// node's number is its position plus one.
constexpr int kSlots = 3;
constexpr int32_t kClaimableEffect = 404138;
constexpr int32_t kRefreshEffect = 404139;
constexpr float kRefreshEffectSeconds = 3;
/// One list request for all items while a cool-down shows as ended.
constexpr int32_t kEndedCdAskMs = 2000;

// A task without a table row counts as an ordinary one, so the guild's checks let it pass.
bool IsGangTask(DailyTaskInfo& info) {
  const Ref<entity::TaskBase> row = info.baseinfo();
  return row && row->sort_id == TaskDefs::PARENT_SORT_ID_GANG;
}

Weak<ClipPlayer> IconPlayer(const Weak<SceneObject>& boxgo) {
  const Weak<SceneObject> icon = mygui_ext::FindChild(boxgo, "icon");
  return icon ? icon->GetComponent<ClipPlayer>() : nullptr;
}

void EmptyPercent(const Weak<SceneObject>& itemgo) { mygui_ext::SetText(itemgo, "exp/percent", ""); }

/// A cool-down as hours, minutes and seconds, and nothing from its last second on.
void WriteCdTime(std::string& out, int64_t seconds) {
  if (seconds < 1) return out.clear();
  Countdown::WriteClock(out, seconds);
}

/// Asks for the list again where the server owes a new one: once as each guild cool-down ends, and at most once in 2 s
/// for all items while a slot's cool-down shows as ended.
void AskIfOwed(DailyTaskInfo& info) {
  DailyTaskModel& model = *PluginMM::dailytask->model;
  // While the guild's cool-down runs, nothing is asked for, not even for the slot's own cool-down.
  if (info.gangcd() >= 1) return;
  // The end time itself marks the request as made. With gang_cd at 1000, the first step at or
  // after 1000 asks and stores 1000, and later steps of any item find the two equal. A list with
  // another end time, say 5000, arms it again.
  if (model.gang_cd > 0 && IsGangTask(info) && model.gang_cd != DailyTaskLogic::lastupdateViewGangcd) {
    model.SendGetInfo();
    DailyTaskLogic::lastupdateViewGangcd = model.gang_cd;
  }
  // The frequency check stands last, so an item whose cool-down still runs does not reach the
  // interval that all items share under this one key.
  if (info.status == DailyTaskModel::STATUS_COOLING && info.next_refresh_time - TimeUtils::GetServerTimeSec() < 1 &&
      TimeUtils::CheckFreq("dailytaskUpdateCdTime", kEndedCdAskMs)) {
    model.SendGetInfo();
  }
}

}  // namespace

DailyTaskLogic::DailyTaskLogic() {
  // The first, second and fourth events lead to a full redraw, while OnSpeedResp carries the list
  // position of the one slot to animate.
  RefreshOn(PluginMM::funopen->model->OpenChangeEvent);
  RefreshOn(PluginMM::dailytask->model->OnDataUpdate);
  RefreshOn(PluginMM::dailytask->model->OnSpeedResp, &DailyTaskLogic::RefreshRsp);
  RefreshOn(PluginMM::gang->model->RecvGangInfo);
  ClickOn("box", &DailyTaskLogic::OpenBox);
}

void DailyTaskLogic::OnInit() {
  m_model = PluginMM::dailytask->model;
  m_tasklist = FindChild("list");
}

void DailyTaskLogic::updateview() {
  if (!m_tasklist) return;
  // Hidden before the checks, so that a locked function or an empty list leaves no strip behind.
  m_tasklist->SetActive(false);
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_DAILY_TASK) || m_model->tasklist.empty()) return;
  m_tasklist->SetActive(true);
  // All items are hidden first, because the list may have shrunk: with two tasks, taskitem3 stays
  // hidden.
  for (int slot = 1; slot <= kSlots; ++slot) mygui_ext::SetActive(m_tasklist, Format("taskitem{0}", slot), false);
  for (int i = 0; i < m_model->tasklist.size() && i < kSlots; ++i) {
    const Weak<SceneObject> item = mygui_ext::FindChild(m_tasklist, Format("taskitem{0}", i + 1));
    item->SetActive(true);
    updateTaskItem(item, m_model->tasklist[i]);
  }
}

// Items are reused from one task to the next, so each binding first puts back the neutral look and
// then adds what the status calls for. Being static, it relies on its arguments and the shared
// modules alone.
void DailyTaskLogic::updateTaskItem(const Weak<SceneObject>& itemgo, const Ref<DailyTaskInfo>& info) {
  const int64_t now = TimeUtils::GetServerTimeSec();
  // OnClick reads this task back from the clicked item; without it the click is ignored.
  mygui_ext::SetData(itemgo, Value(info));
  const Weak<SceneObject> box = mygui_ext::FindChild(itemgo, "box");
  updateBox(box, info);
  // A task that the table lacks was logged by the look-up; its slot keeps no title of the task it showed before.
  const Ref<entity::TaskBase> row = info->baseinfo();
  mygui_ext::SetText(itemgo, "title", row ? TaskInfoUtils::GetTaskTitle(row, info->target, info->value) : "");
  PrefabUtils::UpdateExp(mygui_ext::FindChild(itemgo, "exp"), info->value, info->target);
  const Weak<SceneObject> timeout = mygui_ext::FindChild(itemgo, "timeout");
  // The count-down runs on the label's own behaviour, since this static method has no logic object
  // to run it on. A later binding finds the same component again.
  timeout->GetOrAddComponent<SingleTaskBehaviour>()->StartTask(UpdateCdTime(timeout, info));
  // The grey and the effect of the former binding are removed before the status is looked at, or a
  // task that has left its cool-down would stay grey and a claimed box would keep its loop.
  rect_ext::SetGrayAll(itemgo, false, true, false);
  BaseMM::partical->ClearEffect(box->transform());
  // The time is compared as well as the status, because a slot keeps STATUS_COOLING after its time
  // is up, until a new list comes. It then loses the grey and the skip mark while it waits.
  if (info->status == DailyTaskModel::STATUS_COOLING && now < info->next_refresh_time) {
    mygui_ext::SetActive(box, "speed", true);
    rect_ext::SetGrayAll(itemgo, true, true, false);
    // Comes after UpdateExp, so that the percent text of this binding does not remain on a grey
    // item.
    EmptyPercent(itemgo);
  }
  if (info->status == DailyTaskModel::STATUS_DONE) {
    if (const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(kClaimableEffect, box->transform())) {
      effect->BindUI();
    }
  }
  // A guild task is greyed whatever its status when the player has no guild or the guild's
  // cool-down runs, the same two cases in which GangTaskEnter refuses a click.
  if (IsGangTask(*info) && (info->gangcd() > 0 || !PluginMM::gang->HasGang())) {
    rect_ext::SetGrayAll(itemgo, true, true, false);
    EmptyPercent(itemgo);
  }
}

void DailyTaskLogic::updateBox(const Weak<SceneObject>& boxgo, const Ref<DailyTaskInfo>& info) {
  updateBoxIcon(boxgo, info);
  // The box carries the task too, because OpenBox takes it from its own sender and not from the
  // item around it.
  mygui_ext::SetData(boxgo, Value(info));
  // Switched off here for every status; updateTaskItem switches it on again after this call for a
  // running cool-down.
  mygui_ext::SetActive(boxgo, "speed", false);
  const Weak<ClipPlayer> player = IconPlayer(boxgo);
  if (!player) return;
  if (info->status == DailyTaskModel::STATUS_DONE) {
    player->Play();
  } else if (player->IsPlaying()) {
    player->Stop();
  }
  // The guild's cool-down outranks a finished task: the chest started above for STATUS_DONE is
  // stopped again.
  if (info->gangcd() > 0 && player->IsPlaying()) player->Stop();
}

void DailyTaskLogic::updateBoxIcon(const Weak<SceneObject>& itemgo, const Ref<DailyTaskInfo>& info) {
  mygui_ext::SetSprite(itemgo, "icon", "mainui/icon_task_chest1");
}

Routine DailyTaskLogic::UpdateCdTime(Weak<SceneObject> label, Ref<DailyTaskInfo> info) {
  // The guild's cool-down while it lasts, whose end a new list may move, then the slot's; read at each step.
  const auto end = [info]() -> int64_t {
    // Asked at every step of the count-down, which is what notices the moment a cool-down ends. If
    // the guild's ends at 1000 and the slot's at 1500, the label follows 1000 first and 1500 after
    // it.
    AskIfOwed(*info);
    if (info->gangcd() >= 1) return PluginMM::dailytask->model->gang_cd;
    return info->status == DailyTaskModel::STATUS_COOLING ? info->next_refresh_time : 0;
  };
  co_yield Task::Call(Countdown::Follow(label, end, &WriteCdTime));
  // An ended cool-down stays until the list that the asks bring binds the item anew.
  while (label && info->status == DailyTaskModel::STATUS_COOLING) {
    AskIfOwed(*info);
    co_yield Countdown::kStepMs;
  }
}

// Shows a tip when it refuses, so call it for a real click and not just to test a state. A player
// without a guild gets daily_task_tip5 even if a cool-down is also set.
bool DailyTaskLogic::GangTaskEnter(const Ref<DailyTaskInfo>& info) {
  if (!IsGangTask(*info)) return true;
  const bool has_gang = PluginMM::gang->HasGang();
  if (has_gang && info->gangcd() < 1) return true;
  BaseMM::notice->ShowTip(Lang::GetString(has_gang ? "daily_task_tip4" : "daily_task_tip5"));
  return false;
}

void DailyTaskLogic::OnclickBox(const Ref<DailyTaskInfo>& info) {
  if (!info || !GangTaskEnter(info)) return;
  const Ref<DailyTaskModel>& model = PluginMM::dailytask->model;
  const int64_t now = TimeUtils::GetServerTimeSec();
  switch (info->status) {
    case DailyTaskModel::STATUS_DONE: model->SendGetReward(info->id); return;
    case DailyTaskModel::STATUS_COOLING:
      // A guild task's cool-down is not for sale, and a slot whose time is up has nothing left to
      // skip and waits for its new list.
      if (IsGangTask(*info) || now >= info->next_refresh_time) return;
      // A skip has a waiting time of its own, held in cd_timestmp. With 500 there and the clock at
      // 440, the tip names the 60 seconds left; at 500 or later, or with no time set, the skip
      // window opens.
      if (model->cd_timestmp < 1 || now >= model->cd_timestmp) {
        DailyTaskCdPanel::ShowPanel(info);
      } else {
        BaseMM::notice->ShowTip(
            Format(Lang::GetString("daily_task_tip3"), LangUtils::GetTimeStr(model->cd_timestmp - now)));
      }
      return;
    default: DailyTaskPanel::ShowPanel(info); return;
  }
}

void DailyTaskLogic::OpenBox() {
  if (const Ref<DailyTaskInfo> info = SenderData<DailyTaskInfo>()) OnclickBox(info);
}

// By name as well as by data: a task's own "box" claims or skips by its ClickOn.
void DailyTaskLogic::OnClick(const std::string& id) {
  const Ref<DailyTaskInfo> info = SenderData<DailyTaskInfo>();
  if (!info) return;
  // The name is tested before GangTaskEnter, so that a click on another node that carries a task
  // brings up no guild tip.
  if (!id.starts_with("taskitem") || !GangTaskEnter(info)) return;
  // A click on a cooling item does nothing here; the skip is reached through its box.
  if (info->status == DailyTaskModel::STATUS_DONE) {
    m_model->SendGetReward(info->id);
  } else if (info->status == DailyTaskModel::STATUS_RUNNING) {
    DailyTaskPanel::ShowPanel(info);
  }
}

void DailyTaskLogic::ShowTip(const Ref<DailyTaskInfo>& info, const Weak<SceneObject>& targetgo) {
  DailyTaskPanel::ShowPanel(info);
}

void DailyTaskLogic::RefreshRsp(int32_t index) {
  // RecvSpeedUpRes passes -1 when it did not find the task, which lands here and becomes a plain
  // redraw. Positions from 3 on have no item node to animate.
  if (!m_model || !m_model->tasklist.HasIndex(index) || index >= kSlots) return updateview();
  StartTask("refreshtask", _RefreshRsp(index));
}

Routine DailyTaskLogic::_RefreshRsp(int32_t index) {
  // The refresh also ends as the strip hides, which leaves nothing to draw.
  Task::SetLeave({this, [this] {
    if (Visible()) updateview();
  }});
  if (!m_tasklist || !m_model->tasklist.HasIndex(index)) co_return;
  const Weak<SceneObject> item = mygui_ext::FindChild(m_tasklist, Format("taskitem{0}", index + 1));
  // Held across the waits below. If a newer list arrives meanwhile, the updateview on leaving
  // draws from that one.
  const Ref<DailyTaskInfo> info = m_model->tasklist[index];
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "box");
  const Weak<SceneObject> exp = mygui_ext::FindChild(item, "exp");
  BaseMM::partical->ClearEffect(exp->transform());
  BaseMM::partical->PlayOnceEffect(kRefreshEffect, exp->transform(), {}, kRefreshEffectSeconds);
  if (const Weak<ClipPlayer> player = box->GetComponent<ClipPlayer>()) player->Play("box_change");
  // The item keeps its old content for the first 433 ms of the effect and is bound to the new task
  // under its cover.
  co_yield 433;
  // The nodes may be gone after a wait, so both weak references are tested again before use.
  if (item) updateTaskItem(item, info);
  co_yield 1000;
  if (exp) BaseMM::partical->ClearEffect(exp->transform());
}

}  // namespace dravik
