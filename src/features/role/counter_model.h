#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "net/records/counters.h"

namespace dravik {

class CounterControl;

/// The uses of a counter that are left: `now_storeup_count` less `count`, never below 0; 0 without a counter.
int32_t UsesLeft(const Ref<PackCounters::counter>& counter);
int32_t UsesLeft(const Ref<PackCounters::SubCounter>& counter);
/// The label of a counter's uses: `icon` (a rich-text face such as "#615", or none), the uses left, "/" and the uses
/// stored, as "#6153/5"; "0/0" after the icon without a counter.
std::string UsesText(const Ref<PackCounters::counter>& counter, std::string_view icon = {});
std::string UsesText(const Ref<PackCounters::SubCounter>& counter, std::string_view icon = {});

/// The server's usage counters, as it last sent them.
class CounterModel : public Model {
 public:
  /// 1207 and 4602.
  void SendGetCounter();
  /// Asks for every counter again once this refresh time has passed; not while an ask is under way, nor for a time
  /// that an answer since the last time sync has already passed.
  void RefreshIfDue(const Optional<int32_t>& update_sec);
  /// A new time from the server: the counters that its answers left overdue are asked for again.
  void OnServerTime();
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

 private:
  void RecvAnswer();

  /// Of the pair that the last ask sent.
  int32_t _answers_awaited = 0;
  /// The server's second of the last answer since the last time sync, or 0. A clock that runs ahead of the server's
  /// finds the refresh times of its answers overdue; they stand until the next sync, or each answer would ask again.
  int64_t _answered_at = 0;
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
  /// The server's date when the day's data was last asked for, by its whole date, so that a new year is a later day.
  DateTime counter_update_day;
  /// Whether counter_update_day is the server's day, from its first time since the start.
  bool day_from_server = false;

 private:
  /// Asks for the day's data once on a later day.
  void CheckNewDay();
  void OnServerTime();
};

}  // namespace dravik
