#pragma once

#include "core/module/module.h"

namespace dravik {

class MyPanel2;

// TODO(role): the friend invitation.
class FriendControl : public Control {
 public:
  /// The invitation prompt when it is due, or null.
  Ref<MyPanel2> CheckShowInviteTip() { return nullptr; }
};

}  // namespace dravik
