/*
 * Sends the player's actions to the local engine and feeds the answers to the battle model. Most
 * requests follow one path: build the record, let `Ask` run the engine's method and store the
 * reply, then pass first the request and then the reply to the model. All of it happens within the
 * call. These methods use `d3`, so the engine must be bound before any of them runs.
 */
#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/engine/lua_manager.h"
#include "battle/protocol/fight_messages.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"

namespace dravik {
namespace {

using PackFight::NewRequest;
using Read = LuaManager::IInterface::Read;

FightModel& BattleModel() { return *PluginMM::fight->model; }

// The log tells a refusal that came with data from one without, and the flag alone decides the
// result.
bool Accepted(std::string_view method, const LuaManager::IInterface::Answer& answer) {
  if (!answer.flag)
    Log::LogError("LUA : {0} return error outdata {1}", method, answer.has_data ? "has data" : "is null");
  return answer.flag;
}

}  // namespace

template <class Request>
bool LuaManager::Ask(const Ref<Request>& request) {
  using Reply = std::remove_cvref_t<decltype(*request->client)>;
  // The record type's name is also the name of the Lua method, so the type of the request selects
  // the engine function. The type of its `client` field decides how the reply is read.
  const std::string_view method = request->Type().Name();
  const IInterface::Answer answer = d3->Call(method, request, RecordTypeOf<Reply>());
  // After a refusal `answer.reply` is null, because `Call` by default reads the data only on
  // success.
  request->client = Cast<Reply>(answer.reply);
  return Accepted(method, answer);
}

bool LuaManager::InitFightInfo(const Ref<PackFight::M2C_FIGHT_INFO>& fight_info) {
  // The type passed as the reply's is a mere filler: with `kNever`, `Call` returns before it
  // creates a reply. `fight_info` must not be null, since its type is asked for here.
  return Accepted("initBattle", d3->Call("initBattle", fight_info, fight_info->Type(), Read::kNever));
}

// Queueing may drop the request's `client`, so each of these takes the reply first.

bool LuaManager::FightStart(int32_t sequence_id) {
  // The null input reaches the script as an empty table. The request is created only after the
  // call, so an engine that throws leaves nothing queued.
  const auto answer = d3->Call("C2M_GAME_START", nullptr, RecordTypeOf<PackFight::M2C_FIGHT_OP_FIN>(), Read::kAlways);
  const auto request = NewRequest<PackFight::C2M_GAME_START>(sequence_id);
  const auto reply = request->client = Cast<PackFight::M2C_FIGHT_OP_FIN>(answer.reply);
  BattleModel().FightStart(request);
  BattleModel().ON_M2C_FIGHT_OP_FIN(reply);
  return answer.flag;
}

bool LuaManager::CheckTrimatchUnit(const Ref<PackFight::FightUnit>& unit, int32_t pack_seq_id) {
  const auto request = NewRequest<PackFight::C2M_FIGHT_CHECK>(pack_seq_id);
  // This changes the caller's own unit, and it must come before `Ask` so that the engine receives
  // the 0.
  unit->fight_sequence_id = 0;
  request->op_unit = unit;
  // A refusal returns before the model is touched, so neither a request nor a reply is recorded.
  if (!Ask(request)) return false;
  const auto reply = request->client;
  BattleModel().CheckTrimatchUnit(request);
  BattleModel().ON_M2C_FIGHT_CHECK(reply);
  return true;
}

bool LuaManager::HeroPlaySkill(int32_t packet_seq_id, int32_t skill_id, int32_t equip_id, int32_t attacker_aoi_id,
                               const SharedArray<int32_t>& targets) {
  // The model builds this request itself; the rest follows the usual path.
  const auto request = BattleModel().CreateUseSkillPack(packet_seq_id, skill_id, equip_id, attacker_aoi_id, targets);
  if (!Ask(request)) return false;
  const auto reply = request->client;
  BattleModel().HeroPlaySkill(request);
  BattleModel().ON_M2C_FIGHT_USE_SKILL(reply);
  return true;
}

bool LuaManager::SelfOperationgEnd(int32_t sequence_id,
                                   const SharedArray<Ref<PackFight::OtherPlayerHarm>>& other_harms) {
  const auto request = NewRequest<PackFight::C2M_FIGHT_OP_FIN>(sequence_id);
  request->other_harms = other_harms;
  if (!Ask(request)) return false;
  const auto reply = request->client;
  BattleModel().SelfOperationgEnd(request);
  // The end of a turn, the start of the fight and the next wave all deliver their replies through
  // this same handler.
  BattleModel().ON_M2C_FIGHT_OP_FIN(reply);
  return true;
}

bool LuaManager::StartNextWave(int32_t sequence_id) {
  const auto request = NewRequest<PackFight::C2M_FIGHT_NEXT_WAVE>(sequence_id);
  if (!Ask(request)) return false;
  const auto reply = request->client;
  BattleModel().StartNextWave(request);
  BattleModel().ON_M2C_FIGHT_OP_FIN(reply);
  return true;
}

bool LuaManager::ReliveSelfTeam(int32_t sequence_id, int32_t index, int32_t token, int64_t skill_random,
                                int64_t supply_random) {
  // The two random values are handed on unchanged, so the engine works with the ones the caller
  // supplied.
  const auto request = NewRequest<PackFight::C2M_FIGHT_REVIVE>(sequence_id);
  request->index = index;
  request->token = token;
  request->skill_random = skill_random;
  request->supply_random = supply_random;
  if (!Ask(request)) return false;
  const auto reply = request->client;
  BattleModel().ReliveSelfTeam(request);
  BattleModel().ON_M2C_FIGHT_REVIVE(reply);
  return true;
}

}  // namespace dravik
