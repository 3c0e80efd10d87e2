#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

// TODO(role): the queue of notices that the server keeps for the player.
class MsgNoticeModel : public Model {
 public:
  MyEvent<> RecvNoticeQueue;
};

// TODO(role): the notices' windows.
class MsgNoticeControl : public Control {
 public:
  const Ref<MsgNoticeModel> model = NewModel<MsgNoticeModel>(this);
};

}  // namespace dravik
