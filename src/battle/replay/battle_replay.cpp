/*
 * Plays a recorded battle by pulling its messages one at a time and running the routine that fits
 * each opcode. `_DoReplay` prepares the scene and the first wave, then loops; a board step, a
 * skill or an enemy turn is called and waited for before the next message is taken. Enemy attacks
 * started through `OnEnemyNormalAttack_Replay` run beside that loop on `_trimatch_skill_tasks`,
 * which the enemy turn and the finish wait to see done. A finish message and an exhausted
 * recording lead to the same dialog, where the player leaves or watches again.
 */
#include "battle/board/fight_skill_result.h"
#include "battle/board/fight_trimatch_result.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/engine/lua_manager.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/protocol/fight_messages.h"
#include "battle/replay/fight_replay_control.h"
#include "battle/screen/fight_panel.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/battle_defs.h"
#include "data/entity/skill.h"
#include "resource/lang/lang.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/partical_def.h"

namespace dravik::fight {
namespace {

using namespace PackFight;

constexpr int kReshuffleWait = 1200;
constexpr int kPauseAfterEnemyTurn = 500;
constexpr int kSkillWindUp = 200;

void WatchAgain() {
  // A copy is needed: the id travels by reference down to `DecodePack`, which resets
  // `LastReplayId` before it reads the id again. Without an id there is nothing to replay, so the
  // scene is left.
  const Optional<std::string> id = PluginMM::fight_replay->LastReplayId;
  id ? PluginMM::fight_replay->model->GetReplayData(*id, false) : BattleScene::Leave();
}

void ReplayEnd() {
  CommonMessagePanel::ShowYesNo3(Lang::GetString("tollgate_exit_title"), Lang::GetString("replay_leave"),
                                 &BattleScene::Leave, &WatchAgain, nullptr, Lang::GetString("replay_btn_leave"),
                                 Lang::GetString("replay_btn_replay"));
}

}  // namespace

Routine Battle::_DoReplay() {
  _panel->ShowForbiddenMask(true);
  co_yield Task::Call(_InitSceneEffect());
  co_yield Task::Call(_InitNextWaveEnemy(true));
  Task::RunSubTask(PluginMM::camera->CheckCameraCapture());

  while (true) {
    if (Round % kRoundsPerLuaCollection == 0) BaseMM::lua->ClearLuaCache();
    ShowHeadInfoOnce();
    const Optional<ReplayUnit> unit = PluginMM::fight_replay->GetNextUnit();
    // A recording may stop without a finish message; running out of units then ends the replay.
    if (!unit) co_return ReplayEnd();

    // The opcode decides the type that `pack` is cast to, so each case must name the same message
    // in both places. An unknown opcode is logged and skipped, and the loop goes on with the next
    // unit.
    switch (static_cast<OpCodes_S2C>(unit->op_code)) {
      case M2C_FIGHT_CHECK::kOpcode:
        co_yield Task::Call(ReplayBoardStep(Cast<M2C_FIGHT_CHECK>(unit->pack)->op_unit));
        break;
      case M2C_FIGHT_USE_SKILL::kOpcode:
        co_yield Task::Call(_OnPlaySelfSkill_Replay(Cast<M2C_FIGHT_USE_SKILL>(unit->pack)));
        while (IsHeroTaskPlaying()) co_yield 0;
        co_yield Task::Call(SysUIAppear_AfterSysOperation());
        break;
      case M2C_FIGHT_OP_FIN::kOpcode: co_yield Task::Call(ReplayEnemyTurn(Cast<M2C_FIGHT_OP_FIN>(unit->pack))); break;
      // Hero tasks and queued attacks must be over first, or the closing dialog would come up in
      // the middle of them.
      case M2C_FIGHT_FINISH::kOpcode:
        while (IsHeroTaskPlaying() || !_trimatch_skill_tasks->IsDone()) co_yield 0;
        co_return ReplayEnd();
      default: Log.LogError("没有处理的回放协议 {0}", unit->op_code);
    }
  }
}

/// The board takes the refills that follow a move from the recording itself.
Routine Battle::ReplayBoardStep(Ref<FightUnit> unit) {
  if (unit->op == FightDefs::OP_MY_MOVE) {
    co_yield Task::Call(_panel->_OnPlayTrimatch_Replay(unit));
  } else if (unit->op == FightDefs::OP_MY_XIPAI) {
    OnGetXiPaiData(unit);
    co_yield kReshuffleWait;
  }
}

// Counts the round, then lets hero tasks and queued attacks end before the recorded enemy actions
// start. Enemy moves are waited for as well, so the next recorded step begins only when the
// fighters have stopped.
Routine Battle::ReplayEnemyTurn(Ref<M2C_FIGHT_OP_FIN> pack) {
  ++Round;
  while (IsHeroTaskPlaying() || !_trimatch_skill_tasks->IsDone()) co_yield 0;
  _panel->ShowForbiddenMask(true);
  co_yield Task::Call(_PlayServerAction(pack));
  UpdateForbbidenMP();
  co_yield kPauseAfterEnemyTurn;
  while (!_enemy_move_tasks->IsDone()) co_yield 0;
  co_yield Task::Call(SysUIAppear_AfterSysOperation());
  _panel->ShowForbiddenMask(false);
}

Routine Battle::_OnPlaySelfSkill_Replay(Ref<M2C_FIGHT_USE_SKILL> pack) {
  const Ref<FightUnit> unit = pack->fight_result;
  // A recorded step with an error has no effects to play, so it ends before the leave handler is
  // set.
  if (unit->error) co_return;
  Task::SetLeave({this, &Battle::UpdateWorldBossHarm});

  const int32_t skill_id = unit->op_skill->skill_id;
  const Ref<Fighter> caster = GetFighter(unit->op_skill->fighter_aoi_id);
  const auto result =
      New<FightSkillResult>(0, skill_id, unit->op_skill->equip_id.value_or(0), true, caster, nullptr, unit, false);
  // An id of 0 or below has no row to take a title from. Name, sound and wind-up are left out
  // then, but the effect below is still played.
  if (skill_id > 0) {
    _panel->ShowSkillName(DB::SkillDetailMap[skill_id]->title);
    BaseMM::sound->PlayUISound("skill_cast");
    _panel->PlayEffectOnHeroHead(ParticalDef::ID_HERO_PLAY_SKILL_PREPARE, caster->id);
    co_yield kSkillWindUp;
  }
  co_yield Task::Call(_PlaySkillEffect(result));

  CheckSysServerData(result);
  UpdateStatusAfterSkill();
  co_yield 0;
}

void Battle::OnEnemyNormalAttack_Replay(Ref<ElimationEntity> attack_info, Ref<FightUnit> unit) {
  _trimatch_skill_tasks->Run(_OnEnemyNormalAttack_Replay(std::move(attack_info), std::move(unit)));
}

Routine Battle::_OnEnemyNormalAttack_Replay(Ref<ElimationEntity> attack_info, Ref<FightUnit> unit) {
  _currnet_enemy->CleamHpEffectIndex();
  // Nothing is sent, but each step needs an id of its own for the words that show once per step.
  const auto result = New<FightTrimatchResult>(NextPackSeqID(), unit);
  result->OnGetServerResult(unit, this);
  // The hits run side by side as subtasks; the loop after them keeps this task alive until the
  // last one ends, so those who wait on `_trimatch_skill_tasks` wait for the hits too.
  for (const AttackItem& item : attack_info->AttackItemList) {
    Task::RunSubTask(_OnPlayTrimatchHurt(result, item));
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

}  // namespace dravik::fight
