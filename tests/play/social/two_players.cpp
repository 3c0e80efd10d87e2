/*
 * Runs one test as two processes that share a game server. The first spawns the test program again
 * with its own game port in the environment; the constructor in the second finds that port and
 * puts it into the login answers, so that the client there joins the first one's game. The child's
 * process id links the rest: StartB sets it, ExpectBPassed waits on it and clears it, and the
 * destructor kills a child that is still recorded.
 */
#include "tests/play/social/two_players.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/app/launch.h"
#include "platform/json/json.h"

namespace dravik {
namespace {

constexpr const char* kPeerGame = "DRAVIK_PEER_GAME_PORT";
/// A JSON object of settings for B's "device.ini".
constexpr const char* kPeerDevice = "DRAVIK_PEER_DEVICE";
constexpr std::string_view kAccountB = "player-b";

}  // namespace

TwoPlayers::TwoPlayers() {
  const char* port = std::getenv(kPeerGame);
  if (!port) return;
  // B's own sandbox serves its platform, content and reports, and sends it to A's game server, whose answers its
  // steps do not wait for.
  device.Set("sdk.account", std::string(kAccountB));
  if (const char* settings = std::getenv(kPeerDevice)) {
    const ValueTable table = Json::Read(settings).AsTable();
    for (const auto& [key, value] : *table) device.Set(key, value.Text());
  }
  waits_for_game_server = false;
  const int32_t game_port = Parse<int32_t>(port);
  for (const std::string_view login : {"/login.php", "/login2.php"}) {
    sandbox.web.AddEndpoint(std::string(login), [this, game_port](const sandbox::ContentServer::Request& request) {
      // Only the port is replaced, so the rest of the answer still comes from B's own sandbox.
      const Value answer = sandbox.LoginAnswer(request.params.Get("account"));
      answer.AsTable()->Set("port", game_port);
      return Json::Write(answer);
    });
  }
}

TwoPlayers::~TwoPlayers() {
  // Zero means no child; kill with pid 0 would signal this process's whole group.
  if (_pid == 0) return;
  kill(_pid, SIGKILL);
  waitpid(_pid, nullptr, 0);
}

bool TwoPlayers::IsB() { return std::getenv(kPeerGame) != nullptr; }

void TwoPlayers::StartB(std::string_view half, const DesktopSdk::Settings& b_device) {
  // The running test's suite, so a derived fixture finds its own half: "TheyTalk" in TwoPlayers
  // gives the filter TwoPlayers.DISABLED_B_TheyTalk.
  const std::string_view fixture = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
  std::string words[] = {Files::ProgramFolder() / "dravik_tests", "--gtest_also_run_disabled_tests",
                         Format("--gtest_filter={0}.DISABLED_B_{1}", fixture, half)};
  // One slot more than the words; it stays null and ends the argument list.
  std::array<char*, std::size(words) + 1> argv{};
  std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
  // B's environment is A's with the address of A's sandbox.
  const std::string peer = Format("{0}={1}", kPeerGame, sandbox.game.Port());
  const auto settings = ValueTable::Make();
  for (const auto& [key, value] : b_device) settings->Set(key, Value(value));
  const std::string peer_device = Format("{0}={1}", kPeerDevice, Json::Write(Value(settings)));
  // These entries point into the two strings above, which must outlive the spawn call.
  std::vector<char*> env{const_cast<char*>(peer.c_str()), const_cast<char*>(peer_device.c_str())};
  for (char** entry = environ; *entry; ++entry) env.push_back(*entry);
  env.push_back(nullptr);
  if (posix_spawn(&_pid, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) {
    // After a failed spawn the id is unspecified, and the destructor must not signal it.
    _pid = 0;
    FAIL() << "Cannot start " << words[0];
  }
}

void TwoPlayers::ExpectBPassed(double seconds) {
  ASSERT_NE(_pid, 0) << "B was not started";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  // A's client keeps stepping meanwhile, so that its game server goes on answering B.
  while (waitpid(_pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
      _pid = 0;
      FAIL() << "B did not end within " << seconds << " s";
    }
    Step();
    std::this_thread::sleep_for(std::chrono::duration<double>(kStep));
  }
  // The child is reaped, so the system may reuse its id; clearing it keeps the destructor from
  // killing a stranger.
  _pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "B failed: status " << status;
}

void TwoPlayers::WaitInRealTime(std::string_view what, const std::function<bool()>& condition, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the deadline, so one that already holds returns without a step.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw UsageError(Format("Waited in vain for {0}", what));
    Step();
    std::this_thread::sleep_for(std::chrono::duration<double>(kStep));
  }
}

}  // namespace dravik
