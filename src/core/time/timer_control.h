#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "core/task/task.h"

namespace dravik {

namespace PackSysInfo {
struct C2B_GET_SERVER_TIME;
struct B2C_GET_SERVER_TIME;
}  // namespace PackSysInfo

/// Asks for the server's time, and sets the clock by the answer.
class TimerModel : public Model {
 public:
  void OnAppInit() override;
  void SendGetServerTime();

  MyEvent<> OnGetServerTimeEvent;

 private:
  void ON_B2C_GET_SERVER_TIME(const PackSysInfo::B2C_GET_SERVER_TIME& reply);

  /// Made once: it goes every half minute, each time with the clock of its sending.
  Ref<PackSysInfo::C2B_GET_SERVER_TIME> _request;
};

/// Keeps the server clock in step for as long as a connection lasts, and announces each new server day.
class TimerControl : public Control {
 public:
  void OnAppInit() override;
  /// For a new connection: the watch begins afresh with the answer.
  void StartSyncServerTime();

  // By the server's wall clock a moment ago, so that the server has turned the day before any feature asks.
  static int32_t GetNowDay();
  static int32_t GetPassHour();

  const Ref<TimerModel> model = NewModel<TimerModel>(this);
  Multicast<> DayZeroChangeEvent;

 private:
  void OnGetServerTime();
  void OnAppFocus(bool focus) { _focus_check_time |= focus; }
  Routine SyncServerTime();

  const Ref<Task> _task = New<Task>(true);
  bool _focus_check_time = false;
};

}  // namespace dravik
