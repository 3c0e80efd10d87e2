#pragma once

// What a file in sandbox/server/handlers includes. Each feature has one, and nothing else needs to know of it:
//
//     using namespace PackZhenRong;
//
//     HANDLE(C2M_ZHENRONG_RENAME) { session.Send(Echo<M2C_ZHENRONG_RENAME>(request)); }
//
//     LOGIN_STEP(LineUps) {  // Named in login_sequence.cpp, in the place where the client needs the push.
//       const Account& account = AccountOf(session);
//       session.Send(Make<M2C_ZHENRONG_LIST>([&](auto& r) { r.defense_zhenrong = account.defense_zhenrong; }));
//     }
//
// Handlers run one at a time on the server's thread, so they keep away from the client's modules and clocks, and tell
// the time by `ServerTimeMs`. An opcode has one handler, except the request for the logged-in data: each feature that
// pushes something then writes a `LOGIN_STEP`, and puts its name in its place in login_sequence.cpp, which gives the
// order of all of them. A feature whose counts start again at the server's midnight writes an `ON_NEW_DAY` (or
// `ON_NEW_WEEK`, `ON_NEW_MONTH`, `ON_NEW_YEAR`), whose name goes into new_day_sequence.cpp in the same way.

#include "net/codec/pb_decode.h"
#include "sandbox/server/game/error_rows.h"
#include "sandbox/server/game/session.h"
#include "util/convert/convert_utils.h"

namespace dravik::sandbox {

using Handler = std::function<void(Session& session, const Request& request)>;

/// Wraps `void(Session&, Ref<Message>)`.
template <ClientMessage Message, class Function>
Handler RecordHandler(Function handle) {
  return [handle](Session& session, const Request& request) mutable {
    handle(session, CPBDecode::FromPayload<Message>(request.payload));
  };
}

/// Wraps `void(Session&, Value)`.
template <class Function>
Handler JsonHandler(Function handle) {
  return [handle](Session& session, const Request& request) mutable { handle(session, request.Json()); };
}

/// A reply with the request's fields of the same names, those that are present: the ids of what was asked about, say.
template <ServerMessage Reply, class Message>
Ref<Reply> Echo(const Ref<Message>& request) {
  return ConvertUtils::CopyProbufFieldsAs<Reply>(request);
}

/// Now, in Unix milliseconds. The server's clock runs at the pace of the host's, which a driver may simulate: a client
/// whose time runs faster than the wall clock would otherwise see the server's time fall behind its own, and every
/// exchange of the time would set its clocks back. `GameServer::AdvanceServerClock` moves it on further.
int64_t ServerTimeMs();
/// Moves the server's clock on by that many milliseconds, at once and for good. Only `GameServer::AdvanceServerClock`
/// calls it, which runs what falls due on the way.
void MoveServerClockOn(int64_t ms);
/// Now, in whole Unix seconds, as the records' times count.
int32_t ServerTimeSec();
/// The seconds of a day, in which the records' times count whole days.
inline constexpr int32_t kDay = 24 * 60 * 60;
/// Today, as the days since 1 January 1970 that `WeekOf` and `MonthOf` take.
int64_t ServerDay();

/// The week of a server day (days since 1 January 1970, in UTC as the client is told), from Monday: the first day was
/// a Thursday. The counts limited by the week start again when it changes.
int64_t WeekOf(int64_t day);
/// The calendar month of a server day, counted from the year nought, so that a twelfth of it is the year. The counts
/// limited by the month start again when it changes, those by the year when its year does.
int64_t MonthOf(int64_t day);

/// Starts the player's new day, week, month and year once the server's clock has passed their midnight: runs the steps
/// of those that turned, in the order of new_day_sequence.cpp, each once however many days have passed. The server
/// calls it before a player's requests and its timed actions, and at each midnight; a new player starts on the day it
/// comes.
void TurnTheDay(Session& session);

/// Tells the client that the server's time is `server_ms`, as the answer to its time request does, unasked: when the
/// server's clock jumps, so that its countdowns follow at once. The answer returns the client's clock as its last
/// request gave it, moved on by the time since. False, sending nothing, before the client's first request.
bool PushServerTime(Session& session, int64_t server_ms);

/// Refuses a request that the account cannot satisfy, which then changes nothing: logs what was refused ("the sale of
/// 7") and sends the common error of the row, as the game's server does. A handler returns with it:
///
///     if (!entry) return Refuse(session, ErrorRow::NotOnSale, Format("the sale of {0}", id));
void Refuse(Session& session, ErrorRow row, std::string_view what);
/// The same where the game's server gives no answer: logs what was refused and sends nothing.
void Refuse(Session& session, std::string_view what);
/// The same where the feature's server refuses with a reply of its own, whose `error_id` carries the row; `fill` sets
/// the reply's other fields that the client reads with the error:
///
///     return Refuse<M2C_GIVE_A_LIKE>(session, ErrorRow::AlreadyLiked, "a second like",
///                                    [&](auto& r) { r.team_id = request->team_id; });
template <ServerMessage Reply>
void Refuse(Session& session, ErrorRow row, std::string_view what) {
  Refuse<Reply>(session, row, what, [](Reply& /*reply*/) {});
}
template <ServerMessage Reply, class Fill>
void Refuse(Session& session, ErrorRow row, std::string_view what, Fill&& fill) {
  Refuse(session, what);
  session.Send(Make<Reply>([&](Reply& r) {
    r.error_id = ToInt(row);
    std::forward<Fill>(fill)(r);
  }));
}

/// Which midnight a step of `TurnTheDay` waits for: each day's, Monday's, the first of the month's or 1 January's.
enum class Turn { kDay, kWeek, kMonth, kYear };
using TurnAction = std::function<void(Session& session)>;
struct TurnStep {
  Turn turn;
  TurnAction action;
};

/// The handlers that the files declare.
namespace Handlers {

/// Returns true, to initialise a variable with. `step` names the handler in the opcode's `Order`, and is empty for an
/// opcode's only handler.
bool Add(OpCodes_C2S opcode, std::string_view step, Handler handler);
/// A step of the answer to the request for the logged-in data. Returns true.
bool AddLoginStep(std::string_view step, Handler handler);
/// Gives the order in which the named steps of the opcode run. Returns true.
bool Order(OpCodes_C2S opcode, Array<std::string_view> steps);
/// The order given, which a test that adds a step of its own extends.
Array<std::string_view> OrderOf(OpCodes_C2S opcode);

/// A step of the new day, week or month. Returns true.
bool AddTurnStep(Turn turn, std::string_view step, TurnAction action);
/// Gives the order in which the steps of the new day, week and month run, all three kinds in one list. Returns true.
bool OrderTurnSteps(Array<std::string_view> steps);
/// In their order. Throws `UsageError` as `Find` does, when the order and the steps do not name each other once.
Array<TurnStep> TurnSteps();
/// A step that takes only the requests of its kind, as the opcode's `Choose` tells them apart. Returns true.
bool AddKindStep(OpCodes_C2S opcode, std::string_view kind, Handler handler);
/// Whether a step of that kind has been added.
bool HasKind(OpCodes_C2S opcode, std::string_view kind);
/// Tells, before any of the opcode's steps runs, the kind of a request: the step of that kind takes it, with the steps
/// of no kind, in the opcode's order; none takes a request of no kind, which `kind_of` has refused. Returns true.
bool Choose(OpCodes_C2S opcode, std::function<Optional<std::string>(Session&, const Request&)> kind_of);
/// In their order. Throws `UsageError` when the order names a step that no file adds, leaves out one that a file
/// adds, or when an opcode without an order has more than one handler. An opcode that `Choose` tells apart has one
/// handler, which runs those of the request's kind.
Array<Handler> Find(OpCodes_C2S opcode);

}  // namespace Handlers

/// The body that follows has `Session& session` and `Ref<Message> request`.
#define HANDLE(Message)                                                             \
  static void Handle##Message(Session& session, Ref<Message> request);              \
  [[maybe_unused]] static const bool kHandles##Message =                            \
      Handlers::Add(Message::kOpcode, {}, RecordHandler<Message>(Handle##Message)); \
  static void Handle##Message(Session& session, Ref<Message> request)

/// One of several handlers of an opcode, which run in the order that its `Handlers::Order` gives. The body that follows
/// has `Session& session` and `Ref<Message> request`.
#define HANDLE_STEP(Message, Name)                                                           \
  static void Handle##Message##Name(Session& session, Ref<Message> request);                 \
  [[maybe_unused]] static const bool kHandles##Message##Name =                               \
      Handlers::Add(Message::kOpcode, #Name, RecordHandler<Message>(Handle##Message##Name)); \
  static void Handle##Message##Name(Session& session, Ref<Message> request)

/// For an opcode that is sent as JSON. The body that follows has `Session& session` and `Value request`.
#define HANDLE_JSON(Opcode)                                                                                          \
  static void Handle##Opcode(Session& session, Value request);                                                       \
  [[maybe_unused]] static const bool kHandles##Opcode = Handlers::Add(C2S::Opcode, {}, JsonHandler(Handle##Opcode)); \
  static void Handle##Opcode(Session& session, Value request)

/// One step of the answer to the request for the logged-in data, which pushes what one feature's screens wait for.
/// Its name goes into login_sequence.cpp, in the place where the client needs its pushes. The body that follows has
/// `Session& session`.
#define LOGIN_STEP(Name)                                                                                             \
  static void LoginStep##Name(Session& session);                                                                     \
  [[maybe_unused]] static const bool kLoginStep##Name =                                                              \
      Handlers::AddLoginStep(#Name, [](Session& session, const Request& /*request*/) { LoginStep##Name(session); }); \
  static void LoginStep##Name(Session& session)

/// A step of the new day, which starts the counts of one feature that are limited by the day. Its name goes into
/// new_day_sequence.cpp, in its place. The body that follows has `Session& session`.
#define ON_NEW_DAY(Name) DRAVIK_TURN_STEP(Name, kDay)
/// The same for the counts limited by the week, which start again at Monday's midnight.
#define ON_NEW_WEEK(Name) DRAVIK_TURN_STEP(Name, kWeek)
/// The same for the counts limited by the month, which start again at the midnight of the first.
#define ON_NEW_MONTH(Name) DRAVIK_TURN_STEP(Name, kMonth)
/// The same for the counts limited by the year, which start again at the midnight of 1 January.
#define ON_NEW_YEAR(Name) DRAVIK_TURN_STEP(Name, kYear)

#define DRAVIK_TURN_STEP(Name, kind)                                                                             \
  static void TurnStep##Name(Session& session);                                                                  \
  [[maybe_unused]] static const bool kTurnStep##Name = Handlers::AddTurnStep(Turn::kind, #Name, TurnStep##Name); \
  static void TurnStep##Name(Session& session)

}  // namespace dravik::sandbox
