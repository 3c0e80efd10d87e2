// The sandbox's clock moved on as a test, the tour and the unattended player move it: what falls due on the way runs
// at its time, once and in order, and the client takes the new time from the server's time answer at once.

#include "net/records/sys_info.h"
#include "tests/play/play.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

class ServerClockTest : public PlayTest {
 public:
  ServerClockTest() { sandbox.game.RecordRequests(); }

  /// Sets a timed action on the player's session, `after_ms` from `start_ms`, which notes its name and the whole
  /// seconds since `start_ms` when it runs, and then does `then`.
  void At(std::string name, int64_t after_ms, std::function<void(sandbox::Session&)> then = {}) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      session.At(name, start_ms + after_ms, [this, name, then](sandbox::Session& on) {
        {
          const std::lock_guard lock(_mutex);
          _ran.push_back(Format("{0}@{1}", name, (sandbox::ServerTimeMs() - start_ms) / 1000));
        }
        if (then) then(on);
      });
    });
  }

  Array<std::string> Ran() {
    const std::lock_guard lock(_mutex);
    return _ran;
  }

  int64_t start_ms = 0;

 private:
  std::mutex _mutex;
  Array<std::string> _ran;
};

TEST_F(ServerClockTest, AJumpRunsEachTimerDueInItOnceAtItsTimeInOrderWithThoseThatTheySet) {
  EnterGame();
  start_ms = sandbox::ServerTimeMs();
  At("late", 20'000);
  At("early", 10'000, [this](sandbox::Session& session) {
    // Set by a timer within the jump, one due in it and one after it.
    session.At("within", sandbox::ServerTimeMs() + 5'000, [this](sandbox::Session&) { At("noted", 0); });
    session.At("after", start_ms + 500'000, [](sandbox::Session&) {});
  });
  At("beyond", 100'000);

  AdvanceServerClock(60);
  // "noted" was due at once when "within" set it, and runs at 15 s too.
  EXPECT_EQ(Ran(), (Array<std::string>{"early@10", "noted@15", "late@20"}));
  RunFor(2);
  EXPECT_EQ(Ran().size(), 3) << "none runs twice, and none before its time";
  AdvanceServerClock(60);
  EXPECT_EQ(Ran().back(), "beyond@100");
  EXPECT_EQ(Ran().size(), 4);
}

// The client is told the new time unasked, as the answer to its time request tells it, and its clocks follow at once.
TEST_F(ServerClockTest, TheClientTakesTheNewTimeFromTheServersAnswerWithoutAsking) {
  EnterGame();
  RunFor(1);
  const size_t asked = sandbox.game.Requests<PackSysInfo::C2B_GET_SERVER_TIME>().size();
  const int32_t before = TimeUtils::GetServerTimeSec();
  constexpr int32_t kJump = 3 * 3600;
  AdvanceServerClock(kJump);
  EXPECT_NEAR(TimeUtils::GetServerTimeSec(), before + kJump, 2);
  EXPECT_NEAR(TimeUtils::GetServerTimeSec(), sandbox::ServerTimeSec(), 1);
  EXPECT_EQ(sandbox.game.Requests<PackSysInfo::C2B_GET_SERVER_TIME>().size(), asked);
  // The round trip that the answer implies is a frame's, not the time since the last request, nor the frames spent on
  // the pushes of what fell due on the way.
  EXPECT_LE(TimeUtils::NetDelay, 40);
}

}  // namespace
}  // namespace dravik
