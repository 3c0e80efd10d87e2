// Home with its strips, the sign-in's icon and the season's count at rest: frames in which nothing changes allocate
// nothing.

#include "core/module/plugin_mm.h"
#include "features/task/daily/daily_task_control.h"
#include "features/task/sign_control.h"
#include "tests/play/play.h"
#include "tests/support/allocations.h"

namespace dravik {
namespace {

class HomeStripsIdle : public PlayTest {};

TEST_F(HomeStripsIdle, AThousandStillFramesAllocateNothing) {
  if (!CountsAllocations()) GTEST_SKIP() << "a sanitizer's allocator is not counted";
  ReachHome();
  WaitUntil("the daily tasks", [] { return PluginMM::dailytask->model->tasklist.size() == 4; });
  WaitUntil("the sign-in's days", [] { return PluginMM::sign->model->signdic.contains(101); });
  RunFor(12);
  const int64_t start = AllocationsSoFar();
  Step(1000);
  EXPECT_EQ(AllocationsSoFar() - start, 0);
}

}  // namespace
}  // namespace dravik
