/*
 * Carries reports along three routes: forms posted to the report service, records sent to the game
 * server, and error events given to the SDK. Phases and crashes wait in two outboxes, each emptied
 * by its own Send routine. Logged errors take a detour: the log hook stores them under a mutex,
 * and Update later passes them to ReportError. Reports for the game server all end in SendAction,
 * which drops them while no character is logged in. Start sets the routines, the hook and the
 * event handlers going, so without it forms only pile up.
 */
#include "core/report/report_manager.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/config/path_utils.h"
#include "core/module/plugin_mm.h"
#include "core/report/crash_report.h"
#include "core/report/report_messages.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "platform/host/device.h"
#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/json/json.h"
#include "resource/web/www_loader.h"
#include "startup/sdk/default_sdk.h"
#include "ui/framework/logic/ui_logic.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kMaxErrorReports = 31;
constexpr int kMaxErrorLength = 2000;
constexpr int kMaxCallStackLength = 3000;
/// How the log begins each line of a stack trace.
constexpr std::string_view kStackFrame = "\n  at ";

// Takes both arguments by value, because the routine keeps running after the caller's own strings
// and forms are gone.
Routine Post(std::string url, StringDict form) {
  const auto www = New<WWWLoader>(url, "", form);
  while (!www->IsDone()) co_yield 0;
}

}  // namespace

Weak<ReportManager> ReportManager::Instance() {
  static const Ref<ReportManager> instance = New<ReportManager>();
  return instance;
}

void ReportManager::Start() {
  DeviceID = Device::UniqueId();
  // The empty first address leaves phases and devices without a target for now, while crashes can
  // be sent from the start.
  SetReportUrl("", BuilderConfig::default_crash_url);
  // Caught exceptions are logged as errors, so they arrive here too. Once, for any later start of the same process; in
  // the editor nothing is written or reported of them.
  [[maybe_unused]] static const int hook =
      HostLog::AddHook([](LogLevel level, std::string_view text) { Instance()->OnLog(level, text); });
  if (!Host::IsEditor()) {
    _error_log_file = PathUtils::GetLocalSavePath("", true) + "error.log";
    // Empties the log of the run before. In the editor the name stays empty, which makes LogToFile
    // do nothing.
    Guarded([&] { Files::Write(_error_log_file, ""); });
  }
  App::UpdateEvent.Add(this, &ReportManager::Update);
  UIBehaviour::BordcastEvent.Add(this, &ReportManager::OnWidgetEvent);
  Task::Run(Send(&ReportManager::_phases));
  Task::Run(Send(&ReportManager::_crashes));
  // Needs the device's id set above: a crash of the last run is queued in this call, and its form
  // takes the id at once.
  QVCrashReport::InitCustomReport();
}

void ReportManager::ForgetAll() {
  const Weak<ReportManager> report = Instance();
  report->DeviceID.clear();
  report->GCID = 0;
  report->AreaID = 0;
  report->IsReportAction = true;
  // Drops the addresses along with the waiting forms, so phases are not queued again until
  // SetReportUrl names a new address.
  report->_phases = {};
  report->_crashes = {};
  report->_device_url.clear();
  report->_player_id.clear();
  report->_error_log_file.clear();
  report->_report_num_total = 0;
  // The stored errors need the lock because the log hook may be adding to them from another
  // thread.
  const std::scoped_lock lock(report->_logged_errors_mutex);
  report->_logged_errors.clear();
}

// Runs without end, one routine per outbox. It waits for a form and an address, since a crash may
// be queued before its address is known.
Routine ReportManager::Send(Outbox ReportManager::* outbox) {
  Outbox& box = this->*outbox;
  while (true) {
    while (box.forms.empty() || box.url.empty()) co_yield 0;
    // Waits for the post to finish before the next form is taken, which keeps the forms in order.
    // The result is not looked at.
    co_yield Task::Call(Post(box.url, box.forms.front()));
    box.forms.pop_front();
  }
}

void ReportManager::SetReportUrl(std::string_view url, std::string_view crash_url) {
  if (!url.empty()) {
    _device_url = Format("{0}/report_device.php", url);
    // A base of "b" gives "b/report_state.php" here.
    _phases.url = Format("{0}/report_state.php", url);
  }
  if (!crash_url.empty()) _crashes.url = Format("{0}/report_crash.php", crash_url);
}

void ReportManager::SetPlayerID(std::string_view pid) {
  _player_id = pid;
  ReportDevice();
  // This is the only place that asks for them; a later login must not report each one twice.
  App::sdk->ReportCrashCallback.Remove(this, &ReportManager::ReportCrash);
  App::sdk->ReportCrashCallback.Add(this, &ReportManager::ReportCrash);
  // Asked last, so that the callback is in place and the crash forms carry the new player's id.
  App::sdk->GetCrash();
}

void ReportManager::ReportPhase(GamePhase phase, std::string_view param) {
  // The trail gets its line even when the report is dropped below, so a crash report can still
  // show how far the client came.
  QVCrashReport::AddCustomLog(EnumName(phase), param);
  if (_phases.url.empty()) return;
  StringDict form{{"device_id", DeviceID}, {"pid", _player_id}, {"gcid", ToText(GCID)}, {"area_id", ToText(AreaID)}};
  // Only real steps fill "phase": online sends its name in both fields, while on_error and
  // on_wanfa appear in "now_status" alone.
  if (phase < GamePhase::on_error) form.Add("phase", EnumName(phase));
  form.Add("now_status", EnumName(phase));
  form.Add("param", std::string(param));
  _phases.forms.push_back(std::move(form));
}

void ReportManager::ReportPhase_Info(std::string_view info) {
  QVCrashReport::AddCustomLog("info", info);
  if (!_phases.url.empty()) _phases.forms.push_back({{"device_id", DeviceID}, {"param", std::string(info)}});
}

void ReportManager::ReportDevice() const {
  if (_device_url.empty()) return;
  const StringDict form{
      {"device_id", DeviceID},
      {"player_id", _player_id},
      {"width", ToText(Screen::Width())},
      {"height", ToText(Screen::Height())},
      {"deviceName", Device::Name()},
      {"deviceModel", Device::Model()},
      {"operatingSystem", Device::OperatingSystem()},
      {"processorFrequency", ToText(Device::ProcessorMegahertz())},
      {"processorCount", ToText(Device::ProcessorCount())},
      {"systemMemorySize", ToText(Device::MemoryMegabytes())},
      {"graphicsDeviceName", Device::GraphicsName()},
      {"graphicsDeviceType", Device::GraphicsVersion()},
      // OpenGL ES tells neither.
      {"graphicsShaderLevel", "0"},
      {"graphicsMemorySize", "0"},
  };
  // Runs as a task of its own and not through an outbox, so its order among the phase reports is
  // not fixed.
  Task::Run(Post(_device_url, form));
}

bool ReportManager::ReportCrash2(std::string_view text, std::string_view tail) {
  // The parts are joined into one id: device "D", version 12, player "7" and tail "_x" give
  // "D_12_7_x". The form is queued whether or not there is an address.
  _crashes.forms.push_back({{"device_id", Format("{0}_{1}_{2}{3}", DeviceID, BuilderConfig::vercode, _player_id, tail)},
                            {"error", std::string(text)}});
  return !_crashes.url.empty();
}

void ReportManager::OnLog(LogLevel level, std::string_view text) {
  // Lines with these two prefixes are neither written to the file nor reported.
  if (level != LogLevel::kError || text.starts_with("Sub-") || text.starts_with("CheckOften")) return;
  LogToFile(Format("{0}\n\n", text), true);
  const std::scoped_lock lock(_logged_errors_mutex);
  // Limits what is held between two updates. Further errors still reach the file, which was
  // written above.
  if (_logged_errors.size() < kMaxErrorReports) _logged_errors.emplace_back(text);
}

void ReportManager::Update() {
  Array<std::string> errors;
  {
    const std::scoped_lock lock(_logged_errors_mutex);
    // The list is taken out under the lock and reported after it. An error logged while reporting
    // would otherwise wait for a mutex that its own thread holds.
    std::swap(errors, _logged_errors);
  }
  for (const std::string_view text : errors) {
    // Without a stack the search finds nothing, and the minimum makes the whole text the error.
    // "boom\n  at Foo" splits into "boom" and "  at Foo".
    const size_t stack = std::min(text.find(kStackFrame), text.size());
    ReportError(text.substr(0, stack), TrimStart(text.substr(stack), "\n"), false);
  }
  Guarded(QVCrashReport::UpdateCustomLog);
}

void ReportManager::ReportError(std::string_view error, std::string_view call_stack, bool no_trim) {
  if (Host::IsEditor() || _phases.url.empty() || _report_num_total >= kMaxErrorReports) return;
  // Counted after the checks, so errors that come before the phase address is known use up none of
  // the run's 31.
  ++_report_num_total;
  const Value properties = Value::TableOf({
      {"pid", _player_id},
      {"gcid", GCID},
      {"area_id", AreaID},
      {"so_version", BuilderConfig::so_vercode},
      {"error", no_trim ? std::string(error) : Utf16Substring(error, 0, kMaxErrorLength)},
      {"call_stack", no_trim ? std::string(call_stack) : Utf16Substring(call_stack, 0, kMaxCallStackLength)},
  });
  App::sdk->TdEventData("error_report", properties.AsTable());
  // Goes out as "client__error_report2" and needs a logged-in character, while the SDK event above
  // does not.
  ReportCustomAction("error_report2", properties.AsTable());
}

void ReportManager::LogToFile(std::string_view text, bool is_error) const {
  if (_error_log_file.empty()) return;
  try {
    Files::Append(_error_log_file, text);
  } catch (const IoError& error) {
    // Logged as a warning on purpose: OnLog passes over warnings, so a failing file does not lead
    // to another attempt to write to it.
    HostLog::Warning(error.what());
  }
}

void ReportManager::ReportAction(std::string_view cmd, std::string_view param) const {
  SendAction(ActionType::click_event, cmd, std::string(param));
}

void ReportManager::ReportSceneAction(std::string_view cmd, std::string_view param, bool report_phrase) {
  SendAction(ActionType::change_scene, cmd, std::string(param));
  if (report_phrase) ReportPhase_Info(Format("{0}:{1}", cmd, param));
}

void ReportManager::ReportCustomAction(std::string_view cmd, const ValueTable& param) const {
  // A null table is sent as "{}", whereas the two methods below send nothing for one.
  SendAction(ActionType::custom, Format("client__{0}", cmd), param ? Json::Write(param) : "{}");
}

void ReportManager::ReportLoginTime(const ValueTable& times) const {
  if (times) SendAction(ActionType::custom, "client_login_time", Json::Write(times));
}

void ReportManager::ReportCharacterAttrib(const ValueTable& attributes) const {
  if (attributes) SendAction(ActionType::ch_attrib, "ch_attib", Json::Write(attributes));
}

void ReportManager::OnWidgetEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) const {
  // SendAction tests the switch again; testing it here spares the search for the logic on each
  // click.
  if (type != UIEvent::Click || !IsReportAction || sender.IsRetired()) return;
  const Weak<SceneObject> clicked = sender.sceneObject();
  const Ref<UILogic> logic = UILogic::FindLogic(clicked);
  // A click outside any logic, or in one whose object is gone, is reported by the object's full
  // path and without a second parameter.
  if (!logic || !logic->sceneObject()) return SendAction(ActionType::click_event, clicked->Path(), std::nullopt);
  const std::string& root = logic->sceneObject()->name;
  // Clicks on a panel's own root are left out, as are those in panels whose name begins with
  // "gm_panel". Otherwise "btn_sell" in "bag_panel" is sent as "bag_panel/btn_sell".
  if (root == clicked->name || root.starts_with("gm_panel")) return;
  SendAction(ActionType::click_event, Format("{0}/{1}", root, clicked->name), logic->ToString());
}

void ReportManager::SendAction(ActionType type, std::string_view params1, Optional<std::string> params2) const {
  // The editor sends only when its configuration asks for it.
  if (!IsReportAction || !Network::IsConnected() || (Host::IsEditor() && !App::config->_report_event)) return;
  const Ref<entity::Character> character = PluginMM::character ? PluginMM::character->model->Character : nullptr;
  // The plugin or its character may be missing before login, and an id of 0 counts as not logged
  // in.
  if (!character || character->gcid == 0) return;
  const auto report = New<PackReport::C2B_REPORT>();
  report->pid = ConvertUtils::ToULong(_player_id);
  report->type = ToInt(type);
  report->params1 = std::string(params1);
  report->params2 = std::move(params2);
  // Uses the server's time, so that the record does not depend on the device's clock setting.
  report->params3 = TimeUtils::GetServerTimeAsDateTime().ToString();
  Network::SendProbuf(report);
}

}  // namespace dravik
