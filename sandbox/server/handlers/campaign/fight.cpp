// The battles' requests and ends. The client's own engine computes the battle, so its requests are only acknowledged,
// and its answers recorded; the end is handed to the mode whose battle it was.

#include "net/opcodes/campaign/fight.h"

#include <random>

#include "battle/protocol/fight_messages.h"
#include "battle/protocol/fight_replay.h"
#include "battle/protocol/pvp_test.h"
#include "core/scene/scene_messages.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "sandbox/server/campaign/story.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/town/home.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_FIGHTS_RECORDS);

namespace dravik::sandbox {

using namespace PackFight;
using namespace PackPvpTest;
using namespace PackScene;

namespace {

std::atomic<uint32_t> g_next_seed = std::random_device()();

void Acknowledge(Session& session, int32_t packet_seq_id) {
  session.Send(Make<M2C_FIGHT_PACKET_RECV>([&](auto& r) { r.packet_seq_id = packet_seq_id; }));
}

/// A scroll that the battle carries in and the client's engine let the player use is spent from the bag, once however
/// often the request comes, so that the line-up's window and the next battle count what is left.
void SpendBattleItem(Session& session, const C2M_FIGHT_USE_SKILL& request) {
  const int32_t equip_id = request.equip_id.value_or(0);
  const Ref<FightUnit> use = request.client ? request.client->fight_result : nullptr;
  if (!use || use->error) return;
  Fight& fight = SubjectOf<Fight>(session);
  for (const Ref<equip_info>& slot : fight.items) {
    if (slot->equip_id != equip_id || slot->equip_num < 1) continue;
    AccountChange change(session, AccountOf(session));
    if (!change.TakeItem(equip_id, 1))
      return Refuse(session, Format("the use of scroll {0}, which the bag lacks", equip_id));
    slot->equip_num = slot->equip_num - 1;
    return change.Send();
  }
  Refuse(session, Format("the use of scroll {0}, which the battle does not carry", equip_id));
}

}  // namespace

void SendEntry(Session& session, int32_t scene_id) {
  session.Send(Make<M2C_SCENE_ENTRY>([&](auto& r) {
    r.scene_id = scene_id;
    r.scene_ins_id = 1;
    r.server_time = ServerTimeMs();
  }));
}

void SeedFights(uint32_t seed) { g_next_seed = seed; }

uint32_t LastFightSeed() { return g_next_seed - 1; }

uint32_t TakeFightSeed() { return g_next_seed++; }

void EnterFight(Session& session) {
  Fight& fight = SubjectOf<Fight>(session);
  if (!fight.set_up) fight.set_up = SampleFight(TakeFightSeed());
  // A battle that no mode started, unless a login resumes one.
  BeginFight(session, kPractice, fight.scene_id, fight.set_up);
  SendEntry(session, fight.scene_id);
  if (!std::exchange(session.has_entered_scene, true)) {
    SendPlayedStories(session);
    SendCompletedGuides(session);
  }
  session.Send(Make<M2C_PVP_TEST_BATTLE_INFO>([&](auto& r) { r.fight_info = fight.set_up; }));
}

HANDLE(C2M_SCENE_LEAVE_SCENE) {
  EndStageBattle(SubjectOf<Campaign>(session));
  Fight& fight = SubjectOf<Fight>(session);
  fight.set_up = nullptr;
  fight.under_way = false;
  EnterHome(session);
}

HANDLE(C2M_PVP_TEST_START_PK) {
  Fight::Seed(session, SubjectOf<Fight>(session));
  EnterFight(session);
}

HANDLE(C2B_FIGHT_ENTRY_REPLAY) { SendEntry(session, kReplayScene); }

// What the client's engine answered goes into the recording as the server's answer.
HANDLE(C2M_GAME_START) {
  RecordMove(session, request->packet_seq_id, S2C::M2C_FIGHT_OP_FIN, request->client);
  Acknowledge(session, request->packet_seq_id);
}
HANDLE(C2M_FIGHT_CHECK) {
  RecordMove(session, request->packet_seq_id, S2C::M2C_FIGHT_CHECK, request->client);
  Acknowledge(session, request->packet_seq_id);
}
HANDLE(C2M_FIGHT_USE_SKILL) {
  const bool is_new = RecordMove(session, request->packet_seq_id, S2C::M2C_FIGHT_USE_SKILL, request->client);
  if (is_new && request->equip_id.value_or(0) > 0) SpendBattleItem(session, *request);
  Acknowledge(session, request->packet_seq_id);
}
HANDLE(C2M_FIGHT_OP_FIN) {
  RecordMove(session, request->packet_seq_id, S2C::M2C_FIGHT_OP_FIN, request->client);
  Acknowledge(session, request->packet_seq_id);
}
HANDLE(C2M_FIGHT_NEXT_WAVE) {
  RecordMove(session, request->packet_seq_id, S2C::M2C_FIGHT_OP_FIN, request->client);
  Acknowledge(session, request->packet_seq_id);
}
HANDLE(C2M_FIGHT_REVIVE) { Acknowledge(session, request->packet_seq_id); }

/// The finish of the battle under way, answered alike for every kind, is handed to its kind's step; one of no battle
/// under way, or a second one of the same battle, only stops the client's sending it again and sends the player home.
Optional<std::string> FinishedKind(Session& session, const Request& request) {
  const auto finish = CPBDecode::FromPayload<C2M_FIGHT_FINISH>(request.payload);
  Acknowledge(session, finish->packet_seq_id);
  Fight& fight = SubjectOf<Fight>(session);
  const auto answer = Echo<M2C_FIGHT_FINISH>(finish);
  if (!fight.under_way) {
    // The client's battle ends on the answer, which it is given as it asked; no mode takes the finish. A client that
    // sends it has missed what ended the battle here, such as the answers to an earlier finish that a lost connection
    // took with it, and waits for a result that will not come: the player goes home from the battle's scene.
    Refuse(session, "the finish of a battle that is not under way to any mode");
    session.Send(answer);
    EnterHome(session);
    return std::nullopt;
  }
  // A lost battle of a mode that offers no revive is over: the client is told it was quit, and asks nothing more.
  if (!answer->is_win && !fight.revives) answer->is_quit = true;
  RecordFinish(session, answer);
  fight.under_way = false;
  fight.set_up = nullptr;
  session.Send(answer);
  return *fight.mode;
}

// The kinds' steps take the finishes of their own battles, the others every one. The stage's answer comes first; then
// what other features push on a finish, such as the gifts' offer.
[[maybe_unused]] const bool kFinishOrdered =
    Handlers::Order(C2S::C2M_FIGHT_FINISH, {"Practice", "Stage", "Tower", "WorldBoss", "ActiveBoss", "GuildBoss",
                                            "Arena", "Championship", "GuildWar", "Gifts", "Achievements"}) &&
    Handlers::Choose(C2S::C2M_FIGHT_FINISH, FinishedKind);

FIGHT_FINISH(Practice) {}

/// Asked of the replay server; an id of none has an empty replay.
HANDLE(C2V_FIGHT_REPLAY) {
  const std::string text = ReplayText(*request->id);
  session.Send(Make<V2C_FIGHT_REPLAY>([&](auto& r) {
    r.id = request->id;
    r.replay = Bytes(text.begin(), text.end());
  }));
}

}  // namespace dravik::sandbox
