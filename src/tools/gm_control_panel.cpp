/*
 * Draws the developers' window in immediate mode: while visible, OnGUI runs for each GUI pass,
 * draws the buttons and the chosen page, and handles clicks in the same calls. Show and Hide
 * bracket this by adding and removing the callback, switching the layout pass on and off, and
 * loading and saving the fields. The chosen page, the scroll position and the minimized state live
 * in members, because nothing drawn outlasts a pass. Typed commands go through GMControl, which
 * decides between client and server.
 */
#include "tools/gm_control_panel.h"

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/scene/scene_control.h"
#include "features/mail/mail_box_control.h"
#include "net/dispatch/network.h"
#include "net/records/reward.h"
#include "platform/host/screen.h"
#include "tools/gm_control.h"
#include "tools/gm_debug_panel.h"
#include "tools/gm_gui.h"
#include "tools/logcat.h"
#include "ui/common/notice_control.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik::gmt {
namespace {

using GuiLayout::Size;

// These keys name the stored settings, so renaming one loses the text saved under it. The command
// key is completed by an index, as in "gmt_gm_cmd_0".
constexpr std::string_view kCommandKey = "gmt_gm_cmd_";
constexpr std::string_view kTriggerIdKey = "gmt_trigger_id";
constexpr std::string_view kSceneIdKey = "gmt_scene_id";
constexpr std::string_view kDumpAoiIdKey = "gmt_dump_aoi_id";
constexpr std::string_view kTriggerScriptKey = "gmt_trigger_script";
constexpr std::string_view kDefaultTriggerScript = "4,Log,text=\"脚本开始执行\"";
// The minimized window uses these by position: 0 restores it, 1 closes it.
constexpr std::array kMaxSizeNames{"MaxSize", "Close"};
constexpr int kButtonWidth = 200;
constexpr int kPageWidth = 870;
constexpr int kRunWidth = 150;

std::string CommandKey(int index) { return Format("{0}{1}", kCommandKey, index); }

void Tip(std::string text) { BaseMM::notice->ShowTip(std::move(text)); }

}  // namespace

int GMControlPanel::GetScaleWidth(int w) { return GMGui::ScaleWidth(w); }

int GMControlPanel::GetScaleHight(int h) { return GMGui::ScaleHight(h); }

void GMControlPanel::Show() {
  // A repeated call must not add the callback twice or overwrite the fields being edited with the
  // stored ones.
  if (_visible) return;
  _visible = true;
  App::OnGUIEvent.Add(this, &GMControlPanel::OnGUI);
  Gui::UseLayoutPass(true);
  // Each showing begins on the command page. The minimized state is not reset, so a window can
  // reappear small.
  type = Type::Command;
  LoadConfig();
}

void GMControlPanel::Hide() {
  // Keeps the removal, the layout switch and the save paired with a Show that took effect.
  if (!_visible) return;
  _visible = false;
  App::OnGUIEvent.Remove(this, &GMControlPanel::OnGUI);
  Gui::UseLayoutPass(false);
  SaveConfig();
}

// Tests the area recorded at the last repaint; a hidden window is never hit, though that area is
// still stored.
bool GMControlPanel::HitTest(float x, float y) const { return _visible && rc_toolbar.Contains({x, y}); }

void GMControlPanel::LoadConfig() {
  for (int i = 0; i < NUM_GM_CMD; ++i) gm_cmd[i] = MyPlayerPrefs::GetString(CommandKey(i));
  trigger_id = MyPlayerPrefs::GetString(kTriggerIdKey);
  scene_id = MyPlayerPrefs::GetString(kSceneIdKey);
  dump_aoi_id = MyPlayerPrefs::GetInt(kDumpAoiIdKey);
  // The default script appears when none has been stored under the key.
  trigger_script = MyPlayerPrefs::GetString(kTriggerScriptKey, kDefaultTriggerScript);
}

void GMControlPanel::SaveConfig() const {
  for (int i = 0; i < NUM_GM_CMD; ++i) MyPlayerPrefs::SetString(CommandKey(i), gm_cmd[i]);
  MyPlayerPrefs::SetString(kTriggerIdKey, trigger_id);
  MyPlayerPrefs::SetString(kSceneIdKey, scene_id);
  MyPlayerPrefs::SetInt(kDumpAoiIdKey, dump_aoi_id);
  MyPlayerPrefs::SetString(kTriggerScriptKey, trigger_script);
}

void GMControlPanel::OnGUI() {
  const GMGui::Pass pass;
  const Size button = GMGui::Width(kButtonWidth);
  GuiLayout::BeginHorizontal();
  GuiLayout::BeginVertical();
  if (_is_min_size) {
    if (GuiLayout::Button(kMaxSizeNames[0], button)) _is_min_size = false;
    if (GuiLayout::Button(kMaxSizeNames[1], button)) {
      // The rows stay balanced, so that a window drawn after this one keeps its place.
      GuiLayout::EndVertical();
      GuiLayout::EndHorizontal();
      // Leaves before the save at the end of this method; Hide does its own saving.
      return Hide();
    }
  } else {
    // The buttons come from the enum's description, so a new page gets its button by being added
    // to Type, and then needs a case in DrawView.
    for (const EnumInfo::Member& member : DescribeEnum(Type{}).Members()) {
      if (!GuiLayout::Button(member.name, button)) continue;
      const auto chosen = static_cast<Type>(member.value);
      if (chosen == Type::MinSize) {
        _is_min_size = true;
      } else if (chosen == Type::Close) {
        GuiLayout::EndVertical();
        GuiLayout::EndHorizontal();
        return Hide();
      } else {
        // The loop goes on, so the remaining buttons are drawn in this pass too, and the new page
        // appears below without waiting for the next.
        type = chosen;
      }
    }
  }
  GuiLayout::EndVertical();
  // Tested again because a button above may have just changed it: choosing MinSize drops the page
  // within the same pass.
  if (!_is_min_size) {
    // The view takes the old scroll position and returns the new one, which must be kept for the
    // next pass.
    spos = GuiLayout::BeginScrollView(
        spos, {static_cast<float>(GetScaleWidth(kPageWidth)), static_cast<float>(Screen::Height()) / 2},
        &Gui::Skin().box);
    GuiLayout::BeginVertical();
    DrawView();
    GuiLayout::EndVertical();
    GuiLayout::EndScrollView();
  }
  const Rect area = GuiLayout::EndHorizontal();
  // Recorded from the repaint pass alone, so that HitTest works with the area as it was drawn.
  if (pass.kind == Gui::Pass::kRepaint) rc_toolbar = area;
  // An edit in this pass stores all the fields at once, so typed text doesn't depend on the window
  // being closed properly.
  if (Gui::Changed()) SaveConfig();
}

void GMControlPanel::DrawView() {
  // OnGUI handles MinSize and Close itself and doesn't store them as the page; they are listed
  // here to cover the whole enum.
  switch (type) {
    case Type::Command: return DrawCommand();
    case Type::Config: return DrawConfig();
    case Type::Info: return DrawInfo();
    case Type::Test: return DrawTest();
    case Type::Log: return DrawLog();
    case Type::Tool: return DrawTool();
    case Type::Network: return DrawNetwork();
    case Type::MinSize:
    case Type::Close: return;
  }
}

void GMControlPanel::DrawCommand() {
  for (int i = 0; i < NUM_GM_CMD; ++i) {
    // Labels count from 1 but storage from 0: "GM CMD 1" edits gm_cmd[0].
    GuiLayout::Label(Format("GM CMD {0}", i + 1));
    GMGui::BeginRow();
    // Leaves room beside the field for the Run button: 870 - 150 - 40 gives 680 before scaling.
    gm_cmd[i] = GuiLayout::TextField(gm_cmd[i], GMGui::Width(kPageWidth - kRunWidth - 40));
    // The field's text is taken over first, so Run executes what the field shows in this pass.
    if (GuiLayout::Button("Run", GMGui::Width(kRunWidth))) PluginMM::gm->RunLocalGM(gm_cmd[i]);
    GMGui::EndRow();
  }
}

void GMControlPanel::DrawConfig() {
  App::config->open_netlog = GuiLayout::Toggle(App::config->open_netlog, "net_log");
  // The toggle is drawn from the current state and its result written back on each pass, so a
  // change made elsewhere shows up here.
  UIManager::SetHideUI(GuiLayout::Toggle(UIManager::HideUI(), "hide ui"));
}

void GMControlPanel::DrawInfo() {
  GMGui::BeginRow();
  for (const EnumInfo::Member& member : DescribeEnum(InfoType{}).Members()) {
    // Handled before the switch, so the chosen section is drawn in the same pass.
    if (GuiLayout::Button(member.name)) info_type = static_cast<InfoType>(member.value);
  }
  GMGui::EndRow();
  switch (info_type) {
    case InfoType::Base: return DrawBaseInfo();
    case InfoType::SysInfo: return DrawSysInfo();
    case InfoType::Other: return DrawOtherInfo();
  }
}

void GMControlPanel::DrawTest() {
  GMGui::BeginRow();
  App::config->DrawVersionEnabled = GuiLayout::Toggle(App::config->DrawVersionEnabled, "info");
  App::config->_test_notch = GuiLayout::Toggle(App::config->_test_notch, "notch_test");
  if (GuiLayout::Button("OFF NETWORK")) Network::Close("test close");
  GMGui::EndRow();

  GMGui::BeginRow();
  if (GuiLayout::Button("GO TO MAIN_CITY")) PluginMM::scene->LeaveCurrentScene();
  // Not among the client's commands, so RunLocalGM sends it to the server.
  if (GuiLayout::Button("LogOut")) PluginMM::gm->RunLocalGM("role_logout");
  GMGui::EndRow();

  GMGui::BeginRow();
  // The debug panel may not exist, in which case the click does nothing.
  if (GuiLayout::Button("debug info") && GMDebugPanel::Instance) GMDebugPanel::Instance->Show();
  GMGui::EndRow();

  GMGui::BeginRow();
  if (GuiLayout::Button("wenjuan")) {
    const Ref<PackReward::M2C_SHOW_QUESTION_REWARD>& question = PluginMM::mailbox->model->questionData;
    // Separates an offer that is held, whose own flag is printed, from having no offer at all.
    if (question) Tip(Format("问卷数据:{0}", question->haveQuestiong() ? "True" : "False"));
    else Tip("没有问卷数据");
  }
  GMGui::EndRow();
}

void GMControlPanel::DrawLog() {
  GMGui::BeginRow();
  if (GuiLayout::Button("uploade_log", GMGui::Width(kRunWidth))) {
    const Files::Path path = Logcat::Path();
    // Checked first, so that the read and the report happen just for a log that exists.
    if (!Files::Exists(path)) {
      Tip("file empty");
    } else {
      ReportManager::Instance()->ReportCrash(Files::ReadText(path));
      Tip("ok");
    }
  }
  GMGui::EndRow();
}

void GMControlPanel::DrawNetwork() {
  GMGui::BeginRow();
  if (GuiLayout::Button("network")) {
    // The server time in milliseconds is taken at the click and travels as the command's argument.
    PluginMM::gm->model->SendGMCommand(Format("./network {0}", TimeUtils::GetServerTimeMs()));
  }
  GMGui::EndRow();
}

}  // namespace dravik::gmt
