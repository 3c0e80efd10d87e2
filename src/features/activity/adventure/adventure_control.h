#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

/// The adventure maps of the period activities: each point's state, keyed by map and point.
// TODO(activity): the adventure map.
class AdventureModel : public Model {
 public:
  /// Asks for the points of the map, the `param` of the activity's adventure function.
  void GetAdventureInfo(int parent_sort_id) {}

  MyEvent<int> EventUpdate;  ///< The map whose points came.
};

class AdventureControl : public Control {
 public:
  /// With the adventure started, a point that is open and whose opening time has come.
  // TODO(activity): the adventure map and its windows.
  bool HasRedDot(int activety_id) const { return false; }
  void ShowAdventurePanel(int activety_id, int left_start_time, bool in_small_mode) {}

  const Ref<AdventureModel> model = NewModel<AdventureModel>(this);
};

}  // namespace dravik
