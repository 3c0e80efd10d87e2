// Fetching recorded battles, and keeping them as files.

#include "battle/protocol/fight_replay.h"
#include "battle/replay/fight_replay_control.h"
#include "battle/replay/replay_tips_panel.h"
#include "core/config/path_utils.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "ui/common/notice_control.h"

namespace dravik {
namespace {

using namespace PackFight;

class ReplayFetch : public DrawnPlayTest {
 protected:
  /// As the replay server answers.
  static void Answer(const std::string& id, std::string_view text) {
    // The reply goes straight to the dispatcher, so its id is whatever the caller passes and need
    // not match the pending request.
    const auto reply = New<V2C_FIGHT_REPLAY>();
    reply->id = id;
    reply->replay = Bytes(text.begin(), text.end());
    OpcodeMap::DispatchProbuf(ToInt(reply->kOpcode), reply);
  }

  // A panel that cannot be found counts as not fetching, so this can be polled before any fetch
  // has begun.
  static bool Fetching() {
    const Ref<ReplayTipsPanel> panel = UIManager::FindPanel<ReplayTipsPanel>();
    return panel && panel->IsShow();
  }

  const Files::Path folder{PathUtils::GetLocalSavePath("replay", false)};
  /// A payload of half a byte.
  static constexpr std::string_view kBroken = "21002|4469*0";
};

TEST_F(ReplayFetch, StoresOnlyUnderPlainNamesAndForgetsARecordingThatDoesNotDecode) {
  EnterGame();
  // Recording has to start before the first replay call, since the last check expects an empty
  // list for the whole test.
  sandbox.game.RecordRequests();
  // The test answers in the replay server's place.
  sandbox.voice.On<C2V_FIGHT_REPLAY>([](sandbox::Session& /*session*/, const Ref<C2V_FIGHT_REPLAY>& /*request*/) {});
  const Ref<FightReplayModel> model = PluginMM::fight_replay->model;

  model->GetReplayData("../outside", false);
  // Without this half second the check could pass merely because the panel had not come up yet.
  RunFor(0.5);
  EXPECT_FALSE(Fetching()) << "An id that is no plain name was asked for";

  Files::Write(folder / "broken", kBroken);
  model->GetReplayData("broken", false);
  // No time runs between the call and this check, so the file must be gone by the time
  // GetReplayData returns.
  EXPECT_FALSE(Files::Exists(folder / "broken")) << "It would be read in place of the server's copy for ever";

  // So the next attempt asks the server.
  model->GetReplayData("broken", false);
  RunFor(0.5);
  WaitUntil("the fetch", &Fetching);
  Screenshot("replay_fetching");
  Answer("broken", kBroken);
  EXPECT_FALSE(Fetching() || Files::Exists(folder / "broken"));

  model->GetReplayData("third", false);
  RunFor(0.5);
  WaitUntil("the fetch", &Fetching);
  // "third" is pending while the answer names "../outside". Joined to the folder, that id would
  // land beside it, hence the look in parent_path() as well as under the requested name.
  Answer("../outside", kBroken);
  EXPECT_FALSE(Fetching()) << "The answer was taken for none";
  EXPECT_FALSE(Files::Exists(folder.parent_path() / "outside") || Files::Exists(folder / "third"));

  // The replay server answers a recording it does not have with nothing.
  model->GetReplayData("fourth", false);
  RunFor(0.5);
  WaitUntil("the fetch", &Fetching);
  Answer("fourth", "");
  EXPECT_FALSE(Fetching() || Files::Exists(folder / "fourth"));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("fight_pvp_replay_null"));

  // A late start of playback gets a second to show itself before the checks that none of the four
  // ids led to a battle.
  RunFor(1);
  EXPECT_FALSE(PluginMM::fight_replay->LastReplayId);
  EXPECT_TRUE(sandbox.game.Requests<C2B_FIGHT_ENTRY_REPLAY>().empty());
}

}  // namespace
}  // namespace dravik
