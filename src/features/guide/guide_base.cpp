#include "features/guide/guide_base.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/time/app_time.h"
#include "core/unlock/func_open_control.h"
#include "data/entity/activities/task.h"
#include "features/guide/guide_id.h"
#include "features/guide/guide_manager.h"
#include "features/main_ui/main_ui_control.h"
#include "features/task/task_guide_control.h"
#include "features/task/title/task_control.h"
#include "platform/host/host.h"

namespace dravik::task_guide {

namespace {

Array<Ref<GuideBase>> g_all_list;
Ref<GuideBase> g_current;

/// The guide whose report clears the line-up change's flag.
constexpr int32_t kZhenrongChangeLast = 133;

bool ByIdDescending(const Ref<GuideBase>& a, const Ref<GuideBase>& b) { return ToInt(a->id) > ToInt(b->id); }

}  // namespace

void GuideBase::OnConstructed() {
  g_all_list.push_back(Ref<GuideBase>(this));
  g_all_list.Sort(ByIdDescending);
}

const Array<Ref<GuideBase>>& GuideBase::all_list() { return g_all_list; }
GuideBase* GuideBase::current() { return g_current.get(); }

bool GuideBase::LeaveAllList(const GuideBase& guide) {
  const int place = g_all_list.FindIndex([&](const Ref<GuideBase>& listed) { return listed.get() == &guide; });
  if (place < 0) return false;
  g_all_list.RemoveAt(place);
  return true;
}

GuideBase* GuideBase::Root() {
  GuideBase* root = this;
  while (root->parent) root = root->parent.get();
  return root;
}

bool GuideBase::Check(bool /*log*/) {
  if (IsRoot()) _last_check_error.clear();
  if (_has_play_once && can_repeat) {
    _has_play_once = false;
    return true;
  }
  if (complete_func && can_repeat && _completed) {
    _completed = false;
    return true;
  }
  if (_completed) return false;
  if (_has_play_once && (rsync_task_id != 0 || trigger_task_id != 0)) {
    SetCheckError(std::string_view("Check, _has_play_once!"));
    return false;
  }
  if (trigger_task_id != 0 && !CheckTriggerTask()) {
    SetCheckError("call CheckTask failed, trigger_task_id :{0}", trigger_task_id);
    return false;
  }
  if (complete_task_id != 0 && !CheckCompleteTask()) {
    SetCheckError("call CheckTask failed, complete_task_id :{0}", complete_task_id);
    return false;
  }
  if (func_open_id != 0 && !CheckFuncOpen(func_open_id)) {
    SetCheckError("call CheckTask failed, func_open_id :{0}", func_open_id);
    return false;
  }
  const TaskGuideModel& progress = *PluginMM::task_guide->model;
  if (progress.IsGuideComplete(ToInt(id)) && !can_repeat) {
    if (RecordsCheckErrors()) SetCheckError("call CheckTask failed, IsGuideComplete :{0}", GetGuideName(ToInt(id)));
    return false;
  }
  if (condition_id != 0 && !progress.IsGuideComplete(condition_id)) return false;
  if (check_mask != 0 && check_mask != GetMask()) {
    SetCheckError("Check, 掩码不匹配, 需要:{0}, 当前:{1}", check_mask, GetMask());
    return false;
  }
  if (!OnCheck()) {
    SetCheckError(std::string_view("call OnCheck failed!"));
    return false;
  }
  return complete_func ? complete_func() : true;
}

bool GuideBase::CheckTriggerTask() const {
  const Ref<ChTask> task = PluginMM::task->model->GetCurTask();
  return task && task->base_info && task->base_info->id == trigger_task_id &&
         task->status == TaskModel::TASK_NOT_DO_STATUS;
}

bool GuideBase::CheckCompleteTask() const {
  const Ref<ChTask> task = PluginMM::task->model->GetChTask(complete_task_id);
  return task && (task->status == TaskModel::TASK_DONE_STATUS || task->status == TaskModel::TASK_OVER_STATUS);
}

bool GuideBase::CheckFuncOpen(int32_t func_open_id) {
  if (func_open_id <= 0) return true;
  const Ref<FuncOpenInfo> info = PluginMM::funopen->model->GetInfo(func_open_id);
  return info && info->is_open;
}

Routine GuideBase::Run() {
  Trace(std::string_view("Run"));
  _time_last_run = AppTime::realtimeSinceStartup;
  _completed = _has_error = _self_complete = _remote_complete = false;
  _is_runing = true;
  _flags = 0;
  if (IsRoot()) g_current = this;
  Task::SetLeave({this, &GuideBase::LeaveRun});
  co_yield Task::Call(OnRun());
}

void GuideBase::LeaveRun() {
  Trace("_LeaveRun, self_complete:{0}, has_error:{1}, remote_complete:{2}", _self_complete, _has_error,
        _remote_complete);
  if (_self_complete && !_has_error) _has_play_once = true;
  _time_last_run = AppTime::realtimeSinceStartup;
  _is_runing = false;
  if (!IsRoot()) return;
  if (g_current.get() == this) g_current = nullptr;
  if (_self_complete && !_has_error && !dont_complete && !_remote_complete && !is_dynamic) SetComplete_Remote();
}

void GuideBase::SetComplete_Self() {
  if (_self_complete) return;
  Trace(std::string_view("SetComplete_Self"));
  _self_complete = true;
}

void GuideBase::SetComplete_Remote() {
  GuideBase& root = *Root();
  if (&root != this) return root.SetComplete_Remote();
  if (_remote_complete) return;
  _remote_complete = true;
  if (rsync_task_id != 0) return Trace("SetComplete_Remote, rsync_task_id:{0}", rsync_task_id);
  if (trigger_task_id != 0) return;
  Trace(std::string_view("SetComplete_Remote"));
  TaskGuideModel& progress = *PluginMM::task_guide->model;
  if (ToInt(id) == kZhenrongChangeLast) progress.guide_130_checked = false;
  if (ToInt(id) < 1 || savelocal) return;
  _completed = true;
  progress.SendRsyncGuide(ToInt(id));
  if (ToInt(rsync_guide_id) >= 1) progress.SendRsyncGuide(ToInt(rsync_guide_id));
}

void GuideBase::SetComplete_Error(bool can_retry) {
  for (GuideBase* guide = this; guide; guide = guide->parent ? guide->parent.get() : nullptr) {
    guide->Trace(std::string_view("SetComplete_Error"));
    if (!can_retry) guide->_completed = true;
    guide->_self_complete = true;
    guide->_has_error = true;
  }
}

void GuideBase::SetComplete_Manual(bool /*all_complete*/) {
  Trace(std::string_view("SetComplete_Manual"));
  _completed = true;
}

Routine GuideBase::OnError(std::string msg, bool can_retry) {
  Trace("OnError, msg:{0}, can_retry:{1}", msg, can_retry);
  SetComplete_Error(can_retry);
  if (!can_retry) msg = Format("指引发生错误, 本次游戏内不再触发. id:{0}, msg:{1}", GetNameDesc(), msg);
  if (Host::IsEditor()) Log::LogError("{0}", msg);
  co_return;
}

void GuideBase::ResetByManual() {
  if (can_repeat_by_manual) _has_play_once = false;
}

void GuideBase::SetMask(uint32_t mask, bool set) {
  GuideBase& root = *Root();
  root.Trace("SetMask, mask:{0}, bSet:{1}", mask, set);
  if (set) {
    root._flags |= mask;
  } else {
    root._flags &= ~mask;
  }
}

uint32_t GuideBase::GetMask() const {
  const GuideBase* root = this;
  while (root->parent) root = root->parent.get();
  return root->_flags;
}

bool GuideBase::IsMaskMatch(uint32_t mask) const { return mask == 0 || (GetMask() & mask) != 0; }

bool GuideBase::RecordsCheckErrors() { return Host::IsEditor(); }

void GuideBase::SetCheckError(std::string_view text) {
  if (!RecordsCheckErrors()) return;
  std::string line = GetNameDesc() + std::string(text);
  _last_check_error = _last_check_error.empty() ? std::move(line) : _last_check_error + "; " + line;
}

void GuideBase::Trace(std::string_view text) const { GuideManager::Trace(GetNameDesc() + std::string(text)); }

std::string GuideBase::GetNameDesc() const {
  return Format("{0} {1}{2} ", KindName(), GetGuideName(ToInt(id)),
                IsRoot() ? std::string() : Format("({0})", child_index));
}

std::string GuideBase::ToString() const {
  return Format("{0}, id:{1}, index:{2}, completed:{3}", KindName(), GetGuideName(ToInt(id)), ToInt(id), _completed);
}

std::string GuideBase::GetGuideName(int32_t id) { return EnumName(static_cast<GuideId>(id)); }

void GuideBase::ClearAll() {
  if (g_current) Log::LogError("当前必须为空");
  g_current = nullptr;
  g_all_list.clear();
  main_role = nullptr;
  scene_base = nullptr;
  scene_model = nullptr;
  mainui = nullptr;
}

void GuideBase::ForgetAll() {
  g_current = nullptr;
  ClearAll();
}

void GuideBase::BeginCheck() {
  scene_model = PluginMM::scene->model;
  scene_base = scene_model->SceneBase;
  mainui = PluginMM::mainUI;
}

}  // namespace dravik::task_guide
