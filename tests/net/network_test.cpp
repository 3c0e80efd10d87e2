/*
 * Checks the way of a message between models and server: OpcodeMap ties records to handlers,
 * Network sends and reads through the main and voice sockets, and a sandbox GameServer answers.
 * The first tests call OpcodeMap alone. The NetworkTest fixture registers its handlers, connects
 * and makes that connection the main one; a test then sends, waits in Settle until server and
 * socket are done with each other, and reads the packets or lets Pump decode and dispatch them.
 * Handlers therefore run on the test's thread, while the socket receives on its own.
 */
#include "net/dispatch/network.h"

#include "core/event/my_event.h"
#include "net/codec/pb_encode.h"
#include "net/dispatch/opcode_map.h"
#include "net/game/game_socket.h"
#include "net/game/net_pack.h"
#include "net/opcodes/character.h"
#include "net/opcodes/connection.h"
#include "net/opcodes/counter.h"
#include "net/opcodes/heroes/equip.h"
#include "net/opcodes/heroes/hero.h"
#include "net/opcodes/heroes/package.h"
#include "net/opcodes/heroes/rune.h"
#include "net/opcodes/heroes/zhenrong.h"
#include "net/opcodes/modes/arena.h"
#include "net/opcodes/modes/babel.h"
#include "net/opcodes/modes/championship.h"
#include "net/opcodes/modes/world_boss.h"
#include "net/opcodes/open_func.h"
#include "net/opcodes/reward.h"
#include "net/opcodes/scene.h"
#include "net/opcodes/server.h"
#include "net/opcodes/shop/charge.h"
#include "net/opcodes/shop/fund.h"
#include "net/opcodes/shop/gift.h"
#include "net/opcodes/shop/shop.h"
#include "net/opcodes/social/chat.h"
#include "net/opcodes/social/friend_invite.h"
#include "net/opcodes/social/notice.h"
#include "net/opcodes/system.h"
#include "net/opcodes/task/daily_sign.h"
#include "net/opcodes/task/lantu.h"
#include "net/opcodes/task/task.h"
#include "net/records/reward.h"
#include "net/records/sys_info.h"
#include "sandbox/server/game/game_server.h"
#include "tests/net/raw_peer.h"

namespace dravik {
namespace {

using namespace PackSysInfo;
using sandbox::GameServer;
using sandbox::Session;

struct ClockModel : Object {
  void RecvTime(Ref<B2C_GET_SERVER_TIME> reply) { replies.push_back(reply); }
  void RecvGm(const Ref<M2C_COMMON_GM>& reply) { answers.push_back(reply->content); }

  Array<Ref<B2C_GET_SERVER_TIME>> replies;
  Array<std::string> answers;
};

// The name has no "2C_" after its first letter, so AddCallback refuses it as a reply.
struct B2CB_SERVER_TEST : IPBData {
  MESSAGE(B2CB_SERVER_TEST);
};

// The name has the right form, but no opcode is defined under it.
struct M2C_NO_SUCH_OPCODE : IPBData {
  RECORD(M2C_NO_SUCH_OPCODE);
};

struct PKM2C_NOTICE_LEAVE_PK_SERVER : IPBData {
  RECORD(PKM2C_NOTICE_LEAVE_PK_SERVER);
};

TEST(OpcodeMap, RefusesWrongNamesAndSecondHandlers) {
  // These four mistakes are logged, not thrown, so each AddCallback returns and the log is
  // searched afterwards. 4303 is the opcode of M2C_COMMON_GM; its missing description shows that
  // the refused pair left nothing behind.
  const ExpectedErrors errors;
  OpcodeMap::AddCallback(RecordTypeOf<C2B_COMMON_GM>(), [] {});
  OpcodeMap::AddCallback<B2CB_SERVER_TEST>([] {});
  OpcodeMap::AddCallback(RecordTypeOf<M2C_NO_SUCH_OPCODE>(), [] {});
  OpcodeMap::AddCallback(S2C::M2C_SCENE_ENTRY, [] {}, RecordTypeOf<M2C_COMMON_GM>());
  EXPECT_TRUE(errors.Has("must like X2C_.type:C2B_COMMON_GM.") && errors.Has("X2C_.type:B2CB_SERVER_TEST."));
  EXPECT_TRUE(errors.Has("opcode not defined yet") && errors.Has("opcode:M2C_SCENE_ENTRY!=M2C_COMMON_GM."));
  EXPECT_EQ(CPBBase::GetPBMsgInfo(4303), nullptr);
  // The direction may stand third, after a server's longer name.
  OpcodeMap::AddCallback(RecordTypeOf<PKM2C_NOTICE_LEAVE_PK_SERVER>(), [] {});
  EXPECT_EQ(CPBBase::GetPBMsgInfo(4256), &GetPBMsgInfo<PKM2C_NOTICE_LEAVE_PK_SERVER>());
  EXPECT_TRUE(OpcodeMap::DispatchProbuf(4256, nullptr));

  const auto model = New<ClockModel>();
  OpcodeMap::AddCallback(model.get(), &ClockModel::RecvTime);
  // An opcode takes one handler, and a second one throws. The first stays in place and is called
  // even without a record: RecvTime takes a Ref, so it gets the null and stores it.
  EXPECT_THROW(OpcodeMap::AddCallback<B2C_GET_SERVER_TIME>([] {}), KeyError);
  EXPECT_TRUE(OpcodeMap::DispatchProbuf(904, nullptr));
  EXPECT_EQ(model->replies.size(), 1);
}

TEST(OpcodeMap, EachKindOfPayloadHasItsOwnHandlers) {
  Value got;
  OpcodeMap::AddCallback(S2C::B2C_GET_VOICE_CHAT_SERVER_INFO,
                         Unowned([&](bool ok, const ValueTable& data) { got = data["port"]; }));
  EXPECT_TRUE(OpcodeMap::DispatchMessage(1557, true, Value::TableOf({{"port", 80}}).AsTable()));
  EXPECT_EQ(got, Value(80));
  EXPECT_FALSE(OpcodeMap::DispatchMessage(904, true, nullptr));

  const ExpectedErrors errors;
  // Opcode 1557 has a handler for messages, but that one does not serve records, so the dispatch
  // fails and is logged.
  EXPECT_FALSE(OpcodeMap::DispatchProbuf(1557, nullptr));
  EXPECT_TRUE(errors.Has("DispatchProbuf error(1557), lua_code:1557=B2C_GET_VOICE_CHAT_SERVER_INFO, no handle found."));
}

// The handlers take plain references and so borrow the record for the call. The address is noted
// to show which record came, and the number is copied because the next decode overwrites it.
struct BorrowingModel : Object {
  void RecvTime(const B2C_GET_SERVER_TIME& reply) { seen.push_back({&reply, *reply.dtime}); }
  void RecvGm(const M2C_COMMON_GM& reply) { seen.push_back({&reply, 0}); }

  Array<std::pair<const void*, int64_t>> seen;
};

TEST(OpcodeMap, ABorrowedReplyOfNumbersAloneIsDecodedIntoOneKeptRecord) {
  const auto model = New<BorrowingModel>();
  OpcodeMap::AddCallback(model.get(), &BorrowingModel::RecvTime);
  OpcodeMap::AddCallback(model.get(), &BorrowingModel::RecvGm);
  EXPECT_FALSE(OpcodeMap::KeptRecord(ToInt(M2C_COMMON_GM::kOpcode))) << "a text holds memory of its own";
  const Ref<IPBData> kept = OpcodeMap::KeptRecord(ToInt(B2C_GET_SERVER_TIME::kOpcode));
  ASSERT_TRUE(kept);

  const CPBMessageInfo* description = CPBBase::GetPBMsgInfo(ToInt(B2C_GET_SERVER_TIME::kOpcode));
  for (const int64_t dtime : {5, 7}) {
    const Bytes payload = CPBEncode::ToPayload(*Make<B2C_GET_SERVER_TIME>([&](auto& r) {
      r.timezone = 1;
      r.ctime = 2;
      r.dtime = dtime;
    }));
    // The decoder fills the kept record in place of a new one. Both rounds therefore show the same
    // address, first with 5 and then with 7.
    const CPBDecode::Result result = CPBDecode::Decode(description, payload, kept);
    OpcodeMap::DispatchProbuf(ToInt(B2C_GET_SERVER_TIME::kOpcode), result.record);
  }
  using Seen = std::pair<const void*, int64_t>;
  EXPECT_EQ(model->seen, (Array<Seen>{{kept.get(), 5}, {kept.get(), 7}}));

  const Bytes text = CPBEncode::ToPayload(*Make<M2C_COMMON_GM>([](auto& r) {
    r.content = "x";
    r.is_ok = true;
  }));
  // The kept record belongs to another type, so decoding a text reply into it gives no record.
  EXPECT_FALSE(CPBDecode::Decode(&GetPBMsgInfo<M2C_COMMON_GM>(), text, kept).record);
  // A handler that takes a reference cannot be given null, so the dispatch throws, whereas one
  // that takes a Ref is called.
  EXPECT_THROW(OpcodeMap::DispatchProbuf(ToInt(M2C_COMMON_GM::kOpcode), nullptr), NullError);
}

struct RewardModel : Object {
  SharedArray<Ref<PackReward::Reward>> rewards;
  MyEvent<> OnRewards;
};

TEST(OpcodeMap, StoresAFieldOfTheReplyBeforeItRaisesTheEvent) {
  using PackReward::M2C_REWARD_GET;
  const auto model = New<RewardModel>();
  const auto stranger = New<RewardModel>();
  // The field to store into must belong to the model that is registered, and here it is the
  // stranger's. The refused call leaves no handler behind, or the next one would throw for a
  // second handler.
  EXPECT_THROW(OpcodeMap::StoreAndRaise(model.get(), &M2C_REWARD_GET::reward, stranger->rewards, model->OnRewards),
               UsageError);
  OpcodeMap::StoreAndRaise(model.get(), &M2C_REWARD_GET::reward, model->rewards, model->OnRewards);
  Array<size_t> seen;
  // The listener notes the size at the moment of the event. Were the event raised before the field
  // is stored, it would note 0.
  model->OnRewards.AddLisenter(Unowned([&] { seen.push_back(model->rewards.size()); }));
  const auto reply = Make<M2C_REWARD_GET>([](auto& r) { r.reward.Ensure().push_back(New<PackReward::Reward>()); });
  EXPECT_TRUE(OpcodeMap::DispatchProbuf(ToInt(M2C_REWARD_GET::kOpcode), reply));
  EXPECT_EQ(seen, Array<size_t>{1});
}

class NetworkTest : public testing::Test {
 protected:
  // The handlers are registered and the recording is on before the connection is made, so nothing
  // that arrives early is missed.
  NetworkTest() {
    OpcodeMap::AddCallback(model.get(), &ClockModel::RecvTime);
    OpcodeMap::AddCallback(model.get(), &ClockModel::RecvGm);
    server.RecordRequests();
    Network::SetMainSocket(Connect("game", server));
  }
  ~NetworkTest() override {
    Network::Close("the test is over");
    PassSeconds(1);
  }

  static Ref<Net::GameSocket> Connect(const std::string& name, const GameServer& to) {
    const auto socket = New<Net::GameSocket>(name);
    Task::Run(socket->ConnectAndRegister(sandbox::kLoopbackHost, to.Port(), 1, 77, "token"));
    EXPECT_TRUE(Eventually([&] { return socket->sock_info().state == Net::ConnectState::RegisterOK; }));
    return socket;
  }
  void Settle() {
    ASSERT_TRUE(Eventually([&] { return server.IsSettledWith(*Network::GetMainSocket()); }));
  }
  // Settling first means that the replies to what was sent are already queued, so a null packet
  // marks the end and not a delay. Packets that are not records, such as the answer to a ping, are
  // taken out and skipped.
  void Pump() {
    Settle();
    while (const Ref<Net::NetPack> pack = Network::GetNextPacket()) {
      if (!pack->is_probuf) continue;
      OpcodeMap::DispatchProbuf(pack->lua_code, CPBDecode::Decode(ToInt(pack->Opcode()), pack->Payload()).record);
    }
  }
  static void SendGm(const std::string& content) {
    Network::SendProbuf(Make<C2B_COMMON_GM>([&](auto& r) { r.content = content; }));
  }

  Ref<LocalizationManager> language = InstallLanguage();
  GameServer server;
  Ref<ClockModel> model = New<ClockModel>();
};

TEST_F(NetworkTest, TheSandboxAnswersPingsAndTheTimeAndIgnoresTheRest) {
  // The sandbox has no answer to this opcode, so the first packet to come back belongs to the ping
  // sent after it.
  Network::SendPacket(C2S::C2M_PRESS_TEST);
  Network::GetMainSocket()->SendPing();
  Settle();
  EXPECT_EQ(Network::GetNextPacket()->Opcode(), S2C::CLIENT_PING);

  Network::SendProbuf(Make<C2B_GET_SERVER_TIME>([](auto& r) { r.ctime = 123'456'789'012; }));
  Pump();
  ASSERT_EQ(model->replies.size(), 1);
  EXPECT_EQ(*model->replies[0]->ctime, 123'456'789'012);
  // The server's time is in milliseconds: 1'600'000'000'000 lies in September 2020, and a time in
  // seconds would be a thousand times smaller. The ctime above needs more than 32 bits and comes
  // back whole.
  EXPECT_GT(*model->replies[0]->dtime, 1'600'000'000'000);
}

/// What the player has sent, seeded once for each player.
struct History : IPBData {
  RECORD(History);
  FIELD(1, Required<std::string>, text);

  static void Seed(Session& /*session*/, History& history) {
    history.text = "";
    ++seeds;
  }
  // The count lasts as long as the process, and a test below expects exactly 1, so no other test
  // may have a History seeded.
  static inline std::atomic<int> seeds = 0;
};

/// A field that the codec cannot carry, which would be lost when the player is stored.
struct Stray : IPBData {
  RECORD(Stray);
  FIELD(1, Array<int32_t>, numbers);

  static void Seed(Session& /*session*/, Stray& /*stray*/) {}
};

TEST_F(NetworkTest, AScriptedHandlerKeepsThePlayersStateOverAReconnect) {
  server.On<C2B_COMMON_GM>([](Session& session, Ref<C2B_COMMON_GM> request) {
    EXPECT_THROW(sandbox::SubjectOf<Stray>(session), UsageError);
    session.Send(Make<M2C_COMMON_GM>([&](auto& r) {
      // SubjectOf gives a reference to the stored record, so += changes the player's state and the
      // reply carries the sum: "a", then "ab".
      r.content = sandbox::SubjectOf<History>(session).text += *request->content;
      r.is_ok = true;
    }));
  });
  SendGm("a");
  Pump();
  const Ref<Net::GameSocket> first = Network::GetMainSocket();
  // Setting a new main socket closes the old one with the reason "SetMainSocket". Connect gives
  // the same id, 77, each time, so the server finds the same player's state again.
  Network::SetMainSocket(Connect("game", server));
  EXPECT_EQ(first->sock_info().msg, "SetMainSocket");
  SendGm("b");
  Pump();
  EXPECT_EQ(model->answers, (Array<std::string>{"a", "ab"}));
  EXPECT_EQ(History::seeds, 1);

  server.ForEachSession([](Session& session) { session.SendFrame(Net::kOpKickedByOther, Net::EncodeType::Binary); });
  EXPECT_TRUE(Eventually([] { return Network::IsKickByOther() && Network::IsClosed(); }));
}

TEST_F(NetworkTest, AHoldBackStaysInForceOnTheNextConnection) {
  // The hold is set on the first connection and must pass to the second. The reply does arrive
  // there but stays queued, and the Pump after the release finds it.
  Network::SetBlockRecvLuaCode(Network::kBlockAll);
  Network::Close("lost");
  Network::SetMainSocket(Connect("game", server));
  Network::SendProbuf(Make<C2B_GET_SERVER_TIME>([](auto& r) { r.ctime = 1; }));
  Pump();
  EXPECT_TRUE(model->replies.empty());
  Network::SetBlockRecvLuaCode(Network::kBlockNone);
  Pump();
  EXPECT_EQ(model->replies.size(), 1);
}

TEST_F(NetworkTest, ARecordThatCannotBeEncodedIsNotSent) {
  const ExpectedErrors errors;
  Network::SendProbuf<C2B_COMMON_GM>();
  // The second request also serves as a marker: once the server has settled with it, a wrongly
  // sent first one would have been recorded too.
  SendGm("fine");
  Settle();
  EXPECT_TRUE(errors.Has("probuf encode error op_code C2B_COMMON_GM, error field C2B_COMMON_GM.content required!"));
  ASSERT_EQ(server.Requests<C2B_COMMON_GM>().size(), 1);
}

TEST_F(NetworkTest, TheSandboxPushesTheLoggedInDataInTheOrderTheClientNeeds) {
  const ExpectedErrors unregistered;  // No model here takes the pushes.
  Network::SendPacket(C2S::C2M_CHARACTERS_GET_LOGINED_DATA);
  Settle();
  Array<OpCodes_S2C> pushes;
  while (const Ref<Net::NetPack> pack = Network::GetNextPacket()) pushes.push_back(pack->Opcode());
  using namespace S2C;
  // The whole list is compared, so a push that is added, dropped or moved fails the test.
  EXPECT_EQ(pushes, (Array<OpCodes_S2C>{M2C_OPENFUNC_BASE_INFO,
                                        M2C_COUNTER_GET_COUNTER,
                                        M2C_CHITEM_PACKAGE_GET,
                                        M2C_CH_EQUIP_GET,
                                        M2C_CH_EQUIP_GET_LANGUAGE_PRICE,
                                        M2C_SHOP_MAIN,
                                        M2C_SHOP_UPDATE,
                                        M2C_RECOVERY_UPDATE,
                                        M2C_VOUCHER_MALL_MAIN,
                                        M2C_FIRST_VOUCHER_INFO,
                                        M2C_LANTU_INFO,
                                        M2C_GET_FUND_INFO,
                                        M2C_HERO_LIST,
                                        M2C_ZHENRONG_LIST,
                                        M2C_BABEL_INFO,
                                        M2C_RUNE_INFO,
                                        M2C_GIFT_GET_INFO,
                                        M2C_GET_RATING_INFO,
                                        B2C_REWARD_OTHER_NOTICE,
                                        M2C_AWARD_ADDITION,
                                        M2C_NOTICE_QUEUE,
                                        M2C_ARENA_CH_LOG_INFO,
                                        M2C_CHAMPION_SHIP_GET_GLOBAL_INFO,
                                        M2C_GET_FRIEND_INVITE,
                                        M2C_PEERAGE_INFO,
                                        M2C_DAILY_TASK_GET_INFO,
                                        M2C_DAILYSIGN_GET_INFO}));
}

TEST_F(NetworkTest, SendsJsonFromKeysAndValues) {
  constexpr auto kOpcode = C2S::C2B_WORLD_BOSS_GET_TEN_SCORE;
  server.On(kOpcode, [](Session&, const sandbox::Request&) {});
  // The list is read as pairs of key and value, and the last key, which has no value, is left out.
  // The JSON that remains has 7 characters, hence the length byte 07; without any pairs it is "{}"
  // with 02.
  Network::SendPacket(kOpcode, {"a", 1, "lone"});
  Network::SendPacket(kOpcode);
  Settle();
  EXPECT_EQ(server.Requests(kOpcode)[0].payload, ToBytes("\x07{\"a\":1}"));
  EXPECT_EQ(server.Requests(kOpcode)[1].payload, ToBytes("\x02{}"));
}

TEST_F(NetworkTest, VoiceOpcodesUseTheVoiceConnectionWhichIsReadSecond) {
  constexpr auto kOpcode = C2S::C2V_VOICE_CHAT_DATA;
  // No voice connection exists yet. The packet must not fall back to the main one, which the empty
  // list of requests confirms below.
  Network::SendPacket(kOpcode);
  GameServer voice_server;
  voice_server.On(kOpcode, sandbox::JsonHandler([](Session& session, const Value& request) {
    session.SendJson(S2C::V2C_VOICE_CHAT_DATA, request);
  }));
  const Ref<Net::GameSocket> voice = Connect("_VoiceChat", voice_server);
  Network::SetBlockRecvLuaCode(Network::kBlockAll);
  Network::SetVoiceSocket(voice);
  Network::SendPacket(kOpcode, {"n", 5});
  // The voice answer is in before the ping is even sent, yet the main socket's packet is read
  // first: the order goes by connection and not by arrival. The hold set before SetVoiceSocket
  // covers both connections.
  ASSERT_TRUE(Eventually([&] { return voice_server.IsSettledWith(*voice); }));
  Network::GetMainSocket()->SendPing();
  Settle();

  EXPECT_TRUE(server.Requests(kOpcode).empty());
  EXPECT_FALSE(Network::GetNextPacket());
  Network::SetBlockRecvLuaCode(Network::kBlockNone);
  EXPECT_EQ(Network::GetNextPacket()->sock_name, "game");
  EXPECT_EQ(Network::GetNextPacket()->ht["n"], Value(5));
}

TEST_F(NetworkTest, DescriptionsAreAddedWhileTheSocketThreadLooksThemUp) {
  constexpr int kPackets = 300;
  const Ref<Net::GameSocket> socket = Network::GetMainSocket();
  const int64_t before = socket->GetTraffic().received_packets;
  const auto reply = New<M2C_COMMON_GM>();
  reply->content = "";
  reply->is_ok = true;
  server.ForEachSession([&](Session& session) {
    for (int i = 0; i < kPackets; ++i) session.Send(reply);
  });
  // Each record packet is checked against the descriptions as it is read.
  for (int opcode = 10'000; socket->GetTraffic().received_packets < before + kPackets && opcode < 200'000; ++opcode) {
    CPBBase::RegisterPBMsg(opcode, GetPBMsgInfo<M2C_COMMON_GM>());
  }
  Settle();
  for (int i = 0; i < kPackets; ++i) ASSERT_EQ(Network::GetNextPacket()->Opcode(), S2C::M2C_COMMON_GM);
}

TEST_F(NetworkTest, LogsAPayloadThatDoesNotMatchItsRegistration) {
  const ExpectedErrors errors;
  server.ForEachSession([](Session& session) {
    // The first packet is JSON for an opcode registered with a record, the second a record for an
    // opcode without a handler. Both are logged as they arrive and still handed to the reader.
    session.SendJson(S2C::M2C_COMMON_GM, Value::TableOf({}));
    session.SendFrame(4313, Net::EncodeType::ProBuf, Hex("00 00"));
  });
  Settle();
  EXPECT_TRUE(errors.Has("lua_code:4303.you have register protobuf") && errors.Has("lua_code:4313, no call back"));
  EXPECT_TRUE(Network::GetNextPacket() && Network::GetNextPacket());
}

}  // namespace
}  // namespace dravik
