/*
 * Turns what the player does on the board into units for the battle service and applies the
 * answers that come back. Board steps, supplies and reshuffles each go out under a fresh packet
 * id, but only a board step also gets a result object, which is registered under that id and
 * handed to the routines that play its hits. The methods that take answers check for an error
 * before they apply any data. A short rolling log of rounds and skills is kept alongside.
 */
#include "battle/board/fight_trimatch_result.h"
#include "battle/control/battle_service.h"
#include "battle/director/battle.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/screen/fight_panel.h"
#include "data/defs/battle_defs.h"

namespace dravik::fight {
namespace {

using PackFight::FightUnit;

constexpr int kBoardLogLines = 21;

Ref<FightUnit> NewRequest(int32_t op) {
  const auto unit = New<FightUnit>();
  unit->fight_sequence_id = 0;
  unit->op = op;
  return unit;
}

Ref<FightUnit> SupplyRequest(const ElimationEntity& step) {
  const auto unit = NewRequest(FightDefs::OP_MY_BUZI);
  unit->op_supply = New<PackFight::FightOpSupply>();
  unit->op_supply->supplys = step.Supplys;
  unit->op_supply->clean_combos = step.clean_combos;
  unit->op_supply->bonus = step.Bonuses;
  return unit;
}

// Differs from a plain supply only in carrying the ice bombs; OnSupplyItems sends its units
// without them.
Ref<FightUnit> CascadeRequest(const ElimationEntity& step) {
  const auto unit = SupplyRequest(step);
  unit->op_supply->ice_bombs = step.ice_bombs;
  return unit;
}

Ref<FightUnit> SwapRequest(const ElimationEntity& step) {
  const auto unit = NewRequest(FightDefs::OP_MY_MOVE);
  unit->op_swap = New<PackFight::FightOpSwap>();
  unit->op_swap->first = step.first.code;
  unit->op_swap->second = step.second.code;
  unit->op_swap->clean_combos = step.clean_combos;
  unit->op_swap->ice_bombs = step.ice_bombs;
  unit->op_swap->bonus = step.Bonuses;
  return unit;
}

}  // namespace

void Battle::OnEnemyNormalAttack(Ref<ElimationEntity> attack_info) {
  _trimatch_skill_tasks->Run(_OnEnemyNormalAttack(std::move(attack_info)));
}

void Battle::OnEnemyNormalAttack_FightTest(Ref<ElimationEntity> attack_info) { SendBoardStep(*attack_info); }

// The result is registered before the unit goes out under the same id, so an answer that came
// during the second call would already find it. A first.code of 0 means that no piece was swapped,
// and the step goes out as a cascade; 1 or more goes out as a swap.
Ref<FightTrimatchResult> Battle::SendBoardStep(const ElimationEntity& attack_info) {
  _currnet_enemy->CleamHpEffectIndex();
  const Ref<FightUnit> unit = attack_info.first.code < 1 ? CascadeRequest(attack_info) : SwapRequest(attack_info);
  const auto result = New<FightTrimatchResult>(NextPackSeqID(), unit);
  _battle_service->RegisterTrimatchUnit(result, result->packet_seq_id);
  _battle_service->CheckTrimatchUnit(unit, result->packet_seq_id);
  return result;
}

Routine Battle::_OnEnemyNormalAttack(Ref<ElimationEntity> attack_info) {
  const Ref<FightTrimatchResult> result = SendBoardStep(*attack_info);
  // In a balance test the step is sent, but none of its hits is played.
  if (IsFightTesting) co_return;
  for (const AttackItem& item : attack_info->AttackItemList) {
    Task::RunSubTask(item.IsPaoPaoItem() ? _OnPlayTrimatchHurt_PaoPao(result, item)
                                         : _OnPlayTrimatchHurt(result, item));
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
  // Reached only when the subtasks are done, so this refresh follows the last hit of the step.
  UpdateWorldBossHarm();
}

void Battle::OnSupplyItems(Ref<ElimationEntity> attack_info) {
  _battle_service->CheckTrimatchUnit(SupplyRequest(*attack_info), NextPackSeqID());
}

void Battle::OnReinitGrid() {
  _panel->IsReInitGrid = true;
  _battle_service->CheckTrimatchUnit(NewRequest(FightDefs::OP_MY_XIPAI), NextPackSeqID());
}

void Battle::OnGetXiPaiData(const Ref<FightUnit>& unit) {
  if (unit->error) return OnFightError(unit->error);
  _panel->OnReInitGrid(unit->op_xipai->xipai_items, false);
}

void Battle::OnGetTrimatchServerResult(const Ref<FightUnit>& fight_unit) {
  if (fight_unit->error) return OnFightError(fight_unit->error);
  // Hit points and energy are applied whatever the operation is; buffers, retinues and drops
  // follow only for the two operations tested below. The false arguments hold back the refresh of
  // the icons.
  SysServerFighterHpMpData(fight_unit->objs_update);
  const auto apply = [&](const auto& step) {
    SysServerFighterBuffer(step->buffer, false);
    SysServerFighterRetinue(step->retinue, false);
    if (fight_unit->drop) SysServerDrops(*fight_unit->drop);
  };
  if (fight_unit->op == FightDefs::OP_MY_BUZI) apply(fight_unit->op_supply);
  if (fight_unit->op == FightDefs::OP_MY_MOVE) apply(fight_unit->op_swap);
}

void Battle::AddTrimatchStartRoundLog() { AddTrimatchLog(Format("round {0}, pack_seq_id {1}", Round, _packet_seq_id)); }

void Battle::AddTrimatchSkillLog(int32_t aoi_id, int32_t skill_id) {
  AddTrimatchLog(Format("play skill id {0}, skillid {1}", aoi_id, skill_id));
}

void Battle::AddTrimatchLog(std::string line) {
  // Dropping the oldest line before adding one keeps the log within its limit: when 21 lines are
  // held, the next one pushes out the first.
  if (_trimatch_log.size() >= kBoardLogLines) _trimatch_log.RemoveAt(0);
  _trimatch_log.push_back(std::move(line));
}

std::string Battle::GetTrimatchLog() const {
  std::string text;
  for (const std::string& line : _trimatch_log) text += line + '\n';
  return text;
}

}  // namespace dravik::fight
