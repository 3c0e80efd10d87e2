/*
 * Runs a battle as one routine: an opening, then rounds in which the enemy acts before the player,
 * until a side has fallen or a limit is reached. While the wave still stands, the loop asks the
 * battle service for the next server action, which the enemy turn of the following round picks up;
 * once the wave is dead it brings on the next one. A turn can end the battle by itself, so the
 * loop tests EndIfDecided after each turn. Yielding 0 waits a frame, and yielding a larger number
 * waits that many milliseconds.
 */
#include "battle/board/refill.h"
#include "battle/control/battle_service.h"
#include "battle/control/fight_control.h"
#include "battle/dialogs/fight_assist_panel.h"
#include "battle/dialogs/fight_talktips_panel.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/engine/lua_manager.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/screen/fight_panel.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "features/campaign/tollgate_control.h"
#include "features/story/scenario_control.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "resource/lang/lang.h"
#include "ui/common/camera/camera_control.h"
#include "util/time/time_utils.h"

namespace dravik::fight {
namespace {

constexpr int kPauseAfterTurn = 200;
/// The championship announces its rising pressure after every so many rounds.
constexpr int kRoundsPerChampionshipTip = 5;

/// Those who lend their heroes are introduced only in a stage that the player has not passed.
bool IntroducesAssists() {
  // An automatic test run in the editor goes without the panel, because PlayAssists waits until it
  // is closed.
  if (Host::IsEditor() && App::config->test_auto_fight) return false;
  const TollgateModel& campaign = *PluginMM::tollgate->model;
  // An id below 1 counts as not passed. If 12 is the last passed stage, stage 12 gives false and
  // stage 13 gives true.
  return campaign.CurrentTollgateID < 1 || campaign.CurrentTollgateID > campaign.PassedStage();
}

}  // namespace

Routine Battle::_DoFight() {
  co_yield Task::Call(PlayOpening());
  Task::RunSubTask(PluginMM::camera->CheckCameraCapture());
  // Comes after the opening, so that under kTimeLimit the stories and introductions cost the
  // player no time.
  StartClock();

  while (true) {
    // Tested before BeginRound raises Round, so round kMaxTestRound is still played out and the
    // test then counts as lost.
    if (_is_fight_test && Round >= kMaxTestRound) co_return FightEnd(false, EndCause::kDecided);
    if (CheckFightFail_ByTime()) co_return FightEnd(false, EndCause::kTimeOut);
    BeginRound();

    // A re-fight skips the enemy's turn in its first round only, since the flag is cleared just
    // below.
    if (!_is_re_fight) co_yield Task::Call(PlayEnemyTurn());
    UpdateForbbidenMP();
    _is_re_fight = false;
    // If the enemy's own turn emptied the field, moves still under way finish before the battle
    // ends or the next wave comes.
    if (!IsFightTesting && !IsSelfAllDead() && AllEnemyDead()) {
      while (!_enemy_move_tasks->IsDone()) co_yield 0;
    }
    if (EndIfDecided()) co_return;

    // False when the wave died during the enemy's turn; the player's turn is then left out and the
    // next wave follows directly.
    if (!AllEnemyDead()) {
      co_yield Task::Call(PlayPlayerTurn());
      _is_self_action = false;
      // With no enemy left at all, loot and death effects finish before the end is declared.
      // Between waves _InitNextWave does this waiting instead.
      if (!IsFightTesting && !IsSelfAllDead() && IsAllEnemyDead()) {
        while (!_drop_effect_tasks->IsDone() || !_die_effect_tasks->IsDone()) co_yield 0;
      }
      if (EndIfDecided()) co_return;
      if (!AllEnemyDead()) {
        // Requested here and collected by PlayEnemyTurn in the next round.
        _battle_service->StartNextServerAction(NextPackSeqID());
        continue;
      }
      _panel->ShowForbiddenMask(true);
    }
    co_yield Task::Call(_InitNextWave());
  }
}

// A re-fight restarts only the board effect and the music, and a test only loads the first wave's
// data. Any other battle goes through the scene's opening, the first wave and the assists.
Routine Battle::PlayOpening() {
  _panel->StopAction();
  _panel->ShowForbiddenMask(true);
  if (PluginMM::fight->IsAutoPlay()) _panel->StartAutoFight();

  if (_is_re_fight) {
    _panel->PlayGridStartEffect(false, false);
    BattleScene::PlayMusic();
    while (_panel->IsPlayingStartEffect) co_yield 0;
    co_yield 0;
  } else if (IsFightTesting) {
    InitNextEnemyData();
  } else {
    co_yield Task::Call(BringOnWave(_InitSceneEffect()));
    co_yield Task::Call(PlayAssists());
  }

  if (std::exchange(_show_tongse_refight_tips, false)) {
    const auto tip = FightTalktipsPanel::ShowRefightEnter();
    while (tip && tip->IsShow()) co_yield 0;
  }
}

// A lent hero is one whose pre_base_id is above 0. The story comes first, then the panel, and at
// last all the lent heroes make their entrance together.
Routine Battle::PlayAssists() {
  const auto assists = _self_fighter_list.Where([](const Ref<Fighter>& hero) { return hero->pre_base_id > 0; });
  if (assists.empty()) co_return;
  if (PluginMM::scenario->HasAssistScenario()) {
    PluginMM::scenario->OnFightAssist();
    co_yield Task::Call(BattleScene::WaitForStory());
  }
  if (IntroducesAssists()) {
    Array<int32_t> base_ids;
    for (const auto& hero : assists) base_ids.push_back(hero->base_id);
    const auto panel = FightAssistPanel::ShowAssistPanel(base_ids);
    while (panel && panel->IsShow()) co_yield 0;
  }
  for (const auto& hero : assists) Task::RunSubTask(hero->ShowAssist());
  while (Task::IsSubTaskRuning()) co_yield 0;
}

void Battle::StartClock() {
  // FinParam is in seconds: with 90 and a clock at 12, the time is up at 102.
  if (FinType == FinishRule::kTimeLimit) EndTime = HostClock::Time() + static_cast<float>(FinParam);
  FollowDeadline();
}

/// A deadline is in real time, so its place on the scaled clock moves while the battle is sped up or paused.
void Battle::FollowDeadline() {
  if (FinType != FinishRule::kRoundLimitAndDeadline) return;
  // Widened before the multiplication, as a timestamp in milliseconds does not fit in 32 bits.
  // With 5000 ms left, EndTime is 5 seconds from now; a deadline already past gives an EndTime
  // behind the clock.
  const int64_t left_ms = int64_t{FinEndTime_INBOSS} * 1000 - TimeUtils::GetServerTimeMs();
  EndTime = HostClock::Time() + static_cast<float>(left_ms) / 1000;
}

// An EndTime of 0 means that none has been set. Once all enemies are dead, the battle can no
// longer be lost on time.
bool Battle::CheckFightFail_ByTime() const {
  return HasTimeLimit() && EndTime != 0 && HostClock::Time() > EndTime && !IsAllEnemyDead();
}

void Battle::BeginRound() {
  ReportManager::Instance()->ReportAction("fight_round", ToText(Round));
  if (++Round % kRoundsPerLuaCollection == 0) BaseMM::lua->ClearLuaCache();
  // From round 2 on, the harm of the round just ended is stored and the sum starts again at 0, so
  // the first entry belongs to round 1.
  if (_is_fight_test && Round > 1) test_each_round_total_harm.push_back(std::exchange(_this_round_total_harm, 0));
}

// The player's side is tested first, so if both sides fall together the battle is lost.
// AllEnemyDead is about the wave on the field, while IsAllEnemyDead wins the battle. The result is
// IsEnd and not the branch taken, so an end declared inside a turn stops the loop too.
bool Battle::EndIfDecided() {
  if (IsSelfAllDead()) {
    FightEnd(false, EndCause::kDecided);
  } else if (IsAllEnemyDead() || IsLastBossDead()) {
    FightEnd(true, EndCause::kDecided);
  } else if (!AllEnemyDead() && CheckFightFail_ByTime()) {
    FightEnd(false, EndCause::kTimeOut);
  }
  return IsEnd;
}

Routine Battle::PlayEnemyTurn() {
  auto action = _battle_service->GetServerAction();
  if (IsFightTesting) co_return SysServerActionResult(action);
  for (; !action; action = _battle_service->GetServerAction()) co_yield 0;
  ShowHeadInfoOnce();
  co_yield Task::Call(_PlayServerAction(action));
}

Routine Battle::PlayPlayerTurn() {
  if (IsFightTesting) co_return _panel->AutoFightByFightTest();

  if (PluginMM::scenario->HasFightTurnScenario(Round)) {
    PluginMM::scenario->OnFightTurn(Round);
    co_yield Task::Call(BattleScene::WaitForStory());
  }
  if (Round == 1 && !_has_action) {
    PluginMM::scenario->OnBeforeAction();
    co_yield Task::Call(BattleScene::WaitForStory());
  }
  _has_action = true;
  if (!IsFightStudy) _panel->GetFightStudyFadeInObject()->SetActive(false);

  if (HasRoundLimit()) {
    // With a FinParam of 10 the player still acts in round 10; in round 11 the enemy moves once
    // more and then the battle is lost.
    if (Round > FinParam) co_return FightEnd(false, EndCause::kRoundLimit);
    _panel->SetLeftTurnInfo(Round, FinParam, true);
  }
  // Gives rounds 6, 11, 16 and so on; round 1 is ruled out because 1 % 5 is 1 as well.
  if (BattleScene::Sort() == SceneDefs::SCENE_SORT_ID_CHAMPION_SHIP && Round > 1 &&
      Round % kRoundsPerChampionshipTip == 1) {
    _panel->ShowBossFightTips(Lang::GetString("fight_zkjl"));
  }
  _panel->StartAction();
  _is_self_action = true;
  co_yield Task::Call(PlayTurnLessons());

  while (_panel->IsAction() || IsHeroTaskPlaying() || !_trimatch_skill_tasks->IsDone() ||
         !_other_skill_effect_tasks->IsDone()) {
    // Time can run out only while the player has yet to decide. A move or skill already playing
    // may finish after the limit.
    const bool is_deciding = _panel->IsWaitAction() && !IsHeroTaskPlaying();
    if (is_deciding && CheckFightFail_ByTime()) co_return FightEnd(false, EndCause::kTimeOut);
    co_yield 0;
  }
  co_yield kPauseAfterTurn;
  StopSkillFadeIn();
  co_yield Task::Call(SysUIAppear_AfterSysOperation());
}

Routine Battle::PlayTurnLessons() {
  const Weak<SaveConfig> settings = App::save_config;
  if (_teach_miss_middle && Round == 1) co_yield Task::Call(FightStudy_1_2_1());
  if (_teach_miss_middle && Round == 2) co_yield Task::Call(FightStudy_1_2_2());
  if (_teach_miss_middle && Round == 3) co_yield Task::Call(FightStudy_1_2_3());

  const auto reflects = [](const Ref<Fighter>& enemy) { return enemy->HasFantanBuff(); };
  // Marked before the lesson plays, so it is not repeated if the player leaves midway. The bubble
  // lesson below is marked only after it has ended.
  if (Round == 1 && !settings->TeachedFantan && _currnet_enemy->fighter_list.Any(reflects)) {
    settings->TeachedFantan = true;
    settings->SetDirty();
    co_yield Task::Call(FightStudy_Tantan());
  }
  // The round is tested first, so the flag is not used up before round 2.
  if (Round == 2 && std::exchange(_teach_sec_useskill, false)) co_yield Task::Call(FightStudy_1_1_UseSkill());
  if (Round == 2 && std::exchange(_teach_boss_round, false)) co_yield Task::Call(FightStudy_BossRound());
  if (_teach_choose_enemy) co_yield Task::Call(FightStudy_ChooseEnemey());

  if (_teach_use_normal_skill && !settings->TeachedNormalSkill) {
    const auto can_cast = [](const Ref<Fighter>& hero) { return !hero->IsDead() && hero->IsFullMP(); };
    // If no living hero has full energy, the flag stays set and the lesson is tried again next
    // turn.
    if (const Ref<Fighter> hero = _self_fighter_list.Find(can_cast)) {
      _teach_use_normal_skill = false;
      co_yield Task::Call(Fight_WarningUseSkill(hero->id));
    }
  }
  if (!PluginMM::fight->TeachedPaoPaoItem() && ExtraItemRuleInfo->has_paopao) {
    const auto bubbles = _panel->GetPaoPaoItemList();
    // Leaves without marking the lesson as taught, so it waits for a turn with bubbles on the
    // board.
    if (bubbles.empty()) co_return;
    co_yield Task::Call(FightStudy_PaoPao(bubbles));
    PluginMM::fight->SetTeachedPaoPaoItem(true);
  }
}

Routine Battle::SysUIAppear_AfterSysOperation() {
  if (IsFightTesting) co_return;
  for (const auto& fighter : AllFighters()) {
    fighter->Notice(FighterNotice::UpdateBuffer);
    fighter->Notice(FighterNotice::UpdateRetinue);
    // Energy that is still flying to a hero fills the bar when it lands.
    if (fighter->id > kLastHeroId || _add_mp_effect_tasks->IsDone()) fighter->ResetUIMp();
    fighter->ResetUIHp();
    if (fighter->IsDead() && !fighter->PlayedDie) Task::RunSubTask(PlayFighterDie(fighter));
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

// With 0 or less the callback runs without giving up a frame.
Routine Battle::DelayAction(int ms, Action<> call_back) {
  if (ms > 0) co_yield ms;
  call_back();
}

// Heroes not in the list are made visible, so an empty list brings back all the cards. The list is
// held by value because the routine can outlive the caller's array.
Routine Battle::HideFighters(Array<int32_t> fighter_ids) {
  for (const auto& hero : _self_fighter_list) Task::RunSubTask(hero->SetCardVisable(!fighter_ids.Contains(hero->id)));
  while (Task::IsSubTaskRuning()) co_yield 0;
}

}  // namespace dravik::fight
