#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "net/records/counters.h"

namespace dravik {

class CounterControl;

/// The server's usage counters, as it last sent them.
class CounterModel : public Model {
 public:
  /// 1207 and 4602.
  void SendGetCounter();
  void SendC2M_CHARACTERS_GET_OVERDAY_DATA();
  void SendC2M_COUNTER_AD_RESET_TIMES(int32_t base_id);

  void OnAppInit() override;
  void OnRestart() override;
  /// Stores what came, keeping the others, and tells the screens.
  void RecvCounts(const SharedArray<Ref<PackCounters::counter>>& list,
                  const SharedArray<Ref<PackCounters::SubCounter>>& sub_list);

  Weak<CounterControl> control;
  std::unordered_map<int32_t, Ref<PackCounters::counter>> counters;
  /// By "counter-sub", such as "8-3".
  std::unordered_map<std::string, Ref<PackCounters::SubCounter>> subcounters;
  MyEvent<> CountersChangeEvent;
  /// The counter that a watched advert reset.
  MyEvent<int32_t> RecvAdReset;
};

/// The counters that screens draw their remaining uses from.
class CounterControl : public Control {
 public:
  /// The stored counter, or null; asks for new ones when its refresh time has passed.
  Ref<PackCounters::counter> GetCounter(int32_t counter_id);
  Ref<PackCounters::SubCounter> GetSubCounter(int32_t counter_id, int32_t sub_id);
  /// Never below 0.
  int32_t GetRemainTime(int32_t counter_id);
  /// True for counter 0.
  bool HasRemainTime(int32_t counter_id);

  void OnAppInit() override;

  const Ref<CounterModel> model = NewModel<CounterModel>(this);
  /// The server's day of the year when the day's data was last asked for.
  int32_t counter_update_day = 0;
  /// Whether counter_update_day is the server's day, from its first time since the start.
  bool day_from_server = false;

 private:
  /// Asks for the day's data once on a later day.
  void CheckNewDay();
  void OnServerTime();
};

}  // namespace dravik
