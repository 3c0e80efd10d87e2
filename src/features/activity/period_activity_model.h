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
  bool activity_get = false;
  MyEvent<> EventActivityUpdate;
};

}  // namespace dravik
