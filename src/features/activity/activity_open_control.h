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
  void RequestActivityInfo();
  // TODO(activity): the server's list; arrived, empty, until it is read.
  bool HasServerData() const { return true; }
  MyEvent<> EventActivityUpdate;
  // TODO(activity): answer both from the server's list.
  bool IsActivityOpen(int sort_id, int item_id) const { return false; }
  /// In server seconds; 0 when there is no such entry.
  int GetActivityEndTime(int sort_id, int item_id) const { return 0; }

 private:
  void ON_M2C_GET_ACTIVITY_OPEN_LIST(const Ref<PackActivityOpen::M2C_GET_ACTIVITY_OPEN_LIST>& msg);
  void ON_M2C_CHANGE_ACTIVITY_OPEN(const Ref<PackActivityOpen::M2C_CHANGE_ACTIVITY_OPEN>& msg);

  /// Null until the first list or change arrives.
  SharedArray<Ref<PackActivityOpen::activityOpenInfo>> _activity_list;
};

class ActivityOpenControl : public Control {
 public:
  void RequestServerInfo();

  const Ref<ActivityOpenModel> model = NewModel<ActivityOpenModel>(this);
};

}  // namespace dravik
