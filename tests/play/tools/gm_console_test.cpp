// The developer console's line: a local command runs on the client and is never sent, any other line goes to the
// server as typed, and the server's answer shows as a tip; the sandbox's stand-ins change what they name, and a server
// that grants no console answers nothing. On a test platform the login offers its servers to pick from, every player
// has the console, the head bar shows the role's id and the statistics show from the start.

#include "base/system/host_log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/main_ui/stat/stat_panel.h"
#include "features/role/character_control.h"
#include "features/task/task_guide_control.h"
#include "features/task/title/task_control.h"
#include "net/records/sys_info.h"
#include "platform/scene/scene.h"
#include "resource/screens/error_msg_panel.h"
#include "sandbox/server/content_server.h"
#include "tests/play/shapes.h"
#include "tests/play/tools/gm_windows.h"
#include "tools/gm_control.h"
#include "tools/gm_control_panel.h"
#include "tools/gm_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/events/event_system.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using PackSysInfo::C2B_COMMON_GM;

using GMConsole = ConsoleTest;

TEST_F(GMConsole, AServerCommandChangesWhatItNamesAndItsAnswerShowsAsATip) {
  EXPECT_TRUE(GMControl::IsAllowed()) << "the sandbox's grant";
  const int64_t gold = Gold();
  PluginMM::gm->RunLocalGM("./ch_attrib gold 100");
  WaitForTip("done: ./ch_attrib gold 100");
  EXPECT_EQ(Gold(), gold + 100);

  // Lines that are no local command go out unchanged: another case, a leading blank.
  for (const std::string line : {"./nothing here", "Setguide 5", " guideshow"}) {
    PluginMM::gm->RunLocalGM(line);
    WaitForTip("unknown command");
    BaseMM::notice->ShowTip("");
  }
  PluginMM::gm->RunLocalGM("./ch_attrib gold -999999");
  WaitForTip("failed: ./ch_attrib gold -999999");
  EXPECT_EQ(Gold(), gold + 100);
  EXPECT_EQ(Sent(), (Array<std::string>{"./ch_attrib gold 100", "./nothing here", "Setguide 5", " guideshow",
                                        "./ch_attrib gold -999999"}));
}

// The sandbox's other stand-ins each change what they name on the client: a hero joins, the progress moves, a title
// task is done, the guides are forgotten.
TEST_F(GMConsole, TheOtherServerCommandsAddAHeroSetTheProgressFinishATaskAndForgetTheGuides) {
  constexpr int32_t kHero = 11343;
  constexpr int32_t kStage = 111030;
  constexpr int32_t kTask = 20001;
  ASSERT_FALSE(PluginMM::hero->model->HasHeroByheroid(kHero));
  ASSERT_EQ(PluginMM::task->model->GetChTask(kTask)->status, TaskModel::TASK_NOT_DO_STATUS);
  ASSERT_TRUE(PluginMM::task_guide->model->IsGuideComplete(12));
  const struct {
    std::string line;
    std::function<bool()> changed;
  } commands[] = {
      {"./hero_add 11343 1 1", [&] { return PluginMM::hero->model->HasHeroByheroid(kHero); }},
      {"./tollgate_set 111030", [&] { return PluginMM::tollgate->model->tollgote_info->pass_tollgate_id == kStage; }},
      {"./task_finish 20001",
       [&] { return PluginMM::task->model->GetChTask(kTask)->status != TaskModel::TASK_NOT_DO_STATUS; }},
      {"guide_del", [] { return !PluginMM::task_guide->model->IsGuideComplete(12); }},
  };
  for (const auto& command : commands) {
    PluginMM::gm->RunLocalGM(command.line);
    WaitForTip("done: " + command.line);
    WaitUntil(command.line, command.changed);
  }
  // What none of them names: no such hero, no such task, a stage that is no number.
  for (const std::string line : {"./hero_add 99999 1 1", "./task_finish 99999", "./tollgate_set next"}) {
    PluginMM::gm->RunLocalGM(line);
    WaitForTip("failed: " + line);
  }
}

TEST_F(GMConsole, ALocalCommandIsNeverSentAndAFreshStartIsFiveCommandsInOrder) {
  sandbox.game.On<C2B_COMMON_GM>([](sandbox::Session&, auto) {});  // Heard, not carried out.
  for (const std::string line :
       {"setguide 3", "obj_act only_a_prefix", "guide_step 2", "ft_qset none", "taskguide 160", "test_fog"}) {
    PluginMM::gm->RunLocalGM(line);
  }
  EXPECT_FALSE(Scene::atmosphere().fog);
  // A local command without its word fails in the caller's step, and sends nothing either.
  EXPECT_THROW(PluginMM::gm->RunLocalGM("enter_tollgate"), std::exception);
  EXPECT_THROW(PluginMM::gm->RunLocalGM("taskguide"), std::exception);
  PluginMM::gm->RunLocalGM("guide_step 1");
  WaitUntil("the five answers", [&] { return Sent().size() == 5; });
  EXPECT_EQ(Sent(), (Array<std::string>{"tollgate_set 0", "jianzhu_reset", "guide_del", "task_del", "package_clear"}));
}

TEST_F(GMConsole, AServerWithoutTheGrantAnswersNothing) {
  sandbox.grant_gm = false;
  BaseMM::notice->ShowTip("");
  const int64_t gold = Gold();
  PluginMM::gm->RunLocalGM("./ch_attrib gold 100");
  RunFor(1);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(BaseMM::notice->LastTip(), "");
}

// A hold of "risk" opens the log window; "./" in its filter runs a console line and leaves the list as it was; the
// settings' switch shows the statistics.
TEST_F(GMConsole, TheLogWindowListsTheErrorsRunsAConsoleLineAndSwitchesTheStatistics) {
  {
    const ExpectedErrors errors;
    Log::LogError("a developer's {0}", "error");
  }
  Hold(CenterOf(WaitForNode("risk")), 2.5);  // Past a whole second of the server's clock.
  const Ref<GMPanel> panel = WaitForPanel<GMPanel>();
  const auto rows = [&] { return panel->FindChild<List>("view_stack/log/scroll/list")->ItemCount(); };
  EXPECT_EQ(panel->log_type, GMPanel::GMLogType::ERROR) << "the first kind, when none was chosen";
  EXPECT_GE(rows(), 1);

  TypeInto("filter", "no such line");
  Tap("btn_filter");
  EXPECT_EQ(rows(), 0);
  sandbox.game.On<C2B_COMMON_GM>([](sandbox::Session&, auto) {});
  panel->FindChild<InputField>("view_stack/log/filter")->set_text("");  // Typing adds to what is there.
  TypeInto("filter", "./guide_step 1");
  RunFor(1);  // A button takes one press a second.
  Tap("btn_filter");
  EXPECT_EQ(panel->logfilter, "./guide_step 1");
  WaitUntil("the five commands", [&] { return Sent().size() == 5; });
  EXPECT_EQ(panel->logfilter, "./guide_step 1");

  // A local command's own log lines reach the list, which the log's lines of one frame fill once.
  panel->FindChild<InputField>("view_stack/log/filter")->set_text("");
  TypeInto("filter", "./guideshow");
  RunFor(1);
  {
    const ExpectedErrors errors;
    const int fills = panel->ListFills();
    Tap("btn_filter");
    WaitUntil("the guides' list", [&] { return panel->ListFills() > fills; });
    EXPECT_TRUE(errors.Has("Guide Completed:"));
    EXPECT_EQ(panel->ListFills(), fills + 1);
  }
  const int fills = panel->ListFills();
  for (int i = 0; i < 100; ++i) HostLog::Info(Format("line {0}", i));
  Step(3);
  EXPECT_EQ(panel->ListFills(), fills + 1);

  Tap("setting");
  WaitUntil("the settings", [] { return FindNode("stat_setting")->IsActiveInHierarchy(); });
  Tap("stat_setting");
  EXPECT_TRUE(PluginMM::gm->is_stat_open);
  WaitForPanel<StatPanel>();
}

// Each showing of the log window selects the tab and the log's button left the time before.
TEST_F(GMConsole, TheLogWindowReopensOnTheTabAndTheLogLeft) {
  Hold(CenterOf(WaitForNode("risk")), 2.5);  // Past a whole second of the server's clock.
  Ref<GMPanel> panel = WaitForPanel<GMPanel>();
  Tap("btn_netlog");
  Step();
  ASSERT_EQ(panel->log_type, GMPanel::GMLogType::NET);
  Tap("setting");
  WaitUntil("the settings", [] { return FindNode("stat_setting")->IsActiveInHierarchy(); });
  Tap("btn_exit");
  WaitUntil("the log window hidden", [] { return UIManager::FindPanel<GMPanel>() == nullptr; });

  PluginMM::gm->ShowPanel(true);
  panel = WaitForPanel<GMPanel>();
  Step(3);
  EXPECT_TRUE(FindNode("stat_setting") && FindNode("stat_setting")->IsActiveInHierarchy()) << "the settings, as left";
  Tap("log");
  Step();
  EXPECT_EQ(panel->log_type, GMPanel::GMLogType::NET) << "the network's lines, as left";
}

// The log window's errors are those of the whole run: one logged while the start-up's error box shows, before the
// modules start, is on its first page.
class GMConsoleFromTheStart : public PlayTest {};

TEST_F(GMConsoleFromTheStart, AnErrorOfTheStartUpIsInTheLogWindow) {
  sandbox.grant_gm = true;
  const ExpectedErrors errors;
  sandbox.web.SetFault(sandbox::ContentServer::Fault::kShortBody, "base_lang");
  Boot();
  WaitUntil("the start-up's error box", [] { return ErrorMsgPanel::IsShown(); });
  HostLog::Error("an error of the start-up");
  sandbox.web.SetFault(sandbox::ContentServer::Fault::kNone);
  Tap("btns_list/btn2");
  ReachHome();

  Hold(CenterOf(WaitForNode("risk")), 2.5);
  const Ref<GMPanel> panel = WaitForPanel<GMPanel>();
  ASSERT_EQ(panel->log_type, GMPanel::GMLogType::ERROR);
  const Weak<List> list = panel->FindChild<List>("view_stack/log/scroll/list");
  Array<std::string> shown;
  for (int i = 0; i < list->ItemCount(); ++i)
    shown.push_back(mygui_ext::GetText(mygui_ext::FindChild(list->GetItem(i), "text")));
  EXPECT_TRUE(shown.Any([](const std::string& line) {
    return line.starts_with("type:Error, condition:an error of the start-up, stackTrance:");
  })) << Join(shown, "\n");
}

TEST_F(GMConsole, APlatformThatIsNoTestPlatformShowsNoRoleIdNorTheStatistics) {
  EXPECT_EQ(TextOf("cid"), "");
  EXPECT_FALSE(PluginMM::gm->is_stat_open);
  EXPECT_FALSE(UIManager::FindPanel<StatPanel>());
}

class GMTestPlatform : public ConsoleTest {
 public:
  GMTestPlatform() : ConsoleTest(DisplayForPictures()) {}

  void SetUp() override {
    sandbox.test_platform = true;  // And no grant of its own.
    sandbox.game.RecordRequests();
    TakeThePicturesShape();
    Boot();
    // A test platform's login lets the developer pick one of the servers.
    WaitUntil("the servers", [] { return GuiFinger::Find("Sandbox") && GuiFinger::Find("Sandbox 2"); });
    if (WantsPictures()) Screenshot("GMTestPlatform_Servers");
    GuiFinger::Click("Sandbox");
    ReachHome();
  }
};

TEST_F(GMTestPlatform, ShowsTheRoleIdAndTheStatisticsAndTheHeldIronOpensTheConsoleWhoseLinesTheServerAnswers) {
  const Ref<entity::Character> role = PluginMM::character->model->Character;
  EXPECT_EQ(TextOf("cid"), ToText(role->gcid)) << "the role's id, the character's";
  EXPECT_TRUE(PluginMM::gm->is_stat_open);
  WaitForPanel<StatPanel>();
  ASSERT_TRUE(GMControl::IsAllowed()) << "the test platform's grant";

  // The iron's hold opens it at most once in ten seconds, the first of them counted from the start.
  RunFor(10);
  Hold(CenterOf(WaitForNode("iron_item")), 1.5);
  WaitUntil("the control panel", [] { return PluginMM::gm->panel() && PluginMM::gm->panel()->IsVisable(); });
  const int64_t gold = Gold();
  GuiFinger::TypeBefore("Run", 0, "./ch_attrib gold 100");
  GuiFinger::Click("Run", 0);
  WaitForTip("done: ./ch_attrib gold 100");
  if (WantsPictures()) {
    RunFor(0.5);  // The tip's rise.
    Screenshot("GMTestPlatform_Console");
  }
  WaitUntil("the money bar's gold", [&] {
    return mygui_ext::GetText(mygui_ext::FindChild(FindNode("gold_item"), "Text")) == ToText(gold + 100);
  });
  // An empty line is no local command: it goes out as it is, and the server knows no such command.
  GuiFinger::Click("Run", 1);
  WaitForTip("unknown command");
  EXPECT_EQ(Sent(), (Array<std::string>{"./ch_attrib gold 100", ""}));
}

}  // namespace
}  // namespace dravik
