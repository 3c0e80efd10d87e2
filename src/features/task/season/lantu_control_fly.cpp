// The stars' flights of the season window: from a claimed card to the wish card, and from the wish card to the reward
// tab, on the control's one task, so that a new flight stops the one under way.

#include "core/task/task.h"
#include "data/db/tables/task.h"
#include "data/defs/task_defs.h"
#include "data/entity/activities/task.h"
#include "features/task/season/lantu_control.h"
#include "features/task/season/lantu_messages.h"
#include "features/task/season/lantu_panels.h"
#include "features/task/season/lantu_tiaozhan_logic.h"
#include "ui/common/effects/icon_fly_effect.h"

namespace dravik {

using namespace PackLantu;

namespace {

constexpr std::string_view kStarIcon = "common/icon-603";
constexpr int kFlights = 10;
constexpr int kFlightGapMs = 30;
constexpr int kBeforeFlightMs = 200;
constexpr int kAfterFlightMs = 300;
constexpr int kAfterStarFlyMs = 1000;

/// One star's flight beside the current frame, which outlives the flight only if it waits for its sub-tasks.
void FlyStar(const Ref<IconFlyEffectPanel>& panel, Vector2 start, const Weak<SceneObject>& to) {
  Task::RunSubTask(panel->ShowFlyEffect(std::string(kStarIcon), start, to, [] {}));
}

}  // namespace

void LantuControl::StartFlight(Routine routine) {
  if (!_task) _task = New<Task>(true);
  _task->Start(std::move(routine));
}

void LantuControl::HandleRecvReward(int32_t id) { StartFlight(_HandleRecvReward(id)); }

void LantuControl::HandleRecvVision() { StartFlight(_UpdateVision()); }

void LantuControl::StopTask() {
  if (_task) _task->Stop();
}

bool LantuControl::PrepareFlyPanel() {
  const Ref<LantuMainPanel> window = FindOne<LantuMainPanel>();
  if (!window) return false;
  if (!_icon_fly_panel) _icon_fly_panel = New<IconFlyEffectPanel>();
  if (!_icon_fly_panel->IsShow()) {
    _icon_fly_panel->set_depth(window->depth() + 1);
    _icon_fly_panel->Show();
  }
  return true;
}

// The opening of each flight is written out in it, since its leave action belongs to the flight's own frame: a
// routine called for it would hide the number as it returned.

Routine LantuControl::_HandleRecvReward(int32_t id) {
  if (!PrepareFlyPanel()) co_return;
  const Ref<IconFlyEffectPanel> panel = _icon_fly_panel;
  co_yield 0;
  Task::SetLeave([panel] { panel->HideNumber(); });
  const Ref<LantuMainPanel> window = FindOne<LantuMainPanel>();
  if (!window->Visible()) co_return;
  co_yield 0;
  while (panel->IsLoading()) co_yield 0;
  const Ref<LantuTiaozhanLogic> view = window->tiaozhan();
  const Weak<SceneObject> card = view->_card_list.Find([&](const Weak<SceneObject>& item) {
    const Ref<LantuTask> task = item ? mygui_ext::FindData<LantuTask>(item) : nullptr;
    return task && task->id == id;
  });
  const Ref<entity::LantuBase> row = DB::LantuBaseList.Find([&](const auto& r) { return r->id == id; });
  if (!card || !row) co_return;
  co_yield kBeforeFlightMs;
  if (!card) co_return;
  panel->PlayAddNumber(FlyingIcons::ToPanelPos(card), row->star_num);
  const Vector2 start = FlyingIcons::ToPanelPos(card);
  const Weak<SceneObject> target = window->FindChild("state1/wish_card");
  for (int i = 0; i < kFlights; ++i) {
    FlyStar(panel, start, target);
    co_yield kFlightGapMs;
  }
  co_yield kAfterFlightMs;
  UpdateRedFlag(true);
  view->HandleRecvVision(row->star_num);
  while (Task::IsSubTaskRuning()) co_yield 0;
}

Routine LantuControl::_UpdateVision() { return _FlyToRewardTab(LantuDefs::ONE_DAY_STAR, true); }

Routine LantuControl::_UpdateStarFly(int32_t add_star) { return _FlyToRewardTab(add_star, false); }

Routine LantuControl::_FlyToRewardTab(int32_t stars, bool daily_gift) {
  if (!PrepareFlyPanel()) co_return;
  const Ref<IconFlyEffectPanel> panel = _icon_fly_panel;
  co_yield 0;
  Task::SetLeave([panel] { panel->HideNumber(); });
  const Ref<LantuMainPanel> window = FindOne<LantuMainPanel>();
  if (!window->Visible()) co_return;
  co_yield 0;
  while (panel->IsLoading()) co_yield 0;
  const Ref<LantuTiaozhanLogic> view = window->tiaozhan();
  const Weak<SceneObject> wish_card = view->FindChild("state1/wish_card");
  panel->PlayAddNumber(FlyingIcons::ToPanelPos(wish_card), stars);
  const Vector2 start = FlyingIcons::ToPanelPos(wish_card);
  const Weak<SceneObject> target = window->FindChild("tap_group/reward");
  for (int i = 0; i < kFlights; ++i) {
    FlyStar(panel, start, target);
    co_yield kFlightGapMs;
  }
  if (!daily_gift) {
    co_yield kAfterStarFlyMs;
    co_return;
  }
  UpdateRedFlag(true);
  view->HandleRecvVision(0);
  while (Task::IsSubTaskRuning()) co_yield 0;
}

}  // namespace dravik
