#include "base/system/files.h"
#include "platform/json/json.h"
#include "sandbox/content_folder.h"
#include "sandbox/server/game/handler.h"
#include "tests/support/test.h"

namespace dravik::sandbox {
namespace {

// Numbers that no request has, so that no handler file adds to them.
constexpr auto kOrdered = static_cast<OpCodes_C2S>(4853);
constexpr auto kUnordered = static_cast<OpCodes_C2S>(4854);
constexpr auto kMisordered = static_cast<OpCodes_C2S>(4855);

TEST(SandboxHandlers, RunInTheOrderGivenAndOnlyInAnOrderThatNamesThemAll) {
  std::string ran;
  const auto step = [&](std::string_view name) {
    return [&ran, name](Session& /*session*/, const Request& /*request*/) { ran += name; };
  };
  // The files add their steps in any order.
  Handlers::Add(kOrdered, "heroes", step("heroes "));
  Handlers::Add(kOrdered, "unlock", step("unlock "));
  Handlers::Order(kOrdered, {"unlock", "bag", "heroes"});
  EXPECT_THROW(Handlers::Find(kOrdered), UsageError) << "bag has no handler yet";
  Handlers::Add(kOrdered, "bag", step("bag "));
  Session session{TcpSocket()};
  for (const Handler& handler : Handlers::Find(kOrdered)) handler(session, {});
  EXPECT_EQ(ran, "unlock bag heroes ");

  Handlers::Add(kOrdered, "mail", step("mail "));
  Handlers::Add(kUnordered, {}, step("one "));
  EXPECT_EQ(Handlers::Find(kUnordered).size(), 1);
  Handlers::Add(kUnordered, {}, step("two "));
  Handlers::Add(kMisordered, "bag", step("bag "));
  Handlers::Add(kMisordered, "bag", step("bag "));
  Handlers::Order(kMisordered, {"bag"});
  for (const auto opcode : {kOrdered, kUnordered, kMisordered}) {
    EXPECT_THROW(Handlers::Find(opcode), UsageError) << ToInt(opcode);
  }
}

// A request of a kind reaches the step of its kind alone, in the order's place, and every step of no kind.
TEST(SandboxHandlers, AKindsStepTakesOnlyTheRequestsOfItsKind) {
  constexpr auto kFinish = static_cast<OpCodes_C2S>(65001);  // No request has it.
  std::string ran;
  const auto step = [&](std::string_view name) {
    return [&ran, name](Session& /*session*/, const Request& /*request*/) { ran += name; };
  };
  Handlers::AddKindStep(kFinish, "Arena", step("arena "));
  Handlers::Add(kFinish, "Gifts", step("gifts "));
  Handlers::AddKindStep(kFinish, "Stage", step("stage "));
  Handlers::Order(kFinish, {"Stage", "Arena", "Gifts"});
  Optional<std::string> kind;
  Handlers::Choose(kFinish, [&](Session& /*session*/, const Request& /*request*/) { return kind; });
  EXPECT_TRUE(Handlers::HasKind(kFinish, "Arena"));
  EXPECT_FALSE(Handlers::HasKind(kFinish, "Gifts"));

  Session session{TcpSocket()};
  const auto finish = [&](Optional<std::string> of) {
    ran.clear();
    kind = std::move(of);
    for (const Handler& handler : Handlers::Find(kFinish)) handler(session, {});
    return ran;
  };
  EXPECT_EQ(finish("Arena"), "arena gifts ");
  EXPECT_EQ(finish("Stage"), "stage gifts ");
  EXPECT_EQ(finish(std::nullopt), "") << "a refused request reaches no step";
  EXPECT_THROW(finish("Tower"), UsageError) << "a kind without a step";
}

// A refusal names its row, which the client finds in its error table; a row without a text would show as its number.
TEST(SandboxHandlers, RefuseWithRowsThatTheErrorTableHolds) {
  const Value table = Json::Read(Files::ReadText(ContentFolder() / "texts/error.json"));
  std::set<int32_t> listed;
  for (const Value& row : *table.AsList()) {
    listed.insert(row[0].To<int32_t>());
  }
  for (const auto& [name, id] : DescribeEnum(ErrorRow{}).Members()) EXPECT_TRUE(listed.contains(id)) << name;
}

struct Tally : IPBData {
  RECORD(Tally);
  FIELD(1, Required<int32_t>, count);

  static void Seed(Session& /*session*/, Tally& tally) { tally.count = 0; }
};
struct Unseeded : IPBData {
  RECORD(Unseeded);
  FIELD(1, Required<int32_t>, count);
};
struct Loose {
  int32_t count = 0;

  static void Seed(Session& /*session*/, Loose& loose) { loose.count = 0; }
};

template <class T>
concept Kept = requires(Session& session) { SubjectOf<T>(session); };

TEST(SandboxSubjects, AreRecordsThatSeedThemselves) {
  static_assert(Kept<Tally>);
  static_assert(!Kept<Loose>, "not a record, so it could not be stored");
  static_assert(!Kept<Unseeded>, "no Seed");
  Session session{TcpSocket()};
  EXPECT_THROW(SubjectOf<Tally>(session), UsageError) << "before the register packet";
}

// The steps of the new day, week and month run in the one order that the sequence gives, and only while the order and
// the steps name each other once.
TEST(SandboxHandlers, TheNewDaysStepsHaveOneOrderThatNamesThemAll) {
  const Array<TurnStep> steps = Handlers::TurnSteps();
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps[0].turn, Turn::kDay) << "the shop's counts by the day come first";
  EXPECT_TRUE(steps.Any([](const TurnStep& step) { return step.turn == Turn::kWeek; }));
  EXPECT_TRUE(steps.Any([](const TurnStep& step) { return step.turn == Turn::kMonth; }));

  Handlers::AddTurnStep(Turn::kWeek, "Unlisted", [](Session& /*session*/) {});
  EXPECT_THROW(Handlers::TurnSteps(), UsageError) << "a step that the order leaves out";
  Handlers::OrderTurnSteps({"Unlisted", "Nowhere"});
  EXPECT_THROW(Handlers::TurnSteps(), UsageError) << "a name without a step, and the real steps left out";
}

}  // namespace
}  // namespace dravik::sandbox
