// The slot machine's reels spinning over the sandbox's offer, with its countdown running: the frames in which no reel
// rebuilds its rows allocate nothing.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "features/activity/event/event_panels.h"
#include "features/activity/event/roll_comp.h"
#include "features/activity/event_control.h"
#include "resource/loading/download_item_manager.h"
#include "resource/update/version_loader_control.h"
#include "tests/play/play.h"
#include "tests/support/allocations.h"

namespace dravik {
namespace {

class EventReelsIdle : public PlayTest {};

TEST_F(EventReelsIdle, FramesBetweenTheRowsRebuildsAllocateNothing) {
  if (!CountsAllocations()) GTEST_SKIP() << "a sanitizer's allocator is not counted";
  ReachHome();
  // What the background download writes and loads in the first seconds after login is no part of the window's.
  WaitUntil("the downloads", [] {
    return !BaseMM::versionloader->IsDownloadingInBackground() && DownloadItemManager::LoadingCount() == 0;
  });
  const Ref<EventPanel> machine = ShowNew<EventPanel>();
  WaitUntil("the offer", [&] { return machine->Visible() && PluginMM::event_tollgate->model->event_data; });
  // The answer to the window's own request for the list, and the reels set to it.
  RunFor(1);
  const Array<Weak<RollComp>>& reels = machine->Reels();
  ASSERT_EQ(reels.size(), 3);
  const auto rebuilds = [&] {
    int count = 0;
    for (const Weak<RollComp>& reel : reels) count += reel->RebuildCount();
    return count;
  };
  int64_t allocated = 0;
  int frames = 0;
  // Four spins, to the table's last rows and back to its first, a second or more each. The first two load each row's
  // icon and give the rows their room as they first show; eleven seconds later the countdown has drawn each digit once
  // and the login's chat is saved. The other two count, the countdown writing anew as they turn.
  for (int spin = 0; spin < 4; ++spin) {
    if (spin == 2) RunFor(11);
    const auto& rows = DB::EventBaseList;
    for (int n = 0; n < 3; ++n) reels[n]->MoveToItem(Value(rows[spin % 2 == 0 ? rows.size() - 1 - n : n]), true);
    while (reels.Any([](const Weak<RollComp>& reel) { return reel->startMove; })) {
      const int before = rebuilds();
      const int64_t start = AllocationsSoFar();
      Step(1);
      if (rebuilds() != before || spin < 2) continue;
      allocated += AllocationsSoFar() - start;
      ++frames;
    }
  }
  EXPECT_GT(frames, 50);
  EXPECT_EQ(allocated, 0) << "in " << frames << " frames without a rebuild";
}

}  // namespace
}  // namespace dravik
