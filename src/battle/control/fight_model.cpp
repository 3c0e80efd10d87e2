/*
 * Carries the battle's requests to the server and hands its replies on as events. Requests pass
 * through AddVerifyPack, which sends them at once when the server computes the battle, or queues
 * them by sequence id when the local engine does. _UpdateVerifyPack then sends the head of that
 * queue until ON_M2C_FIGHT_PACKET_RECV removes each acknowledged entry. The same acknowledgements
 * bring other players' harm, which GetOtherHarms releases in index order. Queue and harm belong to
 * one battle, and are cleared together when another begins or the finish arrives.
 */
#include "battle/control/fight_model.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "battle/protocol/fight_replay.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "features/campaign/tollgate_control.h"
#include "features/story/scenario_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/campaign/fight.h"
#include "net/wire/bin_byte_buf_writer.h"
#include "platform/host/clock.h"

namespace dravik {
namespace {

using namespace PackFight;

// The window counts from the oldest request still waiting, so one missing acknowledgement holds
// back those beyond it.
constexpr int kRequestsInFlight = 4;
// Counted from the last send, not separately for each request.
constexpr double kResendSeconds = 5;

}  // namespace

/// A queued request. It is encoded at once, because playing its answer changes the records that it holds.
struct FightModel::VerifyPack : Object {
  OpCodes_C2S op_code{};
  BinByteBufWriter bw;
  // Made once from the encoded text and passed along with each send, repeats included.
  std::string net_log;
};

void FightModel::OnAppInit() {
  OpcodeMap::AddCallback<M2C_FIGHT_INFO>([] { Log::LogError("不该收到M2C_FIGHT_INFO包，只用于战斗回放"); });
  OpcodeMap::AddCallback(this, &FightModel::ON_M2C_FIGHT_CHECK);
  OpcodeMap::AddCallback(this, &FightModel::ON_M2C_FIGHT_USE_SKILL);
  OpcodeMap::AddCallback(this, &FightModel::ON_M2C_FIGHT_OP_FIN);
  OpcodeMap::AddCallback(this, &FightModel::ON_M2C_FIGHT_PACKET_RECV);
  OpcodeMap::AddCallback(this, &FightModel::ON_M2C_FIGHT_FINISH);
  OpcodeMap::AddCallback(this, &FightModel::ON_M2C_FIGHT_REVIVE);
  OpcodeMap::AddCallback(this, &FightModel::ON_M2C_STORY_DROP);
  // The answer to Test_ChangeHero. The test battle lasts many frames, so it runs as a task and the
  // callback returns at once.
  OpcodeMap::AddCallback<PackTollgate::M2C_TOLLGATE_FIGHT_TEST_GEN1>(
      {this, [this](const Ref<PackTollgate::M2C_TOLLGATE_FIGHT_TEST_GEN1>& reply) {
    SceneTask::Run(control->FightTest_ChangeHero(reply->fight_info));
  }});
}

void FightModel::OnGetFightInfo(const Ref<M2C_FIGHT_INFO>& fight_info) {
  CurrentFightInfo = fight_info;
  if (!App::config->use_local_lua) return;
  const auto previous = std::exchange(_current_fight_info, fight_info);
  // An equal start time means the same battle sent again, as after a reconnection. Its queue must
  // survive, and the new object makes _UpdateVerifyPack start again from the head. Both set-ups
  // must carry a start time, since it is read without a check.
  if (previous && *previous->start_time == *fight_info->start_time) return;
  // Another battle counts the other players' harm from 1 again, whether or not the last one's finish arrived: an index
  // kept from it would hold back all of the new battle's harm.
  ForgetBattle();
  if (previous) control->CheckFightEnd_Reonline();
}

void FightModel::SetReplayFightInfo(const Ref<M2C_FIGHT_INFO>& fight_info) {
  CurrentFightInfo = _current_fight_info = fight_info;
}

void FightModel::ForgetBattle() {
  _verify_dict.clear();
  _other_harm_index = 1;
  _unhandle_other_harm.clear();
}

template <class Request>
void FightModel::Submit(const Ref<Request>& request) {
  // This changes the caller's own request, so its client part is gone after the call when
  // NeedVerityResult is off.
  if (!NeedVerityResult) request->client = nullptr;
  AddVerifyPack(request->packet_seq_id, Request::kOpcode, request);
}

void FightModel::FightStart(const Ref<C2M_GAME_START>& request) {
  request->is_need_resp = NeedVerityResult;
  Submit(request);
}
void FightModel::CheckTrimatchUnit(const Ref<C2M_FIGHT_CHECK>& request) { Submit(request); }
void FightModel::HeroPlaySkill(const Ref<C2M_FIGHT_USE_SKILL>& request) { Submit(request); }
void FightModel::SelfOperationgEnd(const Ref<C2M_FIGHT_OP_FIN>& request) { Submit(request); }
void FightModel::StartNextWave(const Ref<C2M_FIGHT_NEXT_WAVE>& request) { Submit(request); }
void FightModel::ReliveSelfTeam(const Ref<C2M_FIGHT_REVIVE>& request) { Submit(request); }

void FightModel::FightStart(int32_t sequence_id) { FightStart(NewRequest<C2M_GAME_START>(sequence_id)); }
void FightModel::SelfOperationgEnd(int32_t sequence_id) { Submit(NewRequest<C2M_FIGHT_OP_FIN>(sequence_id)); }
void FightModel::StartNextWave(int32_t sequence_id) { Submit(NewRequest<C2M_FIGHT_NEXT_WAVE>(sequence_id)); }

void FightModel::CheckTrimatchUnit(const Ref<FightUnit>& op_info, int32_t pack_seq_id) {
  const auto request = NewRequest<C2M_FIGHT_CHECK>(pack_seq_id);
  // Resets the id in the caller's unit itself, not in a copy.
  op_info->fight_sequence_id = 0;
  request->op_unit = op_info;
  Submit(request);
}

Ref<C2M_FIGHT_USE_SKILL> FightModel::CreateUseSkillPack(int32_t packet_seq_id, int32_t skill_id, int32_t equip_id,
                                                        int32_t attacker_aoi_id, const SharedArray<int32_t>& targets) {
  auto request = NewRequest<C2M_FIGHT_USE_SKILL>(packet_seq_id);
  request->skill_id = skill_id;
  request->equip_id = equip_id;
  request->fighter_aoi_id = attacker_aoi_id;
  request->attacked_aoi_ids = targets;
  return request;
}

void FightModel::HeroPlaySkill(int32_t packet_seq_id, int32_t skill_id, int32_t equip_id, int32_t attacker_aoi_id,
                               const SharedArray<int32_t>& targets) {
  Submit(CreateUseSkillPack(packet_seq_id, skill_id, equip_id, attacker_aoi_id, targets));
}

void FightModel::ReliveSelfTeam(int32_t sequence_id, int32_t index, int32_t token, int64_t skill_random,
                                int64_t supply_random) {
  const auto request = NewRequest<C2M_FIGHT_REVIVE>(sequence_id);
  request->index = index;
  request->token = token;
  request->skill_random = skill_random;
  request->supply_random = supply_random;
  Submit(request);
}

void FightModel::FightEnd(bool is_win, int32_t sequence_id, int32_t lose_type, bool quit, int32_t speed_up,
                          int32_t duration) {
  const auto request = NewRequest<C2M_FIGHT_FINISH>(sequence_id);
  request->is_win = is_win;
  request->is_quit = quit;
  // The fail code is left unset for a win, and for a loss whose cause is not above kDecided.
  if (!is_win && lose_type > ToInt(fight::EndCause::kDecided)) request->fail_code = lose_type;
  request->speed_up = speed_up;
  request->duration = duration;
  AddVerifyPack(sequence_id, C2M_FIGHT_FINISH::kOpcode, request);
}

// Sent a single time, with no entry in the queue and so no repeat. An absent speed or duration
// stays absent in the message.
void FightModel::FightEnd_Quit(int32_t seq_id, Optional<int32_t> speed, Optional<int32_t> duration) {
  const auto request = NewRequest<C2M_FIGHT_FINISH>(seq_id);
  request->is_win = false;
  request->is_quit = true;
  request->speed_up = speed;
  request->duration = duration;
  Network::SendProbuf(request);
}

void FightModel::FightReplay_OnError() { Network::SendProbuf<C2M_REPLAY>(); }

void FightModel::Test_ChangeHero(const SharedArray<int32_t>& self, const SharedArray<int32_t>& target) {
  // The story is stopped and its dialog hidden before the request goes out, because the reply
  // starts a new battle.
  PluginMM::scenario->Stop();
  PluginMM::scenario->ShowDialogPanel(false);
  Network::SendProbuf(Make<PackTollgate::C2M_TOLLGATE_FIGHT_TEST_GEN1>([&](auto& r) {
    r.my_heros = self;
    r.enemy_heros = target;
  }));
}

void FightModel::AddFightBufferByScenario(int32_t sequence_id, int32_t base_id, int32_t pos) {
  Log::LogError("##########暂时不支持动态加载战场buffer");
}

void FightModel::AddVerifyPack(int32_t sequence_id, OpCodes_C2S op_code, const Ref<IPBData>& data) {
  if (!control->NeedServerVerify()) return;
  if (!App::config->use_local_lua) return Network::SendProbuf(op_code, data);
  const auto& battle = control->Battle();
  // Test battles are never queued. For an id already waiting the first request stands, and the
  // later one is dropped.
  if (fight::Battle::IsFightTesting || (battle && battle->IsTestingFight) || _verify_dict.contains(sequence_id)) return;

  const auto pack = New<VerifyPack>();
  const Optional<std::string> text = Network::EncodeProtoBuffer(op_code, *data, pack->bw);
  // A request that cannot be encoded is not queued, so it does not block the ones behind it.
  if (!text) return;
  pack->op_code = op_code;
  pack->net_log = Format("SendProf op_code:{0}, trDecodeTxt:{1}", op_code, *text);
  _verify_dict.emplace(sequence_id, pack);
}

// Relies on sequence ids growing within a battle: the map's order is the sending order, and
// last_sequence_id marks how far this pass has come.
Routine FightModel::_UpdateVerifyPack() {
  constexpr int32_t kNothingSent = -1;
  int32_t last_sequence_id = kNothingSent;
  double expire = 0;
  // The yield is in the loop's step, so the `continue` on an empty queue also waits a frame
  // instead of spinning.
  for (auto fight_info = _current_fight_info;; co_yield 0) {
    // A set-up that arrives again means a new connection, which has seen none of the queue.
    if (std::exchange(fight_info, _current_fight_info) != _current_fight_info) last_sequence_id = kNothingSent;
    if (_verify_dict.empty()) continue;

    int visited = 0;
    for (const auto& [sequence_id, pack] : _verify_dict) {
      // With 1 to 6 waiting, the first frame sends 1 to 4. Once 1 is acknowledged the window is 2
      // to 5, and only 5 is new.
      if (++visited > kRequestsInFlight) break;
      if (sequence_id <= last_sequence_id) continue;
      Network::SendProbuf(pack->op_code, pack->bw, pack->net_log);
      last_sequence_id = sequence_id;
      expire = HostClock::RealTime() + kResendSeconds;
    }
    // When more than kResendSeconds pass without a send, the mark is reset and the next frame
    // sends the whole window again.
    if (HostClock::RealTime() > expire) last_sequence_id = kNothingSent;
  }
}

// If 1, 2 and 4 have arrived, this returns 1 and 2 and moves the index to 3; 4 stays until 3
// comes.
Repeated<OtherPlayerHarm> FightModel::GetOtherHarms() {
  Repeated<OtherPlayerHarm> harms;
  while (const auto harm = _unhandle_other_harm.Get(_other_harm_index)) {
    harms.Ensure().push_back(harm);
    _unhandle_other_harm.Remove(_other_harm_index++);
  }
  return harms;
}

void FightModel::ON_M2C_FIGHT_CHECK(const Ref<M2C_FIGHT_CHECK>& reply) {
  EventFightUnit.Invoke(reply->op_unit, reply->packet_seq_id);
}

void FightModel::ON_M2C_FIGHT_USE_SKILL(const Ref<M2C_FIGHT_USE_SKILL>& reply) {
  EventFightUnit.Invoke(reply->fight_result, reply->packet_seq_id);
}

void FightModel::ON_M2C_FIGHT_OP_FIN(const Ref<M2C_FIGHT_OP_FIN>& reply) { EventServerAction.Invoke(reply); }

void FightModel::ON_M2C_FIGHT_REVIVE(const Ref<M2C_FIGHT_REVIVE>& reply) {
  EventFightUnit.Invoke(reply->fight_result, reply->packet_seq_id);
}

void FightModel::ON_M2C_STORY_DROP(const Ref<M2C_STORY_DROP>& reply) {
  EventFightUnit.Invoke(reply->fight_result, reply->packet_seq_id);
}

void FightModel::ON_M2C_FIGHT_PACKET_RECV(const Ref<M2C_FIGHT_PACKET_RECV>& reply) {
  if (!App::config->use_local_lua) return Log::LogError("非lua计算战斗，不该受到顺序校验包");
  // Repeated sends can be acknowledged more than once. Only the first acknowledgement finds its
  // entry, so harm that was already taken is not stored again.
  if (_verify_dict.erase(reply->packet_seq_id) == 0) return;
  for (const auto& harm : reply->other_harms) _unhandle_other_harm.Set(harm->index, harm);
}

void FightModel::ON_M2C_FIGHT_FINISH(const Ref<M2C_FIGHT_FINISH>& reply) {
  fight::Battle::LastFail = !reply->is_win;
  fight::Battle::IsFightEnd = true;
  if (App::config->use_local_lua) {
    // With this cleared, the next set-up finds no previous battle and OnGetFightInfo does not call
    // CheckFightEnd_Reonline.
    _current_fight_info = nullptr;
    ForgetBattle();
  }
  // An absent is_quit counts as a quit. Only a loss that is explicitly not a quit goes on to the
  // offer of a revival.
  if (reply->is_win || reply->is_quit.value_or(true)) return;

  // Holds the reply, so its speed and duration are still there if the player gives up the revival
  // later.
  const Action<> quit{this, [this, reply] { control->FightEnd_Quit(reply->speed_up, reply->duration); }};
  if (PluginMM::tollgate->CheckCanRevive()) {
    PluginMM::tollgate->TryTollgateRevive(quit);
  } else {
    quit();
  }
}

}  // namespace dravik
