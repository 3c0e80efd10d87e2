/*
 * Pays a list of prices, each from the same starting account, and compares whether Pay accepted it
 * and what the account holds afterwards. A refused price must leave every amount at its starting
 * value.
 */
#include "sandbox/server/game/price.h"

#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/support/test.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kFruit = 21010114;

struct Purse {
  int64_t silver, iron, diamonds, fruit;
  bool operator==(const Purse&) const = default;
};

// Diamonds are the character's gold field. The account must have a character, and an amount that
// is not set counts as 0.
Purse PurseOf(const Account& account) {
  const auto& c = *account.character;
  return {c.silver.value_or(0), c.iron.value_or(0), c.gold.value_or(0), CountOf(account, kFruit)};
}

// Diamonds cover only what the player agreed to, rounded up at the town's rates, and a price that cannot be paid
// whole takes nothing.
TEST(SandboxPrice, TakesAllOrNothingAndDiamondsCoverOnlyWhatIsShort) {
  struct Case {
    const char* what;
    Price price;
    bool paid;
    Purse after;
  };
  // Each case starts with 1000 silver, 200 iron, 10 diamonds and 3 fruit. A price of 1451 iron is
  // 1251 short, which takes 2 diamonds and leaves 8. Diamonds asked for outright add to those that
  // cover: 9 and 1 use up all 10, while 10 and 1 are refused.
  const Case cases[] = {
      {"in silver and iron", {.silver = 300, .iron = 100, .items = {{kFruit, 2}}}, true, {700, 100, 10, 1}},
      {"silver short, not covered", {.silver = 1100}, false, {1000, 200, 10, 3}},
      {"silver short by 100, one diamond", {.silver = 1100, .cover = Price::kAsNeeded}, true, {0, 200, 9, 3}},
      {"silver short by 700, two diamonds, one agreed", {.silver = 1700, .cover = 1}, false, {1000, 200, 10, 3}},
      {"iron short by 1250 and 1", {.iron = 1451, .cover = 2}, true, {1000, 0, 8, 3}},
      {"diamonds outright and to cover", {.silver = 1001, .diamonds = 9, .cover = 1}, true, {0, 200, 0, 3}},
      {"more diamonds than held", {.silver = 1001, .diamonds = 10, .cover = 1}, false, {1000, 200, 10, 3}},
      {"too few items", {.silver = 1, .items = {{kFruit, 4}}}, false, {1000, 200, 10, 3}},
      {"an item of no id", {.items = {{0, 1}}}, false, {1000, 200, 10, 3}},
  };
  for (const Case& c : cases) {
    Session session{TcpSocket()};
    Account account;
    account.character = Make<PackCharacter::Character>([](auto& r) {
      r.silver = 1000;
      r.iron = 200;
      r.gold = 10;
      r.honor = 0;
    });
    AccountChange seed(session, account);
    seed.AddItem(kFruit, 3);
    // The payment gets a change of its own, apart from the one that put the fruit in.
    AccountChange change(session, account);
    EXPECT_EQ(Pay(change, c.price), c.paid) << c.what;
    EXPECT_EQ(PurseOf(account), c.after) << c.what;
  }
}

}  // namespace
}  // namespace dravik::sandbox
