#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/activity/event/event_data.h"

namespace dravik {

class EventControl;
namespace entity {
struct EventBase;
}
namespace PackEvent {
struct M2C_EVENT_CHANGE;
struct M2C_EVENT_LIST;
struct M2C_EVENT_UPDATE_STAR_GROUP;
}  // namespace PackEvent

/// The event stages: the three events that the server offers until the offer expires, their challenges and the star
/// groups that rise.
// TODO(activity): the event stages.
class EventModel : public Model {
 public:
  void SendGetList() {}
  /// The free roll of an expired offer.
  void SendChange() {}
  /// A roll at once, for the roll coin.
  void SendChangeEquip(int equipid) {}
  void SendAddChanllegeNum(int shopid, int num) {}

  /// The offered event of that id, or null.
  Ref<EventDetail> GetEventInfo(int eventid) const { return nullptr; }
  /// An offer runs and holds events.
  bool CanEnter() const { return false; }
  /// The offer has run out or there is none: the next roll is free.
  bool CanRollEvent() const { return false; }
  /// The hub card's count: challenges, at most the unpassed stages that the campaign line-up can beat.
  int GetRedflagTollgateNum() const { return 0; }
  Ref<EventStarInfo> GetStarInfo(int groupid) const { return New<EventStarInfo>(); }
  /// The rows that the next offer may hold.
  Array<Ref<entity::EventBase>> GetForecastEventList() const { return {}; }

  Weak<EventControl> control;
  /// Null until the first list.
  Ref<EventData> event_data;
  /// A star change to show back home, or null.
  Ref<entity::EventBase> changeEventbase;
  /// The last changed group before its change.
  Ref<EventStarInfo> last_starinfo = New<EventStarInfo>();

  MyEvent<> OnDataUpdate;
  MyEvent<> OnChangeResp;  ///< A roll's result.
  MyEvent<> OnStarChange;
};

/// The event stages' windows.
class EventControl : public Control {
 public:
  /// The event stages' jump opens their window.
  void OnAppInit() override;
  void ShowEventPanel();
  // TODO(activity): the event stages' windows.
  /// The event's stage entry.
  void GoToFight(int eventid) {}
  void ShowEventStarUpdatePanel(const Ref<EventStarInfo>& oldrate, const Ref<entity::EventBase>& baseinfo) {}
  void ShowEventStartipPanel(const Ref<entity::EventBase>& baseinfo, bool showchange) {}

  const Ref<EventModel> model = NewModel<EventModel>(this);
};

}  // namespace dravik
