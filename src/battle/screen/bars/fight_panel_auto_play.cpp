/*
 * Runs the fight panel's switches for automatic play and for speed. InitAutoPlaySceneObject finds
 * the two toggles and must come before the other methods that use them. ResetAutoPlay then turns
 * automatic play off and brings the speed in line with what the player has unlocked.
 * UpdateSpeedStatus carries _speed_status to the markers and to the fight.
 */
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/screen/bars/highlight.h"
#include "battle/screen/fight_panel.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "core/unlock/func_open_control.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/controls/toggle.h"

namespace dravik {
namespace {

constexpr int kDoubleSpeedFeature = 118;

}  // namespace

void FightPanel::InitAutoPlaySceneObject() {
  _toggle_auto = FindChild<Toggle>("toggle_auto");
  _speedup_toggle = FindChild<Toggle>("toggle_speed_up");
  StopAutoPlay();
}

void FightPanel::ResetAutoPlay() {
  StopAutoPlay();
  const bool can_speed_up = PluginMM::funopen->IsFuncOpen(kDoubleSpeedFeature);
  // Dropped before the toggle and the fight are updated, so a locked feature cannot leave an
  // earlier speed running. When it is unlocked, the chosen speed outlives the reset.
  if (!can_speed_up) _speed_status = SpeedState::no;
  _speedup_toggle->sceneObject()->SetActive(can_speed_up);
  _speedup_toggle->set_isOn(_speed_status != SpeedState::no);
  UpdateSpeedStatus();
}

void FightPanel::StartAutoFight() {
  // Toggle and flag change together here and in StopAutoPlay, so that the picture matches
  // _is_auto_playing.
  _toggle_auto->set_isOn(true);
  _is_auto_playing = true;
}

void FightPanel::StopAutoPlay() {
  _toggle_auto->set_isOn(false);
  _is_auto_playing = false;
}

void FightPanel::UpdateSpeedStatus() {
  // At most one marker shows; with SpeedState::no both are hidden.
  mygui_ext::SetActive(_speedup_toggle, "x2", _speed_status == SpeedState::x2);
  mygui_ext::SetActive(_speedup_toggle, "x3", _speed_status == SpeedState::x3);
  PluginMM::fight->SetSpeedFight(_speed_status);
}

Weak<SceneObject> FightPanel::DuplicationToggleAuto() {
  // The copy goes under the highlight parent with a name of its own, which tells it from the real
  // toggle.
  return Highlight::CopyTo(_toggle_auto->sceneObject(), _hero_highlight_parent, "toggle_auto_teach");
}

Weak<SceneObject> FightPanel::DuplicationToggleSpeed() {
  return Highlight::CopyTo(_speedup_toggle->sceneObject(), _hero_highlight_parent, "toggle_speed_up_teach");
}

void FightPanel::Debug_ChangeHero() {
  // Without use_local_lua this only shows a tip, and the battle's heroes stay as they are.
  if (!App::config->use_local_lua) return BaseMM::notice->ShowTip("只可在lua环境下使用");
  SceneTask::Run(_battle->Test_ChangeHeros(true, true));
}

}  // namespace dravik
