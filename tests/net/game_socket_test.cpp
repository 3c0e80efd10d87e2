/*
 * Drives a GameSocket against a peer on the loopback and checks the exact bytes, states and error
 * texts of a connection from registering to closing. The fixture starts the socket's task, the
 * peer accepts and reads the register packet, and the answer that the test sends decides the
 * state. The socket works on a thread of its own, so the helpers poll its state, packet count or
 * queue before a test judges the result. Time limits are crossed with PassSeconds. The last test
 * drives PackedSocket_Async directly, through a subclass that echoes.
 */
#include "net/game/game_socket.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include "core/app/app_utils.h"
#include "net/dispatch/network.h"
#include "net/game/net_pack.h"
#include "net/socket/net_settings.h"
#include "net/socket/packed_socket_async.h"
#include "tests/net/raw_peer.h"

namespace dravik::Net {
namespace {

using sandbox::kLoopbackHost;

// Four bytes of length, two of opcode, one of type, two numbers of four bytes, three for "ky" with
// its length byte, and four for the packet counter. A longer text in Start needs a larger size
// here.
constexpr int kRegisterSize = 22;
constexpr std::string_view kRegisterOk = "08 00 00 00 01 00 01 00";

// The length counts the seven header bytes too and is written low byte first: a payload of 300'000
// bytes gives 300'007, so E7 93 04 00. The fourth byte is fixed at 0, which holds below 16 MiB.
// Unlike the client's packets, these end without a counter.
Bytes ServerFrame(uint16_t opcode, EncodeType type, Bytes payload = {}) {
  const size_t length = payload.size() + 7;
  payload.insert(payload.begin(), {uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), 0, uint8_t(opcode),
                                   uint8_t(opcode >> 8), ToInt(type)});
  return payload;
}

class GameSocketTest : public testing::Test {
 protected:
  GameSocketTest() { NetSettings::scramble_key.assign(16, 0); }
  // Close throws on a socket that was never started, and a destructor must not let that out, so a
  // test that makes its own socket has to start it before it ends.
  ~GameSocketTest() override {
    if (socket) socket->Close("the test is over");
    task->Stop();
  }

  // Replaces the socket but starts the same task again, so one test can connect several times. The
  // number 0x1'0000'0009 needs 33 bits; the register packet carries its low 32, 09 00 00 00.
  void Start(int port, const std::string& host = kLoopbackHost) {
    socket = New<GameSocket>("game");
    task->Start(socket->ConnectAndRegister(host, port, 7, 0x1'0000'0009, "ky"));
  }
  /// Gives the register packet.
  Bytes Connect() {
    Start(peer.Port());
    peer.Accept();
    return peer.Receive(kRegisterSize);
  }
  void Register() {
    Connect();
    peer.Send(kRegisterOk);
    ASSERT_TRUE(Reaches(ConnectState::RegisterOK));
  }
  bool Reaches(ConnectState state) {
    return Eventually([&] { return socket->sock_info().state == state; });
  }
  std::string AwaitError() {
    EXPECT_TRUE(Eventually([&] { return socket->IsClosed() && socket->sock_info().state == ConnectState::Error; }));
    return socket->sock_info().msg;
  }
  /// Returns once the socket's thread is done with the packet.
  void Deliver(const Bytes& frame) {
    // The count is read before the send. Read afterwards, it might include the packet already, and
    // the wait would never see it rise.
    const int64_t before = socket->GetTraffic().received_packets;
    peer.Send(frame);
    ASSERT_TRUE(Eventually([&] { return socket->GetTraffic().received_packets > before; }));
  }
  // Read gives null while nothing is queued, so each poll tries again and the first pack to come
  // ends the wait.
  Ref<NetPack> AwaitPack() {
    Ref<NetPack> pack;
    EXPECT_TRUE(Eventually([&] { return static_cast<bool>(pack = socket->Read()); }));
    return pack;
  }

  Ref<LocalizationManager> language = InstallLanguage();
  RawPeer peer;
  Ref<GameSocket> socket;
  Ref<Task> task = New<Task>(true);
};

TEST_F(GameSocketTest, FramesAndCountsWhatItSends) {
  EXPECT_EQ(Connect(), Hex("16 00 00 00 01 00 01  07 00 00 00 09 00 00 00 02 6b 79  01 00 00 00"));
  peer.Send(kRegisterOk);
  ASSERT_TRUE(Reaches(ConnectState::RegisterOK));
  socket->SendJson(4157, "{}");
  // With the header of 7 and the counter of 4 this packet would be exactly MAX_SMALL_PKG_SIZE
  // long, which is already refused.
  EXPECT_THROW(socket->SendBinary(60, Bytes(NetConstant::MAX_SMALL_PKG_SIZE - 11)), PBAssert::Failure);
  socket->SendProbuf(903, Hex("00 00"));
  // The JSON packet is 7 + 1 + 2 + 4 = 14 bytes, with a length byte before its text; the other is
  // 7 + 2 + 4 = 13. Their counters are 2 and 4: the refused packet between them used up 3.
  EXPECT_EQ(peer.Receive(27), Hex("0e 00 00 00 3d 10 00 02 7b 7d 02 00 00 00  0d 00 00 00 87 03 02 00 00 04 00 00 00"));
}

TEST_F(GameSocketTest, TheScrambleKeyRunsOnOverPackets) {
  NetSettings::scramble_key = Hex("00 10 20 30 40 50 60 70 80 90 a0 b0 c0 d0 e0 f0");
  // Byte n goes out XORed with key byte n mod 16. The 'k' at position 16 meets 00 again and stays
  // 6b; the 'y' after it meets 10 and becomes 69.
  EXPECT_EQ(Connect(), Hex("16 10 20 30 41 50 61 77 80 90 a0 b9 c0 d0 e0 f2 6b 69 21 30 40 50"));
  peer.Send(kRegisterOk);
  ASSERT_TRUE(Reaches(ConnectState::RegisterOK));
  socket->SendPing();
  // The register packet used 22 key bytes, so the ping starts at key byte 22 mod 16 = 6, and its
  // 0b goes out as 0b ^ 60 = 6b. The server's answer is plain and does not move the key on.
  EXPECT_EQ(peer.Receive(11), Hex("6b 70 80 90 a2 b0 c1 d2 e0 f0 00"));

  NetSettings::scramble_key.pop_back();
  EXPECT_THROW(New<GameSocket>("voice"), PBAssert::Failure);
}

TEST_F(GameSocketTest, PacketsSurviveEverySplitAndRunningTogether) {
  Register();
  const Bytes two = Hex("09 00 00 00 33 00 01 aa bb  07 00 00 00 2d 00 01");
  // The packets are 9 + 7 = 16 bytes, cut after each byte in turn: inside a length, a header, the
  // payload and between the two. The last cut leaves nothing for the second send.
  for (size_t split = 1; split <= two.size(); ++split) {
    peer.Send(ByteView(two).first(split));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    peer.Send(ByteView(two).subspan(split));
    const Ref<NetPack> first = AwaitPack();
    const Ref<NetPack> second = AwaitPack();
    EXPECT_THAT(first->Payload(), testing::ElementsAre(0xAA, 0xBB));
    EXPECT_EQ(second->ToString(), "sock_name:game, lua_code:P2C_OPTIMIZE_DEBUG_FLAGS(45)");
    EXPECT_EQ(second->cpid, first->cpid + 1);
  }
  Bytes large(300'000);
  std::iota(large.begin(), large.end(), 0);
  peer.Send(ServerFrame(51, EncodeType::Binary, large));
  EXPECT_TRUE(std::ranges::equal(AwaitPack()->Payload(), large));
}

TEST_F(GameSocketTest, WaitsInTheLoginQueueAndHearsOfMaintenance) {
  Connect();
  // Code 2 puts the client in the queue, where 99 stands until the server names a place. The
  // client sends opcode 3, and the server's opcode 3 brings the place in four bytes.
  Deliver(ServerFrame(1, EncodeType::Binary, {2}));
  EXPECT_EQ(socket->sock_info().ToString(), "SocketInfo, state:InWaitingList, msg:, queueSize:99");
  EXPECT_EQ(peer.Receive(11), Hex("0b 00 00 00 03 00 01 02 00 00 00"));
  Deliver(ServerFrame(3, EncodeType::Binary, Hex("05 00 00 00")));
  EXPECT_EQ(socket->sock_info().QueueSize, 5);
  // Place 0 ends the waiting and counts as registered. The place 9 that comes after it is ignored.
  Deliver(ServerFrame(3, EncodeType::Binary, Hex("00 00 00 00")));
  Deliver(ServerFrame(3, EncodeType::Binary, Hex("09 00 00 00")));
  EXPECT_EQ(socket->sock_info().ToString(), "SocketInfo, state:RegisterOK, msg:, queueSize:0");

  // 84 61 01 00 is 0x16184, or 90'500 milliseconds, and counts as 90 whole seconds; zero gives 3
  // seconds. The end is reckoned from the packet's arrival, so the clock is read before and after
  // to bracket it.
  for (const auto& [milliseconds, seconds] : {std::pair{"84 61 01 00", 90}, {"00 00 00 00", 3}}) {
    const DateTime before = DateTime::Now();
    Deliver(ServerFrame(5, EncodeType::Binary, Hex(milliseconds)));
    EXPECT_GE(socket->sock_info().MaintainEndTime, before.AddSeconds(seconds));
    EXPECT_LE(socket->sock_info().MaintainEndTime, DateTime::Now().AddSeconds(seconds));
  }
  EXPECT_TRUE(socket->sock_info().IsMaintain && socket->IsConnected());
  EXPECT_FALSE(socket->Read());
}

// A listener whose queue of connections is full leaves the next ones unanswered.
TEST_F(GameSocketTest, AConnectionThatIsNotMadeInTenSecondsIsGivenUp) {
  const Descriptor listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof(address);
  ASSERT_EQ(bind(listener.fd(), reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(listen(listener.fd(), 0), 0);
  ASSERT_EQ(getsockname(listener.fd(), reinterpret_cast<sockaddr*>(&address), &size), 0);
  std::vector<Descriptor> queued;
  // These sockets do not block, so connect returns at once even when the queue is full. The vector
  // holds them open, which keeps their places taken until the test ends.
  for (int i = 0; i < 3; ++i) {
    queued.emplace_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    connect(queued.back().fd(), reinterpret_cast<sockaddr*>(&address), size);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));

  Start(ntohs(address.sin_port));
  PassSeconds(9.5);
  EXPECT_FALSE(socket->IsClosed());
  PassSeconds(1);
  EXPECT_EQ(AwaitError(), "connect time out");
  EXPECT_TRUE(task->IsDone());
}

// An answer with a place in the queue lifts the time limit, so 15 seconds pass without an error.
// The second connection gets no answer and fails between 9.5 and 10.5 seconds.
TEST_F(GameSocketTest, ARegisterThatIsNeverAnsweredEndsTheConnectionButAPlaceInTheQueueWaits) {
  Connect();
  Deliver(ServerFrame(1, EncodeType::Binary, {2}));
  PassSeconds(15);
  EXPECT_EQ(socket->sock_info().state, ConnectState::InWaitingList);

  Connect();
  PassSeconds(9.5);
  EXPECT_EQ(socket->sock_info().state, ConnectState::Connecting);
  PassSeconds(1);
  EXPECT_EQ(AwaitError(), "register time out");
  EXPECT_TRUE(task->IsDone());
}

TEST_F(GameSocketTest, TheServerOrABadPacketEndsTheConnection) {
  // The register code is the last byte, 2a being 42. Opcode 8 brings a length byte and a text,
  // here "x". Opcode 5 fails with one byte in place of four. The last two are refused on the
  // length alone: 6 is less than the header of 7, and 01 00 00 01 is 16'777'217, one over the
  // default limit of 16 << 20.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"08 00 00 00 01 00 01 01", "{error_find_fail}"},  {"08 00 00 00 01 00 01 04", "注册包md5错误"},
      {"08 00 00 00 01 00 01 2a", "未知的返回码:42"},    {"07 00 00 00 04 00 01", "{error_kicked}"},
      {"07 00 00 00 06 00 01", "{error_data_error}"},    {"07 00 00 00 07 00 01", "{error_kickedbyadmin}"},
      {"09 00 00 00 08 00 01 01 78", "too many from x"}, {"07 00 00 00 32 00 01", "opcode 50"},
      {"08 00 00 00 05 00 01 00", "Asset Failed"},       {"06 00 00 00", "bad packet length:6"},
      {"01 00 00 01", "bad packet length:16777217"},
  };
  for (const auto& [packet, msg] : cases) {
    Connect();
    peer.Send(packet);
    EXPECT_EQ(AwaitError(), msg);
    EXPECT_EQ(socket->sock_info().IsKickByOther, msg == "{error_kicked}");
    EXPECT_EQ(peer.Receive(1), Bytes());
    // Closing again is allowed, but the first reason stays, so a late Close cannot hide the error.
    socket->Close("a later reason");
    EXPECT_EQ(socket->sock_info().msg, msg);
  }
}

TEST_F(GameSocketTest, ReadsPlainAndCompressedJson) {
  Register();
  // A single Read follows Deliver, so the socket has to queue a packet before it counts it.
  const auto deliver = [&](Bytes payload) {
    Deliver(ServerFrame(1557, EncodeType::String, std::move(payload)));
    return socket->Read();
  };
  EXPECT_EQ(deliver(ToBytes("\x07{\"a\":1}"))->ht["a"], Value(1));
  EXPECT_FALSE(deliver(ToBytes("\x03[1]"))->ht);
  // Seven literal bytes, five more from one byte back, two literal bytes. The length before them does not count.
  EXPECT_EQ(deliver(Hex("7f 01  06 7b 22 61 22 3a 22 78  60 00  01 22 7d"))->ht["a"], Value("xxxxxx"));
  EXPECT_EQ(deliver(Hex("05 01  00 78  e0 ff 00"))->DataText(), "error!");
  EXPECT_TRUE(socket->IsConnected());

  const ExpectedErrors errors;
  // The text claims 9 bytes from offset 8, which would end at 17, but the buffer has 7 + 1 + 2 =
  // 10. The pack still reaches the reader, without a table, and the connection ends.
  EXPECT_FALSE(deliver(ToBytes("\x09{}"))->ht);
  EXPECT_EQ(AwaitError(), "data error!");
  EXPECT_TRUE(errors.Has("OnPack error, opcode=1557, buff.Length:10, offset:8, size:9"));
}

TEST_F(GameSocketTest, HoldsBackFromOneOpcodeOn) {
  Register();
  for (const uint16_t opcode : {904, 4006, 4168}) Deliver(ServerFrame(opcode, EncodeType::Binary));
  socket->block_recv_lua_code = Network::kBlockAll;
  EXPECT_FALSE(socket->Read());
  // The bound itself is held back: 904 passes and 4006 does not. A Read that gives null takes
  // nothing out, so the rest come later in their order.
  socket->block_recv_lua_code = 4006;
  EXPECT_EQ(socket->Read()->lua_code, 904);
  EXPECT_FALSE(socket->Read());
  socket->block_recv_lua_code = Network::kBlockNone;
  EXPECT_EQ(socket->Read()->lua_code, 4006);
  EXPECT_EQ(socket->Read()->lua_code, 4168);
}

TEST_F(GameSocketTest, PingsASilentServerAndThenGivesUp) {
  Register();
  // Silence alone starts nothing: after this minute the request has counter 2 and the ping 3, so
  // no ping went out before. The flag rises between 4.5 and 6 seconds after the request, and the
  // server's opcode 2 clears it.
  PassSeconds(60);
  socket->SendBinary(60);
  PassSeconds(4.5);
  EXPECT_FALSE(socket->is_send_timeout);
  PassSeconds(1.5);
  EXPECT_TRUE(socket->is_send_timeout);
  EXPECT_EQ(peer.Receive(22), Hex("0b 00 00 00 3c 00 01 02 00 00 00  0b 00 00 00 02 00 01 03 00 00 00"));
  Deliver(ServerFrame(2, EncodeType::Binary));
  PassSeconds(20);
  EXPECT_TRUE(socket->IsConnected() && !socket->is_send_timeout);

  socket->SendBinary(60);
  PassSeconds(14.5);
  EXPECT_TRUE(socket->IsConnected());
  PassSeconds(2.5);
  EXPECT_EQ(socket->sock_info().msg, "timeout");
  EXPECT_TRUE(task->IsDone());
}

TEST_F(GameSocketTest, ARequestThatNothingAnswersStartsNoWait) {
  Register();
  socket->SendProbuf(952, {});
  PassSeconds(6);
  EXPECT_FALSE(socket->is_send_timeout);

  // The silence runs from the request that expects an answer, not from a report after it.
  socket->SendBinary(60);
  // The flag rises 5.5 seconds after opcode 60 but only 2.5 after the second 952. Had 952
  // restarted the wait, it would still be down.
  PassSeconds(3);
  socket->SendProbuf(952, {});
  PassSeconds(2.5);
  EXPECT_TRUE(socket->is_send_timeout);
  EXPECT_EQ(peer.Receive(44), Hex("0b 00 00 00 b8 03 02 02 00 00 00  0b 00 00 00 3c 00 01 03 00 00 00"
                                  "  0b 00 00 00 b8 03 02 04 00 00 00  0b 00 00 00 02 00 01 05 00 00 00"));
}

TEST_F(GameSocketTest, NoticesAPeerThatClosesResetsOrRefuses) {
  Register();
  // A whole packet is followed by three bytes, too few even for a length. The whole one can still
  // be read after the connection has closed.
  peer.Send("07 00 00 00 33 00 01  20 00 00");
  peer.Close();
  EXPECT_EQ(AwaitError(), "Disconnected");
  EXPECT_EQ(socket->Read()->lua_code, 51);

  Register();
  peer.Reset();
  EXPECT_EQ(AwaitError(), "Connection reset by peer");

  // The temporary peer is destroyed at the end of this statement, so nothing listens on its port
  // any more.
  const int closed_port = RawPeer().Port();
  Start(closed_port, "localhost");
  EXPECT_EQ(AwaitError(), "Connection refused");
}

TEST_F(GameSocketTest, ASlowReaderGetsEverythingAndAStalledOneIsDropped) {
  Register();
  const Bytes payload(256'000, 0x5A);
  int sent = 0;
  // The peer is not reading, so packets pile up until three wait in the socket's own queue. How
  // many that takes depends on the system's buffers, hence the count.
  for (; socket->GetSendQueueSize() < 3; ++sent) socket->SendBinary(60, payload);
  // Counters start at 2 because the register packet took 1; a lost, doubled or swapped packet
  // breaks the run.
  for (int counter = 2; counter < sent + 2; ++counter) {
    const Bytes packet = peer.Receive(payload.size() + 11);
    ASSERT_EQ(LoadFixed<int32_t>(packet, packet.size() - 4), counter);
  }

  while (socket->GetSendQueueSize() < 3) socket->SendBinary(60, payload);
  while (socket->IsConnected()) socket->SendPing();
  EXPECT_EQ(socket->sock_info().msg, "too many send-pack");
}

TEST_F(GameSocketTest, ClosesOnceStarted) {
  socket = New<GameSocket>("game");
  try {
    socket->Close("never started");
    ADD_FAILURE() << "closed a socket that was never started";
  } catch (const UsageError& error) {
    EXPECT_STREQ(error.what(), "不需要 Close");
  }
  task->Start(socket->ConnectAndRegister(kLoopbackHost, peer.Port(), 7, 0x1'0000'0009, "ky"));
  peer.Accept();
  EXPECT_EQ(peer.Receive(kRegisterSize).size(), kRegisterSize);
  socket->Close("closed");
  socket->Close("closed again");
  EXPECT_EQ(socket->sock_info().msg, "closed");

  // Close follows the start without any wait, so it can meet the connecting at different points.
  // In every round it must have taken effect by the time it returns.
  for (int i = 0; i < 50; ++i) {
    Start(peer.Port());
    socket->Close("at once");
    EXPECT_TRUE(socket->IsClosed());
    EXPECT_EQ(socket->sock_info().msg, "at once");
  }
}

TEST_F(GameSocketTest, ReportsNothingWhileTheApplicationQuits) {
  Register();
  AppUtils::IsAppQuit = true;
  // A length of 0 is a bad packet and ends the connection, as the peer sees, but the state does
  // not turn to Error. The flag has to be set before the packet is sent.
  peer.Send("00 00 00 00");
  EXPECT_EQ(peer.Receive(1), Bytes());
  EXPECT_EQ(socket->sock_info().state, ConnectState::RegisterOK);
}

class EchoSocket final : public PackedSocket_Async {
 public:
  EchoSocket() : PackedSocket_Async("echo") {}
  // Finalize is called here, while the overrides and the two members below still exist; in the
  // base's destructor they would be gone.
  ~EchoSocket() override { Finalize(); }

  std::string error;
  std::atomic<int> closes = 0;

 private:
  void OnPack(Bytes buffer) override { Send(std::move(buffer)); }
  void OnError(const std::string& msg) override { error = msg; }
  void OnClose(const std::string& msg) override { ++closes; }
};

TEST(PackedSocketAsync, QueuesWhileConnectingAndStartsAgain) {
  RawPeer peer;
  const auto socket = New<EchoSocket>();
  for (int round = 1; round <= 2; ++round) {
    socket->Start(kLoopbackHost, peer.Port());
    socket->Send({0x77});
    peer.Accept();
    peer.Send("05 00 00 00 2a");
    // Send adds no framing, so 77 goes out bare. The echoed buffer still has its four length
    // bytes, but zeroed: 05 00 00 00 2a comes back as 00 00 00 00 2a.
    EXPECT_EQ(peer.Receive(6), Hex("77  00 00 00 00 2a"));
    peer.Close();
    ASSERT_TRUE(Eventually([&] { return socket->closes == round; }));
    EXPECT_THAT(socket->error, testing::MatchesRegex("Error, msg:OnRead: bytesRead is zero!.*, sock:echo"));
  }
  BandwidthStat stat;
  HostClock::Advance(1);
  stat.Update(socket->TotalSendSize(), socket->TotalRecvSize());
  // The clock has not moved since the last Update, so these totals do not count. What remains is
  // two rounds of 6 bytes sent and 5 received, as the totals run on over a restart.
  stat.Update(1000, 1000);
  EXPECT_EQ(stat.NumSend(), 12);
  EXPECT_EQ(stat.NumRecv(), 10);
}

}  // namespace
}  // namespace dravik::Net
