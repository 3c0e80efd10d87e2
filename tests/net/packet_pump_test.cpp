// The network module's pump: how many packets a frame hands on, and what comes between the character and its scene.

#include "core/module/plugin_mm.h"
#include "core/scene/scene_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/network_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/game/game_socket.h"
#include "net/game/net_pack.h"
#include "net/opcodes/character.h"
#include "net/opcodes/scene.h"
#include "net/opcodes/system.h"
#include "net/records/character_messages.h"
#include "net/records/sys_info.h"
#include "sandbox/server/game/game_server.h"
#include "startup/login/server_info.h"
#include "tests/net/raw_peer.h"

namespace dravik {
namespace {

using namespace PackCharacter;
using namespace PackSysInfo;
using PackScene::M2C_SCENE_ENTRY;
using LoginState = NetworkControl::LoginState;
using sandbox::Session;

/// What reached the handlers, in order: "character", "entry", and the texts of the GM answers.
struct Handlers : Object {
  void RecvCharacter(Ref<M2C_CHARACTER_GET_CHARACTER_BASE> /*reply*/) { seen.push_back("character"); }
  void RecvEntry(Ref<M2C_SCENE_ENTRY> /*entry*/) {
    seen.push_back("entry");
    // As the scene's entry does while it loads.
    if (entry_holds_packets) Network::SetBlockRecvLuaCode(Network::kBlockAll);
  }
  void RecvGm(Ref<M2C_COMMON_GM> reply) {
    if (*reply->content == "throw") throw std::runtime_error("the handler failed");
    seen.push_back(*reply->content);
  }

  Array<std::string> seen;
  bool entry_holds_packets = false;
};

class PacketPumpTest : public testing::Test {
 protected:
  PacketPumpTest() {
    PluginMM::network = network;
    OpcodeMap::AddCallback(handlers.get(), &Handlers::RecvCharacter);
    OpcodeMap::AddCallback(handlers.get(), &Handlers::RecvEntry);
    OpcodeMap::AddCallback(handlers.get(), &Handlers::RecvGm);
    const auto server_info = New<ServerInfoProxy>();
    server_info->proxy_host = sandbox::kLoopbackHost;
    server_info->port = server.Port();
    server_info->aid = 1;
    server_info->upid = 77;
    server_info->token = "token";
    network->ConnectServer(server_info, [] {}, true);
    EXPECT_TRUE(Eventually([&] { return network->GetLoginState() == LoginState::Connected; }));
  }
  ~PacketPumpTest() override {
    Network::SetBlockRecvLuaCode(Network::kBlockNone);
    Network::Close("the test is over");
    PassSeconds(1);
  }

  /// Sends what `push` sends, and waits until the client has received all of it.
  void Push(const std::function<void(Session&)>& push) {
    server.ForEachSession(push);
    ASSERT_TRUE(Eventually([&] { return server.IsSettledWith(*Network::GetMainSocket()); }));
  }
  static void SendCharacter(Session& session) {
    session.Send(
        Make<M2C_CHARACTER_GET_CHARACTER_BASE>([](auto& r) { r.ch = Make<Character>([](auto& c) { c.gcid = 1; }); }));
  }
  static void SendEntry(Session& session) {
    session.Send(Make<M2C_SCENE_ENTRY>([](auto& r) {
      r.scene_id = 1;
      r.scene_ins_id = 1;
      r.server_time = 0;
    }));
  }
  static void SendGm(Session& session, const std::string& content) {
    session.Send(Make<M2C_COMMON_GM>([&](auto& r) {
      r.content = content;
      r.is_ok = true;
    }));
  }
  static void SendGms(Session& session, int first, int count) {
    for (int i = first; i < first + count; ++i) SendGm(session, ToText(i));
  }
  /// The texts of the GM answers from `first` on, in order.
  static Array<std::string> Numbers(int first, int count) {
    Array<std::string> numbers;
    for (int i = first; i < first + count; ++i) numbers.push_back(ToText(i));
    return numbers;
  }
  Array<std::string> SeenAfterLogin() const {
    Array<std::string> seen = handlers->seen;
    return seen.Where([](const std::string& name) { return name != "character" && name != "entry"; });
  }

  Ref<LocalizationManager> language = InstallLanguage();
  sandbox::GameServer server;
  const Ref<NetworkControl> network = New<NetworkControl>();
  const Ref<Handlers> handlers = New<Handlers>();
};

TEST_F(PacketPumpTest, HandsOnTenPacketsAFrameAndCountsNoPingOrEmptyPacket) {
  Push([](Session& session) {
    SendCharacter(session);
    SendEntry(session);
  });
  network->Update();
  ASSERT_EQ(network->GetLoginState(), LoginState::EnterScene);

  Push([](Session& session) {
    for (int i = 0; i < 12; ++i) {
      session.SendFrame(Net::kOpPing, Net::EncodeType::Binary);
      session.SendFrame(ToInt(S2C::M2C_COMMON_EMPTY), Net::EncodeType::Binary);
      SendGm(session, ToText(i));
    }
  });
  network->Update();
  EXPECT_EQ(SeenAfterLogin(), Numbers(0, 10));
  network->Update();
  EXPECT_EQ(SeenAfterLogin(), Numbers(0, 12));
}

// Before the character, only the login's own replies pass: a feature's reply and a scene's entry are dropped, and kept
// only among the recent packets, as not used.
TEST_F(PacketPumpTest, DropsWhatComesBeforeTheCharacter) {
  Push([](Session& session) {
    SendGm(session, "early");
    SendEntry(session);
    SendCharacter(session);
    SendEntry(session);
  });
  network->Update();
  EXPECT_EQ(handlers->seen, (Array<std::string>{"character", "entry"}));
  EXPECT_EQ(network->GetLoginState(), LoginState::EnterScene);
  Array<bool> used;
  for (const Ref<Net::NetPack>& pack : network->RecentPackets()) used.push_back(pack->used);
  EXPECT_EQ(used, (Array<bool>{false, false, true, true}));
  EXPECT_EQ(network->RecentPackets()[0]->DumpLine("> "), "> pack_id:0, lua_code:M2C_COMMON_GM(4303), unused!\n");
  EXPECT_THAT(
      network->RecentPackets()[2]->DumpLine(""),
      testing::MatchesRegex("pack_id:0, lua_code:M2C_CHARACTER_GET_CHARACTER_BASE\\(4168\\), times:[0-9]+-[0-9]+, "
                            "pb_str:.*, pb_err:\n"));
}

// What comes between the character and its scene's entry is handled after the entry, in its order and before what came
// after it, and only once the entry lets packets through again.
TEST_F(PacketPumpTest, KeepsWhatComesBeforeTheEntryUntilTheEntryLetsPacketsThrough) {
  handlers->entry_holds_packets = true;
  Push([](Session& session) {
    SendCharacter(session);
    SendGms(session, 0, 2);
    SendEntry(session);
    SendGms(session, 2, 1);
  });
  network->Update();
  EXPECT_EQ(handlers->seen, (Array<std::string>{"character", "entry"}));
  network->Update();
  EXPECT_EQ(handlers->seen.size(), 2);

  Network::SetBlockRecvLuaCode(Network::kBlockNone);
  network->Update();
  EXPECT_EQ(SeenAfterLogin(), Numbers(0, 3));
}

TEST_F(PacketPumpTest, CountsWhatWasKeptForTheSceneAgainstTheFramesTen) {
  Push([](Session& session) {
    SendCharacter(session);
    SendGms(session, 0, 11);
    SendEntry(session);
  });
  network->Update();
  EXPECT_EQ(handlers->seen.size(), 10);
  network->Update();
  EXPECT_EQ(SeenAfterLogin(), Numbers(0, 11));
}

TEST_F(PacketPumpTest, AHandlerThatThrowsLosesNothingThatWasKeptForTheScene) {
  Push([](Session& session) {
    SendCharacter(session);
    SendGm(session, "throw");
    SendGms(session, 0, 2);
    SendEntry(session);
  });
  EXPECT_ANY_THROW(network->Update());
  network->Update();
  EXPECT_EQ(SeenAfterLogin(), Numbers(0, 2));
}

}  // namespace
}  // namespace dravik
