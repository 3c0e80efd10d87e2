// The game's start when the fight engine's scripts on the device cannot be run.

#include "core/config/path_utils.h"
#include "tests/play/play.h"
#include "util/bytes/zip_utils.h"

namespace dravik {
namespace {

constexpr std::string_view kScriptRetryButton = "btns_list/btn2";
constexpr std::string_view kFailure = "the fight scripts define no table Interface";

// The start stops at the error, which the player is shown and which is reported, and the retry loads the scripts again.
TEST_F(PlayTest, ScriptsThatCannotBeRunStopTheStartAtTheirErrorWhoseRetryLoadsThemAgain) {
  Boot();
  WaitForPhase("game_plugin");
  const Files::Path file = PathUtils::GetAssetPath() + "data/lua/Interface.lua.gz";
  Files::Write(file, ZipUtils::Compress(AsBytes(std::string_view("error('the scripts are broken')"))));
  const ExpectedErrors errors;
  const auto failures = [&] {
    return sandbox.ReportedPhases()
        .Where([](const std::string& phase) {
      return phase == Format("on_error: {0}", kFailure);
    }).size();
  };
  for (int attempt = 1; attempt <= 2; ++attempt) {
    WaitUntil("the error", [&] { return FindNode(kScriptRetryButton) && failures() == attempt; });
    EXPECT_EQ(TextOf("desc"), kFailure);
    EXPECT_TRUE(errors.Has("Interface.lua:1: the scripts are broken"));
    Tap(kScriptRetryButton);
  }
}

}  // namespace
}  // namespace dravik
