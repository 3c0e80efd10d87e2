#pragma once

#include "core/task/task.h"
#include "platform/canvas/canvas_group.h"

namespace dravik {

/// Blinks its object, in whole scaled seconds.
class ShowHideAnim final : public Component {
 public:
  RECORD(ShowHideAnim, Component);
  MEMBER(int32_t, showtime, 5);
  MEMBER(int32_t, hidetime, 5);
  MEMBER(float, hide_alpha);

 private:
  void OnStart() override { m_task->Start(Blink()); }
  void OnUpdate() override { m_task->Update(); }
  void OnDestroy() override { m_task->Stop(); }
  Routine Blink();

  const Ref<Task> m_task = New<Task>(false);
};

/// Shows its groups one after another, with a pause after each, in whole scaled seconds.
class ShowHideAnimList final : public Component {
 public:
  RECORD(ShowHideAnimList, Component);
  MEMBER(int32_t, showtime, 5);
  MEMBER(int32_t, hidetime, 10);

  // Both hide the group.
  void AddOne(const Weak<CanvasGroup>& group);
  void delOne(const Weak<CanvasGroup>& group);

  Array<Weak<CanvasGroup>> itemlist;

 private:
  void OnStart() override { m_task->Start(TakeTurns()); }
  void OnUpdate() override { m_task->Update(); }
  void OnDestroy() override { m_task->Stop(); }
  Routine TakeTurns();

  const Ref<Task> m_task = New<Task>(false);
};

}  // namespace dravik
