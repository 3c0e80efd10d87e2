// The console's two immediate-mode windows, worked by clicks on what they draw: the control panel that a hold of
// "friend" opens, with its stored lines, pages and hit area; the debug builds' panel, with its area switch, its log
// upload to the crash address and its way to the console; and neither for a player without the right.

#include "tests/play/tools/gm_windows.h"

#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/guide/guide_base.h"
#include "features/guide/guide_manager.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/records/sys_info.h"
#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "sandbox/player/frame_driver.h"
#include "tests/support/screen_rects.h"
#include "tools/gm_control.h"
#include "tools/gm_control_panel.h"
#include "tools/gm_debug_panel.h"
#include "tools/gm_gui.h"
#include "tools/gm_panel.h"
#include "tools/logcat.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/events/event_system.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

/// Past a whole second of the server's clock, which the hold waits for.
constexpr double kConsoleHold = 2.5;

class GMWindows : public ConsoleTest {
 public:
  using ConsoleTest::ConsoleTest;

  static bool ControlPanelShown() { return PluginMM::gm->panel() && PluginMM::gm->panel()->IsVisable(); }
  static bool Refused(Vector2 from_top) {
    CheckInputInfo info{from_top};
    EventSystem::isCanInputHandler.Invoke(info);
    return !info.can_input;
  }
};

TEST_F(GMWindows, AHeldFriendOpensTheControlPanelWhoseLinesRunAsTypedAndAreKept) {
  MyPlayerPrefs::SetString("gmt_gm_cmd_0", "./ch_attrib gold 100");
  const int64_t gold = Gold();
  Hold(CenterOf(WaitForNode("friend")), kConsoleHold);
  WaitUntil("the control panel", ControlPanelShown);

  GuiFinger::Click("Run", 0);
  WaitForTip("done: ./ch_attrib gold 100");
  EXPECT_EQ(Gold(), gold + 100);

  // A typed line is stored at once; a local one runs here and is not sent, any other is the server's to refuse.
  GuiFinger::TypeBefore("Run", 1, "taskguide 12");
  EXPECT_EQ(MyPlayerPrefs::GetString("gmt_gm_cmd_1"), "taskguide 12");
  Host::SetEditor(true);  // The guides keep their trace.
  GuiFinger::Click("Run", 1);
  Host::SetEditor(false);
  const std::string started = "_RunGuideStart:" + task_guide::GuideManager::FindGuide(12)->ToString();
  EXPECT_TRUE(task_guide::GuideManager::GetLogs().Any([&](const std::string& line) { return line.ends_with(started); }))
      << Join(task_guide::GuideManager::GetLogs(), "\n");
  GuiFinger::TypeBefore("Run", 2, "./no_such_command 1");
  GuiFinger::Click("Run", 2);
  WaitForTip("unknown command");
  EXPECT_EQ(Sent(), (Array<std::string>{"./ch_attrib gold 100", "./no_such_command 1"}));

  GuiFinger::Click("Tool");
  GuiFinger::Click("add_gold");
  WaitUntil("the gold", [&] { return Gold() == gold + 100 + 9'000'000; });
  GuiFinger::TypeBefore("change", 0, "3");
  GuiFinger::Click("change");
  const DateTime three_days_ago = TimeUtils::GetServerTimeAsDateTime().Date().AddDays(-3);
  WaitUntil("the creation's date", [&] { return Sent().size() == 4; });
  EXPECT_EQ(Sent().back(), Format("./setCreatedTime {0:yyyy-MM-dd HH:mm:ss}", three_days_ago));

  // Hidden and shown again, it is back on its first page with the lines as stored.
  GuiFinger::Click("Close");
  EXPECT_FALSE(ControlPanelShown());
  PluginMM::gm->ShowGMPanel();
  EXPECT_EQ(PluginMM::gm->panel()->type, gmt::GMControlPanel::Type::Command);
  EXPECT_EQ(PluginMM::gm->panel()->gm_cmd[2], "./no_such_command 1");
  EXPECT_EQ(PluginMM::gm->panel()->trigger_script, "4,Log,text=\"脚本开始执行\"");
}

// The tool page's test charges name the player's key: before a character is there, a charge is logged and the page
// drawn on, where it threw inside the drawing.
TEST_F(GMWindows, AChargeWithoutACharacterIsLoggedAndThePageDrawnOn) {
  PluginMM::gm->ShowGMPanel();
  WaitUntil("the control panel", ControlPanelShown);
  GuiFinger::Click("Tool");
  Step();
  ASSERT_TRUE(GuiFinger::Find("charge2"));
  // The charges are at the foot of the page, beyond its view until it is scrolled.
  const Vector2 on_page = GuiFinger::Middle("add_gold");
  sandbox::FrameDriver::TurnWheel({on_page.x, static_cast<float>(Screen::Height()) - on_page.y}, -20);
  Step();
  Step();
  const Ref<entity::Character> character = PluginMM::character->model->Character;
  PluginMM::character->model->Character = nullptr;
  {
    const ExpectedErrors errors;
    GuiFinger::Click("charge2");
    Step();
    Step();
    EXPECT_TRUE(errors.Has("no character")) << Join(errors.Lines(), "\n");
    EXPECT_FALSE(errors.Has("HandleException")) << Join(errors.Lines(), "\n");
  }
  PluginMM::character->model->Character = character;
  EXPECT_TRUE(GuiFinger::Find("charge"));
}

TEST_F(GMWindows, TouchesOnTheControlPanelReachNothingBeneathAndMinimisingShrinksItsArea) {
  PluginMM::gm->ShowGMPanel();
  const Vector2 on_tool = GuiFinger::Middle("Tool");
  const Vector2 on_page = GuiFinger::Middle("Run", 0);
  EXPECT_TRUE(Refused(on_tool));
  EXPECT_TRUE(Refused(on_page));
  EXPECT_FALSE(Refused({static_cast<float>(Screen::Width()) - 2, static_cast<float>(Screen::Height()) - 2}));

  GuiFinger::Click("MinSize");
  Step();
  EXPECT_EQ(GuiFinger::Captions(), (Array<std::string>{"MaxSize", "Close"}));
  EXPECT_TRUE(Refused(GuiFinger::Middle("MaxSize")));
  EXPECT_FALSE(Refused(on_tool)) << "below the two buttons";
  EXPECT_FALSE(Refused(on_page));
  GuiFinger::Click("MaxSize");
  GuiFinger::Click("Close");
  Step();
  EXPECT_FALSE(Refused(on_tool)) << "hidden";
}

TEST_F(GMWindows, TheLogPageUploadsTheHostLogToTheCrashAddress) {
  HostLog::Info("a line for the developers");
  PluginMM::gm->ShowGMPanel();
  GuiFinger::Click("Log");
  GuiFinger::Click("uploade_log");
  WaitForTip("ok");
  WaitUntil("the report", [&] { return !sandbox.ReportedCrashes().empty(); });
  EXPECT_THAT(sandbox.ReportedCrashes()[0].Get("error"), testing::HasSubstr("a line for the developers"));

  Logcat::Stop();
  Files::Remove(Logcat::Path());
  BaseMM::notice->ShowTip("");
  GuiFinger::Click("uploade_log");
  WaitForTip("file empty");
  RunFor(1);
  EXPECT_EQ(sandbox.ReportedCrashes().size(), 1);
}

// A hold that ends within the server's second after the one it began in opens nothing, for a player with the right
// as well; the hold begins half a second into the press, so this one ends one second of the clock on, mostly.
TEST_F(GMWindows, AShortHoldOnTheRiskOpensNoLog) {
  ASSERT_TRUE(GMControl::IsAllowed());
  Hold(CenterOf(WaitForNode("risk")), 1.4);
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<GMPanel>());
}

TEST_F(GMWindows, WithoutTheRightNoGestureOpensEitherWindow) {
  PluginMM::character->model->Character->is_can_use_gm = false;  // Withdrawn by the server.
  ASSERT_FALSE(GMControl::IsAllowed());
  Hold(CenterOf(WaitForNode("friend")), kConsoleHold);
  Hold(CenterOf(WaitForNode("risk")), kConsoleHold);
  PluginMM::gm->ShowGMPanel();
  RunFor(0.5);
  EXPECT_FALSE(PluginMM::gm->panel());
  EXPECT_FALSE(UIManager::FindPanel<GMPanel>());

  // The debug panel of a build whose configuration alone asks for it offers the console, which stays shut.
  GMDebugPanel::Create();
  RunFor(0.2);
  if (WantsPictures()) Screenshot("GMWindows_DebugMinimised");
  GuiFinger::Click("max");
  GuiFinger::Click("gm");
  RunFor(0.5);
  EXPECT_FALSE(PluginMM::gm->panel());
}

class GMDebugWindow : public GMWindows {
 public:
  void SetUp() override {
    device.Set("config.debug_mode", "true");
    GMWindows::SetUp();
  }
};

TEST_F(GMDebugWindow, StartsMinimisedSwitchesTheAreaUploadsTheLogAndOpensTheConsole) {
  ASSERT_TRUE(GMDebugPanel::Instance) << "made at start-up";
  EXPECT_EQ(GuiFinger::Captions(), (Array<std::string>{"max", "close"}));
  EXPECT_TRUE(Refused(GuiFinger::Middle("max")));
  GuiFinger::Click("max");

  GuiFinger::Click("set");
  EXPECT_EQ(TextOf("ui_error_msg/desc"), "same!not set") << "an empty area";
  Tap("btn2");
  {
    const ExpectedErrors errors;  // The SDK's table has none.
    GuiFinger::TypeBefore("set", 0, "no_such_area");
    GuiFinger::Click("set");
    EXPECT_EQ(TextOf("ui_error_msg/desc"), "area not exit");
    Tap("btn2");
  }

  HostLog::Info("a line for the developers");
  GuiFinger::Click("DUMPLOG");
  WaitUntil("the report", [&] { return !sandbox.ReportedCrashes().empty(); });
  const StringDict report = sandbox.ReportedCrashes()[0];
  EXPECT_THAT(report.Get("device_id"), testing::ContainsRegex("_logcat[0-9]+$"));
  EXPECT_THAT(report.Get("error"), testing::HasSubstr("a line for the developers"));
  EXPECT_THAT(TextOf("ui_error_msg/desc"), testing::StartsWith("report ok\ntime:"));
  Tap("btn2");

  Logcat::Stop();
  Files::Remove(Logcat::Path());
  GuiFinger::Click("DUMPLOG");
  EXPECT_EQ(TextOf("ui_error_msg/desc"), "err file empty:\n" + Logcat::Path().string());
  Tap("btn2");
  RunFor(1);
  EXPECT_EQ(sandbox.ReportedCrashes().size(), 1);

  // Before the game's modules are there, as while the game loads, the console is not yet there to open.
  const Ref<GMControl> console = PluginMM::gm;
  PluginMM::gm = nullptr;
  {
    const ExpectedErrors errors;
    GuiFinger::Click("gm");
    Step();
    EXPECT_TRUE(errors.Has("the console is not there yet")) << Join(errors.Lines(), "\n");
    EXPECT_FALSE(errors.Has("HandleException")) << Join(errors.Lines(), "\n");
  }
  PluginMM::gm = console;
  GuiFinger::Click("gm");
  WaitUntil("the control panel", ControlPanelShown);
  GuiFinger::Click("CLOSE");
  Step();
  EXPECT_FALSE(GMDebugPanel::Instance->IsVisible());
}

// Both windows at each screen's shape: within the screen, and pictured.
class GMWindowsLook : public GMWindows {
 public:
  GMWindowsLook() : GMWindows(DisplayForPictures()) {}
};

TEST_F(GMWindowsLook, BothWindowsFitEachScreen) {
  GMDebugPanel::Create();
  RunFor(0.2);
  if (WantsPictures()) Screenshot("GMWindows_DebugMinimised");
  GuiFinger::Click("max");
  PluginMM::gm->ShowGMPanel();
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    SCOPED_TRACE(shape);
    Screen::SetResolution(width, height);
    for (const std::string page : {"Command", "Tool", "Info"}) {
      GuiFinger::Click(page);
      RunFor(0.2);
      for (const Gui::DrawnControl& control : Gui::LastDrawn()) {
        EXPECT_LE(control.rect.xMax(), static_cast<float>(width) + 0.5F) << control.text;
      }
      if (WantsPictures()) Screenshot(Format("GMWindows_{0}_{1}", page, shape));
    }
  }
}

}  // namespace
}  // namespace dravik
