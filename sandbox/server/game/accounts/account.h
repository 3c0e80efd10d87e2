#pragma once

// What the sandbox keeps of one player: the records that the server would hold, as the client receives them. Each
// feature's handler reads and changes its part; `AccountChange` tells the client what one action changed.

#include "base/records/record_tables.h"
#include "sandbox/server/game/error_rows.h"
#include "sandbox/server/game/session.h"
#include "util/convert/convert_utils.h"

namespace dravik::entity {
struct HeroBase;
}  // namespace dravik::entity
namespace dravik::PackCharacter {
struct Character;
}  // namespace dravik::PackCharacter
namespace dravik::PackChEquip {
struct ChEquip;
}  // namespace dravik::PackChEquip
namespace dravik::PackChItemPackage {
struct ItemPackage;
}  // namespace dravik::PackChItemPackage
namespace dravik::PackCollectPicture {
struct picture_item_info;
}  // namespace dravik::PackCollectPicture
namespace dravik::PackCommon {
struct sys_config;
}  // namespace dravik::PackCommon
namespace dravik::PackCounters {
struct counter;
struct SubCounter;
}  // namespace dravik::PackCounters
namespace dravik::PackGetHero {
struct GetOneHero;
}  // namespace dravik::PackGetHero
namespace dravik::PackHero {
struct HeroDecomposeSet;
struct HeroDetail;
}  // namespace dravik::PackHero
namespace dravik::PackRune {
struct Rune;
}  // namespace dravik::PackRune
namespace dravik::PackZhenRong {
struct ZhenRongDetail;
}  // namespace dravik::PackZhenRong

namespace dravik::sandbox {

struct Account : IPBData {
  RECORD(Account);
  /// Null until the player creates it; then it is made from the seed.
  FIELD(1, Ref<PackCharacter::Character>, character);
  /// In the order of the roster.
  FIELD(2, Repeated<PackHero::HeroDetail>, heroes);
  /// Owned pieces by instance id, in the order they were got.
  FIELD(3, IntHash<PackChEquip::ChEquip>, pieces);
  /// Bag entries by slot, in the order of the slots. A slot is never used twice, since the client matches changes by
  /// slot alone.
  FIELD(4, IntHash<PackChItemPackage::ItemPackage>, bag);
  FIELD(5, Required<int16_t>, size_show);
  FIELD(6, Required<int16_t>, size_show_zb);
  /// In the order of their ids, and the maps of mode to line-up id.
  FIELD(7, Repeated<PackZhenRong::ZhenRongDetail>, lineups);
  FIELD(8, IntHash<int32_t>, defense_zhenrong);  ///< Null while the server holds none.
  FIELD(9, IntHash<int32_t>, attack_zhenrong);
  FIELD(10, IntHash<PackCounters::counter>, counters);
  FIELD(11, Repeated<PackCounters::SubCounter>, sub_counters);
  FIELD(12, Repeated<PackCollectPicture::picture_item_info>, book);
  /// The client's settings that the server keeps: the feeding's selection, and the flags that open the exchange.
  FIELD(13, Ref<PackCommon::sys_config>, settings);
  /// The star totals whose rewards were claimed.
  FIELD(14, Repeated<int32_t>, star_awards);
  /// The automatic splitting, by quality.
  FIELD(15, Repeated<PackHero::HeroDecomposeSet>, decompose_set);
  /// The runes owned, in the order they were got.
  FIELD(16, Repeated<PackRune::Rune>, runes);

  FIELD(17, Required<int16_t>, next_slot);
  FIELD(18, Required<int32_t>, next_instance);

  /// Empty, with the first slot and instance next.
  Account();
  /// From the account's seed.
  static void Seed(Session& session, Account& account);
};

/// How the player began, fixed at the account's first use: a newcomer at the game's start, or the sample player past
/// the tutorial, as the server's settings then said.
struct Beginning : IPBData {
  RECORD(Beginning);
  FIELD(1, Required<bool>, newcomer);

  static void Seed(Session& session, Beginning& beginning);
};

bool IsNewcomer(Session& session);
/// The player's unique key; empty before the player has a character.
std::string OwnKey(Session& session);
/// Gives back `count` uses of the counter, down to none used, as a ticket item does, and tells the client; nothing for
/// a counter that the account lacks.
void GiveBackUses(Session& session, int32_t counter_id, int32_t count);
/// Spends one use of the counter, as an attack or a finish does, and tells the client; nothing for a counter that the
/// account lacks.
void TakeUse(Session& session, int32_t counter_id);
/// `TakeUse` of a sub-counter that the account holds.
void TakeUse(Session& session, const Ref<PackCounters::SubCounter>& counter);
/// `GiveBackUses` of the sub-counters that the account holds, each by `count`, told in one update; nothing for none.
void GiveBackUses(Session& session, const Array<Ref<PackCounters::SubCounter>>& counters, int32_t count);
/// Whether a counter, or a sub-counter, has a use left: fewer used than it stores. One that the account lacks has none.
template <class Counter>
bool HasUseLeft(const Ref<Counter>& counter) {
  return counter && counter->count < counter->now_storeup_count;
}
/// The account's counter of that id where it has a use left; else null, having refused the request (`what`) through
/// `Refuse`, with the row's common error, or with no answer where it is given no row:
///
///     if (!UseLeftOrRefuse(session, counter_id, "an attack", ErrorRow::NoWorldBossTicket)) return;
Ref<PackCounters::counter> UseLeftOrRefuse(Session& session, int32_t counter_id, std::string_view what,
                                           Optional<ErrorRow> row = std::nullopt);
/// What the player's subjects begin from: "accounts/newcomer.json" for a newcomer, else "accounts/new_player.json".
const ValueTable& AccountSeed(Session& session);

Ref<PackHero::HeroDetail> FindHero(const Account& account, int32_t ch_hero_id);
/// The player's hero of that instance; else null, having refused the request (`what`) through `Refuse`, with no
/// answer, as the server gives none for a hero that the account lacks.
Ref<PackHero::HeroDetail> OwnHeroOrRefuse(Session& session, int32_t ch_hero_id, std::string_view what);
Ref<PackZhenRong::ZhenRongDetail> FindLineup(const Account& account, int32_t id);
/// The total of every stack of the item.
int64_t CountOf(const Account& account, int32_t equip_id);
/// The entry of a piece or a stack with a positive count, or null.
Ref<PackChItemPackage::ItemPackage> EntryOf(const Account& account, int32_t ch_equip_id);
/// Worn in one of the line-ups.
bool IsWorn(const Account& account, int32_t piece_id);
/// Makes the hero one of the roster at level 1 or more and one star, with the table's attributes: a new record, or
/// the fragment-only one it held, keeping its instance.
Ref<PackHero::HeroDetail> JoinHero(Account& account, int32_t hero_id, const Ref<entity::HeroBase>& base);

/// The counter's number, which then moves on to the next: of a slot or an instance.
template <class T>
T NextOf(Required<T>& counter) {
  const T taken = counter;
  counter = static_cast<T>(taken + 1);
  return taken;
}

/// A record filled from a JSON object of the content's accounts.
template <class T>
Ref<T> RecordOf(const Value& value) {
  const auto record = New<T>();
  ConvertUtils::SetProperty(record, value.AsTable());
  return record;
}

/// The records of a JSON array; anything else gives none.
template <class T>
Array<Ref<T>> RecordsOf(const Value& value) {
  Array<Ref<T>> records;
  if (value.IsList()) {
    for (const Value& item : value.AsList()) records.push_back(RecordOf<T>(item));
  }
  return records;
}

/// The player's account, seeded from `AccountSeed` on first use. It outlives the connection.
inline Account& AccountOf(Session& session) { return SubjectOf<Account>(session); }
/// A new character of the seed's, for the player's id.
Ref<PackCharacter::Character> NewCharacter(Session& session);

/// The [item id, count] pairs of a table's cell or a record; a pair of the item alone counts one, and an absent list
/// gives none. A reply that lists what an action gave takes them, as `AccountChange::AddItems` does:
///
///     for (const auto& [item, count] : ItemCounts(row->rewards)) ...
Array<std::pair<int32_t, int64_t>> ItemCounts(const ValueList& pairs);

/// The bag's and the money's changes of one action: at most one 4552 and one 4169, sent by `Send`, which comes before
/// the reply that relies on them.
class AccountChange {
 public:
  AccountChange(Session& session, Account& account) : _session(session), _account(account) {}

  /// Onto the item's first stack, or into a new slot. A piece gets an instance and a slot of its own for each; the
  /// items of diamonds, silver and iron add to the character's amounts instead.
  void AddItem(int32_t equip_id, int64_t count, bool is_piece = false);
  /// Each [item id, count] pair of a table's cell or a record, as `AddItem`; a pair of the item alone gives one, and
  /// an absent list nothing.
  void AddItems(const ValueList& pairs);
  void AddItems(const Array<std::pair<int32_t, int64_t>>& pairs);
  /// The counts of a table's cell by item id, `{"21010101": 2}`; an absent cell gives nothing.
  void AddItems(const ValueTable& counts);
  /// False, changing nothing, when the bag holds fewer.
  bool TakeItem(int32_t equip_id, int64_t count);
  /// From one entry; false when it holds fewer.
  bool TakeFromSlot(int16_t slot, int64_t count);
  /// One of the two capacities, which the 4552 then carries.
  void SetCapacity(bool is_zb, int16_t size);
  /// Silver, gold, energy and the other amounts of the character, by field name; false when it would fall below 0.
  bool AddMoney(std::string_view field, int64_t amount);
  void Send();

  const Account& account() const { return _account; }

 private:
  void Changed(const Ref<PackChItemPackage::ItemPackage>& entry);

  Session& _session;
  Account& _account;
  Array<Ref<PackChItemPackage::ItemPackage>> _entries;
  Ref<PackCharacter::Character> _money;
  Optional<int16_t> _size_show;
  Optional<int16_t> _size_show_zb;
};

/// A hero that a draw, a card, an item or an offer gives: one the roster lacks joins it, and goes into `joined` for the
/// roster's update that the caller sends; one it holds comes as its fragments, five for each step of quality above the
/// second.
Ref<PackGetHero::GetOneHero> GiveHero(Account& account, AccountChange& change, int32_t hero_id,
                                      Array<Ref<PackHero::HeroDetail>>& joined);

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_ACCOUNT_RECORDS(R) R(dravik::sandbox::Account) R(dravik::sandbox::Beginning)
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_ACCOUNT_RECORDS);
