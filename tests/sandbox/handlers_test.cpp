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

}  // namespace
}  // namespace dravik::sandbox
