// A frame keeps what its views placed before where nothing changed: on the real screens, as they move, what it draws
// must be what placing every piece from nothing draws.
#include "core/module/plugin_mm.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/arena/arena_model.h"
#include "features/bag/package_panel.h"
#include "features/chat/chat_panel.h"
#include "platform/render/device/draw_list.h"
#include "platform/render/graphics.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "sandbox/server/town/home.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

class KeptFrames : public DrawnPlayTest {
 protected:
  /// Draws so many frames, each followed by the same scene drawn again with every piece placed afresh, and compares
  /// the calls and the pictures. Most pieces should have been kept. With `every` above 1, each compared frame follows
  /// so many less one drawn as kept alone, so that what the lists leave behind builds up between them as in play.
  void ExpectEachFrameAsPlacedAfresh(int frames, int every = 1) {
    int64_t placed_kept = 0, placed_afresh = 0;
    for (int frame = 0; frame < frames; ++frame) {
      for (int between = 1; between < every; ++between) CaptureFrame();
      std::vector<DrawList::Drawn> kept, afresh;
      int64_t before = DrawList::PlacedCount();
      DrawList::Record(&kept);
      const Picture picture = CaptureFrame();
      placed_kept += DrawList::PlacedCount() - before;

      before = DrawList::PlacedCount();
      DrawList::SetKeeping(false);
      DrawList::Record(&afresh);
      Graphics::SetRasterising(true);
      Graphics::DrawFrame();
      const Picture again = Graphics::ReadPixels();
      Graphics::SetRasterising(false);
      DrawList::Record(nullptr);
      DrawList::SetKeeping(true);
      placed_afresh += DrawList::PlacedCount() - before;

      ASSERT_EQ(kept.size(), afresh.size()) << "frame " << frame;
      for (size_t view = 0; view < kept.size(); ++view)
        ASSERT_TRUE(kept[view] == afresh[view]) << "frame " << frame << ", view " << view;
      ASSERT_TRUE(std::ranges::equal(picture.pixels(), again.pixels())) << "frame " << frame;
    }
    EXPECT_LT(placed_kept, placed_afresh / 2);
  }

  /// Home without the sample's unread attack on the player's base, which keeps the town's harbour selected and moving
  /// in every frame: once read, the town comes back still.
  void ReachStillHome() {
    ReachHome();
    const auto& log = PluginMM::arena->model->arena_log_base;
    WaitUntil("the arena's log", [&] { return log != nullptr; });
    PluginMM::arena->model->SendC2M_ARENA_MARK_READED(log->last_attacked);
    WaitUntil("the attack read", [] { return !PluginMM::arena->IsBaseAttacked(); });
    sandbox.game.ForEachSession(sandbox::EnterHome);
    WaitUntil("home again", [] { return IsHome(); });
    RunFor(1);
  }
};

TEST_F(KeptFrames, DrawHomeAsPlacedAfresh) {
  ReachStillHome();
  ExpectEachFrameAsPlacedAfresh(40);
}

TEST_F(KeptFrames, DrawTheChatAsPlacedAfreshAsItsRowsScroll) {
  ReachStillHome();
  Tap("text_info");
  WaitForPanel<ChatPanel>();
  ExpectEachFrameAsPlacedAfresh(20);
  Drag({270, 400}, {270, 700}, 10);
  ExpectEachFrameAsPlacedAfresh(20);
}

TEST_F(KeptFrames, DrawTheBagAsPlacedAfresh) {
  ReachStillHome();
  Tap("bag");
  const Ref<PackagePanel> panel = WaitForPanel<PackagePanel>();
  WaitUntil("the bag", [&] { return panel->Visible(); });
  ExpectEachFrameAsPlacedAfresh(30);
}

TEST_F(KeptFrames, DrawABattleAsPlacedAfresh) {
  EnterGame();
  EnterBattle(sandbox::SampleFight(1), sandbox::kPracticeScene);
  ExpectEachFrameAsPlacedAfresh(40);
  // Its effects' particles, placed again in every frame, leave room behind them that the kept pieces move over.
  ExpectEachFrameAsPlacedAfresh(4, 40);
}

}  // namespace
}  // namespace dravik
