// The notices that the server keeps for each player: pushed at login, and taken off the queue when the client reports
// one read. Broadcasts are a test's to send, but for the one that tells each player of a players' file set aside.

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

/// The text of the players' file set aside, in the server's messages.
constexpr int32_t kPlayersSetAside = 5305;
/// The broadcast's scenes that make it a message box wherever the player is.
constexpr int32_t kEverywhere = -1;

/// The players' file set aside that the player has been told of, so that each is told once.
struct SetAsideTold : IPBData {
  RECORD(SetAsideTold);
  FIELD(1, Optional<std::string>, file);

  static void Seed(Session& /*session*/, SetAsideTold& /*told*/) {}
};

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

// A file that could not be read left the server without its players: one who comes back meets the game's opening anew,
// and reads why in a box, once.
LOGIN_STEP(SetAside) {
  const std::string aside = session.PlayersSetAsideAs();
  if (aside.empty()) return;
  Optional<std::string>& told = SubjectOf<SetAsideTold>(session).file;
  if (told.value_or("") == aside) return;
  told = aside;
  session.Send(Make<B2C_NOTICE_NOTICE>([](auto& r) {
    r.sort_id = 1;
    r.msg_id = kPlayersSetAside;
    r.scene_sort_ids = Array<int32_t>{kEverywhere};
  }));
}

}  // namespace dravik::sandbox
