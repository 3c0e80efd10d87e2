/*
 * Puts the start-up windows into fixed states for the panel rows, then tests how the loading
 * screen and the error window behave over time. The loading screen comes from one shared
 * Instance(), so its status, bar and followed download carry over between calls within a test. The
 * tests drive it through its public calls, advance frames, and read the result back from nodes
 * found by name.
 */
#include "core/config/builder_config.h"
#include "platform/bundle/bundle.h"
#include "platform/render/textures/texture.h"
#include "resource/screens/error_msg_panel.h"
#include "resource/screens/loading_screen_panel.h"
#include "resource/web/cache_loader.h"
#include "startup/loader/game_loader_model.h"
#include "startup/sdk/login_sdk_panel.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {
namespace {

PANEL_ROW(LoadingScreenPanel) {
  LoadingScreenPanel::Instance()->SetStatus("Downloading 5.46/12.00M (45.50%)");
  return LoadingScreenPanel::Instance();
}

PANEL_ROW(LoadingScreenPanel_StartScreen) {
  const Ref<LoadingScreenPanel> screen = LoadingScreenPanel::Instance();
  screen->SetStatus("Starting up...");
  screen->ShowStartScreen();
  GameLoaderModel::Current()->Platform->is_test_platform = 1;
  screen->SetError("The server list is empty.");
  return screen;
}

PANEL_ROW(ErrorMsgPanel) {
  // The null callback leaves the window with no retry to run.
  return ErrorMsgPanel::ShowError(nullptr, "The servers cannot be reached. Check your connection and try again.");
}

PANEL_ROW(LoginSdkPanel) {
  const auto panel = New<LoginSdkPanel>();
  panel->Show();
  return panel;
}

using StartupScreens = Panels;

TEST_F(StartupScreens, TheBarFollowsAPercentageAtOneSpeedHoweverOftenItWasShown) {
  const Ref<LoadingScreenPanel> screen = LoadingScreenPanel::Instance();
  for (int i = 0; i < 3; ++i) screen->Show();
  screen->SetStatus("Loading (50%)");
  EXPECT_EQ(TextOf("status"), Format("Loading (50%)({0})", ToUpper(BuilderConfig::area_id)));
  const Weak<ClipSlider> bar = FindNode("progress/img")->GetComponent<ClipSlider>();
  // Each frame covers half of what is left to 0.52, just past the 0.50 asked for: 0 to 0.26, then
  // 0.39. It rests at 0.50375, the first value beyond 0.50. Three updates in a frame, one for each
  // Show, would give 0.455 at once.
  for (const float shown : {0.26F, 0.39F, 0.455F, 0.4875F, 0.50375F, 0.50375F}) {
    Step();
    EXPECT_NEAR(bar->GetValue(), shown, 1e-5);
  }

  // The brackets hold no number, so the bar's value comes from the second argument.
  screen->SetStatus("Loading (soon%)", 1);
  RunFor(0.5);
  EXPECT_EQ(bar->GetValue(), 1);
  // A percentage outside the brackets does not count, and without one the bar goes away.
  screen->SetStatus("5% of it (later)");
  EXPECT_FALSE(FindNode("progress"));
}

TEST_F(StartupScreens, ADownloadIsFollowedOnlyUntilTheScreenHides) {
  constexpr int64_t kMegabyte = 1024 * 1024;
  const Ref<LoadingScreenPanel> screen = LoadingScreenPanel::Instance();
  const auto download = New<CacheLoader>(FileInfos());
  download->LostedSize = 4 * kMegabyte;
  download->LoadedSize = kMegabyte;
  screen->SetResLoadingStatuse(download, "Downloading");
  Step();
  const std::string area = ToUpper(BuilderConfig::area_id);
  EXPECT_EQ(TextOf("status"), Format("Downloading/1.00/4.00M (25.00%)({0})", area));

  screen->StartHide();
  Step(3);
  EXPECT_FALSE(screen->IsShow()) << "the download showed the screen again";
  screen->Show();
  // Were the download still followed, the status would read 2.00/4.00M (50.00%) instead of the
  // area alone.
  download->LoadedSize = 2 * kMegabyte;
  Step(3);
  EXPECT_EQ(TextOf("status"), Format("({0})", area));
  EXPECT_FALSE(FindNode("progress"));
}

TEST_F(StartupScreens, TheScreenClosesThePackagesBundleWhenItHidesAndItsNextShowingOpensItAgain) {
  const Ref<LoadingScreenPanel> screen = LoadingScreenPanel::Instance();
  screen->Show();
  // Loading the picture by name serves as the probe: it succeeds only while the bundle is open.
  EXPECT_TRUE(Bundle::LoadFromAny<Texture>("bg_loading.png"));
  screen->StartHide();
  Step();
  EXPECT_FALSE(Bundle::LoadFromAny<Texture>("bg_loading.png")) << "the bundle stayed open";

  screen->Show();
  EXPECT_TRUE(FindNode("bg")->GetComponent<RawImage>()->texture());
  ErrorMsgPanel::ShowError(nullptr, "shown from the bundle too");
  EXPECT_EQ(TextOf("desc"), "shown from the bundle too");
}

TEST_F(StartupScreens, ARetryThatFailsAtOnceShowsItsError) {
  ErrorMsgPanel::ShowError([] { ADD_FAILURE() << "it was replaced"; }, "first");
  // The second error replaces the first along with its callback. Its own callback raises the third
  // while the tap is still being handled, so closing the second must not take the third with it.
  ErrorMsgPanel::ShowError([] { ErrorMsgPanel::ShowError(nullptr, "third"); }, "second");
  EXPECT_EQ(TextOf("desc"), "second");
  Tap("btn2");
  RunFor(1);
  EXPECT_EQ(TextOf("desc"), "third");
  Tap("btn2");
  RunFor(1);
  EXPECT_FALSE(FindNode("desc"));
}

}  // namespace
}  // namespace dravik
