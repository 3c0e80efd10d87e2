// Whole battles, played by the player of `./run --headless`.

#include "features/boss/active/panels/active_boss_top_list_panel.h"
#include "features/task/season/lantu_panels.h"
#include "platform/render/graphics.h"
#include "resource/loading/game_res_pool.h"
#include "sandbox/player/meter.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "tests/play/play.h"
#include "tests/ui/panels/modes/active_boss_samples.h"
#include "ui/framework/panel/ui_chain.h"

namespace dravik {
namespace {

using sandbox::Player;

class UnattendedTest : public PlayTest {
 public:
  /// At triple speed. Each battle is reached by taps from home, as the unattended player's are.
  bool Wins(Player::Style style, uint32_t seed) {
    sandbox::SeedFights(seed);
    Boot();
    Player player(style);
    player.ReachBattle();
    for (int i = 0; i < 2; ++i) Tap("toggle_speed_up");
    const bool is_win = player.PlayBattle().is_win;
    player.ReachBattle();
    EXPECT_EQ(sandbox::LastFightSeed(), seed + 1);
    return is_win;
  }
};

TEST_F(UnattendedTest, ASensiblePlayerWins) { EXPECT_TRUE(Wins(Player::Style::kSensible, 1)); }

TEST_F(UnattendedTest, ACarelessPlayerLoses) { EXPECT_FALSE(Wins(Player::Style::kCareless, 10)); }

class MeteredBattle : public DrawnPlayTest {};

// The rankings, opened by a tap that reached the activity's page while the season's window was still loading, lie
// over it and cover its close button; the season's window takes no back key. The player closes the rankings first.
TEST_F(UnattendedTest, APlayerClosesAWindowThatCoversTheCloseButtonOfTheOneOnTop) {
  Boot();
  ReachHome();
  SampleActivity();
  SampleActiveBosses();
  SampleActiveBoard(1);
  const Ref<LantuMainPanel> season = LantuMainPanel::ShowPanel();
  const Ref<ActiveBossTopListPanel> rankings = ActiveBossTopListPanel::ShowPanel(kSampleActivity, 1);
  WaitUntil("both windows", [&] { return season->Visible() && rankings->Visible(); });
  ASSERT_EQ(UIChain::GetPanelListOverPanel(season).IndexOf(rankings), 0);
  Player player;
  player.ReachBattle();
  EXPECT_FALSE(season->IsShow() || rankings->IsShow());
}

TEST_F(MeteredBattle, ADryMeterTakesOnlyDryFramesAndARasterisedOneOnlyDrawnOnes) {
  Boot();
  Player(Player::Style::kSensible).ReachBattle();
  const auto dry = New<sandbox::FrameMeter>(false);
  const auto rasterised = New<sandbox::FrameMeter>(true);
  Graphics::SetRasterising(true);
  Step(3);
  Graphics::SetRasterising(false);
  Step(2);

  EXPECT_EQ(rasterised->microseconds.Count(), 3);
  EXPECT_EQ(rasterised->wall_microseconds.Count(), 3);
  EXPECT_GE(rasterised->wall_microseconds.Quantile(0), 1);
  EXPECT_GT(rasterised->draw_calls.Quantile(0), 0);
  EXPECT_EQ(dry->microseconds.Count(), 2);
  EXPECT_EQ(dry->wall_microseconds.Count(), 0);
}

TEST_F(UnattendedTest, SettledHoldingsFreeWhatNoUserHoldsAndKeepTheRest) {
  EnterGame();
  const ResUser user("test");
  const Ref<DownloadItem2> kept = GameResPool::GetItem("fire1", user, LoadingSpeed::UIFast);
  Weak<DownloadItem2> dropped;
  {
    const Ref<DownloadItem2> item = GameResPool::GetItem("fire2", user, LoadingSpeed::UIFast);
    ASSERT_TRUE(item->IsDone() && !item->HasError()) << item->Error();
    item->Release(user);
    dropped = item;
  }
  ASSERT_TRUE(dropped) << "the item waits in the dead list";

  sandbox::Holdings::Settled();
  EXPECT_FALSE(dropped);
  EXPECT_EQ(kept->Error(), "");
  kept->Release(user);
}

TEST(Histogram, GivesTheLeastValueThatCoversTheShare) {
  sandbox::Histogram histogram;
  for (const int value : {900, 7, 7, 3}) histogram.Add(value);
  EXPECT_EQ(histogram.Quantile(0.25), 3);
  EXPECT_EQ(histogram.Quantile(0.75), 7);
  EXPECT_EQ(histogram.Quantile(0.76), 900);
}

}  // namespace
}  // namespace dravik
