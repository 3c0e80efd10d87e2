#pragma once

#include "util/collections/string_dict_utils.h"

namespace dravik {

class UIBehaviour;
struct UIEventData;

/// The steps of start-up in their order, and two kinds of report that are no steps. Reports carry the names.
NAMED_ENUM(GamePhase, enter_platform = 1, login_platform = 2, start_base = 3, stream_res = 4, share_res = 5,
           load_so = 6, so_restart = 7, init_base_left = 8, get_server = 9, select_server = 10, get_proxy = 11,
           private_res = 12, game_plugin = 13, login_proxy = 14, get_chlist = 15, online = 16, first_enter_scene = 17,
           on_error = 100, on_wanfa = 101);

/// Tells the operators how far start-up gets, on what device, and what fails; and the game server what the player does.
/// A report whose address or connection is missing is dropped, except for a crash, which waits for an address.
class ReportManager : public Object {
 public:
  enum class ActionType { click_event = 1, change_scene, socket_error, app_focus, custom = 100, ch_attrib };

  static Weak<ReportManager> Instance();
  /// Begins to send, and to listen to the log and the widgets. Once, when the application starts.
  static void Create() { Instance()->Start(); }
  /// Forgets what was reported and where to, as a new run starts: for a start of the application after another in the
  /// same process.
  static void ForgetAll();

  /// The folders of the report scripts; an empty one changes nothing.
  void SetReportUrl(std::string_view url, std::string_view crash_url);
  /// Also reports the device again, and asks the SDK for its crash logs.
  void SetPlayerID(std::string_view pid);
  const std::string& Crash_url() const { return _crashes.url; }

  // To the report service.
  void ReportPhase(GamePhase phase, std::string_view param);
  void ReportPhase_Error(std::string_view error) { ReportPhase(GamePhase::on_error, error); }
  void ReportWanfaStatus(std::string_view info) { ReportPhase(GamePhase::on_wanfa, info); }
  void ReportPhase_Info(std::string_view info);
  void ReportDevice() const;
  void ReportCrash(const std::string& text) { ReportCrash2(text, ""); }
  /// `tail` is appended to the device's id. False while no crash address is known: the report then waits for one.
  bool ReportCrash2(std::string_view text, std::string_view tail);

  /// To analytics and the game server; only the first few of a run.
  void ReportError(std::string_view error, std::string_view call_stack, bool no_trim);
  void ReportNormalError(std::string_view error) { ReportError(error, "", false); }
  // These two kinds are too common to be worth sending.
  void ReportLoadingError(std::string_view error) {}
  void ReportNetworkError(std::string_view error) {}
  /// Appends to this run's "error.log". Any thread may call.
  void LogToFile(std::string_view text, bool is_error) const;

  // To the game server, once a character is logged in.
  void ReportAction(std::string_view cmd, std::string_view param) const;
  /// `report_phrase` tells the report service too.
  void ReportSceneAction(std::string_view cmd, std::string_view param, bool report_phrase);
  void ReportCustomAction(std::string_view cmd, const ValueTable& param) const;
  void ReportLoginTime(const ValueTable& times) const;
  void ReportCharacterAttrib(const ValueTable& attributes) const;

  std::string DeviceID;
  uint64_t GCID = 0;
  int32_t AreaID = 0;
  /// The server's switch for the reports that go to it.
  bool IsReportAction = true;

 private:
  /// Posts its forms one at a time, in order. One that fails is dropped.
  struct Outbox {
    std::string url;
    std::deque<StringDict> forms;
  };

  void Start();
  Routine Send(Outbox ReportManager::* outbox);
  void OnLog(LogLevel level, std::string_view text);
  void Update();
  void OnWidgetEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) const;
  void SendAction(ActionType type, std::string_view params1, Optional<std::string> params2) const;

  Outbox _phases;
  Outbox _crashes;
  std::string _device_url;
  std::string _player_id;
  std::string _error_log_file;
  int _report_num_total = 0;

  /// Any thread may log, but only the main thread reports.
  std::mutex _logged_errors_mutex;
  Array<std::string> _logged_errors;
};

}  // namespace dravik
