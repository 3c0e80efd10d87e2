// The daily tasks from the main screen's strip: a claim whose list is taken only as its rewards are dismissed, the
// slot's cool-down, its skip for gold or the mall without it, the cool-down's end, and a skip's answer for a task that
// the list no longer holds; the arena task's reward rows turned by the arrows.

#include "core/module/plugin_mm.h"
#include "data/entity/activities/task.h"
#include "data/entity/character.h"
#include "features/role/character_control.h"
#include "features/task/daily/daily_task_control.h"
#include "features/task/daily/daily_task_panels.h"
#include "features/task/task_messages.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/text/text_owner.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackDailyTask;

constexpr std::string_view kDoneSlot = "dailytask/list/taskitem2";
constexpr int32_t kDoneTask = 30102;
constexpr int32_t kNextTask = 30103;

class DailyTasks : public PlayTest {
 public:
  void SetUp() override {
    sandbox.game.RecordRequests();
    ReachHome();
    WaitUntil("the daily tasks", [] { return Model().tasklist.size() == 4; });
  }
  static DailyTaskModel& Model() { return *PluginMM::dailytask->model; }
  static DailyTaskInfo& Slot2() { return *Model().tasklist[1]; }
  static Weak<SceneObject> SkipMark() { return mygui_ext::FindChild(WaitForNode(kDoneSlot), "box/speed"); }
  static int32_t Gold() { return PluginMM::character->model->Character->gold; }
  /// The active texts at or below `node` that read `text`.
  static int ShownCount(const Weak<SceneObject>& node, const std::string& text) {
    if (!node || !node->IsActiveInHierarchy()) return 0;
    const Weak<ITextOwner> owner = AnyNode(node).Get<ITextOwner>();
    int count = owner && owner->text() == text ? 1 : 0;
    for (int i = 0; i < node->ChildCount(); ++i) count += ShownCount(node->Child(i), text);
    return count;
  }

  /// The second slot's done task claimed, and its rewards dismissed by the back key.
  void ClaimTheDoneTask() {
    Tap(WaitForNode(std::string(kDoneSlot) + "/box"));
    const auto rewards = WaitForPanel<CommonRewardPanel>();
    EXPECT_EQ(rewards->setup.title, Lang::GetString("task_tip11"));
    EXPECT_EQ(Slot2().id, kDoneTask) << "the list waits for the rewards to be dismissed";
    PressBack();
    WaitUntil("the slot's cool-down", [] { return Slot2().status == DailyTaskModel::STATUS_COOLING; });
    RunFor(0.6);
  }
  void SetGold(int64_t gold) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::AccountChange change(session, sandbox::AccountOf(session));
      change.AddMoney("gold", gold - sandbox::AccountOf(session).character->gold.value_or(0));
      change.Send();
    });
    WaitUntil("the gold", [&] { return Gold() == gold; });
  }
};

TEST_F(DailyTasks, AClaimCoolsItsSlotAndASkipForGoldDealsTheNextTask) {
  ClaimTheDoneTask();
  EXPECT_EQ(Slot2().id, kNextTask);
  EXPECT_TRUE(SkipMark()->IsActiveInHierarchy());
  const int32_t left = Slot2().next_refresh_time - TimeUtils::GetServerTimeSec();
  EXPECT_NEAR(left, 2 * 60 * 60, 2);
  // The label is written twice a second, so it may still show the second before: within half a second it shows the
  // time left as it then stands.
  WaitUntil("the cool-down's time", [] {
    const int32_t now_left = Slot2().next_refresh_time - TimeUtils::GetServerTimeSec();
    return TextOf(std::string(kDoneSlot) + "/timeout") == TimeUtils::Format_Time_By_Seconds(now_left, true);
  }, 1);

  SetGold(100);
  Tap(std::string(kDoneSlot) + "/box");
  const auto skip = WaitForPanel<DailyTaskCdPanel>();
  EXPECT_EQ(mygui_ext::GetText(skip->FindChild("content")), Format(Lang::GetString("daily_task_tip2"), 4));
  DailyTaskInfo& task = *skip->taskinfo;
  ASSERT_NE(task.id, task.rare_id);
  const std::string toward_special =
      Format(Lang::GetString("daily_task_tip1"), task.next_rare_mom - task.next_rare_son, task.baseinfo()->title);
  EXPECT_EQ(ShownCount(skip->sceneObject(), toward_special), 1) << "the way to the special task is told once";
  Tap("btn_ok");
  WaitUntil("the next task", [] { return Slot2().status == DailyTaskModel::STATUS_RUNNING; });
  WaitUntil("the skip window's close", [&] { return !skip->IsShow(); });
  EXPECT_EQ(Slot2().id, kNextTask);
  EXPECT_EQ(Gold(), 96);
  ASSERT_EQ(sandbox.game.Requests<C2M_DAILY_TASK_CD_QUICK>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_DAILY_TASK_CD_QUICK>()[0]->id, kNextTask);
}

TEST_F(DailyTasks, ASkipShortOfGoldOffersTheMallAndSendsNothing) {
  ClaimTheDoneTask();
  SetGold(3);
  Tap(std::string(kDoneSlot) + "/box");
  WaitForPanel<DailyTaskCdPanel>();
  Tap("btn_ok");
  WaitForPanel<CommonMessagePanel>();
  RunFor(0.5);
  EXPECT_TRUE(sandbox.game.Requests<C2M_DAILY_TASK_CD_QUICK>().empty());
  EXPECT_EQ(Slot2().status, DailyTaskModel::STATUS_COOLING);
}

TEST_F(DailyTasks, TheCoolDownsEndDealsTheSlotsNextTask) {
  ClaimTheDoneTask();
  AdvanceServerClock(2 * 60 * 60 + 1);
  WaitUntil("the next task", [] { return Slot2().status == DailyTaskModel::STATUS_RUNNING; });
  EXPECT_EQ(Slot2().id, kNextTask);
  EXPECT_FALSE(SkipMark()->IsActiveInHierarchy());
}

TEST_F(DailyTasks, ASkipsAnswerForATaskNoLongerListedOnlyRedraws) {
  int32_t refreshed = -2;
  Model().OnSpeedResp.AddLisenter(Unowned([&](int32_t index) { refreshed = index; }));
  const auto answer = Make<M2C_DAILY_TASK_CD_QUICK>([](auto& r) { r.id = 999; });
  OpcodeMap::DispatchProbuf(ToInt(answer->kOpcode), answer);
  RunFor(1.6);
  EXPECT_EQ(refreshed, -1);
  EXPECT_FALSE(FindNode(kDoneSlot)) << "an absent list empties the strip";
}

TEST_F(DailyTasks, TheArenaTasksArrowsKeepWithinItsRows) {
  Tap(WaitForNode("dailytask/list/taskitem3"));
  const auto detail = WaitForPanel<DailyTaskPanel>();
  const auto arrow = [&](std::string_view side) { return detail->FindChild(side)->IsActiveInHierarchy(); };
  for (int tap = 0; tap < 4 && arrow("right_arrow"); ++tap) {
    Tap(detail->FindChild("right_arrow"));
    RunFor(0.8);
  }
  EXPECT_FALSE(arrow("right_arrow"));
  EXPECT_TRUE(arrow("left_arrow"));
  for (int tap = 0; tap < 4 && arrow("left_arrow"); ++tap) {
    Tap(detail->FindChild("left_arrow"));
    RunFor(0.8);
  }
  EXPECT_FALSE(arrow("left_arrow"));
  EXPECT_TRUE(arrow("right_arrow"));
}

}  // namespace
}  // namespace dravik
