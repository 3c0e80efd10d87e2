#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace entity {
struct EventBase;
}

// TODO(activity): the event stages.
class EventModel : public Model {
 public:
  /// A star change to show, or null.
  Ref<entity::EventBase> changeEventbase;
  /// The stars before the change.
  int last_starinfo = 0;
  /// The player's event stages, or null.
  Ref<Record> event_data;

  void SendGetList() {}
  MyEvent<> OnDataUpdate;
  MyEvent<> OnChangeResp;
};

// TODO(activity): the event stages' windows.
class EventControl : public Control {
 public:
  /// The event stages' jump opens their window.
  void OnAppInit() override;
  void ShowEventPanel();
  /// The event's stage entry.
  void GoToFight(int eventid) {}
  void ShowEventStarUpdatePanel(int oldrate, const Ref<entity::EventBase>& baseinfo) {}

  const Ref<EventModel> model = NewModel<EventModel>(this);
};

}  // namespace dravik
