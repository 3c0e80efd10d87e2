/*
 * Builds a player's account from a JSON seed, answers questions about its heroes, bag, line-ups
 * and counters, and carries out gains and losses. The account's records are shared by reference,
 * so a helper that finds one and alters it alters the account itself. Counter changes go to the
 * client at once, while `AccountChange` alters the account at once but gathers the touched bag
 * entries, sizes and money until its `Send`. Code that uses an `AccountChange` must therefore call
 * `Send` after its last change, or the client keeps showing the old amounts. Heroes, pieces and
 * bag entries draw their instance ids from one sequence, which seeding moves past every id it
 * loads.
 */
#include "sandbox/server/game/accounts/account.h"

#include "data/defs/equip_defs.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "features/bag/package_messages.h"
#include "features/bag/rune/rune_messages.h"
#include "features/hero/hero_messages.h"
#include "features/hero/tujian_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/summon/summon_messages.h"
#include "net/records/ch_equip.h"
#include "net/records/character.h"
#include "net/records/character_messages.h"
#include "net/records/common.h"
#include "net/records/counters.h"
#include "platform/json/json.h"
#include "sandbox/content_folder.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "util/convert/convert_utils.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_ACCOUNT_RECORDS);

namespace dravik::sandbox {

using namespace PackChItemPackage;

namespace {

/// The fragments' sort of items.
constexpr int32_t kFragmentSort = 2108;

/// The character's amount that the item of diamonds, silver, iron or honour stands for, or null for an item that the
/// bag holds, a pouch of silver to use among them: the money bars and the prices read the character, so money given as
/// items went into the bag, where nothing showed or spent it. The money's own ids name the character's amounts whatever
/// their rows' function, as the client reads them.
const char* MoneyOf(int32_t equip_id) {
  // The money's own ids are settled here without a look at the table; other ids need their row
  // below.
  switch (equip_id) {
    case EquipDefs::FUNCTION_EQUIP_ID_GOLD: return "gold";
    case EquipDefs::FUNCTION_EQUIP_ID_SILVER: return "silver";
    case EquipDefs::FUNCTION_EQUIP_ID_IRON: return "iron";
    case EquipDefs::FUNCTION_EQUIP_ID_HONOR: return "honor";
    default: break;
  }
  const auto row =
      FindSampleRow<entity::EquipDJBase>("EquipDJBase", [&](const auto& item) { return item->id == equip_id; });
  // An item without a row, or one that can be used, switches on 0 instead of its function, so a
  // usable pouch stays a bag item even if its function type is silver.
  switch (row && row->is_use == 0 ? row->function_type : 0) {
    case EquipDefs::FUNCTION_EQUIP_TYPE_GOLD: return "gold";
    case EquipDefs::FUNCTION_EQUIP_TYPE_SILVER: return "silver";
    case EquipDefs::FUNCTION_EQUIP_TYPE_IRON: return "iron";
    case EquipDefs::FUNCTION_EQUIP_TYPE_HONOR: return "honor";
    default: return nullptr;
  }
}

// Reads and parses the file anew on each call; `AccountSeed` keeps the results.
ValueTable ReadSeed(std::string_view name) {
  return Json::Read(Files::ReadText(ContentFolder() / "accounts" / name)).AsTable();
}

// JSON object keys are text, so {"1": 20} becomes the entry 1 to 20. Anything but a table gives a
// null map, not an empty one.
IntHash<int32_t> MapOf(const Value& value) {
  if (!value.IsTable()) return nullptr;
  IntHash<int32_t> map = IntHash<int32_t>::Make();
  for (const auto& [key, id] : value.AsTable()) map->Set(Parse<int32_t>(key), id.To<int32_t>());
  return map;
}

}  // namespace

// The collections are made here so that seeding and later changes can add to them without a check
// for null. The two line-up maps, the settings and the character are not made here.
Account::Account() {
  heroes = Repeated<PackHero::HeroDetail>::Make();
  pieces = IntHash<PackChEquip::ChEquip>::Make();
  bag = IntHash<ItemPackage>::Make();
  size_show = int16_t{0};
  size_show_zb = int16_t{0};
  lineups = Repeated<PackZhenRong::ZhenRongDetail>::Make();
  counters = IntHash<PackCounters::counter>::Make();
  sub_counters = Repeated<PackCounters::SubCounter>::Make();
  book = Repeated<PackCollectPicture::picture_item_info>::Make();
  star_awards = Repeated<int32_t>::Make();
  decompose_set = Repeated<PackHero::HeroDecomposeSet>::Make();
  runes = Repeated<PackRune::Rune>::Make();
  // Both sequences start at 1, and `Seed` raises them above the numbers already in use.
  next_slot = int16_t{1};
  next_instance = 1;
}

// Copies the setting into the record, so that `IsNewcomer` goes by the record and not by the
// setting as it stands later.
void Beginning::Seed(Session& session, Beginning& beginning) {
  beginning.newcomer = session.Settings().newcomer.load();
}

bool IsNewcomer(Session& session) { return SubjectOf<Beginning>(session).newcomer; }

// Empty while the account has no character, or when the character has no key.
std::string OwnKey(Session& session) {
  const Ref<PackCharacter::Character>& character = AccountOf(session).character;
  return character ? character->unique_key.value_or("") : "";
}

void GiveBackUses(Session& session, int32_t counter_id, int32_t count) {
  const Ref<PackCounters::counter> counter = AccountOf(session).counters->Get(counter_id);
  if (!counter || count < 1) return;
  // Stops at zero: giving back 5 uses of a counter that stands at 2 leaves 0, not -3.
  counter->count = std::max(0, *counter->count - count);
  session.Send(Make<PackCounters::M2C_COUNTER_UPDATE>([&](auto& r) { r.counters = Array{counter}; }));
}

// Checks no limit; `UseLeftOrRefuse` is the check to make beforehand. An unknown counter is passed
// over without a message.
void TakeUse(Session& session, int32_t counter_id) {
  const Ref<PackCounters::counter> counter = AccountOf(session).counters->Get(counter_id);
  if (!counter) return;
  counter->count = *counter->count + 1;
  session.Send(Make<PackCounters::M2C_COUNTER_UPDATE>([&](auto& r) { r.counters = Array{counter}; }));
}

// The counter is the caller's own reference and must not be null; it is raised in place, with no
// lookup in the account.
void TakeUse(Session& session, const Ref<PackCounters::SubCounter>& counter) {
  counter->count = *counter->count + 1;
  session.Send(Make<PackCounters::M2C_COUNTER_UPDATE>([&](auto& r) { r.sub_counters = Array{counter}; }));
}

// All the counters go out in one message, each lowered by the same count and held at zero.
void GiveBackUses(Session& session, const Array<Ref<PackCounters::SubCounter>>& counters, int32_t count) {
  if (counters.empty() || count < 1) return;
  for (const Ref<PackCounters::SubCounter>& counter : counters) counter->count = std::max(0, *counter->count - count);
  session.Send(Make<PackCounters::M2C_COUNTER_UPDATE>([&](auto& r) { r.sub_counters = counters; }));
}

// Only checks, and takes no use: the caller gets the counter and calls `TakeUse` once its action
// goes through. On null the refusal has already been made, so the caller just returns.
Ref<PackCounters::counter> UseLeftOrRefuse(Session& session, int32_t counter_id, std::string_view what,
                                           Optional<ErrorRow> row) {
  const Ref<PackCounters::counter> counter = AccountOf(session).counters->Get(counter_id);
  if (HasUseLeft(counter)) return counter;
  if (row) {
    Refuse(session, *row, what);
  } else {
    Refuse(session, what);
  }
  return nullptr;
}

// Both seeds are read at the first call, whichever is wanted, and then shared by every session for
// the life of the process. Treat the tables as read-only: a change would reach each account seeded
// afterwards.
const ValueTable& AccountSeed(Session& session) {
  static const ValueTable sample = ReadSeed("new_player.json");
  static const ValueTable newcomer = ReadSeed("newcomer.json");
  return IsNewcomer(session) ? newcomer : sample;
}

void Account::Seed(Session& session, Account& account) {
  // Every account reads its own records from the table, so that none shares an object with another.
  const ValueTable& seed = AccountSeed(session);
  account.heroes = RecordsOf<PackHero::HeroDetail>(seed->Get("heroes"));
  for (const auto& piece : RecordsOf<PackChEquip::ChEquip>(seed->Get("pieces"))) {
    account.pieces->Set(piece->id, piece);
    // The next id stays one above the highest loaded: a piece with id 7 makes it at least 8. A
    // lower value would let a new piece replace a loaded one in the map.
    account.next_instance = std::max(*account.next_instance, *piece->id + 1);
  }
  Array<Ref<ItemPackage>> entries = RecordsOf<ItemPackage>(seed->Get("bag"));
  // Entries go into the bag in ascending slot order, whatever their order in the seed.
  entries.Sort([](const auto& a, const auto& b) { return a->order_by < b->order_by; });
  for (const auto& entry : entries) {
    account.bag->Set(entry->order_by, entry);
    // `order_by` is the bag's key, so a new entry must get a slot above all the loaded ones or it
    // would overwrite one of them.
    account.next_slot = static_cast<int16_t>(std::max<int>(account.next_slot, *entry->order_by + 1));
    // Stacks have instance ids too, from the same sequence as pieces and heroes.
    account.next_instance = std::max(*account.next_instance, *entry->ch_equip_id + 1);
  }
  for (const auto& hero : account.heroes)
    account.next_instance = std::max(*account.next_instance, *hero->ch_hero_id + 1);
  account.size_show = seed->Get("size_show").To<int16_t>();
  account.size_show_zb = seed->Get("size_show_zb").To<int16_t>();
  account.lineups = RecordsOf<PackZhenRong::ZhenRongDetail>(seed->Get("lineups"));
  account.defense_zhenrong = MapOf(seed->Get("defense_zhenrong"));
  account.attack_zhenrong = MapOf(seed->Get("attack_zhenrong"));
  for (const auto& counter : RecordsOf<PackCounters::counter>(seed->Get("counters")))
    account.counters->Set(counter->base_id, counter);
  account.sub_counters = RecordsOf<PackCounters::SubCounter>(seed->Get("sub_counters"));
  account.book = RecordsOf<PackCollectPicture::picture_item_info>(seed->Get("book"));
  account.runes = RecordsOf<PackRune::Rune>(seed->Get("runes"));
  account.settings = RecordOf<PackCommon::sys_config>(seed->Get("sys_config"));
  // The settings' map is read apart from their record, because its keys are numbers written as
  // text, which `MapOf` parses.
  account.settings->kv = MapOf(seed->Get("sys_config").AsTable()->Get("kv"));
}

// Searches by the account's own instance id, not by the kind of hero, which is `hero_id`; null if
// the account lacks it.
Ref<PackHero::HeroDetail> FindHero(const Account& account, int32_t ch_hero_id) {
  for (const auto& hero : account.heroes) {
    if (hero->ch_hero_id == ch_hero_id) return hero;
  }
  return nullptr;
}

// As with `UseLeftOrRefuse`, null means that the refusal has been made and the caller only has to
// stop.
Ref<PackHero::HeroDetail> OwnHeroOrRefuse(Session& session, int32_t ch_hero_id, std::string_view what) {
  const Ref<PackHero::HeroDetail> hero = FindHero(AccountOf(session), ch_hero_id);
  if (!hero) Refuse(session, Format("{0} of hero {1}, which the account lacks", what, ch_hero_id));
  return hero;
}

Ref<PackZhenRong::ZhenRongDetail> FindLineup(const Account& account, int32_t id) {
  for (const auto& lineup : account.lineups) {
    if (lineup->id == id) return lineup;
  }
  return nullptr;
}

// Sums every entry of the kind, since an item may lie in several slots; spent entries stay in the
// bag and add 0.
int64_t CountOf(const Account& account, int32_t equip_id) {
  int64_t total = 0;
  for (const auto& [slot, entry] : account.bag) {
    if (entry->equip_id == equip_id) total += entry->stack_num;
  }
  return total;
}

Ref<ItemPackage> EntryOf(const Account& account, int32_t ch_equip_id) {
  for (const auto& [slot, entry] : account.bag) {
    // A spent entry keeps its id in the bag with a stack of 0, so the test on the stack keeps it
    // from being found as if it were still held.
    if (entry->ch_equip_id == ch_equip_id && entry->stack_num > 0) return entry;
  }
  return nullptr;
}

// A record already held for this hero is reused with its instance id, skills and level, and only a
// missing one is created. Either way the hero ends at one star and at least level 1, so a call for
// a hero with more stars would lower it; `GiveHero` calls this only below one star.
Ref<PackHero::HeroDetail> JoinHero(Account& account, int32_t hero_id, const Ref<entity::HeroBase>& base) {
  Ref<PackHero::HeroDetail> hero = account.heroes->Find([&](const auto& held) { return held->hero_id == hero_id; });
  if (!hero) {
    hero = Make<PackHero::HeroDetail>([&](auto& r) {
      r.hero_id = hero_id;
      r.ch_hero_id = NextOf(account.next_instance);
      r.skill_levels = Array<int32_t>{1};
    });
    account.heroes->push_back(hero);
  }
  hero->star_level = 1;
  hero->level = std::max(1, hero->level.value_or(0));
  if (base) {
    hero->attrs = Make<PackChEquip::Effects>([&](auto& a) {
      a.max_hp = base->max_hp;
      a.attack = base->attack;
      a.defence = base->defence;
    });
    // Health 1000, attack 100 and defence 50 give (1000 + 300 + 100) / 2 = 700. Without a base
    // row, the attributes and the power stay as they were.
    hero->fight_capacity = (base->max_hp + base->attack * 3 + base->defence * 2) / 2;
  }
  return hero;
}

// Looks through every line-up, so a piece counts as worn even if only one of them uses it.
bool IsWorn(const Account& account, int32_t piece_id) {
  for (const auto& lineup : account.lineups) {
    for (const auto& hero : lineup->hero_info) {
      for (const auto& piece : hero->equips) {
        if (piece->id == piece_id) return true;
      }
    }
  }
  return false;
}

Ref<PackCharacter::Character> NewCharacter(Session& session) {
  const auto character = RecordOf<PackCharacter::Character>(AccountSeed(session)->Get("character"));
  // The seed's character serves every player, so its identity is replaced by the session's: pid 12
  // gives the key "player-12".
  character->gcid = session.pid;
  character->unique_key = Format("player-{0}", session.pid);
  return character;
}

void AccountChange::AddItem(int32_t equip_id, int64_t count, bool is_piece) {
  if (count <= 0) return;
  // Money is sorted out before anything else, so it never takes a slot, even when the caller asks
  // for a piece.
  if (const char* money = MoneyOf(equip_id)) {
    AddMoney(money, count);
    return;
  }
  if (is_piece) {
    // Pieces do not stack, as each has its own level: a count of 3 makes three pieces and three
    // entries of one. The entry's `ch_equip_id` is the piece's id, which ties the two together.
    for (int64_t i = 0; i < count; ++i) {
      const auto piece = Make<PackChEquip::ChEquip>([&](auto& r) {
        r.id = NextOf(_account.next_instance);
        r.equip_id = equip_id;
        r.level = 0;
      });
      _account.pieces->Set(piece->id, piece);
      const auto entry = Make<ItemPackage>([&](auto& r) {
        r.order_by = NextOf(_account.next_slot);
        r.equip_id = equip_id;
        r.ch_equip_id = piece->id;
        r.stack_num = 1;
      });
      _account.bag->Set(entry->order_by, entry);
      Changed(entry);
    }
    return;
  }
  for (const auto& [slot, entry] : _account.bag) {
    // An entry that has run out is not filled again; the item then gets a new slot and a new id
    // below.
    if (entry->equip_id == equip_id && entry->stack_num > 0) {
      entry->stack_num += count;
      return Changed(entry);
    }
  }
  const auto entry = Make<ItemPackage>([&](auto& r) {
    r.order_by = NextOf(_account.next_slot);
    r.equip_id = equip_id;
    r.ch_equip_id = NextOf(_account.next_instance);
    r.stack_num = count;
  });
  _account.bag->Set(entry->order_by, entry);
  Changed(entry);
}

Array<std::pair<int32_t, int64_t>> ItemCounts(const ValueList& pairs) {
  Array<std::pair<int32_t, int64_t>> counts;
  if (!pairs) return counts;
  for (const Value& pair : *pairs) {
    // A pair may leave out its count, which then is 1: [[501, 3], [502]] gives three of 501 and
    // one of 502.
    counts.emplace_back(pair[0].To<int32_t>(), pair.AsList()->size() > 1 ? pair[1].To<int64_t>() : 1);
  }
  return counts;
}

void AccountChange::AddItems(const ValueList& pairs) { AddItems(ItemCounts(pairs)); }

void AccountChange::AddItems(const Array<std::pair<int32_t, int64_t>>& pairs) {
  for (const auto& [equip_id, count] : pairs) AddItem(equip_id, count);
}

void AccountChange::AddItems(const ValueTable& counts) {
  if (!counts) return;
  // Here the item ids are the table's keys, and so text to be parsed.
  for (const auto& [equip_id, count] : *counts) AddItem(Parse<int32_t>(equip_id), count.To<int64_t>());
}

bool AccountChange::TakeItem(int32_t equip_id, int64_t count) {
  // The total is checked before anything is taken, so a failed call leaves the bag untouched.
  if (CountOf(_account, equip_id) < count) return false;
  for (const auto& [slot, entry] : _account.bag) {
    if (count == 0) break;
    if (entry->equip_id != equip_id || entry->stack_num == 0) continue;
    // Goes from stack to stack: taking 6 from stacks of 4 and 10 empties the first and leaves 8 in
    // the second.
    const int64_t taken = std::min<int64_t>(count, entry->stack_num);
    entry->stack_num -= taken;
    count -= taken;
    Changed(entry);
  }
  return true;
}

// Takes from this one slot or not at all, even if other slots hold more of the same item.
bool AccountChange::TakeFromSlot(int16_t slot, int64_t count) {
  const Ref<ItemPackage> found = _account.bag->Get(slot);
  if (!found || found->stack_num < count) return false;
  found->stack_num -= count;
  Changed(found);
  return true;
}

// A negative amount spends. The account's character must be set by now. An unknown field is a
// caller's mistake and throws, while too little money returns false and changes nothing: 50 with
// an amount of -80 would be -30.
bool AccountChange::AddMoney(std::string_view field, int64_t amount) {
  const Ref<PackCharacter::Character>& character = _account.character;
  const FieldInfo* info = character->Type().FindField(field);
  if (!info) throw UsageError(Format("the character has no amount {0}", field));
  const int64_t now = info->Get(*character).To<int64_t>() + amount;
  if (now < 0) return false;
  const auto table = ValueTable::Make();
  table->Set(std::string(field), now);
  ConvertUtils::SetProperty(character, table);
  if (!_money) {
    // A record apart from the character, holding its id and the changed amounts alone, so that the
    // update does not carry the whole character.
    _money = Make<PackCharacter::Character>([&](auto& r) { r.gcid = character->gcid; });
  }
  // Stores the new total, not the difference, so after several changes to one amount the last
  // total is sent.
  ConvertUtils::SetProperty(_money, table);
  return true;
}

// Changes the account now and notes the size for the next `Send`, which leaves the other size
// unset unless it changed too.
void AccountChange::SetCapacity(bool is_zb, int16_t size) {
  (is_zb ? _account.size_show_zb : _account.size_show) = size;
  (is_zb ? _size_show_zb : _size_show) = size;
}

void AccountChange::Changed(const Ref<ItemPackage>& entry) {
  // An entry is listed once however often it changes, because `Send` reads its count only when the
  // message is built.
  if (!_entries.Contains(entry)) _entries.push_back(entry);
}

void AccountChange::Send() {
  if (!_entries.empty() || _size_show || _size_show_zb) {
    const auto update = Make<M2C_CHITEM_PACKAGE_UPDATE>([&](auto& r) {
      // The exchange empties the noted sizes, as the clearing of the entries does below, so a
      // second `Send` repeats nothing.
      r.size_show = std::exchange(_size_show, {});
      r.size_show_zb = std::exchange(_size_show_zb, {});
    });
    for (const auto& entry : _entries) {
      // A copy, so that a later change cannot reach a message still waiting to be sent.
      const auto copy = Make<ItemPackage>([&](auto& r) {
        r.order_by = entry->order_by;
        r.equip_id = entry->equip_id;
        r.ch_equip_id = entry->ch_equip_id;
        r.stack_num = entry->stack_num;
      });
      update->items.Ensure().push_back(copy);
    }
    _session.Send(update);
    _entries.clear();
  }
  if (_money) {
    const auto attrib = Make<PackCharacter::M2C_CHARACTER_UPDATE_ATTRIB>([&](auto& r) { r.ch = _money; });
    _session.Send(attrib);
    // Lets go of the record instead of clearing it, since the message just sent refers to it; the
    // next change of money starts a new one.
    _money = nullptr;
  }
}

// Gives a hero the account lacks, or fragments in place of one it has. Fragments go through
// `change`, which the caller has to send; a new hero is added to `joined` instead, and nothing
// here tells the client of it.
Ref<PackGetHero::GetOneHero> GiveHero(Account& account, AccountChange& change, int32_t hero_id,
                                      Array<Ref<PackHero::HeroDetail>>& joined) {
  const auto base = FindSampleRow<entity::HeroBase>("HeroBase", [&](const auto& row) { return row->id == hero_id; });
  const auto result = Make<PackGetHero::GetOneHero>([&](auto& r) {
    r.hero_id = hero_id;
    r.hero_star_level = 1;
    r.add_piece_num = 0;
  });
  Ref<PackHero::HeroDetail> hero = account.heroes->Find([&](const auto& h) { return h->hero_id == hero_id; });
  // A record below one star counts as a hero not yet won, and joins like a missing one.
  if (!hero || hero->star_level.value_or(0) < 1) {
    hero = JoinHero(account, hero_id, base);
    result->is_get_hero = 1;
    result->fight_capacity = hero->fight_capacity.value_or(0);
    joined.push_back(hero);
  } else {
    result->is_get_hero = 0;
    // The fragment item names its hero in `function_value1`. If no item does, a repeated hero
    // brings nothing.
    const auto fragment = FindSampleRow<entity::EquipDJBase>("EquipDJBase", [&](const auto& item) {
      return item->equip_sort_id == kFragmentSort && item->function_value1 == hero_id;
    });
    if (fragment) {
      result->add_equip_id = fragment->id;
      // Five fragments for each quality step above 2, and at least five: quality 5 gives 5 * 3 =
      // 15, while quality 3 or lower gives 5. A hero without a base row counts as quality 3.
      result->add_equip_num = 5 * std::max(1, (base ? int32_t{base->quality} : 3) - 2);
      change.AddItem(fragment->id, *result->add_equip_num);
    }
  }
  result->ch_hero_id = *hero->ch_hero_id;
  return result;
}

}  // namespace dravik::sandbox
