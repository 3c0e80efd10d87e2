#pragma once

#include "core/task/task.h"
#include "platform/http/http_request.h"

namespace dravik {

/// The steps of start-up in their order, and two kinds of report that are no steps. Reports carry the names.
NAMED_ENUM(GamePhase, enter_platform = 1, login_platform = 2, start_base = 3, stream_res = 4, share_res = 5,
           load_so = 6, so_restart = 7, init_base_left = 8, get_server = 9, select_server = 10, get_proxy = 11,
           private_res = 12, game_plugin = 13, login_proxy = 14, get_chlist = 15, online = 16, first_enter_scene = 17,
           on_error = 100, on_wanfa = 101);

// TODO(core/report): send the phase reports' other fields, and the other reports.
class ReportManager : public Object {
 public:
  static Weak<ReportManager> Instance() {
    static const Ref<ReportManager> instance = New<ReportManager>();
    return instance;
  }

  static void Create() {}

  void SetReportUrl(std::string_view url, std::string_view crash_url) { _url = url; }
  void SetPlayerID(std::string_view pid) {}
  void ReportDevice() {}
  void ReportNormalError(std::string_view error) {}
  void ReportLoadingError(std::string_view error) {}
  void ReportAction(std::string_view cmd, std::string_view param) {}
  void ReportCharacterAttrib(const ValueTable& attributes) {}
  void ReportPhase(GamePhase phase, std::string_view param) {
    if (_url.empty()) return;
    HttpForm& form = _phases.emplace_back();
    if (phase < GamePhase::on_error) form.Add("phase", EnumName(phase));
    form.Add("now_status", EnumName(phase));
    form.Add("param", param);
    if (_sender->IsDone()) _sender->Start(SendPhases());
  }
  void ReportPhase_Error(std::string_view error) { ReportPhase(GamePhase::on_error, error); }
  void ReportPhase_Info(std::string_view info) {}
  void ReportNetworkError(std::string_view error) {}
  void LogToFile(std::string_view text, bool is_error) {}

 private:
  Routine SendPhases() {
    while (!_phases.empty()) {
      const Ref<HttpRequest> request = HttpRequest::Post(_url + "/report_state.php", _phases.RemoveAt(0));
      request->Send();
      while (!request->IsDone()) co_yield 0;
    }
  }

  std::string _url;
  Array<HttpForm> _phases;
  const Ref<Task> _sender = New<Task>(true);
};

}  // namespace dravik
