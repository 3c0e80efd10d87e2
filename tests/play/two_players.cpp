/*
 * Runs one test as two processes, A and B, playing against one sandbox. StartB launches this test
 * program again for one disabled test, with the address of A's sandbox in its environment. That
 * variable alone makes a process B: the constructor then points its device at A's sandbox under a
 * second account. A must call StartB before ExpectBPassed, and `_pid` tells both, as well as the
 * destructor, whether a child is still to be reaped.
 */
#include "tests/play/two_players.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/app/launch.h"

namespace dravik {
namespace {

constexpr const char* kPeerWeb = "DRAVIK_PEER_WEB";
constexpr std::string_view kAccountB = "player-b";

}  // namespace

TwoPlayers::TwoPlayers() {
  if (const char* web = std::getenv(kPeerWeb)) {
    device = PlatformSettings(web);
    device.Set("sdk.account", std::string(kAccountB));
  }
}

TwoPlayers::~TwoPlayers() {
  // Zero stands for no child, and kill(0, ...) would signal A's whole process group.
  if (_pid == 0) return;
  kill(_pid, SIGKILL);
  waitpid(_pid, nullptr, 0);
}

bool TwoPlayers::IsB() { return std::getenv(kPeerWeb) != nullptr; }

void TwoPlayers::StartB(std::string_view half) {
  std::string words[] = {Files::ProgramFolder() / "dravik_tests", "--gtest_also_run_disabled_tests",
                         Format("--gtest_filter=TwoPlayers.DISABLED_B_{0}", half)};
  // The extra element stays null and ends the list, as posix_spawn requires.
  std::array<char*, std::size(words) + 1> argv{};
  std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
  // B's environment is A's with the address of A's sandbox.
  const std::string peer = Format("{0}={1}", kPeerWeb, sandbox.web.Url());
  std::vector<char*> env{const_cast<char*>(peer.c_str())};
  for (char** entry = environ; *entry; ++entry) env.push_back(*entry);
  env.push_back(nullptr);
  if (posix_spawn(&_pid, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) {
    // A failed spawn leaves `_pid` unspecified.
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
  }
  _pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "B failed: status " << status;
}

}  // namespace dravik
