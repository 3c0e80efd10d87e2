#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "battle/screen/board/board_view.h"
#include "battle/screen/fight_panel.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/app_time.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/tollgate.h"
#include "resource/lang/lang.h"
#include "resource/managers/sound_def.h"
#include "resource/managers/sound_manager.h"
#include "startup/loader/game_loader_model.h"
#include "tools/gm_control.h"
#include "ui/common/notice_control.h"
#include "ui/common/tip/common_tips.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/events/ui_event.h"

namespace dravik {
namespace {

constexpr int kDoubleSpeedFeature = OpenFuncDefs::ID_JIASU_FIGHT2;
constexpr int kTripleSpeedFeature = OpenFuncDefs::ID_JIASU_FIGHT;

// The developers' gestures on the elements' button.
constexpr float kQuickClickSeconds = 2;
constexpr int kClicksToOpenConsole = 4;
constexpr float kFinishHoldSeconds = 2;

void ShowUnlockTip(int feature) {
  // A feature that a task unlocks, or none, names no stage: its own tip says so, where the stage's title would throw.
  const auto& stage = DB::TollgateBaseMap.Find(PluginMM::funopen->GetGuankaLimit(feature));
  if (!stage) return PluginMM::funopen->ShowFuncNotOpenTip(feature);
  BaseMM::notice->ShowTip(Lang::GetString("fight_pass_open", stage->title));
}

/// Said whenever a lesson refuses or stops the automatic play, which the player would otherwise see only as a switch
/// that does not answer. It is said beside the switch: a floating tip rests where a lesson's page stands over the
/// field, and lay over the page's words. The next press anywhere closes it, and a lesson waits for one.
void TellAutoStaysOffInLesson(const Weak<SceneObject>& toggle) {
  CommonTipPanel2::ShowTip(Lang::GetString("fight_auto_in_lesson"), toggle);
}

bool IsTestPlatform() {
  const auto platform = GameLoaderModel::Current()->Platform;
  return platform && platform->IsTest();
}

}  // namespace

void FightPanel::RouteButtons() {
  ButtonOn("click_study", &FightPanel::ChooseStudyTarget);
  ButtonOn("fadein_black", &FightPanel::CancelEquipChoice);
  ButtonOn("use_item_tips", &FightPanel::CancelEquipChoice);
  ButtonOn("war_machine_progress", &FightPanel::ShowMachineTip);
  ButtonOn("btn_chengjiu", &FightPanel::ToggleAchieveInfo);
  ButtonOn("env_btn", &FightPanel::ShowEnvTips);
  ButtonOn("arrtri_tips", &FightPanel::OnClickAttrib);
  ButtonOn("btn_view_drop", &FightPanel::ShowDropTips);
  // It asks whether to give the fight up, where the standard close would leave the board at once; a battle that could
  // not be set up can still be left.
  ButtonOn(std::string(CompId::BTN_EXIT), &FightPanel::AskToLeave, true);
  ButtonOn("btn_change_hero", &FightPanel::Debug_ChangeHero);
  ButtonOn("btn_next_round", [] { PluginMM::fight->DEBUG_SelfActionEnd(); });
}

void FightPanel::ButtonOn(std::string id, Action<> action, bool without_battle) {
  ClickOn(std::move(id), {this, [this, action, without_battle] {
    if (TakesTap() && (_battle || without_battle)) action();
  }});
}

bool FightPanel::TakesTap() {
  if (_showing_attrib) return false;
  if (_show_attrib) {
    CloseAttrib(false);
    return false;
  }
  // A tap that a guide waited for, or that closes the environment's tip, does only that.
  return !std::exchange(WaitingGuideClick, false) && !CheckCloseEnvObj();
}

// The board's taps go by name and by the battle's state: the pieces, the heroes, the items and the target choice.
void FightPanel::OnClick(const std::string& id) {
  if (!TakesTap() || !_battle) return;
  if (const Piece piece = _board->FindPiece(id)) {
    if (CheckClickFrame()) OnClickGridItem(piece, false);
  } else if (id.starts_with("heros_item_")) {
    OnClickHero();
  } else if (id.starts_with("item")) {
    OnClickEquip(id);
  } else if (id.starts_with("targte_choose_")) {
    const Ref<fight::Fighter> enemy = SenderData<fight::Fighter>();
    if (enemy && CanDrag() && IsWaitingUseEquipChoose()) UseEquipOn(*enemy);
  }
}

void FightPanel::OnClickHero() {
  if (_battle->IsReplay || _cur_sender->GetComponent<Selectable>()->HasHold()) return;
  if (!IsWaitAction() || _is_auto_playing || StopAction_FightGuide || IsReInitGrid) return;
  const Ref<fight::Fighter> hero = SenderData<fight::Fighter>();
  if (!hero) return;
  if (!IsWaitingUseEquipChoose()) {
    if (CheckClickFrame()) EventFighterPlaySkill.Invoke(hero);
  } else if (!_battle->IsAllCurrentWaveEnemyDead()) {
    UseEquipOn(*hero);
  }
}

void FightPanel::OnClickEquip(const std::string& id) {
  if (_battle->IsReplay) return;
  if (_is_pvp) return BaseMM::notice->ShowTip(Lang::GetString("fight_cannot_use_pk"));
  if (CanDrag() && !_battle->IsHeroTaskPlaying() && CheckClickFrame()) UseEquip(id);
}

void FightPanel::UseEquipOn(const fight::Fighter& target) {
  _battle->OnUseEquip(_waiting_choose_equip_id, target.id);
  ClearUseEquipChooseEffect();
}

void FightPanel::ChooseStudyTarget() {
  if (!_battle->IsReplay) _battle->SetDefaultTarget_FightStudy(ChooseEnemyStudyID);
}

void FightPanel::CancelEquipChoice() {
  if (CanDrag() && IsWaitingUseEquipChoose()) ClearUseEquipChooseEffect();
}

void FightPanel::AskToLeave() {
  PluginMM::fight->ShowExitPanel();
  if (_battle && !_battle->IsReplay && IsTestPlatform()) SetActive("test", !FindChild("test")->IsActiveSelf());
}

void FightPanel::OnClickAttrib() {
  BaseMM::sound->PlayUISound(SoundDef::ID_UI_CLICK);
  ShowAttribInfo();
  const float pause = AppTime::time - std::exchange(_tmp_attrib_click_time, AppTime::time);
  _tmp_attrib_click = pause > kQuickClickSeconds ? 1 : _tmp_attrib_click + 1;
  if (_tmp_attrib_click < kClicksToOpenConsole) return;
  PluginMM::gm->ShowGMPanel();
  PluginMM::gm->ShowPanel(true);
}

void FightPanel::OnHold(const std::string& id, bool is_start) {
  if (!_battle || _battle->IsReplay || StopAction_FightGuide) return;
  if (id == "arrtri_tips" && GMControl::IsAllowed()) {
    if (is_start) _debug_finish_time = AppTime::unscaledTime;
    else if (AppTime::unscaledTime - _debug_finish_time > kFinishHoldSeconds)
      PluginMM::gm->RunLocalGM("tollgate_finish");
    return;
  }
  const Ref<fight::Fighter> fighter = is_start && !IsWaitingUseEquipChoose() ? SenderData<fight::Fighter>() : nullptr;
  if (fighter && fighter->CardVisable) PluginMM::fight->ShowFighterTipsPanel(fighter);
}

void FightPanel::OnPreChange(const std::string& id) {
  // Widgets share their event's data, and what follows may raise other events.
  const Ref<UIEventData> event = _cur_event_data;
  if (id == "toggle_auto") {
    event->canceled = !AcceptAutoChange();
  } else if (id == "toggle_speed_up" || id == "toggle_speed_up_teach") {
    const bool accepted = CycleSpeed();
    UpdateSpeedStatus();
    event->canceled = !accepted;
  }
}

bool FightPanel::AcceptAutoChange() const {
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_AUTO_FIGHT)) {
    ShowUnlockTip(OpenFuncDefs::ID_AUTO_FIGHT);
    return false;
  }
  if (!_battle || !_battle->IsFightStudy) return true;
  Log.LogError("战斗教学中，不可设置自动挂机");
  TellAutoStaysOffInLesson(_toggle_auto->sceneObject());
  return false;
}

void FightPanel::StopAutoPlayForLesson() {
  if (_is_auto_playing) TellAutoStaysOffInLesson(_toggle_auto->sceneObject());
  StopAutoPlay();
}

void FightPanel::ResumeAutoPlay() {
  StartAutoFight();
  if (IsWaitAction()) SetTrimatchPhrase(TrimatchPhrase::waiting_action);
}

// False when the toggle is to stay as it is.
bool FightPanel::CycleSpeed() {
  const bool has_double = PluginMM::funopen->IsFuncOpen(kDoubleSpeedFeature);
  const bool has_triple = PluginMM::funopen->IsFuncOpen(kTripleSpeedFeature);
  if (!has_double && !has_triple) {
    ShowUnlockTip(kDoubleSpeedFeature);
    return false;
  }
  if (_speed_status == SpeedState::x2 && has_double && has_triple) {
    _speed_status = SpeedState::x3;
    return false;
  }
  _speed_status = _speed_status != SpeedState::no ? SpeedState::no : has_double ? SpeedState::x2 : SpeedState::x3;
  return true;
}

void FightPanel::OnChange(const std::string& id) {
  if (id == "toggle_speed_up_teach") {
    _speedup_toggle->set_isOn(true);
  } else if (id == "toggle_auto") {
    _is_auto_playing = _toggle_auto->isOn();
    if (!_is_auto_playing) PluginMM::fight->CheckSetAutoPlay(false, false);
    else if (IsWaitAction()) SetTrimatchPhrase(TrimatchPhrase::waiting_action);
  } else if (id == "toggle_auto_teach") {
    _toggle_auto->set_isOn(true);
    OnChange("toggle_auto");
    WaitingGuideClick = false;
  }
}

}  // namespace dravik
