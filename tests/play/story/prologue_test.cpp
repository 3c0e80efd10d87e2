// A newcomer's prologue, played as a person who follows its lessons: each lesson's move matches what it teaches, from
// the opening's to those of the stage after it.

#include "core/module/plugin_mm.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "sandbox/player/player.h"
#include "sandbox/server/fights.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

/// The stage after the opening, whose battle teaches without words.
constexpr int32_t kSecondStage = 101020;

class Prologue : public PlayTest {
 public:
  void SetUp() override { sandbox.newcomer = true; }

  static int32_t Passed() {
    if (!PluginMM::tollgate) return 0;
    const auto& progress = PluginMM::tollgate->model->_tollgote_info;
    return progress ? int32_t{progress->pass_tollgate_id} : 0;
  }
};

TEST_F(Prologue, ANewcomerWhoFollowsTheLessonsWinsTheOpeningAndTheStageAfterIt) {
  sandbox::SeedFights(1);
  Boot();
  sandbox::Player player;
  EXPECT_TRUE(player.PlayBattle().is_win);
  EXPECT_TRUE(player.PlayBattle().is_win);
  WaitUntil("the second stage passed", [] { return Passed() == kSecondStage; });
}

}  // namespace
}  // namespace dravik
