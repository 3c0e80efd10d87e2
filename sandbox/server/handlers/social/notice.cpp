// The notices that the server keeps for each player: pushed at login, and taken off the queue when the client reports
// one read. Broadcasts are a test's to send.

#include "features/notice/notice_messages.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackNotice;

namespace {

struct NoticeQueue : IPBData {
  RECORD(NoticeQueue);
  FIELD(1, Repeated<QueueNoticeMsg>, notices);

  static void Seed(Session& session, NoticeQueue& queue);
};

/// A season's carry-over of the arena, kind 1: start level and score, end level and score.
void NoticeQueue::Seed(Session& /*session*/, NoticeQueue& queue) {
  queue.notices = Array{Make<QueueNoticeMsg>([](auto& n) {
    n.id = 1;
    n.queue_sort_id = 1;
    n.msg_params = Array<std::string>{"1", "960", "1", "700"};
  })};
}

}  // namespace

LOGIN_STEP(Notices) {
  session.Send(Make<M2C_NOTICE_QUEUE>([&](auto& r) {
    r.msgs = Repeated<QueueNoticeMsg>::Make();
    for (const auto& notice : SubjectOf<NoticeQueue>(session).notices) r.msgs->push_back(notice);
  }));
}

HANDLE(C2M_NOTICE_QUEUE_READ) {
  SubjectOf<NoticeQueue>(session).notices->RemoveIf([&](const Ref<QueueNoticeMsg>& n) { return n->id == request->id; });
  session.Send(Echo<M2C_NOTICE_QUEUE_READ>(request));
}

}  // namespace dravik::sandbox
