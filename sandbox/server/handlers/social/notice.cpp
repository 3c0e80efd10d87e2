// The notices that the server keeps for each player: pushed at login, and taken off the queue when the client reports
// one read. Broadcasts are a test's to send.

#include "features/notice/notice_messages.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/modes/arena.h"

namespace dravik::sandbox {

using namespace PackNotice;

namespace {

/// The notice kind that the arena shows as its season's carry-over.
constexpr int32_t kArenaCarryOver = 1;

struct NoticeQueue : IPBData {
  RECORD(NoticeQueue);
  FIELD(1, Repeated<QueueNoticeMsg>, notices);

  static void Seed(Session& session, NoticeQueue& queue);
};

/// The arena's season carry-over, kind 1: last season's class and score, and the standing that this season began
/// with. The sample player fought through the season before, at 960; a newcomer had no standing to carry over, and
/// meets none.
void NoticeQueue::Seed(Session& session, NoticeQueue& queue) {
  queue.notices = Array<Ref<QueueNoticeMsg>>{};
  if (IsNewcomer(session)) return;
  constexpr int32_t kLastSeasonsScore = 960;
  const ArenaStanding& now = SubjectOf<ArenaStanding>(session);
  queue.notices->push_back(Make<QueueNoticeMsg>([&](auto& n) {
    n.id = 1;
    n.queue_sort_id = kArenaCarryOver;
    n.msg_params = Array<std::string>{Format("{0}", ArenaClassOf(kLastSeasonsScore)), Format("{0}", kLastSeasonsScore),
                                      Format("{0}", *now.arena_level), Format("{0}", *now.score)};
  }));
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
