#pragma once

#include "sandbox/player/client_driver.h"
#include "tests/support/pixels.h"

namespace dravik {

/// A test of the whole client, which starts from an empty data folder.
///
///     TEST_F(PlayTest, RenamesALineUp) {
///       EnterGame();
///       Tap("btn_rename");
///       WaitForPanel<RenamePanel>();
class PlayTest : public testing::Test, public sandbox::ClientDriver {
 public:
  explicit PlayTest(HostOptions::Display display = HostOptions::Display::kNone)
      : ClientDriver(TestFolder() / "data", display) {}

  /// Draws a frame, and saves it as `SavePicture` does.
  static void Screenshot(std::string_view name) { SavePicture(CaptureFrame(), name); }
};

/// For tests that take screenshots.
class DrawnPlayTest : public PlayTest {
 public:
  DrawnPlayTest() : PlayTest(HostOptions::Display::kOffscreen) {}
};

}  // namespace dravik
