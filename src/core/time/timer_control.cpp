/*
 * Sets the server clock from the replies to time requests and runs a watch that keeps asking. A
 * new connection stops the watch and sends one request; the answer sets the clock first and then,
 * through the model's event, starts the watch again. From then on the watch repeats the request,
 * runs the play-time check and compares the server's day with the last one seen.
 */
#include "core/time/timer_control.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/sys_info.h"
#include "platform/host/clock.h"
#include "startup/loader/base_loader_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/sdk_control.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackSysInfo;

namespace {

constexpr int64_t kReportedDelayMs = 300;
constexpr int32_t kLastVercodeWithoutNetworkReport = 361641275;
constexpr int64_t kDayChangeLagMs = 3000;
constexpr float kSyncSeconds = 30;
// Stands for a last time so far back that the next test is due: even at clock 0 the difference is
// 100, above the 30 of the sync. An interval longer than 100 seconds may still have to wait.
constexpr float kLongAgo = -100;
// The clock's watch: the time sync, the play-time check and the day's turn need no finer step.
constexpr int kStepMs = 500;

// With 3 seconds of lag, 00:00:02 on the server still counts as 23:59:59 of the day before.
DateTime LaggingServerTime() { return TimeUtils::GetServerTimeAsDateTime_Offset(-kDayChangeLagMs); }

}  // namespace

void TimerModel::OnAppInit() {
  _request = New<C2B_GET_SERVER_TIME>();
  OpcodeMap::AddCallback(this, &TimerModel::ON_B2C_GET_SERVER_TIME);
}

void TimerModel::SendGetServerTime() {
  // The request object is reused, so its time has to be written anew before each sending.
  _request->ctime = TimeUtils::GetClientTimeMs();
  Network::SendProbuf(_request);
}

void TimerModel::ON_B2C_GET_SERVER_TIME(const B2C_GET_SERVER_TIME& reply) {
  TimeUtils::SetServerTime(reply.ctime, reply.dtime, reply.timezone);
  const int64_t delay = TimeUtils::NetDelay;
  if (delay > kReportedDelayMs) {
    ReportManager::Instance()->ReportCustomAction("net_delay", Value::TableOf({{"delay_time", delay}}).AsTable());
  }
  OnGetServerTimeEvent.Invoke();

  if (BuilderConfig::vercode > kLastVercodeWithoutNetworkReport && BuilderConfig::ly_name == "world_gg" &&
      DefaultSdk::IsSupported()) {
    const Ref<ServerInfoProxy> server = BaseMM::base_loader->model->ServerProxy;
    // Half the delay is taken off the server's time to estimate the moment of sending: a delay of
    // 80 puts it 40 earlier.
    App::sdk->Call("NetworkInfoReport", {server->proxy_host, server->port, reply.dtime - delay / 2, reply.dtime});
  }
}

void TimerControl::OnAppInit() {
  model->OnGetServerTimeEvent.AddLisenter(this, &TimerControl::OnGetServerTime);
  App::OnApplicationFocusEvent.Add(this, &TimerControl::OnAppFocus);
}

void TimerControl::StartSyncServerTime() {
  // OnGetServerTime starts the watch only when it is not running; without this stop, the old loop
  // would go on with its old day and times.
  _task->Stop();
  model->SendGetServerTime();
}

int32_t TimerControl::GetNowDay() { return LaggingServerTime().Day(); }

int32_t TimerControl::GetPassHour() { return LaggingServerTime().Hour(); }

void TimerControl::OnGetServerTime() {
  if (!_task->IsRunning()) _task->Start(SyncServerTime());
}

Routine TimerControl::SyncServerTime() {
  // An answer has only just arrived, so the first repeat is due a full interval from now.
  float last_request = HostClock::Time();
  float last_play_time_check = last_request;
  int32_t last_day = GetNowDay();
  while (true) {
    const float now = HostClock::Time();
    // Regaining focus makes both checks due in this round. Taking the flag clears it, so one
    // return to the app counts once.
    if (std::exchange(_focus_check_time, false)) last_request = last_play_time_check = kLongAgo;
    if (now - last_request >= kSyncSeconds) {
      // Noted even when not connected, so the next attempt waits a full interval.
      last_request = now;
      if (Network::IsConnected()) model->SendGetServerTime();
    }
    if (now - last_play_time_check >= static_cast<float>(App::config->fangchengmi_spacetime)) {
      last_play_time_check = now;
      if (!PluginMM::sdk->show_online_flag) PluginMM::sdk->CheckOnlineTime();
    }
    // Tests for a different day rather than a higher one, so the step from the 31st to the 1st
    // counts. The day at the loop's start is only remembered, not announced.
    if (const int32_t day = GetNowDay(); std::exchange(last_day, day) != day) DayZeroChangeEvent.InvokeGuarded();
    co_yield kStepMs;
  }
}

}  // namespace dravik
