// A newcomer's prologue, played as a person who follows its lessons and its guides: each lesson's move matches what it
// teaches, each guide's pointer is followed to what it names, and the first island's tasks move as its stages fall.

#include "core/module/plugin_mm.h"
#include "data/defs/task_defs.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/gift/gift_panels.h"
#include "features/guide/guide_id.h"
#include "features/guide/guide_messages.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/scenario_control.h"
#include "features/task/title/task_control.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/player/unattended/story_taps.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/heroes/summons.h"
#include "sandbox/server/tasks.h"
#include "tests/play/play.h"
#include "tests/play/shapes.h"

namespace dravik {
namespace {

using task_guide::GuideId;

constexpr int32_t kSecondStage = 101020;
/// The chest after it, whose task is two summons.
constexpr int32_t kChest = 101021;
constexpr int32_t kPrologueSummonTask = 2;
/// The second island's boss, the prologue's last stage.
constexpr int32_t kLastStage = 101100;
/// The prologue's battles, the opening's among them.
constexpr int kBattles = 10;

class Prologue : public PlayTest {
 public:
  Prologue() : PlayTest(DisplayForPictures()) {}
  void SetUp() override {
    sandbox.newcomer = true;
    TakeThePicturesShape();
  }

  static int32_t Passed() {
    if (!PluginMM::tollgate) return 0;
    const auto& progress = PluginMM::tollgate->model->tollgote_info;
    return progress ? int32_t{progress->pass_tollgate_id} : 0;
  }

  static int32_t TaskStatus(int32_t id) {
    const Ref<ChTask> task = PluginMM::task->model->GetChTask(id);
    return task ? task->status : -1;
  }
};

TEST_F(Prologue, ANewcomerWhoFollowsTheLessonsAndGuidesPlaysThePrologueToItsEnd) {
  sandbox::SeedFights(1);
  sandbox::SeedSummons(1);
  sandbox.game.RecordRequests();
  Boot();
  // Each pointer that shows, in order, and each title task's statuses as they change.
  Array<GuideId> pointed;
  const Ref<Object> owner = New<Object>();
  MyPanel2::OnStartShowEvent.Add(owner, [&](const Ref<MyPanel2>& panel) {
    const auto pointer = As<task_guide::GuideArrowPanel>(panel);
    if (pointer && (pointed.empty() || pointed.back() != pointer->guideid)) pointed.push_back(pointer->guideid);
  });
  std::map<int32_t, Array<int32_t>> statuses;
  WaitUntil("the tasks' model", [] { return PluginMM::task != nullptr; });
  PluginMM::task->model->OnTaskUpdate.AddLisenter(owner, [&] {
    for (int32_t id = 1; id <= 9; ++id) {
      Array<int32_t>& seen = statuses[id];
      if (seen.empty() || seen.back() != TaskStatus(id)) seen.push_back(TaskStatus(id));
    }
  });

  sandbox::Player player;
  EXPECT_TRUE(player.PlayBattle().is_win);
  EXPECT_TRUE(player.PlayBattle().is_win);
  WaitUntil("the second stage passed", [] { return Passed() == kSecondStage; });
  // The chest stays shut while its summons are to come: the sandbox answers nothing and keeps the progress.
  ASSERT_EQ(TaskStatus(kPrologueSummonTask), TaskModel::TASK_NOT_DO_STATUS);
  PluginMM::tollgate->model->SendC2M_TOLLGATE_FETCH_REWARD(kChest);
  WaitUntil("the early claim",
            [&] { return sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_FETCH_REWARD>().size() == 1; });
  RunFor(0.5);
  EXPECT_EQ(Passed(), kSecondStage);

  for (int battle = 3; battle <= kBattles; ++battle) EXPECT_TRUE(player.PlayBattle().is_win) << battle;
  WaitUntil("the prologue passed", [] { return Passed() == kLastStage; });

  // The chest opened once its summons were made, and took its task with it.
  EXPECT_EQ(TaskStatus(kPrologueSummonTask), TaskModel::TASK_OVER_STATUS);
  for (const int32_t task : {1, 3, 4, 5, 9}) {
    EXPECT_EQ(statuses[task].back(), TaskModel::TASK_OVER_STATUS) << "task " << task;
  }
  // The map's pointers at each next stage of the first island, the chest's and its task's, and the journey's track
  // after the first island, in the order of the road.
  const Array<GuideId> road = {
      GuideId::TaskGuide_Tollgate_12,   GuideId::TaskGuide_Summon_30_1,   GuideId::TaskGuide_Summon_30_2,
      GuideId::TaskGuide_Tollgate_13,   GuideId::TaskGuide_Tollgate_14,   GuideId::TaskGuide_Tollgate_15,
      GuideId::TaskGuide_Riskway_240_0, GuideId::TaskGuide_Riskway_240_2, GuideId::TaskGuide_Riskway_240_3};
  // The college is the current task then: at home, the town's guide asks for it.
  WaitUntil("the town's guide", [&] {
    const Ref<task_guide::GuideTipPanel> tip = UIManager::FindPanel<task_guide::GuideTipPanel>();
    if (tip && tip->IsShow()) return true;
    player.Act();
    return false;
  });
  const Ref<task_guide::GuideTipPanel> tip = UIManager::FindPanel<task_guide::GuideTipPanel>();
  EXPECT_EQ(tip->langid, "taskguide_task50_0");
  // The tip shows while the last island's story is told at home, whose dialog stands above it; it is read after.
  sandbox::TapStoriesOnUntil("the stories told", [] {
    const Ref<ScenarioDialogPanel> dialog = PluginMM::scenario->GetDialogPanel();
    return !(dialog && dialog->IsPanelActive());
  });
  // The summons' own gift, offered on the way home, stands above the main screen and so above the tip, which does not
  // wait for it; closed, it leaves the tip to be read.
  if (const Ref<DiyGiftPanel> gift = UIManager::FindPanel<DiyGiftPanel>(); gift && gift->IsShow()) {
    EXPECT_GT(gift->depth(), tip->depth());
    PictureOfTheScreen("Prologue_GiftOverTheTownsTip");
    Tap(gift->FindChild("btn_exit"));
    WaitUntil("the gift closed", [&] { return !gift->IsShow(); });
  }
  EXPECT_TRUE(tip->IsShow());
  EXPECT_EQ(tip->depth(), PluginMM::mainUI->mainui_panel->depth() + 1);
  PictureOfTheScreen("GuideTipPanel_TheCollege");
  // The first island's boss has its story told at home, which the played list then holds, sent back whole.
  const auto played = sandbox.game.Requests<PackGuides::C2M_CLIENT_DATA_SET>();
  ASSERT_FALSE(played.empty());
  EXPECT_TRUE(played.back()->plots->Contains(101050));
  EXPECT_EQ(*played.front()->plots, Array<int32_t>{101050});

  std::string shown;
  for (const GuideId guide : pointed) shown += Format(" {0}", static_cast<int>(guide));
  auto next = pointed.begin();
  for (const GuideId guide : road) {
    next = std::find(next, pointed.end(), guide);
    ASSERT_TRUE(next != pointed.end()) << "guide " << static_cast<int>(guide) << " in its place among" << shown;
  }
}

}  // namespace
}  // namespace dravik
