#include "battle/control/fight_model.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/game/game_socket.h"
#include "net/game/net_pack.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "sandbox/server/game/game_server.h"
#include "sandbox/server/game/mode_fight.h"
#include "tests/net/raw_peer.h"

namespace dravik {
namespace {

using namespace PackFight;
using testing::ElementsAre;

/// The model with the local engine in use, connected to a server that acknowledges no end of turn by itself.
class VerifyQueue : public testing::Test {
 protected:
  VerifyQueue() {
    App::config = New<Config>();
    App::config->use_local_lua = true;
    server.On<C2M_FIGHT_OP_FIN>([](sandbox::Session&, Ref<C2M_FIGHT_OP_FIN>) {});
    server.RecordRequests();
    const auto socket = New<Net::GameSocket>("game");
    Task::Run(socket->ConnectAndRegister(sandbox::kLoopbackHost, server.Port(), 1, 77, "token"));
    EXPECT_TRUE(Eventually([&] { return socket->sock_info().state == Net::ConnectState::RegisterOK; }));
    Network::SetMainSocket(socket);

    model->OnAppInit();
    model->OnGetFightInfo(set_up);
    sender->Start(model->_UpdateVerifyPack());
  }
  ~VerifyQueue() override {
    sender->Stop();
    Network::Close("the test is over");
    PassSeconds(1);
  }

  /// Lets the queue send, and the server's answers arrive.
  void Exchange(int passes = 1) {
    for (; passes > 0; --passes) sender->Update();
    ASSERT_TRUE(Eventually([&] { return server.IsSettledWith(*Network::GetMainSocket()); }));
    while (const Ref<Net::NetPack> pack = Network::GetNextPacket()) {
      if (!pack->is_probuf) continue;
      OpcodeMap::DispatchProbuf(pack->lua_code, CPBDecode::Decode(ToInt(pack->Opcode()), pack->Payload()).record);
    }
  }
  /// The ids of the ends of turn that the server has received since the last call.
  std::vector<int> NewlySent() {
    Exchange(2);
    std::vector<int> ids;
    const auto requests = server.Requests<C2M_FIGHT_OP_FIN>();
    for (; seen < requests.size(); ++seen) ids.push_back(requests[seen]->packet_seq_id);
    return ids;
  }
  static void Acknowledge(int32_t sequence_id, const Array<int32_t>& harm_indices = {}) {
    const auto receipt = New<M2C_FIGHT_PACKET_RECV>();
    receipt->packet_seq_id = sequence_id;
    for (const int32_t index : harm_indices)
      receipt->other_harms.Ensure().emplace_back(New<OtherPlayerHarm>())->index = index;
    OpcodeMap::DispatchProbuf(ToInt(M2C_FIGHT_PACKET_RECV::kOpcode), receipt);
  }

  Ref<LocalizationManager> language = InstallLanguage();
  sandbox::GameServer server;
  const Ref<FightModel> model = New<FightControl>()->model;
  const Ref<M2C_FIGHT_INFO> set_up = sandbox::SampleFight(1);
  const Ref<Task> sender = New<Task>(false);
  int seen = 0;
};

TEST_F(VerifyQueue, KeepsFourRequestsOnTheWireAndRepeatsThemAfterFiveRealSeconds) {
  for (const int id : {2, 1, 3, 3, 4, 5, 6}) model->SelfOperationgEnd(id);
  EXPECT_THAT(NewlySent(), ElementsAre(1, 2, 3, 4));
  Acknowledge(2);
  Acknowledge(2);
  EXPECT_THAT(NewlySent(), ElementsAre(5));

  HostClock::SetTimeScale(2);
  PassSeconds(4);
  EXPECT_THAT(NewlySent(), ElementsAre());
  PassSeconds(1.5);
  EXPECT_THAT(NewlySent(), ElementsAre(1, 3, 4, 5));
  EXPECT_EQ(model->GetLeftVeryfyCount(), 5);
}

TEST_F(VerifyQueue, TheSameBattleAfterALoginIsSentAgainAndAnotherOneStartsEmpty) {
  model->SelfOperationgEnd(1);
  EXPECT_THAT(NewlySent(), ElementsAre(1));
  model->OnGetFightInfo(New<M2C_FIGHT_INFO>(*set_up));
  EXPECT_THAT(NewlySent(), ElementsAre(1));

  Acknowledge(1, {1});
  model->SelfOperationgEnd(2);
  model->OnGetFightInfo(sandbox::SampleFight(1));
  EXPECT_EQ(model->GetLeftVeryfyCount(), 0);
  EXPECT_FALSE(model->GetOtherHarms());
}

TEST_F(VerifyQueue, SendsTheLocalAnswerAsItWasWhenQueuedAndOnlyIfWanted) {
  for (const bool wanted : {true, false}) {
    model->NeedVerityResult = wanted;
    const auto answer = New<M2C_FIGHT_OP_FIN>();
    const auto request = New<C2M_FIGHT_OP_FIN>();
    request->packet_seq_id = answer->packet_seq_id = wanted ? 1 : 2;
    answer->is_next_wave = false;
    request->client = answer;
    model->SelfOperationgEnd(request);
    answer->is_next_wave = true;
    model->FightStart(wanted ? 3 : 4);
  }
  Exchange();
  const auto requests = server.Requests<C2M_FIGHT_OP_FIN>();
  EXPECT_FALSE(*requests[0]->client->is_next_wave);
  EXPECT_FALSE(requests[1]->client);
  const auto starts = server.Requests<C2M_GAME_START>();
  ASSERT_EQ(starts.size(), 2);
  EXPECT_TRUE(*starts[0]->is_need_resp);
  EXPECT_FALSE(*starts[1]->is_need_resp);
}

TEST_F(VerifyQueue, HandsOutOtherPlayersHarmInOrderUpToAGap) {
  for (const int id : {1, 2}) model->SelfOperationgEnd(id);
  Acknowledge(9, {3});
  Acknowledge(1, {2, 4, 1});
  const auto first = model->GetOtherHarms();
  ASSERT_EQ(first.size(), 2);
  EXPECT_EQ(*first[0]->index, 1);
  EXPECT_FALSE(model->GetOtherHarms());
  Acknowledge(2, {3});
  EXPECT_EQ(model->GetOtherHarms().size(), 2);
}

TEST_F(VerifyQueue, TheSandboxAcknowledgesAndItsFinishReplyEndsTheQueue) {
  // The server's battle is under way, so that the finish is one of a battle that it holds.
  server.ForEachSession([&](sandbox::Session& session) {
    sandbox::BeginFight(session, sandbox::kPractice, sandbox::kVerifiedScene, set_up);
  });
  model->FightStart(1);
  model->StartNextWave(2);
  Exchange();
  EXPECT_EQ(model->GetLeftVeryfyCount(), 0);

  model->SelfOperationgEnd(3);
  model->FightEnd(false, 4, ToInt(fight::EndCause::kLeft), true, 1, 30);
  Exchange();
  EXPECT_EQ(*server.Requests<C2M_FIGHT_FINISH>()[0]->fail_code, 4);
  EXPECT_TRUE(fight::Battle::IsFightEnd && fight::Battle::LastFail);
  EXPECT_EQ(model->GetLeftVeryfyCount(), 0);
}

// Only a loss of a cause beyond a plain defeat names it; a skill's request names its item even when there is none.
TEST_F(VerifyQueue, AFinishNamesOnlyALossesOwnCauseAndASkillAlwaysItsItem) {
  // Only the requests are read: the server keeps its answers to itself.
  server.On<C2M_FIGHT_FINISH>([](sandbox::Session&, Ref<C2M_FIGHT_FINISH>) {});
  model->FightEnd(false, 1, ToInt(fight::EndCause::kDecided), true, 0, 30);
  model->FightEnd(false, 2, ToInt(fight::EndCause::kLeft), true, 0, 30);
  model->HeroPlaySkill(3, 101, 0, 0, {});
  Exchange();
  const auto finishes = server.Requests<C2M_FIGHT_FINISH>();
  ASSERT_EQ(finishes.size(), 2);
  EXPECT_FALSE(finishes[0]->fail_code);
  EXPECT_EQ(finishes[1]->fail_code.value_or(0), 4);
  const auto skills = server.Requests<C2M_FIGHT_USE_SKILL>();
  ASSERT_EQ(skills.size(), 1);
  EXPECT_EQ(skills[0]->equip_id.value_or(-1), 0);
}

// A lost battle's finish without the quit flag ends the battle and the queue, and neither quits nor offers a revive.
TEST_F(VerifyQueue, ALossWithoutItsQuitFlagOnlyEndsTheBattle) {
  model->SelfOperationgEnd(1);
  const auto finish = New<M2C_FIGHT_FINISH>();
  finish->packet_seq_id = 2;
  finish->is_win = false;
  OpcodeMap::DispatchProbuf(ToInt(M2C_FIGHT_FINISH::kOpcode), finish);
  EXPECT_TRUE(fight::Battle::IsFightEnd && fight::Battle::LastFail);
  EXPECT_EQ(model->GetLeftVeryfyCount(), 0);
  EXPECT_THAT(NewlySent(), ElementsAre());
}

TEST_F(VerifyQueue, WithoutTheLocalEngineRequestsGoOutAtOnce) {
  App::config->use_local_lua = false;
  // The finish's replies can come in before the next line runs, and a won battle's push has no handler here.
  const ExpectedErrors errors;
  model->FightEnd(true, 7, ToInt(fight::EndCause::kTimeOut), true, 0, 30);
  EXPECT_EQ(model->GetLeftVeryfyCount(), 0);
  Exchange(0);
  EXPECT_FALSE(server.Requests<C2M_FIGHT_FINISH>()[0]->fail_code);
  EXPECT_TRUE(errors.Has("不该受到顺序校验包"));
}

}  // namespace
}  // namespace dravik
