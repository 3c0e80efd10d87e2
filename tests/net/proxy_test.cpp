/*
 * Checks the client's end of a proxy connection against literal bytes that a RawPeer exchanges
 * with it over loopback, and then a stream window and a ping on their own. The fixture's tests all
 * go through Connect, which starts the socket as a task, accepts it and takes its register packet;
 * Deliver then plays the proxy's answers. The host clock moves only in PassSeconds, so timeouts
 * and dates come out exact.
 */
#include "net/proxy/my_ping.h"
#include "net/proxy/proxy_socket.h"
#include "net/socket/net_settings.h"
#include "tests/net/raw_peer.h"
#include "util/time/time_utils.h"

namespace dravik::network {
namespace {

class TestSocket final : public ProxySocket {
 public:
  // The register body is made of these three values: 4 bytes for 7, 8 for the wide number, then a
  // length byte and the letter, 14 in all. Connect reads that many, so a longer text needs a
  // larger count there.
  TestSocket(int port, bool big) : ProxySocket({"proxy", sandbox::kLoopbackHost, port, big}, {7, 0x1'0000'0009, "t"}) {}
  // Stopped here because a virtual call from the thread could no longer reach the overrides below
  // once this destructor has ended.
  ~TestSocket() override { StopThread(); }

  Ref<ProxyPack> AllocPack() override { return New<ProxyPack>(); }
  void ReleasePack(const Ref<ProxyPack>& pack) override { pack->Clear(); }
};

class ProxySocketTest : public testing::Test {
 protected:
  ProxySocketTest() {
    NetSettings::proxy_scramble_keys.fill(0);
    ProxySocket::SocketErrorEvent.Add(Unowned([this](Ref<ProxySocket>, std::string msg) { events.push_back(msg); }));
  }
  ~ProxySocketTest() override {
    socket->Close("the test is over");
    task->Stop();
    Task::UpdateAll();
  }

  /// Gives the register packet.
  Bytes Connect(bool big = false) {
    socket = New<TestSocket>(peer.Port(), big);
    task->Start(socket->ConnectAndRegister());
    peer.Accept();
    EXPECT_TRUE(Eventually([&] { return socket->IsConnected(); }));
    PassSeconds(0.25);
    return peer.Receive(ProxyPack::HeadSize(big) + 14);
  }
  void Deliver(std::string_view hex) {
    // Taken before sending, or a packet that arrives at once would already be counted and the wait
    // would run out.
    const int64_t before = socket->EndRecvCount();
    peer.Send(hex);
    ASSERT_TRUE(Eventually([&] { return socket->EndRecvCount() > before; }));
  }
  void Register() {
    Connect();
    Deliver("0a 00 01 00 02 01 00 00 00 00");
  }

  RawPeer peer;
  Ref<TestSocket> socket;
  Ref<Task> task = New<Task>(true);
  Array<std::string> events;
};

TEST_F(ProxySocketTest, RegistersThroughTheQueueAndFramesItsPackets) {
  EXPECT_EQ(Connect(), Hex("17 00 01 00 02 01 00 00 00  07 00 00 00 09 00 00 00 01 00 00 00 01 74"));
  // Answer 1 puts the client in the queue, here with 0x19 = 25 as its size. Until opcode 3 is
  // answered with zero below, a send is refused with an error.
  Deliver("0e 00 01 00 02 01 00 00 00  01 19 00 00 00");
  EXPECT_EQ(socket->connectInfo().state, ConnectState::InWaitingList);
  EXPECT_EQ(socket->connectInfo().QueueSize, 25);
  const ExpectedErrors errors;
  socket->SendString(60, Encode::String, "early");
  EXPECT_TRUE(errors.Has("state:InWaitingList, opcode:60"));
  PassSeconds(0.25);
  EXPECT_EQ(peer.Receive(9), Hex("09 00 03 00 02 02 00 00 00"));

  Deliver("0d 00 03 00 02 02 00 00 00  00 00 00 00");
  socket->SendString(60, Encode::String, "ab");
  // This body and the next are refused, this one being longer than a two-byte length can tell.
  // They still use up pack ids 4 and 5, so the last packet carries 6, while the send refused in
  // the queue took none: "ab" has 3.
  socket->SendBinary(61, Encode::Binary, Bytes(70'000));
  socket->SendCustom(61, Encode::Binary, [](MyMemoryStream& body) { body.Write(Bytes(1025)); }, 1);
  socket->SendBinary(62, Encode::ProtoBuffer, Hex("ff"));
  EXPECT_EQ(errors.Count(), 3);
  EXPECT_EQ(peer.Receive(22), Hex("0c 00 3c 00 00 03 00 00 00 02 61 62  0a 00 3e 00 01 06 00 00 00 ff"));
}

TEST_F(ProxySocketTest, ScramblesFromTheSecondWordOn) {
  NetSettings::proxy_scramble_keys = {0x100, 0x110, 0x120, 0x130, 0x140, 0x150, 0x160, 0x170};
  // Each byte is XORed with the low byte of a word, from the second word on and back to the first
  // after the eighth: the length 0x19 with 0x10 gives 09, and the eighth byte, 01, meets 0x00 and
  // stays.
  EXPECT_THAT(ByteView(Connect(true)).first(11), testing::ElementsAreArray(Hex("09 20 30 40 51 60 72 01 10 20 30")));
}

TEST_F(ProxySocketTest, HoldsBackAndHearsOfMaintenance) {
  TimeUtils::Init();
  Register();
  Deliver("0a 00 3c 00 02 09 00 00 00 2a");
  Deliver("09 00 3d 00 02 0a 00 00 00");
  NetworkSettings::BlockOpcode(60);
  // The blocked 60 is at the front, and the 61 behind it does not overtake it.
  EXPECT_FALSE(socket->ReadPack());
  NetworkSettings::BlockOpcodeNone();
  const Ref<ProxyPack> pack = socket->ReadPack();
  EXPECT_EQ(pack->pack_id, 9);
  EXPECT_EQ(pack->GetBodyReader().ReadByte(), 42);

  Deliver("0d 00 05 00 02 0b 00 00 00  00 00 00 00");
  EXPECT_EQ(socket->connectInfo().state, ConnectState::Maintain);
  // The dates can be compared exactly because the clock stands still while Deliver waits.
  EXPECT_EQ(socket->connectInfo().MaintainEndTime, TimeUtils::GetServerTimeAsDateTime().AddSeconds(3));
}

TEST_F(ProxySocketTest, ReportsOnlyItsFirstError) {
  const std::pair<std::string_view, std::string> cases[] = {
      {"09 00 04 00 02 01 00 00 00  09 00 07 00 02 02 00 00 00", "kick by player"},
      {"09 00 2d 00 02 01 00 00 00", "unknown opcode:45"},
      {"0a 00 01 00 02 01 00 00 00 02", "unknown ret_code:2"},
      {"08 00", "bad packet length:8"},
  };
  // The kick comes with a second packet in the same send, and Close adds another reason each
  // round, yet one event with the first message must come out. Emptying the events keeps the
  // rounds apart.
  for (const auto& [packet, msg] : cases) {
    Connect();
    peer.Send(packet);
    ASSERT_TRUE(Eventually([&] { return socket->IsClosed(); }));
    socket->Close("again");
    Task::UpdateAll();
    EXPECT_EQ(*socket->Error(), msg);
    EXPECT_EQ(std::exchange(events, {}), Array<std::string>{msg});
  }
  EXPECT_THROW(New<TestSocket>(1, false)->Close("never started"), UsageError);
}

TEST_F(ProxySocketTest, AnUnansweredPingEndsInATimeout) {
  Register();
  PassSeconds(37);
  EXPECT_TRUE(socket->connectInfo().IsTimeout);
  // Two bare heads, their ids following the register packet's 1.
  EXPECT_EQ(peer.Receive(18), Hex("09 00 02 00 02 02 00 00 00  09 00 02 00 02 03 00 00 00"));
  PassSeconds(11);
  EXPECT_EQ(events, Array<std::string>{"timeout"});
}

TEST(MyMemoryStream, StaysInsideItsWindow) {
  Bytes array = Hex("01 02 03 04 05");
  MyMemoryStream stream;
  stream.Reset(array, 1, 3);
  // Positions count from the start of the array: the window covers 1 to 3, so one back from its
  // end is 3. Two bytes do not fit there, and the refused write leaves the position alone, so the
  // read still finds 04.
  EXPECT_EQ(stream.Seek(-1, SeekOrigin::End), 3);
  EXPECT_THROW(stream.WriteValue<uint16_t>(0), RangeError);
  Bytes read(2);
  EXPECT_EQ(stream.Read(read), 1);
  EXPECT_EQ(read, Hex("04 00"));
  EXPECT_EQ(stream.ReadByte(), -1);
  stream.Seek(-1, SeekOrigin::Begin);
  // Seeking to before the window is allowed; it is the write there that throws.
  EXPECT_THROW(stream.WriteByte(0), RangeError);
  EXPECT_EQ(array, Hex("01 02 03 04 05"));
}

TEST(MyPing, GivesEachUnansweredProbeThreeSeconds) {
  MyPing ping("no address", 2);
  for (int probe = 0; probe < 2; ++probe) {
    EXPECT_FALSE(ping.IsDone());
    // At exactly three seconds the probe is still waiting; the next step of 0.125 ends it with
    // 999.
    PassSeconds(3);
    EXPECT_FALSE(ping.IsDone());
    PassSeconds(0.125);
  }
  EXPECT_TRUE(ping.IsDone());
  EXPECT_EQ(ping.results, (Array<int>{999, 999}));
}

}  // namespace
}  // namespace dravik::network
