#pragma once

// Two players who meet only through the game. Player A is the test itself, with its sandbox; player B is this test
// program run again on B's half of the test, which logs in to A's game server as another account:
//
//     TEST_F(TwoPlayers, TheyTalk) {
//       ReachHome();
//       StartB("TheyTalk");          // Runs TwoPlayers.DISABLED_B_TheyTalk in another process.
//       ...                          // A's half, meeting B through the game.
//       ExpectBPassed();             // A fails unless B ends well, within the time limit.
//     }
//     TEST_F(TwoPlayers, DISABLED_B_TheyTalk) { ReachHome(); ... }  // B's half: ctest never runs it alone.
//
// Each process has its own clock and fixed step, so every wait of either half is in real time. A fixture of a feature
// may derive from `TwoPlayers`: B's half is then in the same fixture.

#include "tests/play/play.h"

namespace dravik {

class TwoPlayers : public PlayTest {
 public:
  /// In B's process: logs in to A's game server, as the account "player-b".
  TwoPlayers();
  ~TwoPlayers() override;

  /// Whether this process is B's.
  static bool IsB();
  /// In A: starts B's half "DISABLED_B_" + `half` of this fixture against this test's sandbox. B's "device.ini" holds
  /// those settings besides, such as the link that B came by, which reaches a phone from outside the game.
  void StartB(std::string_view half, const DesktopSdk::Settings& b_device = {});
  /// In A: B ended within `seconds` of real time with the exit code 0; a B that has not ended is killed.
  void ExpectBPassed(double seconds = 180);
  /// Steps at the pace of the wall clock until the condition holds, and throws after that many real seconds: the
  /// other player's process runs on its own clock.
  static void WaitInRealTime(std::string_view what, const std::function<bool()>& condition, double seconds = 120);

 private:
  int _pid = 0;
};

}  // namespace dravik
