/*
 * Carries a battle from its end to the sending of the result, and back into play if the team is
 * revived. FightEnd and FightFail_leave both record the outcome through CloseFight; the first then
 * plays story and banner before SendFinish, the second sends at once. SendFinish takes the outcome
 * from stored fields, which lets CheckFightEnd_Reonline send it again after a lost connection.
 */
#include "battle/board/refill.h"
#include "battle/control/battle_service.h"
#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/control/panels/fight_reconnect_status_panel.h"
#include "battle/control/panels/fight_result_panel.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/engine/lua_manager.h"
#include "battle/fighter/fighter.h"
#include "battle/screen/fight_panel.h"
#include "core/app/app.h"
#include "core/app/plugin_loader_control.h"
#include "core/config/config.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/scene/scene_behavior.h"
#include "core/scene/scene_control.h"
#include "core/task/task_runners.h"
#include "core/unlock/func_open_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/story/scenario_control.h"
#include "net/status/connecting_tips_panel.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "resource/lang/lang.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"

namespace dravik::fight {
namespace {

using namespace SceneDefs;

/// The player only has to hold out in this stage.
constexpr int32_t kSurvivalStage = 101050;
constexpr int32_t kDataError = 1052;
constexpr int32_t kNoTargetError = 1054;
/// With this feature unlocked, the window that follows a campaign defeat comes sooner.
constexpr int kDefeatTipsFeature = 37;

/// How a game mode presents a result.
struct Ending {
  bool shows_banner = true;
  bool banner_closes = true;
};

// A campaign defeat is the one case where the banner shows but does not close. Gang bosses have no
// banner at all, world bosses only on a win, and other modes keep the defaults.
Ending EndingOf(int32_t scene_sort, bool is_win) {
  switch (scene_sort) {
    case SCENE_SORT_ID_TOLLGATE: return {.banner_closes = is_win};
    case SCENE_SORT_ID_GANG_BOSS:
    case SCENE_SORT_ID_GANG_BOSS_NEW: return {.shows_banner = false};
    case SCENE_SORT_ID_WORLD_BOSS:
    case SCENE_SORT_ID_WORLD_BOSS_ACTIVE: return {.shows_banner = is_win};
    default: return {};
  }
}

Routine ShowBanner(bool is_win, bool closes) {
  BaseMM::sound->PostEvent("music_dim");
  BaseMM::sound->PostEvent(is_win ? "music_1002" : "music_1003");
  using ResultType = FightResultPanel::ResultType;
  const auto banner = FightResultPanel::ShowResult(is_win ? ResultType::win : ResultType::lose, closes);
  // A closing banner holds the ending until it is hidden; one that stays open costs only this
  // fixed pause, 1050 with the feature and 1250 without.
  if (!closes) co_yield PluginMM::funopen->IsFuncOpen(kDefeatTipsFeature) ? 1050 : 1250;
  while (closes && banner->IsShow()) co_yield 0;
}

/// A long balance test would otherwise fill the engine with garbage.
void CollectAfterTestBattle() {
  constexpr int kBattlesPerCollection = 100;
  static int battles = 0;
  if (++battles % kBattlesPerCollection == 0) BaseMM::lua->ClearLuaCache();
}

}  // namespace

void Battle::FightEnd(bool is_win, EndCause lose_type) {
  if (_is_fight_test) test_each_round_total_harm.push_back(_this_round_total_harm);
  // Must come before anything reads is_win, so that the saved flag, the report and the panel
  // agree. The cause stays kTimeOut, and SendFinish then sends a win with that cause.
  if (lose_type == EndCause::kTimeOut && PluginMM::tollgate->model->tollgate_id == kSurvivalStage) is_win = true;
  if (!is_win && BattleScene::Sort() == SCENE_SORT_ID_TOLLGATE) {
    App::save_config->TeachedNormalSkill = false;
    App::save_config->SetDirty();
  }
  PluginMM::fight->CloseTipPanel();
  ReportManager::Instance()->ReportPhase_Info(Format("fight_end,win {0}", is_win));
  PluginMM::fight->CheckSetAutoPlay(is_win, _panel->IsAuto());
  CloseFight(is_win, lose_type);
  if (Host::IsEditor() && IsFightTesting) CollectAfterTestBattle();
  // Runs on SceneTask because CloseFight has just stopped _task. With _is_fight_test set there is
  // no banner, and no result is sent from here.
  if (!_is_fight_test) SceneTask::Run(_PlayFightEnd());
}

void Battle::FightFail_leave() {
  // Kept as left, so that the end sent again after a new login is the one sent now, and not a quit without a cause.
  CloseFight(false, EndCause::kLeft);
  SendFinish();
}

// Stores what SendFinish reads, so it has to run first. The sequence number is advanced here and
// not in SendFinish, so that sending again does not itself take a new one.
void Battle::CloseFight(bool is_win, EndCause lose_type) {
  NextPackSeqID();
  _panel->ShowForbiddenMask(false);
  _panel->OnFightEnd(is_win);
  _task->Stop();
  IsEnd = true;
  IsWin = is_win;
  LoseType = lose_type;
}

void Battle::SendFinish() {
  const bool is_sped_up = _panel->SpeedingStatue() != SpeedState::no;
  // The fourth value is true for any cause but kDecided, such as kTimeOut or kLeft. The time loses
  // its fraction: 83.9 goes out as 83.
  _battle_service->FightEnd(IsWin, _packet_seq_id, ToInt(LoseType), LoseType != EndCause::kDecided, is_sped_up ? 1 : 0,
                            TruncToInt(_panel->FightUseTime));
}

void Battle::FightEnd_Quit(Optional<int32_t> speed, Optional<int32_t> duration) {
  PluginMM::fight->model->FightEnd_Quit(NextPackSeqID(), speed, duration);
}

// IsEnd is already set during story and banner, so a reconnect at that point sends the result
// before _PlayFightEnd gets to it.
void Battle::CheckFightEnd_Reonline() {
  if (IsEnd) SendFinish();
}

Routine Battle::_PlayFightEnd() {
  const int32_t scene_sort = BattleScene::Sort();
  if (IsWin) {
    HideGridEffect();
    // The field is won: no drop of the last wave stands on it through the story and the banner.
    ClearDropBuffers();
    PluginMM::scenario->OnFightWin();
    co_yield Task::Call(BattleScene::WaitForStory());
    if (scene_sort == SCENE_SORT_ID_WORLD_BOSS) co_yield Task::Call(PlayUnplayedRoundsHarm());
  }
  const Ending ending = EndingOf(scene_sort, IsWin);
  if (ending.shows_banner) co_yield Task::Call(ShowBanner(IsWin, ending.banner_closes));
  SendFinish();

  if (scene_sort == SCENE_SORT_ID_PVP_TEST) {
    const std::string leave = Lang::GetString("tollgate_exit_title");
    CommonMessagePanel::ShowOkNoClose(leave, Lang::GetString("gangboss_finish_end"), leave, &BattleScene::Leave);
  }
  if (PluginMM::scene->CurrentBehavior()->CanPlayOffline()) SceneTask::Run(_CheckNetWorkOffline());
}

/// A world boss that falls early credits the player's average harm for each round that is left.
Routine Battle::PlayUnplayedRoundsHarm() {
  // With FinParam 5 and a total of 900 after round 3, a round is worth 300, and 900 + 300 * 2 =
  // 1500 is set. Nothing is added once Round has reached FinParam.
  if (Round >= FinParam || !App::config->use_local_lua) co_return;
  const int32_t total = BaseMM::lua->GetTotalHarm();
  const int32_t per_round = Divide(total, Round);
  co_yield Task::Call(PlayLeftRoundHarmEffect(Round, FinParam, per_round));
  SetWorldBossSelfHarm(total + per_round * (FinParam - Round), true);
}

Routine Battle::_CheckNetWorkOffline() {
  const float patience_seconds = Host::IsEditor() ? 5 : 20;
  const Ref<FightModel> model = PluginMM::fight->model;
  FightReconnectFail = false;
  co_yield 1000;

  const float start = HostClock::UnscaledTime();
  FightReconnectStatusPanel::START_VERITY_NUM = model->GetLeftVeryfyCount();
  // Polls until nothing is left to verify or a revival sets _is_re_fight. Outside the editor, 12
  // seconds of waiting show the connecting panel, and past 20 the status panel replaces it.
  // Unscaled time keeps the time scale from stretching the wait. The exit test follows the panel
  // calls, so that both get false before the routine returns.
  for (; !_is_re_fight; co_yield 0) {
    const bool is_waiting = model->GetLeftVeryfyCount() > 0;
    const bool is_overdue = HostClock::UnscaledTime() - start > patience_seconds;
    ConnectingTipsPanel::ShowConnectingPanel(is_waiting && !is_overdue);
    FightReconnectStatusPanel::ShowStatusPanel(is_waiting && is_overdue);
    if (!is_waiting) co_return;
  }
}

void Battle::ReliveSelfTeam(int32_t index, int32_t token, int64_t skill_random, int64_t supply_random) {
  // Refused before either random number is touched. The request below carries the same two numbers
  // that are set locally.
  if (!IsSelfAllDead()) return Log.LogError("尚有玩家没有死亡，或者已经全部复活!");
  FightUtils::TrimatchRandom = supply_random;
  FightUtils::FightRandom = skill_random;
  _battle_service->ReliveSelfTeam(NextPackSeqID(), index, token, skill_random, supply_random);
}

void Battle::OnReliveSelfTeam(const Ref<PackFight::FightUnit>& unit) {
  _battle_service->ClearServerAction();
  for (const auto& hero : _self_fighter_list) {
    if (!hero->IsDead()) continue;
    hero->hp = 1;
    hero->Notice(FighterNotice::OnRelive);
  }
  SysServerFighterHpMpData(unit->objs_update);
  SceneTask::Run(SysUIAppear_AfterSysOperation());

  // Reset before _DoFight starts: with IsEnd false a reconnect no longer sends the old result, and
  // _is_re_fight ends the loop in _CheckNetWorkOffline.
  IsEnd = IsWin = false;
  LoseType = EndCause::kNone;
  Round = 0;
  _is_re_fight = true;
  _task->Start(_DoFight());
}

void Battle::OnNetworkMaintain() {
  // The exchange yields the former value, so only the first notice gets past this line.
  if (std::exchange(_network_maintain, true)) return;
  FightReconnectFail = true;
  PluginMM::plugin_loader->StopReconnect();
}

void Battle::OnFightError(const Ref<PackFight::FightError>& error) {
  switch (error->err_id) {
    case kDataError: return Reply_OnFightError();
    case kNoTargetError: return BaseMM::notice->ShowTip(Lang::GetString("fight_skill_no_target"));
    default: return BaseMM::notice->ShowError(error->err_id, error->err_params);
  }
}

void Battle::Reply_OnFightError() {
  // Further errors are dropped while the panel is open, so they do not stack up. CloseFight is not
  // called on this path, so no outcome is stored.
  if (_fight_error_panel && _fight_error_panel->IsShow()) return;
  _task->Stop();
  _panel->StopAction();
  _fight_error_panel = CommonMessagePanel::ShowOk("", "Data error!", &BattleScene::Leave);
}

}  // namespace dravik::fight
