#pragma once

#include <memory>

#include "sandbox/player/client_driver.h"
#include "tests/support/pixels.h"

namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}

namespace dravik {

class RoleInfoPanel;

/// A test of the whole client, which starts from an empty data folder, at eight in the morning of the sandbox's day
/// (`Tour::kStartOfTheDay`, as the tour starts), so that no test meets the midnight that turns the day and ends the
/// periods of the day whatever the hour it is run at. A test that wants another day moves the clock on from there.
///
///     TEST_F(PlayTest, RenamesALineUp) {
///       EnterGame();
///       Tap("btn_rename");
///       WaitForPanel<RenamePanel>();
class PlayTest : public testing::Test, public sandbox::ClientDriver {
 public:
  explicit PlayTest(HostOptions::Display display = HostOptions::Display::kNone)
      : PlayTest(TestFolder() / "data", display) {}
  /// A test of the client on a data folder that an earlier start of it, in another process, may have left.
  PlayTest(const Files::Path& data_folder, HostOptions::Display display);

  /// For a test that draws only when its pictures are wanted.
  static HostOptions::Display DisplayForPictures() {
    return WantsPictures() ? HostOptions::Display::kOffscreen : HostOptions::Display::kNone;
  }

  /// Draws a frame, and saves it as `SavePicture` does.
  static void Screenshot(std::string_view name) { SavePicture(CaptureFrame(), name); }

  /// From home, by the head: the player's own window, with the bind reminder closed that a data folder's first tap
  /// shows beside it.
  static Ref<RoleInfoPanel> OpenRoleInfo();

  /// Enters a battle on this set-up in that scene, in place of any on the screen, and waits until its board shows.
  void EnterBattle(const Ref<PackFight::M2C_FIGHT_INFO>& set_up, int32_t scene_id);

  /// Cuts the packed tree of a layout in half, so that a window of it cannot be built:
  /// `DamageLayout("fight_guide_panel")`.
  static void DamageLayout(std::string_view tree);

  /// From now on the server's time answers are `skew_ms` off its own clock, by which it stamps its records, as a
  /// damaged answer or a client clock that runs ahead gives them; a client that is in the game is told at once.
  void SkewTimeAnswers(int64_t skew_ms);

 private:
  /// The client's clock in the last time request that the skewed answers took, which a later skew goes on from.
  struct LastTimeRequest;
  std::shared_ptr<LastTimeRequest> _last_time_request;
};

/// For tests that take screenshots.
class DrawnPlayTest : public PlayTest {
 public:
  DrawnPlayTest() : PlayTest(HostOptions::Display::kOffscreen) {}
};

}  // namespace dravik
