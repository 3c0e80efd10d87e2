#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

// TODO(net/dispatch): connect to the game server, and pump its packets through the login gate.
class NetworkControl : public Control {
 public:
  void Update() {}

  MyEvent<> EventMaintain;
};

}  // namespace dravik
