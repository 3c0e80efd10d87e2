/*
 * Runs the battle's clocks as two tasks begun by InitResultParam: one shows the time left until
 * EndTime, the other adds up FightUseTime. Both may write to the same time_info box, and both
 * allow for cut-ins, the first by moving EndTime, the second by not counting. Each loop lasts as
 * long as _battle is set, and StopEndTime ends both.
 */
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/screen/fight_panel.h"
#include "battle/skill/fight_cut_in_effect.h"
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/common_defs.h"
#include "data/entity/tollgate.h"
#include "features/campaign/tollgate_control.h"
#include "platform/animation/clip_player.h"
#include "platform/host/clock.h"
#include "ui/common/effects/count_down_panel.h"
#include "ui/text/text.h"

namespace dravik {
namespace {

// Milliseconds left.
constexpr int64_t kShowClock = 300'000;
constexpr int64_t kShowMilliseconds = 59'000;
constexpr int64_t kFlash = 10'000;

/// The `parent_sort_id` of the stages that are played against the clock.
constexpr int32_t kRaceStage = 7;

bool ShowsTimeUsed() {
  if (fight::BattleScene::Sort() == SceneDefs::SCENE_SORT_ID_TOLLGATE_ACTIVE) return true;
  const int32_t stage = PluginMM::tollgate->model->CurrentTollgateID;
  return stage > 0 && DB::TollgateBaseMap[stage]->parent_sort_id == kRaceStage;
}

void ShowTimeLeft(const Weak<SceneObject>& box, int64_t left) {
  box->SetActive(left <= kShowClock);
  if (left > kShowClock) return;
  const Weak<SceneObject> number = mygui_ext::FindChild(box, "number");
  // With 59,001 left this formats whole seconds, 59; from 59,000 down the milliseconds are passed
  // on as they are.
  mygui_ext::SetText(number, left > kShowMilliseconds ? TimeFormatter::Format_Time_By_Seconds(left / 1000, false)
                                                      : TimeFormatter::Format_MMTime_By_Seconds(left, false));
  if (left <= kFlash) number->GetComponent<ClipPlayer>()->Play("fight_time_number");
}

}  // namespace

void FightPanel::InitResultParam() {
  SetActive("turn_info", _battle->HasRoundLimit());
  SetActive("time_info", _battle->FinType == fight::FinishRule::kTimeLimit);
  SetActive("total_harm", fight::BattleScene::Sort() == SceneDefs::SCENE_SORT_ID_GANG_BOSS_NEW);
  SetText("total_harm/number", 0);
  if (_battle->HasTimeLimit()) StartTask("end_time", _CheckEndTime());
  StartTask("end_time2", _CountUseTime());
}

Routine FightPanel::_CheckEndTime() {
  const Weak<SceneObject> box = FindChild("time_info");
  // A `continue` still goes through the loop's `co_yield 0`, so the skipped passes give way too.
  for (bool counts_down = false; _battle; co_yield 0) {
    const bool has_started = _battle->EndTime != 0;
    if (!has_started && _battle->FinType != fight::FinishRule::kTimeLimit) {
      box->SetActive(false);
      continue;
    }
    // The clock stands still during a cut-in.
    if (const auto cutin = FightCutInEffect::CutinNow; has_started && cutin) {
      while (FightCutInEffect::CutinNow) co_yield 0;
      if (!_battle) co_return;
      // A cut-in from 100 to 103 moves an end of 160 to 163. The battle is tested first because it
      // may have gone during the wait.
      _battle->EndTime += cutin->end_time - cutin->start_time;
    }
    // A time-limited battle that has not begun shows its whole allowance, FinParam, standing
    // still.
    const float seconds = has_started ? _battle->EndTime - HostClock::Time() : static_cast<float>(_battle->FinParam);
    const auto left = static_cast<int64_t>(std::max(seconds, 0.0F) * 1000);
    // std::exchange stands last, so the flag is set only when the other conditions hold, and the
    // countdown panel opens once per run of the task.
    if (has_started && left <= kFlash && !_battle->IsEnd && !std::exchange(counts_down, true)) {
      Task::SetLeave([panel = CountDownPanel::ShowCount(_battle->EndTime)] { panel->Hide(); });
    }
    ShowTimeLeft(box, left);
  }
}

Routine FightPanel::_CountUseTime() {
  FightUseTime = 0;
  const Weak<SceneObject> box = ShowsTimeUsed() ? FindChild("time_info") : nullptr;
  for (; _battle; co_yield 0) {
    // Set on each pass, because _CheckEndTime can hide this same box before the battle has begun.
    if (box) box->SetActive(true);
    if (_battle->IsEnd || FightCutInEffect::CutinNow) continue;
    // Added up even when no box shows it.
    FightUseTime += HostClock::DeltaTime();
    if (box) mygui_ext::SetText(box, "number", TimeFormatter::Format_Time_By_Seconds(TruncToInt(FightUseTime), false));
  }
}

void FightPanel::StopEndTime() {
  StopTask("end_time");
  StopTask("end_time2");
  FindChild<ClipPlayer>("time_info/number")->Stop();
  FindChild<Text>("time_info/number")->set_color(Color::White());
}

}  // namespace dravik
