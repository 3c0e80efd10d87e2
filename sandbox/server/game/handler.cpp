/*
 * Keeps the handlers of each opcode and the steps of a new day in two tables, and runs the
 * server's clock that decides when a day turns. Steps are added under names and put in order by a
 * separate call, so neither has to come first; names and order are compared only when `Find` or
 * `TurnSteps` asks for the steps. `GameServer::Handle` turns the player's day where the server has
 * days, then runs what `Find` returns.
 */
#include "sandbox/server/game/handler.h"

#include <atomic>
#include <chrono>

#include "net/opcodes/character.h"
#include "net/opcodes/server.h"
#include "platform/host/clock.h"
#include "sandbox/server/game/server_wide.h"

namespace dravik::sandbox {
namespace {

// `by_step` is a multimap so that a second handler of the same name stays visible and `InOrder`
// can report it. The step names and the order are views, so their text must outlive the table;
// `kinds` owns its strings.
struct OpcodeHandlers {
  std::multimap<std::string_view, Handler> by_step;
  Optional<Array<std::string_view>> order;
  std::set<std::string, std::less<>> kinds;
  std::function<Optional<std::string>(Session&, const Request&)> kind_of;
};

struct OrderedTurnSteps {
  std::multimap<std::string_view, TurnStep> by_step;
  Optional<Array<std::string_view>> order;
};

// Made on first use, because the handlers add themselves before `main`.
std::map<OpCodes_C2S, OpcodeHandlers>& Table() {
  static std::map<OpCodes_C2S, OpcodeHandlers> table;
  return table;
}

OrderedTurnSteps& TurnTable() {
  static OrderedTurnSteps table;
  return table;
}

/// A sandbox starts from the tables as the handlers added themselves, before a test added a step or an order of its
/// own to them: those of the first sandbox's start.
[[maybe_unused]] const bool kTablesPutBack = detail::OnForgetServerWide([] {
  // The copies are made on the first run, before the assignments below, which then change nothing.
  // Later runs skip the copying and drop whatever was added since.
  static const std::map<OpCodes_C2S, OpcodeHandlers> as_added = Table();
  static const OrderedTurnSteps turns_as_added = TurnTable();
  Table() = as_added;
  TurnTable() = turns_as_added;
});

/// The server's clock, which starts at the wall clock's time when the sandbox starts.
struct ServerClock {
  // The wall clock is read only here; from then on the time advances with the host's clock.
  const int64_t wall_at_start = (DateTime::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerMillisecond;
  const double host_at_start = HostClock::RealTime();
  /// What it has been moved on by, in milliseconds.
  std::atomic<int64_t> moved_ms = 0;
};

/// The server's day that the player's counts belong to.
struct PlayersDay : IPBData {
  RECORD(PlayersDay);
  FIELD(1, Required<int64_t>, day);

  /// A new player starts on the day it comes.
  static void Seed(Session& /*session*/, PlayersDay& day) { day.day = ServerDay(); }
};

/// The steps in the order's, once the order names each step once and leaves none out; `what` names them in the error.
template <class Step>
Array<Step> InOrder(const std::string& what, const std::multimap<std::string_view, Step>& by_step,
                    const Array<std::string_view>& order) {
  Array<Step> found;
  for (const std::string_view step : order) {
    const auto [first, last] = by_step.equal_range(step);
    if (first == last) throw UsageError(Format("the order of {0} names {1}, which no handler has", what, step));
    if (std::next(first) != last) throw UsageError(Format("{0} has two handlers named {1}", what, step));
    found.push_back(first->second);
  }
  // The loop above finds names without a handler; this one finds handlers that the order forgot,
  // which would otherwise never run.
  for (const std::string_view step : std::views::keys(by_step)) {
    if (!order.Contains(step))
      throw UsageError(Format("{0} has a handler named {1} that its order leaves out", what, step));
  }
  return found;
}

}  // namespace

// With the host's clock at 10.0 s at the start and 12.5 s now, and 60000 ms moved on, the result
// is the starting time plus 62500 ms.
int64_t ServerTimeMs() {
  const ServerClock& clock = ServerWide<ServerClock>();
  return clock.wall_at_start + std::llround((HostClock::RealTime() - clock.host_at_start) * 1000) + clock.moved_ms;
}

// Zero and negative amounts are ignored, so this never turns the clock back.
void MoveServerClockOn(int64_t ms) {
  if (ms > 0) ServerWide<ServerClock>().moved_ms += ms;
}

int32_t ServerTimeSec() { return static_cast<int32_t>(ServerTimeMs() / 1000); }

int64_t ServerDay() { return ServerTimeSec() / kDay; }

// Day 0, 1 January 1970, was a Thursday, so adding 3 makes weeks begin on Monday: day 3, a Sunday,
// gives 6 / 7 = 0, and day 4 gives 7 / 7 = 1.
int64_t WeekOf(int64_t day) { return (day + 3) / 7; }

// Counts months through the years, so that the same month of two years differs and dividing by 12
// gives the year: day 0 gives 1970 * 12 + 0 = 23640.
int64_t MonthOf(int64_t day) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  return int64_t{static_cast<int>(date.year())} * 12 + static_cast<unsigned>(date.month()) - 1;
}

// However many days were missed, each step runs at most once. From day 3 to day 4 the daily and
// weekly steps run, but not the monthly ones.
void TurnTheDay(Session& session) {
  Required<int64_t>& day = SubjectOf<PlayersDay>(session).day;
  const int64_t today = ServerDay();
  if (day == today) return;
  const int64_t last = day;
  // Set before the steps run, so a step that leads back here finds the day already turned.
  day = today;
  for (const TurnStep& step : Handlers::TurnSteps()) {
    const bool turned = step.turn == Turn::kDay || (step.turn == Turn::kWeek && WeekOf(last) != WeekOf(today)) ||
                        (step.turn == Turn::kMonth && MonthOf(last) != MonthOf(today)) ||
                        (step.turn == Turn::kYear && MonthOf(last) / 12 != MonthOf(today) / 12);
    if (turned) Guarded([&] { step.action(session); });
  }
}

void Refuse(Session& session, ErrorRow row, std::string_view what) {
  HostLog::Info(Format("sandbox: refused {0} ({1})", what, EnumName(row)));
  const auto table = ValueTable::Make();
  table->Set("err_id", ToInt(row));
  session.SendJson(S2C::M2C_COMMON_ERROR, table);
}

// Only logs; the client is sent nothing.
void Refuse(Session& /*session*/, std::string_view what) { HostLog::Info(Format("sandbox: refused {0}", what)); }

bool Handlers::Add(OpCodes_C2S opcode, std::string_view step, Handler handler) {
  Table()[opcode].by_step.emplace(step, std::move(handler));
  return true;
}

bool Handlers::AddLoginStep(std::string_view step, Handler handler) {
  return Add(C2S::C2M_CHARACTERS_GET_LOGINED_DATA, step, std::move(handler));
}

// A later order replaces an earlier one. It is not checked here, since its handlers may still be
// to come.
bool Handlers::Order(OpCodes_C2S opcode, Array<std::string_view> steps) {
  Table()[opcode].order = std::move(steps);
  return true;
}

Array<std::string_view> Handlers::OrderOf(OpCodes_C2S opcode) {
  return Table()[opcode].order.value_or(Array<std::string_view>{});
}

bool Handlers::AddKindStep(OpCodes_C2S opcode, std::string_view kind, Handler handler) {
  Table()[opcode].kinds.emplace(kind);
  return Add(opcode, kind, std::move(handler));
}

bool Handlers::HasKind(OpCodes_C2S opcode, std::string_view kind) {
  const auto entry = Table().find(opcode);
  return entry != Table().end() && entry->second.kinds.contains(kind);
}

// Takes effect only for an opcode that has an order, because `Find` returns a lone handler before
// it looks at `kind_of`.
bool Handlers::Choose(OpCodes_C2S opcode, std::function<Optional<std::string>(Session&, const Request&)> kind_of) {
  Table()[opcode].kind_of = std::move(kind_of);
  return true;
}

// Without an order one handler at most is allowed, as nothing else would say which runs first.
Array<Handler> Handlers::Find(OpCodes_C2S opcode) {
  const auto entry = Table().find(opcode);
  if (entry == Table().end()) return {};
  const OpcodeHandlers& handlers = entry->second;
  if (!handlers.order) {
    if (handlers.by_step.size() > 1) throw UsageError(Format("{0} has several handlers and no order", opcode));
    return {std::views::values(handlers.by_step).begin(), std::views::values(handlers.by_step).end()};
  }
  const Array<Handler> steps = InOrder(Format("{0}", opcode), handlers.by_step, *handlers.order);
  if (!handlers.kind_of) return steps;
  // The order's names, each with its step, so that a request reaches its kind's step in the order's place.
  return {[&handlers, steps, opcode](Session& session, const Request& request) {
    const Optional<std::string> kind = handlers.kind_of(session, request);
    if (!kind) return;
    // Thrown before the loop, so an unknown kind runs none of the steps, not even the shared ones.
    if (!handlers.kinds.contains(*kind)) throw UsageError(Format("{0} has no step of the kind {1}", opcode, *kind));
    for (size_t index = 0; index < steps.size(); ++index) {
      const std::string_view step = (*handlers.order)[index];
      // Steps that are no kind run for every request: with the order check, buy, sell, save and
      // the kinds buy and sell, a buy runs check, buy, save. Each is guarded by itself, so a
      // failing one does not hold back the next.
      if (step == *kind || !handlers.kinds.contains(step)) Guarded([&] { steps[index](session, request); });
    }
  }};
}

bool Handlers::AddTurnStep(Turn turn, std::string_view step, TurnAction action) {
  TurnTable().by_step.emplace(step, TurnStep{turn, std::move(action)});
  return true;
}

bool Handlers::OrderTurnSteps(Array<std::string_view> steps) {
  TurnTable().order = std::move(steps);
  return true;
}

// A missing order counts as an empty one, so a single step without an order already throws.
Array<TurnStep> Handlers::TurnSteps() {
  const OrderedTurnSteps& table = TurnTable();
  return InOrder("the new day", table.by_step, table.order.value_or(Array<std::string_view>{}));
}

}  // namespace dravik::sandbox
