#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/notice/notice_messages.h"
#include "util/text/regex.h"

namespace dravik {

class MsgNoticeControl;

/// The queue of notices that the server keeps for the player, and the broadcasts it sends.
class MsgNoticeModel : public Model {
 public:
  void OnAppInit() override;

  void SendC2M_NOTICE_QUEUE_READ(int32_t id);
  /// The first queued notice of that kind, or null.
  Ref<PackNotice::QueueNoticeMsg> GetNoticeBySortId(int32_t sort_id) const;

  Weak<MsgNoticeControl> control;
  /// In the server's order; listeners may remove entries.
  SharedArray<Ref<PackNotice::QueueNoticeMsg>> msglist = SharedArray<Ref<PackNotice::QueueNoticeMsg>>::Make();
  MyEvent<> RecvNoticeQueue;
  /// The server confirmed the read of this notice.
  MyEvent<int32_t> RecvNoticeRead;

 private:
  void RecvM2C_NOTICE_QUEUE(Ref<PackNotice::M2C_NOTICE_QUEUE> reply);
  void RecvM2C_NOTICE_QUEUE_READ(Ref<PackNotice::M2C_NOTICE_QUEUE_READ> reply);
  void RecvBroadCast(Ref<PackNotice::B2C_NOTICE_NOTICE> notice);
};

/// Shows a broadcast by the player's progress: a banner line, or a system message in a chat channel.
class MsgNoticeControl : public Control {
 public:
  /// Types below 100 are banner lines; from 100 on system messages in channel `messagetype` - 99.
  void ShowBroadcast(const std::string& msg, int32_t messagetype);

  const Ref<MsgNoticeModel> model = NewModel<MsgNoticeModel>(this);
  const Regex m_matchFunString{R"(<link id=function_open&functionid=([\d]+))"};
  const Regex m_matchActive{R"(<link functionid=([\d]+))"};
  const Regex m_matchLevel{R"(<link[^>]*level=([\d]+)[^>]*>)"};
};

}  // namespace dravik
