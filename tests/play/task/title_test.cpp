// The titles from home: the strip shows the first task, a visit of the guild finishes it, its claimed silver flies into
// the money bar and is credited once, over any change of the role on the way; the raise plays the title's effect and
// only then applies the new title, whose first task the strip shows. Away from the town the silver is credited at once.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/task.h"
#include "data/entity/character.h"
#include "data/entity/tollgate.h"
#include "features/activity/event/event_panels.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/strips/task_list_logic.h"
#include "features/role/character_control.h"
#include "features/task/task_messages.h"
#include "features/task/title/task_control.h"
#include "features/task/title/task_panels.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "net/records/character_messages.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/play.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {
namespace {

using namespace PackTask;

constexpr int64_t kSilverReward = 500;

class Titles : public PlayTest {
 public:
  void SetUp() override {
    sandbox.game.RecordRequests();
    ReachHome();
    WaitUntil("the titles", [] { return !Model().curtask_list.empty(); });
  }
  static TaskModel& Model() { return *PluginMM::task->model; }
  static int64_t Silver() { return PluginMM::character->model->Character->silver; }
  static int32_t StripTask() {
    const Ref<ChTask> task = Model().GetCurTask();
    return task ? task->base_info->id : 0;
  }
  /// The effect of that id plays under the node.
  static bool HasEffect(const Weak<SceneObject>& node, int32_t res_id) {
    for (const Ref<SceneObject>& child : node->Children()) {
      const Weak<ParticalInstance> effect = child->GetComponent<ParticalInstance>();
      if ((effect && effect->res_id == res_id) || HasEffect(child, res_id)) return true;
    }
    return false;
  }
  static void WaitForTip(std::string_view key) {
    WaitUntil(key, [&] { return BaseMM::notice->LastTip() == Lang::GetString(key); });
  }
  /// A change of the role that the server pushes on its own, from the silver that the client shows.
  void PushSilver(int64_t silver) {
    const uint64_t gcid = PluginMM::character->model->Character->gcid;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      session.Send(Make<PackCharacter::M2C_CHARACTER_UPDATE_ATTRIB>([&](auto& r) {
        r.ch = Make<PackCharacter::Character>([&](auto& ch) {
          ch.gcid = gcid;
          ch.silver = static_cast<int32_t>(silver);
        });
      }));
    });
  }
  /// A reward's reply of the first task, as the server would send it.
  static void Reward(Optional<int32_t> silver) {
    const auto reply = Make<M2C_PEERAGE_FETCH_TASK_REWARD>([&](auto& r) {
      r.task_id = 20001;
      r.silver = silver;
    });
    OpcodeMap::DispatchProbuf(ToInt(M2C_PEERAGE_FETCH_TASK_REWARD::kOpcode), reply);
  }
  /// Finishes the guild's visit and waits for its reward's reply.
  void VisitGuild() {
    PluginMM::task->model->ClientFinishTask(OpenFuncDefs::ID_GANG);
    WaitUntil("the reward", [&] { return !sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>().empty(); });
  }
};

// Home's strip shows the first task by its order that is not rewarded yet, lit while its reward waits, and nothing
// once all are rewarded; a tap claims a waiting reward, takes a waiting stage's task to the campaign and says of a
// task without a feature that it is done elsewhere.
TEST_F(Titles, TheStripShowsTheFirstTaskLeftByOrderAndATapGoesWhereItsStateSays) {
  const Ref<entity::TaskBase> first = Model().curtask_list[0]->base_info;
  const auto task = [&](int32_t id, int32_t order_by, int32_t status, int32_t sort_id, int32_t open_func_id) {
    const auto row = New<entity::TaskBase>(*first);
    row->id = id;
    row->order_by = order_by;
    row->sort_id = sort_id;
    row->open_func_id = open_func_id;
    const auto made = New<ChTask>();
    made->base_info = row;
    made->status = status;
    return made;
  };
  WaitUntil("the strip", [] { return PluginMM::mainUI->task->Visible(); });
  const Ref<ChTask> later = task(20091, 5, TaskModel::TASK_NOT_DO_STATUS, 1, 0);
  const Ref<ChTask> sooner = task(20092, 3, TaskModel::TASK_DONE_STATUS, 1, 0);
  Model().curtask_list = {later, sooner};
  Model().OnTaskUpdate.Invoke();
  const Weak<SceneObject> item = PluginMM::mainUI->task->FindChild("list/taskitem");
  EXPECT_EQ(mygui_ext::FindData<ChTask>(item), sooner);
  EXPECT_TRUE(mygui_ext::FindChild(item, "effect")->IsActiveSelf());
  sooner->status = TaskModel::TASK_OVER_STATUS;
  Model().OnTaskUpdate.Invoke();
  EXPECT_EQ(mygui_ext::FindData<ChTask>(item), later);
  EXPECT_FALSE(mygui_ext::FindChild(item, "effect")->IsActiveSelf());
  later->status = TaskModel::TASK_OVER_STATUS;
  Model().OnTaskUpdate.Invoke();
  EXPECT_FALSE(item->IsActiveSelf());

  PluginMM::mainUI->task->ClickTask(task(20093, 1, TaskModel::TASK_NOT_DO_STATUS, 1, 0));
  WaitForTip("task_tip4");
  PluginMM::mainUI->task->ClickTask(task(20094, 1, TaskModel::TASK_DONE_STATUS, 1, 0));
  WaitUntil("the claim", [&] { return !sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>().empty(); });
  EXPECT_EQ(*sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>().back()->task_id, 20094);
  const size_t claims = sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>().size();
  PluginMM::mainUI->task->ClickTask(task(20095, 1, TaskModel::TASK_DONE_STATUS, 2, 0));
  WaitUntil("the map", [] { return PluginMM::mainCity->IsTollgatePanelVisable(); });
  RunFor(0.5);
  EXPECT_EQ(sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>().size(), claims);
}

// A task of the title that the tables lack is left out with one line in the log; the strip shows the others.
TEST_F(Titles, ATaskTheTablesLackIsLeftOutAndTheStripShowsTheOthers) {
  WaitUntil("the strip", [] { return PluginMM::mainUI->task->Visible(); });
  const ExpectedErrors errors;
  const auto info = Make<M2C_PEERAGE_INFO>([](auto& r) {
    r.peerage_id = Model().cur_peer;
    for (const int32_t id : {987654, 20001}) {
      r.tasks.Ensure().push_back(Make<PackTask::Task>([&](auto& t) {
        t.id = id;
        t.value = 0;
        t.target = 1;
        t.status = TaskModel::TASK_NOT_DO_STATUS;
      }));
    }
  });
  OpcodeMap::DispatchProbuf(ToInt(M2C_PEERAGE_INFO::kOpcode), info);
  RunFor(0.3);
  EXPECT_EQ(Model().curtask_list.size(), 1);
  EXPECT_EQ(StripTask(), 20001);
  EXPECT_TRUE(PluginMM::mainUI->task->FindChild("list/taskitem")->IsActiveSelf());
  EXPECT_EQ(TextOf("taskitem/title"), "Visit your guild");
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_TRUE(errors.Has("key:987654"));
}

// A click handed in from the main panel acts on the item's name alone, and claims the waiting reward once.
TEST_F(Titles, AClickHandedInActsOnTheItemAloneAndClaimsOnce) {
  WaitUntil("the strip", [] { return PluginMM::mainUI->task->Visible(); });
  Model().GetChTask(20001)->status = TaskModel::TASK_DONE_STATUS;
  Model().OnTaskUpdate.Invoke();
  PluginMM::mainUI->task->OutClick("title");
  RunFor(0.3);
  EXPECT_TRUE(sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>().empty());
  PluginMM::mainUI->task->OutClick("taskitem");
  WaitUntil("the claim", [&] { return !sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>().empty(); });
  RunFor(0.3);
  const auto claims = sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>();
  ASSERT_EQ(claims.size(), 1);
  EXPECT_EQ(claims[0]->task_id, 20001);
}

TEST_F(Titles, AVisitsRewardFliesAndIsCreditedOnceOverAChangeOnTheWay) {
  EXPECT_EQ(StripTask(), 20001);
  WaitUntil("the strip", [] { return TextOf("taskitem/title") == "Visit your guild"; });
  const int64_t before = Silver();
  Tap("gang");
  WaitUntil("the reward", [&] { return !sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>().empty(); });
  const auto visits = sandbox.game.Requests<C2M_TASK_CLIENT_FINISH>();
  ASSERT_EQ(visits.size(), 1);
  EXPECT_EQ(visits[0]->task_type, 217);
  EXPECT_EQ(visits[0]->param1, 25);
  EXPECT_EQ(sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>()[0]->task_id, 20001);
  // The silver flies for a while before it counts; a change of the role meanwhile is kept.
  RunFor(0.2);
  EXPECT_EQ(Silver(), before);
  PushSilver(before + 100);
  WaitUntil("the pushed silver", [&] { return Silver() == before + 100; });
  WaitUntil("the flight's end", [&] { return Silver() != before + 100; });
  EXPECT_EQ(Silver(), before + 100 + kSilverReward);
  RunFor(1);
  EXPECT_EQ(Silver(), before + 100 + kSilverReward);
  EXPECT_EQ(Model().GetChTask(20001)->status, TaskModel::TASK_OVER_STATUS);
}

// A done task whose claim had no answer is claimed again with the next change of a task.
TEST_F(Titles, AChangedTaskClaimsEveryDoneTitleTask) {
  Model().GetChTask(20001)->status = TaskModel::TASK_DONE_STATUS;
  const auto push = Make<M2C_PEERAGE_TASK_UPDATE>([](auto& r) {
    r.task = Make<PackTask::Task>([](auto& t) {
      t.id = 20002;
      t.value = 1;
      t.target = 1;
      t.status = TaskModel::TASK_DONE_STATUS;
    });
  });
  OpcodeMap::DispatchProbuf(ToInt(M2C_PEERAGE_TASK_UPDATE::kOpcode), push);
  WaitUntil("the claims", [&] { return sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>().size() == 2; });
  EXPECT_EQ(sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>()[0]->task_id, 20001);
  EXPECT_EQ(sandbox.game.Requests<C2M_PEERAGE_FETCH_TASK_REWARD>()[1]->task_id, 20002);
}

TEST_F(Titles, TheRaisePlaysTheEffectBeforeTheNewTitleApplies) {
  Tap("risk");
  Tap("wanfa_1");
  WaitForPanel<TollgateMapPanel>();
  Tap("task");
  const auto window = WaitForPanel<TaskPanel>();
  EXPECT_FALSE(HasEffect(window->FindChild("btn_update"), ParticalDef::ID_TASK_UPDATE));
  Tap("btn_update");
  WaitForTip("task_tip2");
  // Over the window the reward is credited at once, without a flight.
  const int64_t before = Silver();
  VisitGuild();
  WaitUntil("the silver", [&] { return Silver() == before + kSilverReward; });
  // Nothing is left running: the raise glows and asks for the next title.
  WaitUntil("the glow", [&] { return HasEffect(window->FindChild("btn_update"), ParticalDef::ID_TASK_UPDATE); });
  WaitForNode("taskitem20001/got");
  RunFor(1);  // A player's look at the rows.
  Tap("btn_update");
  WaitUntil("the raise", [&] { return !sandbox.game.Requests<C2M_PEERAGE_UPGRADE>().empty(); });
  const auto effect = WaitForPanel<TitleGetPanel>();
  EXPECT_EQ(effect->before_peerid, 0);
  EXPECT_EQ(effect->after_peerid, 1);
  ASSERT_EQ(sandbox.game.Requests<C2M_PEERAGE_UPGRADE>().size(), 1);
  RunFor(2);
  EXPECT_EQ(Model().cur_peer, 0);
  EXPECT_EQ(StripTask(), 20002);  // The first task not claimed, which cannot be done.
  WaitUntil("the effect's end", [] { return !UIManager::FindPanel<TitleGetPanel>(); });
  EXPECT_EQ(Model().cur_peer, 1);
  EXPECT_EQ(StripTask(), 20011);
  EXPECT_FALSE(PluginMM::task->IsTaskPanelVisabel());
}

TEST_F(Titles, ASecondRewardCutsTheFirstFlightShortAndEachCountsOnce) {
  WaitUntil("the strip", [] { return TextOf("taskitem/title") == "Visit your guild"; });
  const int64_t before = Silver();
  Reward(500);
  RunFor(0.2);
  EXPECT_EQ(Silver(), before);
  Reward(300);
  EXPECT_EQ(Silver(), before + 500);  // The first flight's amount, at once.
  WaitUntil("the second flight's end", [&] { return Silver() == before + 800; });
  RunFor(1);
  EXPECT_EQ(Silver(), before + 800);
  // A reply without amounts flies nothing and changes nothing.
  Reward({});
  RunFor(1);
  EXPECT_EQ(Silver(), before + 800);
}

TEST_F(Titles, AwayFromTheTownTheRewardIsCreditedAtOnce) {
  EnterBattle(sandbox::SampleFight(1), sandbox::kPracticeScene);
  const int64_t before = Silver();
  VisitGuild();
  WaitUntil("the silver", [&] { return Silver() == before + kSilverReward; });
}

// Over the task window and in a battle nothing flies: the amounts count in the reply's own frame, where home's flight
// would hold them back for more than a second.
TEST_F(Titles, OverTheTaskWindowAndInABattleTheRewardCountsInItsOwnFrame) {
  for (const bool battle : {false, true}) {
    SCOPED_TRACE(battle ? "in a battle" : "over the task window");
    if (battle) {
      PluginMM::task->ShowTaskPanel(false);
      EnterBattle(sandbox::SampleFight(1), sandbox::kPracticeScene);
    } else {
      PluginMM::task->ShowTaskPanel(true);
      WaitUntil("the task window shown", [] { return PluginMM::task->IsTaskPanelVisabel(); });
    }
    const int64_t before = Silver();
    Reward(static_cast<int32_t>(kSilverReward));
    EXPECT_EQ(Silver(), before + kSilverReward);
    RunFor(1);
    EXPECT_EQ(Silver(), before + kSilverReward);
  }
}

// A visit of the events through the function jump reports the visit once for each task waiting for it: the events'
// window reported it a second time.
TEST_F(Titles, AVisitOfTheEventsIsReportedOnce) {
  const Ref<ChTask> task = Model().curtask_list[0];
  const auto row = New<entity::TaskBase>(*task->base_info);
  row->task_type = 217;
  row->open_func_id = OpenFuncDefs::ID_EVENT;
  task->base_info = row;
  task->status = TaskModel::TASK_NOT_DO_STATUS;
  ASSERT_TRUE(PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_EVENT));
  PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_EVENT);
  WaitUntil("the visit", [&] { return !sandbox.game.Requests<C2M_TASK_CLIENT_FINISH>().empty(); });
  WaitForPanel<EventPanel>();
  RunFor(0.5);
  const auto visits = sandbox.game.Requests<C2M_TASK_CLIENT_FINISH>();
  ASSERT_EQ(visits.size(), 1);
  EXPECT_EQ(visits[0]->task_type, 217);
  EXPECT_EQ(visits[0]->param1, OpenFuncDefs::ID_EVENT);
}

// A stage's task tip whose task the tables lack draws the stage with a line in the log, without a task line, a hint or
// a button: the drawing stopped at the task's title.
TEST_F(Titles, AStageTipWhoseTaskTheTablesLackDrawsTheStage) {
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[101021];
  ASSERT_TRUE(stage);
  stage->task_id = 99999999;
  const ExpectedErrors errors;
  PluginMM::task->ShowTaskTipPanel(stage->id, 2);
  const Ref<TaskTipPanel> tip = WaitForPanel<TaskTipPanel>();
  RunFor(0.3);
  const auto text = [&](std::string_view name) { return mygui_ext::GetText(tip->FindChild(name)); };
  EXPECT_EQ(text("title/Text"), stage->title);
  EXPECT_EQ(text("info/Text"), "");
  for (const std::string_view name : {"tips", "haveget", "btn_get", "btn_go"}) {
    EXPECT_FALSE(tip->FindChild(name)->IsActiveSelf()) << name;
  }
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr("Key not exist, key:99999999")));
}

/// A title from the server that the table lacks: the raise is logged and refused with a tip, and the window stays.
TEST_F(Titles, ATitleThatTheTableLacksCannotBeRaisedAndKeepsTheWindow) {
  Model().cur_peer = 99;
  const ExpectedErrors errors;
  PluginMM::task->ShowTaskPanel(true);
  WaitUntil("the window", [] { return PluginMM::task->IsTaskPanelVisabel(); });
  Tap("btn_update");
  WaitForTip("task_tip_unknown_title");
  EXPECT_TRUE(errors.Has("title 99 has no row"));
  EXPECT_TRUE(sandbox.game.Requests<C2M_PEERAGE_UPGRADE>().empty());
  RunFor(0.5);
  EXPECT_TRUE(PluginMM::task->IsTaskPanelVisabel());
}
}  // namespace
}  // namespace dravik
