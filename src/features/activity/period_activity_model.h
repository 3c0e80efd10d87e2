#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackActive {
struct ActiveList;
}

// TODO(activity): the running period activities.
class PeriodActivityModel : public Model {
 public:
  /// Null until the list arrives.
  SharedArray<Ref<PackActive::ActiveList>> ActiveList;
  /// Arrived, empty, until the list is read.
  bool activity_get = true;
  MyEvent<> EventActivityUpdate;
};

}  // namespace dravik
