/*
 * Starts the base layer and hangs its per-frame work on the events of App. BaseMain::Start
 * initialises it and then starts the base loader, on a repeated start-up too. Each frame runs the
 * one-time actions and the frame-rate meter, then the late work of the UI, and draws the version
 * label if the configuration allows it.
 */
#include "core/app/base_app.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/report/report_manager.h"
#include "platform/host/screen.h"
#include "startup/loader/base_loader_control.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/address/network_utils.h"
#include "util/diagnostics/fps_ex.h"

namespace dravik {
namespace {

constexpr int kMeteredFrames = 150;

void OnUpdate() {
  // The event is emptied before it is invoked, so an action that adds another puts it in the fresh
  // event, where it waits for the next frame.
  if (BaseApp::NextUpdateEvent) std::exchange(BaseApp::NextUpdateEvent, {}).Invoke();
  BaseApp::fps->Update();
}

void OnLateUpdate() {
  UILogic::LateUpdate();
  UIManager::LateUpdate();
}

void DrawVersion() {
  if (!App::config->DrawVersionEnabled) return;
  // Built at the first drawing and kept, so the name and version must be final by then.
  static const std::string prefix = Format("{0}-v{1}, fps:", BuilderConfig::ly_name, BuilderConfig::local_version);
  GuiStyle style = Gui::Skin().label;
  style.alignment = TextAnchor::LowerLeft;
  const float margin = GUIScale::Scale(static_cast<float>(BaseApp::VersionBottomSpace));
  Gui::Label({0, 0, Screen::Size().x, Screen::Size().y - margin}, prefix + ToText(BaseApp::fps->Fps()), style);
}

}  // namespace

void BaseMain::Start() {
  ReportManager::Instance()->ReportPhase(GamePhase::start_base, "");
  BaseApp::Init();
  BaseMM::base_loader->StartBase();
}

// A non-null fps is the mark that this has run. After ForgetAll the next call adds the three
// listeners again, so App::ForgetAll has to clear the hub as well.
void BaseApp::Init() {
  // Start-up comes by again after a change of account, and after an error that sent it back to its beginning.
  if (fps) return Log::LogInfo("restart type is change count,dont init base");
  BaseMM::InitManagement();
  NetworkUtils::IsSupport_ipv6_only = BuilderConfig::is_app_store;
  fps = std::make_shared<FpsEx>(kMeteredFrames);
  App::UpdateEvent.Add(&OnUpdate);
  App::LateUpdateEvent.Add(&OnLateUpdate);
  App::OnGUIEvent.Add(&DrawVersion);
}

void BaseApp::ForgetAll() {
  NextUpdateEvent.Clear();
  fps = nullptr;
  VersionBottomSpace = 0;
  RestartEvent.Clear();
  restart_type = RestartType::None;
  is_from_sdk = false;
}

void BaseApp::FireRestart(RestartType type, bool from_sdk) {
  // Both values are stored before the event, so the listeners can read what kind of restart it is.
  restart_type = type;
  is_from_sdk = from_sdk;
  Guarded([] { RestartEvent.Invoke(); });
}

}  // namespace dravik
