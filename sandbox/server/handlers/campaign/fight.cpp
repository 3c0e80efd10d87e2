// The client's own engine computes the battle, so its requests are only acknowledged.

#include "net/opcodes/fight.h"

#include <random>

#include "battle/protocol/fight_messages.h"
#include "battle/protocol/fight_replay.h"
#include "battle/protocol/pvp_test.h"
#include "core/scene/scene_messages.h"
#include "sandbox/server/campaign.h"
#include "sandbox/server/fights.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/home.h"
#include "sandbox/server/sample_fight.h"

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
  SendEntry(session, fight.scene_id);
  session.Send(Make<M2C_PVP_TEST_BATTLE_INFO>([&](auto& r) { r.fight_info = fight.set_up; }));
}

HANDLE(C2M_SCENE_LEAVE_SCENE) {
  EndStageBattle(SubjectOf<Campaign>(session));
  SubjectOf<Fight>(session).set_up = nullptr;
  EnterHome(session);
}

HANDLE(C2M_PVP_TEST_START_PK) {
  Fight::Seed(session, SubjectOf<Fight>(session));
  EnterFight(session);
}

HANDLE(C2B_FIGHT_ENTRY_REPLAY) { SendEntry(session, kReplayScene); }

HANDLE(C2M_GAME_START) { Acknowledge(session, request->packet_seq_id); }
HANDLE(C2M_FIGHT_CHECK) { Acknowledge(session, request->packet_seq_id); }
HANDLE(C2M_FIGHT_USE_SKILL) { Acknowledge(session, request->packet_seq_id); }
HANDLE(C2M_FIGHT_OP_FIN) { Acknowledge(session, request->packet_seq_id); }
HANDLE(C2M_FIGHT_NEXT_WAVE) { Acknowledge(session, request->packet_seq_id); }
HANDLE(C2M_FIGHT_REVIVE) { Acknowledge(session, request->packet_seq_id); }

// The stage's answer first; then what other features push on a finish, such as the gifts' offer.
[[maybe_unused]] const bool kFinishOrdered = Handlers::Order(C2S::C2M_FIGHT_FINISH, {"Stage", "Gifts"});

HANDLE_STEP(C2M_FIGHT_FINISH, Stage) {
  Acknowledge(session, request->packet_seq_id);
  SubjectOf<Fight>(session).set_up = nullptr;
  session.Send(Echo<M2C_FIGHT_FINISH>(request));
  FinishStage(session, *request);
}

}  // namespace dravik::sandbox
