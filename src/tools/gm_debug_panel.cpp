/*
 * Runs the debug window as a component on an object kept across scenes. While shown, it has `Draw`
 * subscribed to the application's GUI event, and `Show` and `Hide` add and remove that
 * subscription together with the layout pass. Each repaint records the area the window covers, and
 * the input check uses that area to keep touches on the window from reaching the game. The buttons
 * act in the middle of drawing and report their outcome through the error message panel or the
 * log.
 */
#include "tools/gm_debug_panel.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/save_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "platform/scene/scene_object.h"
#include "resource/screens/error_msg_panel.h"
#include "startup/loader/base_loader_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "tools/gm_control.h"
#include "tools/gm_gui.h"
#include "tools/logcat.h"
#include "ui/widgets/events/event_system.h"

namespace dravik {
namespace {

using GMGui::LabelField;
using GMGui::Width;

/// The oldest build whose SDK has deep links.
constexpr int32_t kDeepLinkVercode = 345235542;
constexpr int kButtonWidth = 200;
constexpr int kButtonHeight = 80;
constexpr int kAreaLabelWidth = 150;
constexpr int kDumpWidth = 400;

// On a screen twice the design width the button is 400 by 160 pixels, whatever the screen's
// height.
GuiLayout::Size MinimisedButton() {
  // Both sides follow the width, as the minimised window is made to be the same on every screen.
  return {static_cast<float>(GMGui::ScaleWidth(kButtonWidth)), static_cast<float>(GMGui::ScaleWidth(kButtonHeight))};
}

void ShowMessage(std::string_view text) { ErrorMsgPanel::ShowError(nullptr, text); }

}  // namespace

REGISTER_COMPONENT(GMDebugPanel);

// `Show` has to be called explicitly, as a new panel starts with `_visible` false. `Instance` is a
// weak pointer and does not keep the panel alive.
void GMDebugPanel::Create() {
  const Weak<SceneObject> holder = SceneObject::Create("debug_panel");
  holder->KeepAcrossScenes();
  Instance = holder->AddComponent<GMDebugPanel>();
  Instance->Show();
}

// The guard makes repeated calls harmless: `Draw` is subscribed once, and each request for the
// layout pass is matched by one release in `Hide`.
void GMDebugPanel::Show() {
  if (_visible) return;
  _visible = true;
  App::OnGUIEvent.Add(this, &GMDebugPanel::Draw);
  Gui::UseLayoutPass(true);
}

// Also called by `OnDestroy`, so that the GUI event keeps no `Draw` handler for a destroyed panel.
// If the window was already closed, the guard makes that second call do nothing.
void GMDebugPanel::Hide() {
  if (!_visible) return;
  _visible = false;
  App::OnGUIEvent.Remove(this, &GMDebugPanel::Draw);
  Gui::UseLayoutPass(false);
}

// `rc_toolbar` keeps its last value after hiding, so visibility is tested too; otherwise a closed
// window would go on blocking touches.
bool GMDebugPanel::HitTest(float x, float y) const { return _visible && rc_toolbar.Contains({x, y}); }

int GMDebugPanel::GetScaleWidth(int w) { return GMGui::ScaleWidth(w); }

int GMDebugPanel::GetScaleHight(int h) { return GMGui::ScaleHight(h); }

void GMDebugPanel::OnStart() { EventSystem::isCanInputHandler.Add(this, &GMDebugPanel::IsCanInput); }

void GMDebugPanel::OnDestroy() { Hide(); }

// Only ever clears the flag, so a refusal by another handler stands.
void GMDebugPanel::IsCanInput(CheckInputInfo& info) {
  if (HitTest(info.pos.x, info.pos.y)) info.can_input = false;
}

// `pass` must live until the end of the function: its constructor sets up the skin and its
// destructor puts the previous one back. Pressing "max" or "MIN" changes the flag after the branch
// has been chosen, so the other layout appears from the next pass.
void GMDebugPanel::Draw() {
  const GMGui::Pass pass;
  GuiLayout::BeginVertical();
  if (_is_min_size) {
    GMGui::BeginRow();
    if (GuiLayout::Button("max", MinimisedButton())) _is_min_size = false;
    if (GuiLayout::Button("close", MinimisedButton())) Hide();
    GMGui::EndRow();
  } else {
    if (MM::login_sdk->model->account_info) DrawAccountRows();
    if (DefaultSdk::IsSupported()) DrawDeviceRow();

    GMGui::BeginRow();
    GuiLayout::Label("area:", Width(kAreaLabelWidth));
    _area_id = GuiLayout::TextField(_area_id, Width(kButtonWidth));
    if (GuiLayout::Button("set")) SetArea();
    GMGui::EndRow();

    GMGui::BeginRow();
    // The toggle changes the loaded configuration at once, but only "save" calls its `Save`. The
    // save button is drawn even without a configuration, because the button comes first in its
    // condition.
    if (App::save_config) App::save_config->sdk_login = GuiLayout::Toggle(App::save_config->sdk_login, "sdk_login");
    if (GuiLayout::Button("save") && App::save_config) App::save_config->Save();
    if (GuiLayout::Button("gm")) OpenConsole();
    GMGui::EndRow();

    GMGui::BeginRow();
    if (GuiLayout::Button("DUMPLOG", Width(kDumpWidth))) DumpLog();
    if (GuiLayout::Button("adtest")) App::sdk->Call("LauchAdmobTest");
    if (GuiLayout::Button("MIN", Width(kButtonWidth))) _is_min_size = true;
    if (GuiLayout::Button("CLOSE", Width(kButtonWidth))) Hide();
    GMGui::EndRow();
  }
  const Rect area = GuiLayout::EndVertical();
  // Only the repaint's area is kept, so `HitTest` compares against what was really drawn.
  if (pass.kind == Gui::Pass::kRepaint) rc_toolbar = area;
}

// Called only once the login model has its account.
void GMDebugPanel::DrawAccountRows() {
  const Ref<LoginSdkControl>& login = MM::login_sdk;
  GMGui::BeginRow();
  LabelField("L_nodes", login->last_nodelist);
  LabelField("L_areas", login->sdk_last_areas);
  GMGui::EndRow();

  GMGui::BeginRow();
  LabelField("area", BuilderConfig::area_id);
  LabelField("node", login->model->GetAreaNodeNameByAreaid(BuilderConfig::area_id));
  GMGui::EndRow();

  GMGui::BeginRow();
  const Ref<ServerInfoProxy>& proxy = BaseMM::base_loader->model->ServerProxy;
  // The server proxy's id takes precedence; until there is a proxy, the id known to the login
  // control is shown.
  LabelField("pid", proxy ? proxy->sdk_pid : login->loginpid);
  if (GuiLayout::Button("bind")) App::sdk->Call("bindAccount");
  if (GuiLayout::Button("change")) App::sdk->Call("ShowReLogin");
  GMGui::EndRow();
}

void GMDebugPanel::DrawDeviceRow() {
  GMGui::BeginRow();
  LabelField("country", App::sdk->GetConfig("country"));
  LabelField("lang", App::sdk->GetConfig("lang_code"));
  LabelField("qVCountry", App::sdk->GetConfig("morvane_systemlocation"));
  LabelField("qvLang", App::sdk->Call<std::string>("getsystemLang"));
  if (BuilderConfig::vercode > kDeepLinkVercode) LabelField("deeplink", App::sdk->Call<std::string>("GetDeepLinkUrl"));
  GMGui::EndRow();
}

// Unlike the console's version, this one answers an empty or unchanged area with a message as
// well.
void GMDebugPanel::SetArea() {
  if (_area_id.empty() || _area_id == BuilderConfig::area_id) return ShowMessage("same!not set");
  if (!MM::login_sdk->model->checkArea(_area_id)) return ShowMessage("area not exit");
  App::SaveAreaConfig(_area_id);
  ShowMessage("ok,Restart game");
}

void GMDebugPanel::OpenConsole() {
  if (!PluginMM::gm) return Log::LogError("the console is not there yet: the game's modules are still loading");
  PluginMM::gm->ShowGMPanel();
}

// Reads the whole log into memory and reports it in one call. The "file empty" message stands for
// a file that does not exist.
void GMDebugPanel::DumpLog() {
  const Files::Path path = Logcat::Path();
  if (!Files::Exists(path)) {
    Log::LogInfo("file empty");
    return ShowMessage("err file empty:\n" + path.string());
  }
  const std::string text = Files::ReadText(path);
  // Whole seconds since the Unix epoch. The same number goes into the report's name and into the
  // message, so an uploaded log can be found from what the screen shows.
  const int64_t seconds = (DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds();
  const Weak<ReportManager> reports = ReportManager::Instance();
  if (!reports->ReportCrash2(text, Format("_logcat{0}", seconds))) {
    Log::LogInfo("report false");
    return ShowMessage("report false");
  }
  Log::LogInfo("report ok:time:{0} url:{1}", seconds, reports->Crash_url());
  ShowMessage(Format("report ok\ntime:{0}\nurl:{1}", seconds, reports->Crash_url()));
}

}  // namespace dravik
