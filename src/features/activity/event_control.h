#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/activity/event/event_data.h"

namespace dravik {

class EventControl;
struct ItemBoxInfo;
namespace entity {
struct EventBase;
}
namespace PackEvent {
struct EventDetail;
struct M2C_EVENT_CHANGE;
struct M2C_EVENT_LIST;
struct M2C_EVENT_UPDATE_STAR_GROUP;
}  // namespace PackEvent

/// The event stages: the three events that the server offers until the offer expires, their challenges and the star
/// groups that rise.
class EventModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override { event_data = nullptr; }

  void SendGetList();
  /// The free roll of an expired offer.
  void SendChange();
  /// A roll at once, for the roll coin.
  void SendChangeEquip(int equipid);
  void SendAddChanllegeNum(int shopid, int num);

  /// The offered event of that id, or null.
  Ref<EventDetail> GetEventInfo(int eventid) const;
  /// An offer runs and holds events.
  bool CanEnter() const;
  /// The offer has run out or there is none: the next roll is free.
  bool CanRollEvent() const;
  /// The hub card's count: challenges, at most the unpassed stages that the campaign line-up can beat.
  int GetRedflagTollgateNum() const;
  /// The group as the model holds it, else a group at star 1 with rate 0 (not kept).
  Ref<EventStarInfo> GetStarInfo(int groupid) const;
  /// The rows that the next offer may hold.
  Array<Ref<entity::EventBase>> GetForecastEventList() const;
  /// Adds the drops of every stage of the events by item, the first of an id winning.
  static void GetRewardListFromEvent(std::map<int32_t, Ref<ItemBoxInfo>>& itemdic,
                                     const Array<Ref<entity::EventBase>>& eventlist);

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

 private:
  void RecvList(const Ref<PackEvent::M2C_EVENT_LIST>& reply);
  void RecvChange(const Ref<PackEvent::M2C_EVENT_CHANGE>& reply);
  void RecvStarChange(const Ref<PackEvent::M2C_EVENT_UPDATE_STAR_GROUP>& reply);
  /// The slots, from the reply's entries in their order.
  void updateEvent(const SharedArray<Ref<PackEvent::EventDetail>>& data);
};

/// The event stages' windows.
class EventControl : public Control {
 public:
  /// The event stages' jump opens their window.
  void OnAppInit() override;
  void ShowEventPanel();
  /// The event's stage entry.
  void GoToFight(int eventid);
  void ShowEventStarUpdatePanel(const Ref<EventStarInfo>& oldrate, const Ref<entity::EventBase>& baseinfo);
  void ShowEventStartipPanel(const Ref<entity::EventBase>& baseinfo, bool showchange);

  const Ref<EventModel> model = NewModel<EventModel>(this);
};

}  // namespace dravik
