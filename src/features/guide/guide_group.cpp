/*
 * Runs the steps of a group in a coroutine and reports whether the group is still valid; both
 * sides share `_current` and `_current_ready`. Outside a run some step must pass its check, while
 * during a run the current step decides. A step whose mask does not match is skipped, but one that
 * stays invalid ends the run without completing the group.
 */
#include "features/guide/guide_group.h"

#include "core/task/task.h"
#include "core/time/app_time.h"

namespace dravik::task_guide {

void GuideGroup::AddGuide(const Ref<GuideBase>& guide) {
  if (!guide || !LeaveAllList(*guide)) return;
  guide->id = id;
  guide->parent = this;
  guide->child_index = _children.size();
  _children.push_back(guide);
}

std::string GuideGroup::ToString() const {
  return Format("{0}, _current:{1}", GuideBase::ToString(), _current ? _current->ToString() : "null");
}

// Clearing `_current` makes OnCheck search all the steps again instead of judging by the last one
// run.
void GuideGroup::OnLeave() {
  _current_ready = false;
  _current = nullptr;
}

int GuideGroup::FirstValidIndex() {
  for (int i = 0; i < _children.size(); ++i) {
    if (_children[i]->Check(false)) return i;
  }
  return -1;
}

bool GuideGroup::OnCheck() {
  if (check_handler && !check_handler(is_runing())) {
    Trace(std::string_view("check_handler 失败"));
    return false;
  }
  if (_current) {
    // A step still being waited for, or already complete, must not invalidate the group, or the
    // group would fail between two steps.
    if (_current->self_complete() || !_current_ready || _current->Check(false)) return true;
    Trace("当前指引无效, current:{0}, last_check_error:{1}", _current->GetNameDesc(), last_check_error());
    return false;
  }
  if (FirstValidIndex() >= 0) return true;
  SetCheckError(std::string_view("找不到有效的子指引"));
  return false;
}

Routine GuideGroup::OnRun() {
  Task::SetLeave({this, &GuideGroup::OnLeave});
  const int first = FirstValidIndex();
  Trace("GuideGroup.OnRun, first_idx:{0}", first);
  if (first < 0) co_return;
  const int count = _children.size();
  for (int i = first; i < count;) {
    _current = _children[i];
    _current_ready = false;
    Trace("GuideGroup, run child, idx:{0}, current:{1}", i, _current->ToString());
    if (_current->check_mask != 0 && !IsMaskMatch(_current->check_mask)) {
      Trace(std::string_view("mask not match, failed, pass"));
      ++i;
      continue;
    }
    const float wait_start = AppTime::realtimeSinceStartup;
    // Gives up after 2000 / 1000 = 2 seconds, looking again every 200 ms.
    while (!_current->Check(false)) {
      if (AppTime::realtimeSinceStartup - wait_start >= kStepWaitMs / 1000.0F) {
        Trace("OnRun, wait current timeout! _current:{0}, check_error:{1}", _current->GetNameDesc(),
              _current->last_check_error());
        co_return;
      }
      co_yield kStepRetryMs;
    }
    _current_ready = true;
    co_yield Task::Call(_current->Run());
    if (has_error()) co_return;
    ++i;
  }
  Trace(std::string_view("GruideGroup.OnRun, done"));
  SetComplete_Self();
}

}  // namespace dravik::task_guide
