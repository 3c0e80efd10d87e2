#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackActivityOpen {
struct activityOpenInfo;
struct M2C_CHANGE_ACTIVITY_OPEN;
struct M2C_GET_ACTIVITY_OPEN_LIST;
}  // namespace PackActivityOpen

/// The timed offers that the server has opened for this player.
class ActivityOpenModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override { _activity_list = nullptr; }

  void RequestActivityInfo();
  /// The server's list has arrived, also as a reply without entries.
  bool HasServerData() const { return static_cast<bool>(_activity_list); }
  MyEvent<> EventActivityUpdate;
  /// Sorts other than gift packs ignore their close time; a gift pack closes at its close second.
  bool IsActivityOpen(int sort_id, int item_id) const;
  /// In server seconds, whether or not it is open; 0 when there is no such entry or close time.
  int GetActivityEndTime(int sort_id, int item_id) const;

 private:
  void ON_M2C_GET_ACTIVITY_OPEN_LIST(const Ref<PackActivityOpen::M2C_GET_ACTIVITY_OPEN_LIST>& msg);
  void ON_M2C_CHANGE_ACTIVITY_OPEN(const Ref<PackActivityOpen::M2C_CHANGE_ACTIVITY_OPEN>& msg);

  /// The first entry of that sort whose item is that id; an entry without an item never answers.
  const PackActivityOpen::activityOpenInfo* Find(int sort_id, int item_id) const;

  /// Null until the first list or change arrives: the last list's order, then the changes appended.
  SharedArray<Ref<PackActivityOpen::activityOpenInfo>> _activity_list;
};

class ActivityOpenControl : public Control {
 public:
  void OnAppInit() override;
  void RequestServerInfo();

  const Ref<ActivityOpenModel> model = NewModel<ActivityOpenModel>(this);
};

}  // namespace dravik
