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
  /// Asks for the period activity's award; the client reads no answer.
  void SendC2M_GET_ACTIVE_SEND_ACTIVE_AWARD();
};

}  // namespace dravik
