// The daily tasks from the main screen's strip: a claim whose list is taken only as its rewards are dismissed, the
// slot's cool-down counted as its seconds turn, its skip for gold or the mall without it, the cool-down's end, the
// guild's cool-down, the asks for a list that the server owes, and a skip's answer for a task that the list no longer
// holds; the arena task's reward rows turned by the arrows.

#include <atomic>
#include <string>

#include "core/module/plugin_mm.h"
#include "data/entity/activities/task.h"
#include "data/entity/character.h"
#include "features/role/character_control.h"
#include "features/task/daily/daily_task_control.h"
#include "features/task/daily/daily_task_panels.h"
#include "features/task/task_messages.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "net/records/gift_equip.h"
#include "platform/animation/clip_player.h"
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
constexpr int32_t kGuildTask = 30105;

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
  static std::string Timeout() { return TextOf(std::string(kDoneSlot) + "/timeout"); }
  /// The cool-down's text for an end, as it now stands: empty from its last second on.
  static std::string CdText(int32_t end) {
    const int32_t left = end - TimeUtils::GetServerTimeSec();
    return left < 1 ? "" : TimeUtils::Format_Time_By_Seconds(left, true);
  }
  /// A list of one task, as the server would send it, with the guild locked until `gang_cd`.
  static void ListWith(int32_t id, int32_t status, int32_t next_refresh_time, int32_t gang_cd = 0) {
    const auto list = Make<M2C_DAILY_TASK_GET_INFO>([&](auto& r) {
      r.tasks.Ensure().push_back(Make<dailyTaskInfo>([&](auto& task) {
        task.id = static_cast<uint32_t>(id);
        task.value = 0;
        task.target = 1;
        task.status = status;
        if (next_refresh_time > 0) task.next_refresh_time = next_refresh_time;
        task.next_rare_son = 0;
        task.next_rare_mom = 5;
        task.rare_id = 30900;
      }));
      r.cd_times = 0;
      r.cd_timestmp = 0;
      if (gang_cd > 0) r.gang_cd = gang_cd;
    });
    OpcodeMap::DispatchProbuf(ToInt(list->kOpcode), list);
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
  // Written as its second turns: every frame shows the time left as it then stands.
  for (int frame = 0; frame < 90; ++frame) {
    Step(1);
    ASSERT_EQ(Timeout(), CdText(Slot2().next_refresh_time)) << "frame " << frame;
  }

  SetGold(100);
  Tap(std::string(kDoneSlot) + "/box");
  const auto skip = WaitForPanel<DailyTaskCdPanel>();
  EXPECT_EQ(mygui_ext::GetText(skip->FindChild("content")), Format(Lang::GetString("daily_task_tip2"), 4));
  DailyTaskInfo& task = *skip->taskinfo;
  ASSERT_NE(task.id, task.rare_id);
  const std::string toward_special =
      Format(Lang::GetString("daily_task_tip1"), task.next_rare_mom - task.next_rare_son, task.baseinfo()->title);
  EXPECT_EQ(ShownCount(skip->sceneObject(), toward_special), 1) << "the way to the special task is told once";
  const Weak<ClipPlayer> box = WaitForNode(std::string(kDoneSlot) + "/box")->GetComponent<ClipPlayer>();
  Tap("btn_ok");
  WaitUntil("the box's turn to the next task", [&] { return box->IsPlaying("box_change"); });
  WaitUntil("the next task", [] { return Slot2().status == DailyTaskModel::STATUS_RUNNING; });
  WaitUntil("the skip window's close", [&] { return !skip->IsShow(); });
  EXPECT_EQ(Slot2().id, kNextTask);
  EXPECT_EQ(Gold(), 96);
  ASSERT_EQ(sandbox.game.Requests<C2M_DAILY_TASK_CD_QUICK>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_DAILY_TASK_CD_QUICK>()[0]->id, kNextTask);
}

// A reward that the item table lacks sorts last, and the window shows, whose dismissal takes the claim's list.
TEST_F(DailyTasks, AClaimsRewardWithoutAnItemRowStillShowsAndItsDismissalTakesTheList) {
  const ExpectedErrors errors;
  const auto reply = Make<M2C_DAILY_TASK_REWARD>([](auto& r) {
    r.id = kDoneTask;
    r.task_info = Make<M2C_DAILY_TASK_GET_INFO>([](auto& list) {
      for (const Ref<DailyTaskInfo>& held : Model().tasklist) {
        list.tasks.Ensure().push_back(Make<dailyTaskInfo>([&](auto& task) {
          task.id = static_cast<uint32_t>(held->id == kDoneTask ? kNextTask : held->id);
          task.value = 0;
          task.target = held->target;
          task.status = DailyTaskModel::STATUS_RUNNING;
          task.next_rare_son = 0;
          task.next_rare_mom = 5;
          task.rare_id = 30900;
        }));
      }
      list.cd_times = 0;
      list.cd_timestmp = 0;
    });
    for (const int32_t item : {99999901, 21010115}) {
      r.equips.Ensure().push_back(Make<PackChEquip::gift_equip>([&](auto& equip) {
        equip.equip_id = item;
        equip.equip_num = 1;
      }));
    }
  });
  OpcodeMap::DispatchProbuf(ToInt(reply->kOpcode), reply);
  const auto rewards = WaitForPanel<CommonRewardPanel>();
  ASSERT_EQ(rewards->setup.equiplist.size(), 2);
  EXPECT_EQ(rewards->setup.equiplist[0]->equip_id, 21010115) << "the item without a row weighs nothing";
  PressBack();
  WaitUntil("the claim's list", [] { return Slot2().id == kNextTask; });
  EXPECT_EQ(Slot2().status, DailyTaskModel::STATUS_RUNNING);
  EXPECT_GE(errors.Count(), 1);
  for (const std::string& line : errors.Lines()) EXPECT_THAT(line, testing::HasSubstr("99999901"));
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
  WaitUntil("the start of a second", [] { return TimeUtils::GetServerTimeMs() % 1000 < 300; });
  AdvanceServerClock(Slot2().next_refresh_time - TimeUtils::GetServerTimeSec() - 3);
  WaitUntil("the cool-down's last seconds", [] { return Timeout() == "00:00:02"; }, 2);
  WaitUntil("its last second", [] { return Timeout() == "00:00:01"; }, 1.1);
  WaitUntil("its end", [] { return Timeout().empty(); }, 1.1);
  WaitUntil("the next task", [] { return Slot2().status == DailyTaskModel::STATUS_RUNNING; });
  EXPECT_EQ(Slot2().id, kNextTask);
  EXPECT_FALSE(SkipMark()->IsActiveInHierarchy());
}

// The guild's task shows the guild's cool-down, which the list of its end is asked for once as it ends.
TEST_F(DailyTasks, TheGuildTasksCoolDownCountsDownAndItsEndAsksForTheListOnce) {
  WaitUntil("the start of a second", [] { return TimeUtils::GetServerTimeMs() % 1000 < 500; });
  const int32_t gang_cd = TimeUtils::GetServerTimeSec() + 2;
  const size_t asked = sandbox.game.Requests<C2M_DAILY_TASK_GET_INFO>().size();
  ListWith(kGuildTask, DailyTaskModel::STATUS_RUNNING, 0, gang_cd);
  const std::string slot = "dailytask/list/taskitem1/timeout";
  WaitUntil("the guild's cool-down", [&] { return TextOf(slot) == "00:00:02"; }, 0.2);
  for (int frame = 0; Model().tasklist.size() == 1 && frame < 150; ++frame) {
    Step(1);
    if (Model().tasklist.size() == 1) ASSERT_EQ(TextOf(slot), CdText(gang_cd)) << "frame " << frame;
  }
  WaitUntil("the list asked for", [] { return Model().tasklist.size() == 4; });
  RunFor(2.5);
  EXPECT_EQ(sandbox.game.Requests<C2M_DAILY_TASK_GET_INFO>().size(), asked + 1);
}

// A task that the table lacks, dealt into a slot that showed another, is logged and leaves the slot without a title,
// where the slot kept the title of the task before.
TEST_F(DailyTasks, ATaskWithoutItsRowLeavesItsSlotWithoutTheTitleBefore) {
  ASSERT_NE(TextOf("dailytask/list/taskitem1/title"), "");
  {
    const ExpectedErrors errors;
    ListWith(99999, DailyTaskModel::STATUS_RUNNING, 0);
    RunFor(0.3);
    EXPECT_TRUE(errors.Has("taskid:99999 not find")) << Join(errors.Lines(), "\n");
  }
  EXPECT_EQ(TextOf("dailytask/list/taskitem1/title"), "");
}

// A slot's cool-down that has ended without a new task from the server shows nothing and asks again, once in 2 s.
TEST_F(DailyTasks, AnEndedCoolDownAsksForTheListEveryTwoSeconds) {
  std::atomic<int> asks = 0;
  sandbox.game.On<C2M_DAILY_TASK_GET_INFO>([&](sandbox::Session&, const Ref<C2M_DAILY_TASK_GET_INFO>&) { ++asks; });
  ListWith(kNextTask, DailyTaskModel::STATUS_COOLING, TimeUtils::GetServerTimeSec() - 1);
  Step(1);
  EXPECT_EQ(TextOf("dailytask/list/taskitem1/timeout"), "");
  RunFor(4.6);
  EXPECT_GE(asks, 2);
  EXPECT_LE(asks, 3);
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
