#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

/// The timed offers that the server has opened for this player.
class ActivityOpenModel : public Model {
 public:
  // TODO(activity): the server's list; arrived, empty, until it is read.
  bool HasServerData() const { return true; }
  MyEvent<> EventActivityUpdate;
  // TODO(activity): answer both from the server's list.
  bool IsActivityOpen(int sort_id, int item_id) const { return false; }
  /// In server seconds; 0 when there is no such entry.
  int GetActivityEndTime(int sort_id, int item_id) const { return 0; }
};

class ActivityOpenControl : public Control {
 public:
  const Ref<ActivityOpenModel> model = NewModel<ActivityOpenModel>(this);
};

}  // namespace dravik
