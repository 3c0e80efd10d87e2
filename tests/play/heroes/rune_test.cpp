// Runes as the server grants them, played from home against the sandbox's fresh account.

#include "core/module/plugin_mm.h"
#include "data/entity/equip.h"
#include "features/bag/rune/rune_control.h"
#include "features/bag/rune/rune_panels.h"
#include "features/main_city/main_city_control.h"
#include "sandbox/server/heroes/runes.h"
#include "tests/play/play.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

constexpr int32_t kSecretRune = 2005;     // Another rune, hidden, that shows its window at once.
constexpr int32_t kChronicleRune = 2003;  // A story's: its trigger shows it.
constexpr int32_t kMarshRune = 1072;      // A chapter's end: the town shows it on the return.

class RuneTest : public PlayTest {
 public:
  void Give(int32_t rune_id) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) { sandbox::GiveRune(session, rune_id); });
  }
  static Ref<entity::RuneBase> Row(int32_t id) { return RuneModel::GetRuneInfo(id); }
};

TEST_F(RuneTest, AnOtherRuneRevealsItselfAndClosesWhileStoryAndStageRunesWait) {
  ReachHome();
  WaitUntil("the owned runes", [] { return Row(2001)->get && Row(1012)->get; });
  EXPECT_FALSE(Row(kSecretRune)->get);

  Give(kSecretRune);
  const Ref<RuneGetPanel> panel = WaitForPanel<RuneGetPanel>();
  EXPECT_TRUE(Row(kSecretRune)->get);
  EXPECT_EQ(panel->rune(), Row(kSecretRune));
  EXPECT_EQ(panel->runeindex, -1);
  // The reveal of another rune takes 3.3 seconds, then the window hides itself.
  WaitUntil("the reveal's end", [&] { return !panel->IsShow(); });

  // Closed in the middle of a reveal, the window lets its effects go.
  PluginMM::rune->ShowRuneGet(Row(kMarshRune));
  WaitUntil("the main rune's reveal", [&] { return panel->Visible(); });
  RunFor(2.5);
  panel->PlayHide();
  WaitUntil("the window closed", [&] { return !panel->IsShow(); });

  Give(kChronicleRune);
  WaitUntil("the story rune", [] { return Row(kChronicleRune)->get; });
  EXPECT_FALSE(panel->IsShow());
  EXPECT_FALSE(PluginMM::mainCity->needshowrune);

  Give(kMarshRune);
  WaitUntil("the stage rune", [] { return Row(kMarshRune)->get; });
  EXPECT_FALSE(panel->IsShow());
  EXPECT_TRUE(PluginMM::mainCity->needshowrune);
}

}  // namespace
}  // namespace dravik
