/*
 * Carries one battle's requests to the local engine or the server and hands the answers back.
 * Requests other than `FightEnd` branch on `use_local_lua`: the server path forwards to the fight
 * model, and the local path runs the engine inside `Attempt`, which turns a failure into a message
 * box. Answers come in through the fight model's two events. `Route` matches fight units by
 * operation and sequence id, while the latest server action waits for `GetServerAction`.
 */
#include "battle/control/battle_service.h"

#include "battle/board/fight_skill_result.h"
#include "battle/board/fight_trimatch_result.h"
#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/engine/lua_manager.h"
#include "battle/fighter/fighter.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/battle_defs.h"
#include "ui/common/common_message_panel.h"

namespace dravik {

bool BattleService::Init(const Ref<PackFight::M2C_FIGHT_INFO>& fight_info, Weak<fight::Battle> battle) {
  _battle = std::move(battle);
  _fight_model = PluginMM::fight->model;
  // A refused set-up returns before the listeners are added, so no answer can reach this object.
  if (App::config->use_local_lua && !BaseMM::lua->InitFightInfo(fight_info)) {
    FightControl::Log.LogError("InitFightInfo fail ret {0}", false);
    return false;
  }
  // The listeners go in before `FightStart` because the local engine answers before that call
  // returns; added later, they would miss the answer.
  _fight_model->EventFightUnit.AddLisenter(this, &BattleService::OnGetServerFightUnit);
  _fight_model->EventServerAction.AddLisenter(this, &BattleService::OnGetServerAction);
  FightStart();
  return true;
}

void BattleService::Clear() {
  _fight_model->EventFightUnit.RemoveLisenter(this, &BattleService::OnGetServerFightUnit);
  _fight_model->EventServerAction.RemoveLisenter(this, &BattleService::OnGetServerAction);
  _hero_skill_entities.clear();
  _trimatch_entitys.clear();
}

// A refusal is thrown inside the try, so it takes the same path as an exception from the step.
// Attempts can nest, since a local answer arrives while its request is still running: the inner
// one deals with its own failure and the outer step carries on.
void BattleService::Attempt(const std::function<bool()>& step) {
  try {
    // A refusal is offered the way out too: the engine sends no answer then, and the battle would wait for ever.
    if (!step()) throw Error("The fight engine refused a request");
  } catch (const std::exception& error) {
    const std::string text = Describe(error);
    FightControl::Log.LogError(text);
    // The rest of a cascade fails too, and one box is enough.
    if (_failure_box && _failure_box->IsShow()) return;
    _failure_box = CommonMessagePanel::ShowOk("Exception", text, &fight::BattleScene::Leave);
  }
}

void BattleService::FightStart() {
  if (!App::config->use_local_lua) return _fight_model->FightStart(_battle->PackSeqID());
  Attempt([&] {
    BaseMM::lua->FightStart(_battle->PackSeqID());  // Its answer is played whatever its flag.
    return true;
  });
}

void BattleService::RegisterTrimatchUnit(Ref<fight::FightTrimatchResult> result, int32_t pack_seq_id) {
  _trimatch_entitys.Set(pack_seq_id, std::move(result));
}

void BattleService::CheckTrimatchUnit(const Ref<PackFight::FightUnit>& unit, int32_t pack_seq_id) {
  if (!App::config->use_local_lua) return _fight_model->CheckTrimatchUnit(unit, pack_seq_id);
  Attempt([&] { return BaseMM::lua->CheckTrimatchUnit(unit, pack_seq_id); });
}

void BattleService::CalHeroSkillResult(const Ref<fight::FightSkillResult>& play_entity) {
  Attempt([&] {
    fight::FightSkillResult& use = *play_entity;
    use.CalSkillTargets();
    // Stored before sending, because a local answer reaches `Route` during the send and is looked
    // up by this id. With the order reversed, the answer would find no entry and be logged as a
    // wrong number.
    _hero_skill_entities.Set(use.packet_seq_id, play_entity);
    // Generic because the engine and the fight model are different types. A skill without an
    // attacker is sent with id 0.
    const auto send_to = [&](auto& computer) {
      return computer.HeroPlaySkill(use.packet_seq_id, use.skill_detail_id, use.equip_id,
                                    use.attacker ? use.attacker->id : 0, use.default_effectors);
    };
    // The engine's result says whether the request was accepted; the server path counts as
    // accepted once it is sent.
    if (App::config->use_local_lua) return send_to(*BaseMM::lua);
    send_to(*_fight_model);
    return true;
  });
}

void BattleService::StartNextServerAction(int32_t sequence_id) {
  if (!App::config->use_local_lua) return _fight_model->SelfOperationgEnd(sequence_id);
  Attempt([&] { return BaseMM::lua->SelfOperationgEnd(sequence_id, _fight_model->GetOtherHarms()); });
}

void BattleService::StartNextWave(int32_t sequence_id) {
  if (!App::config->use_local_lua) return _fight_model->StartNextWave(sequence_id);
  Attempt([&] { return BaseMM::lua->StartNextWave(sequence_id); });
}

void BattleService::ReliveSelfTeam(int32_t sequence_id, int32_t index, int32_t token, int64_t skill_random,
                                   int64_t supply_random) {
  if (!App::config->use_local_lua)
    return _fight_model->ReliveSelfTeam(sequence_id, index, token, skill_random, supply_random);
  Attempt([&] { return BaseMM::lua->ReliveSelfTeam(sequence_id, index, token, skill_random, supply_random); });
}

void BattleService::AddFightBufferByScenario(int32_t sequence_id, int32_t base_id, int32_t pos) {
  if (!App::config->use_local_lua) return _fight_model->AddFightBufferByScenario(sequence_id, base_id, pos);
  Attempt([&] { return BaseMM::lua->AddFightBufferByScenario(sequence_id, base_id, pos); });
}

void BattleService::FightEnd(bool is_win, int32_t sequence_id, int32_t lose_type, bool quit, int32_t speed,
                             int32_t duration) {
  // Takes the same route in both modes and runs outside `Attempt`, so an exception here reaches
  // the caller.
  _fight_model->FightEnd(is_win, sequence_id, lose_type, quit, speed, duration);
}

void BattleService::OnGetServerFightUnit(Ref<PackFight::FightUnit> unit, int32_t pack_seq_id) {
  // An exception while an answer is handled ends in the failure box instead of passing back into
  // the event's sender.
  Attempt([&] {
    Route(unit, pack_seq_id);
    return true;
  });
}

void BattleService::Route(const Ref<PackFight::FightUnit>& unit, int32_t pack_seq_id) {
  unit->fight_sequence_id = pack_seq_id;
  switch (unit->op) {
    case FightDefs::OP_MY_SKILL:
      if (const auto use = _hero_skill_entities.Get(pack_seq_id)) {
        // The entry stays in the map until `RemoveSkillEntity` or `Clear` removes it.
        use->fight_unit = unit;
      } else {
        FightControl::Log.LogError("返回的战斗编号错误{0}", pack_seq_id);
      }
      return;
    case FightDefs::OP_MY_MOVE:
    case FightDefs::OP_MY_BUZI:
      // A registered step gets the whole unit, error included; the check below serves the steps
      // that were not registered.
      if (const auto step = _trimatch_entitys.Get(pack_seq_id)) return step->OnGetServerResult(unit, _battle);
      // A move's closing refill has nothing to play, but it can be refused.
      if (unit->error) _battle->OnFightError(unit->error);
      return;
    case FightDefs::OP_MY_XIPAI: return _battle->OnGetXiPaiData(unit);
    case FightDefs::OP_REVIVE: return _battle->OnReliveSelfTeam(unit);
    case FightDefs::OP_BATTLE_DROP: return _battle->OnServerBattleDrop(unit);
    default: HostLog::Error(Format("未处理行为 {0}", unit->op));
  }
}

}  // namespace dravik
