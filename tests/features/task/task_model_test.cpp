#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "features/task/title/task_control.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

/// Three titles, and two tasks of one title, the first visiting the guild.
TaskModel& Holding(int32_t cur_peer, std::initializer_list<int32_t> statuses) {
  DB::PeerageBaseList.clear();
  for (const int32_t id : {1, 2, 3})
    DB::PeerageBaseList.push_back(Make<entity::PeerageBase>([&](auto& r) { r.id = id; }));
  static const Ref<TaskControl> control = New<TaskControl>();
  TaskModel& model = *control->model;
  model.cur_peer = cur_peer;
  model.curtask_list.clear();
  int32_t order = 0;
  for (const int32_t status : statuses) {
    const auto task = New<ChTask>();
    task->base_info = Make<entity::TaskBase>([&](auto& r) {
      r.id = 20000 + ++order;
      r.order_by = order;
      r.task_type = 217;
      r.open_func_id = 25;
    });
    task->status = status;
    model.curtask_list.push_back(task);
  }
  return model;
}

TEST(TaskModel, TheDotLightsForADoneTaskBehindTheStripsOrForATitleReadyToRaise) {
  const struct {
    int32_t cur_peer;
    std::initializer_list<int32_t> statuses;
    bool dot;
  } cases[] = {
      {1, {0, 1}, true},                       // a done task behind the one the strip shows
      {1, {1, 0}, false},                      // the strip shows the done one, with its own glow
      {1, {1, 1}, true},  {1, {2, 2}, true},   // every task claimed: the title can rise
      {1, {}, true},      {1, {2, 3}, false},  // cannot-do counts as unclaimed for the dot
      {3, {1, 1}, false},                      // the highest title
      {3, {}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Holding(c.cur_peer, c.statuses).HaveRedflag(), c.dot) << c.cur_peer << " " << c.statuses.size();
  }
}

TEST(TaskModel, TheCurrentTaskIsTheFirstUnclaimedInOrder) {
  TaskModel& model = Holding(1, {2, 0, 1});
  model.curtask_list.Reverse();
  ASSERT_TRUE(model.GetCurTask());
  EXPECT_EQ(model.GetCurTask()->base_info->id, 20002);
  EXPECT_EQ(model.curtask_list[0]->base_info->id, 20001);  // sorted in place
  EXPECT_FALSE(Holding(1, {2, 2}).GetCurTask());
  EXPECT_FALSE(Holding(1, {}).GetCurTask());
}

TEST(TaskModel, OnlyATitlelessPlayersClaimedTasksRaiseTheFirstTitle) {
  EXPECT_TRUE(Holding(0, {2, 2}).CanUpPeer1());
  EXPECT_FALSE(Holding(0, {2, 3}).CanUpPeer1());
  EXPECT_FALSE(Holding(0, {}).CanUpPeer1());
  EXPECT_FALSE(Holding(1, {2, 2}).CanUpPeer1());
}

}  // namespace
}  // namespace dravik
