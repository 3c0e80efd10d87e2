#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/notice/notice_messages.h"

namespace dravik {

class MsgNoticeControl;

/// The queue of notices that the server keeps for the player.
// TODO(notice): the queue, its read confirmations and the broadcasts.
class MsgNoticeModel : public Model {
 public:
  void SendNoticeRead(int32_t id) {}

  Weak<MsgNoticeControl> control;
  /// In the server's order; listeners may remove entries.
  SharedArray<Ref<PackNotice::QueueNoticeMsg>> msglist = SharedArray<Ref<PackNotice::QueueNoticeMsg>>::Make();
  MyEvent<> RecvNoticeQueue;
  /// The server confirmed the read of this notice.
  MyEvent<int32_t> RecvNoticeRead;
};

/// The broadcasts' banner lines, boxes and system messages.
// TODO(notice): the notices' windows.
class MsgNoticeControl : public Control {
 public:
  void ShowBroadcast(const Ref<PackNotice::B2C_NOTICE_NOTICE>& notice) {}

  const Ref<MsgNoticeModel> model = NewModel<MsgNoticeModel>(this);
};

}  // namespace dravik
