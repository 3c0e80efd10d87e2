/*
 * Fills a log-and-settings window from the choices made in its two toggle groups. Showing the
 * window, changing a tab or log button, applying a plain filter and a new host-log line all lead
 * to UpdateUI, which reads the selected tab and refreshes either the switches or the list. The log
 * hook may run on another thread, so it does no more than raise a shared atomic flag, which
 * OnUpdate takes down on the window's own turn. The click handlers work the other way: they read a
 * toggle and write its state to the control, config or camera that owns it.
 */
#include "tools/gm_panel.h"

#include "base/system/host_log.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/my_log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/main_ui/stat/stat_control.h"
#include "features/role/character_control.h"
#include "resource/managers/performance_manager.h"
#include "startup/loader/base_loader_control.h"
#include "startup/login/server_info.h"
#include "tools/gm_control.h"
#include "ui/common/camera/camera_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "util/diagnostics/my_expception.h"

namespace dravik {
namespace {

constexpr std::string_view kCommandPrefix = "./";

// A path with no toggle reads as off.
bool IsOn(const MyPanel2& panel, std::string_view path) {
  const Weak<Toggle> toggle = panel.FindChild<Toggle>(path);
  return toggle && toggle->isOn();
}

/// The name of the group's selected toggle; the first is selected when none is.
std::string SelectedName(const Weak<ToggleGroup>& group) {
  // Selecting the first toggle here also makes the visible state agree with the name returned. If
  // there is still no selection the name is empty, which the lookups below turn into their
  // defaults.
  if (!group->AnyTogglesOn()) group->SelectItemByIndex(0);
  const Weak<Toggle> selected = group->GetFirstSelected();
  return selected ? selected->sceneObject()->name : std::string();
}

}  // namespace

GMPanel::GMPanel() : MyPanel2(Dialog("gm_panel", {.depth = PanelDepth::Top})) {
  ClickOn("btn_filter", &GMPanel::ApplyFilter);
  ClickOn("stat_setting", &GMPanel::SwitchStats);
  ClickOn("netlog_setting", &GMPanel::SwitchNetLog);
  ClickOn("set_sound", &GMPanel::SwitchCapture);
}

GMType GMPanel::GetGMType(std::string_view id) {
  // The keys are views of string literals, so they stay valid for the life of the static map.
  static const std::map<std::string_view, GMType> kByTab{{"log", GMType::GM_LOG}, {"setting", GMType::GM_SETTING}};
  const auto found = kByTab.find(id);
  // An unknown or empty id gives GM_NONE, which UpdateUI shows as the log tab.
  return found == kByTab.end() ? GMType::GM_NONE : found->second;
}

GMPanel::GMLogType GMPanel::GetGMLogType(std::string_view name) {
  static const std::map<std::string_view, GMLogType> kByButton{{"btn_error", GMLogType::ERROR},
                                                               {"btn_info", GMLogType::INFO},
                                                               {"btn_warning", GMLogType::WARNING},
                                                               {"btn_netlog", GMLogType::NET},
                                                               {"btn_stat", GMLogType::STAT}};
  const auto found = kByButton.find(name);
  // An unknown name falls back to INFO, the page that needs no log lines.
  return found == kByButton.end() ? GMLogType::INFO : found->second;
}

void GMPanel::OnShow() {
  MyPanel2::OnShow();
  // The hook captures its own share of the flag and not `this`, so the flag outlives the panel if
  // a writer still holds the hook.
  const std::shared_ptr<std::atomic<bool>> changed = _log_changed;
  _log_hook = HostLog::AddHook([changed](LogLevel, std::string_view) { changed->store(true); });
  // Both selections must be put back before the UpdateUI below, because it stores the names it
  // finds selected into these same fields.
  if (!_tab_left.empty()) _togglegroup->SelectItemById(_tab_left);
  if (!_log_button_left.empty()) _log_top->SelectItemById(_log_button_left);
  UpdateUI();
}

void GMPanel::OnHide() {
  // The exchange empties the optional as the hook is removed, so hiding twice removes it once.
  if (_log_hook) HostLog::RemoveHook(*std::exchange(_log_hook, std::nullopt));
  MyPanel2::OnHide();
}

void GMPanel::OnUpdate() {
  MyPanel2::OnUpdate();
  // Reading and clearing are one atomic step, so a line logged during the redraw raises the flag
  // again for the next frame. Ten lines in one frame cost one redraw.
  if (_log_changed->exchange(false)) UpdateUI();
}

void GMPanel::OnChange(const std::string& id) {
  if (id == "tags" || id == "log_top") UpdateUI();
}

void GMPanel::ApplyFilter() {
  logfilter = FindChild<InputField>("view_stack/log/filter")->text();
  // "./foo 1" runs "foo 1": the two prefix characters are cut off. The list is not refreshed on
  // this path.
  if (logfilter.starts_with(kCommandPrefix)) return PluginMM::gm->RunLocalGM(logfilter.substr(kCommandPrefix.size()));
  UpdateUI();
}

void GMPanel::SwitchStats() {
  PluginMM::gm->is_stat_open = IsOn(*this, "view_stack/setting/list/stat_setting");
  PluginMM::stat->ShowStatPanel(PluginMM::gm->is_stat_open);
}

void GMPanel::SwitchNetLog() { App::config->open_netlog = IsOn(*this, "view_stack/setting/list/netlog_setting"); }

// The node's name speaks of sound, but the switch sets EnableCapture; UpdateUI gives it a label
// about screen capture to match.
void GMPanel::SwitchCapture() { PluginMM::camera->EnableCapture = IsOn(*this, "view_stack/setting/list/set_sound"); }

void GMPanel::UpdateUI() {
  SetText("view_stack/setting/list/set_sound/label", "关卡是否截屏");
  // The name is kept so that the next OnShow can select the same tab.
  _tab_left = SelectedName(_togglegroup.get());
  _cur_type = GetGMType(_tab_left);
  const bool setting = _cur_type == GMType::GM_SETTING;
  _setting->SetActive(setting);
  // Anything but the setting tab shows the log, GM_NONE included, so one of the two nodes is
  // active at a time.
  _log->SetActive(!setting);
  if (setting) UpdateSetting();
  else UpdateLog();
}

void GMPanel::UpdateLog() {
  _log_button_left = SelectedName(_log_top.get());
  log_type = GetGMLogType(_log_button_left);
  _list->UpdateItems(LogLines(), {this, &GMPanel::UpdateText});
  ++_list_fills;
}

Array<std::string> GMPanel::LogLines() const {
  const auto filtered = [&](Array<std::string> lines) {
    return lines.Where([&](const std::string& line) { return Contains(line, logfilter); });
  };
  // Error and warning lines are filtered here, while the network and statistics lists take the
  // filter as an argument. INFO leaves the switch for the identity text below, which ignores the
  // filter.
  switch (log_type) {
    // The rings that the log's start-up fills, so that the errors of the loader and the login show too.
    case GMLogType::ERROR: return filtered(MyExpception::ErrorLines());
    case GMLogType::WARNING: return filtered(MyExpception::WarningLines());
    case GMLogType::NET: return MyLog::NetLogList(logfilter);
    case GMLogType::STAT: return MyLog::StatLogList(logfilter);
    case GMLogType::INFO: break;
  }
  // Character and proxy may both be null; zeros and empty strings then stand in their place. The
  // result is a single list item with the device's information appended.
  const Ref<entity::Character>& character = PluginMM::character->model->Character;
  const Ref<ServerInfoProxy>& proxy = BaseMM::base_loader->model->ServerProxy;
  return {Format("角色 id {0} gcid {1} pid {2} name {3} unique_key {4}\n", character ? character->id : 0,
                 character ? character->gcid : 0, proxy ? proxy->sdk_pid : std::string(),
                 character ? character->nick : std::string(), character ? character->unique_key : std::string()) +
          PerformanceManager::GetSystemInfo()};
}

// Copies the current values into the toggles, the reverse of the Switch methods, so a rebuilt
// window shows the real state.
void GMPanel::UpdateSetting() {
  mygui_ext::SetToggle(FindChild("view_stack/setting/list/stat_setting"), PluginMM::gm->is_stat_open);
  mygui_ext::SetToggle(FindChild("view_stack/setting/list/netlog_setting"), App::config->open_netlog);
  mygui_ext::SetToggle(FindChild("view_stack/setting/list/set_sound"), PluginMM::camera->EnableCapture);
}

void GMPanel::UpdateText(Weak<SceneObject> item, const std::string& line) { mygui_ext::SetText(item, "text", line); }

}  // namespace dravik
