// Owned pieces, using items and making pieces from fragments. The sandbox reads the item tables itself, since it does
// not share the client's; what an item gives when used is its own simple rule, below.

#include "data/entity/equip.h"

#include "data/defs/equip_defs.h"
#include "data/entity/city.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_messages.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/items.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/gang/guilds.h"
#include "sandbox/server/heroes/hero_growth.h"
#include "sandbox/server/modes/active_boss.h"
#include "sandbox/server/modes/arena.h"
#include "sandbox/server/modes/world_boss.h"
#include "sandbox/server/tasks.h"
#include "sandbox/server/town/town.h"

namespace dravik::sandbox {

using namespace PackChEquip;

namespace {

/// The experience to leave a level of a piece, or 0 past the table.
int32_t LevelExp(int32_t equip_id, int32_t level) {
  const auto row = FindSampleRow<entity::EquipUpgrade>(
      "EquipUpgrade", [&](const Ref<entity::EquipUpgrade>& r) { return r->equip_id == equip_id && r->level == level; });
  return row ? row->exp : 0;
}

/// The highest level of a piece of that quality that the town hall's level allows, as the client's preview takes it;
/// the piece's own level without a row.
int32_t MaxLevel(Session& session, int32_t quality, int32_t level) {
  constexpr int32_t kTownHall = 1;
  const int32_t hall_level = BuildingLevelOf(session, kTownHall);
  const Ref<entity::BuildingsUpgrade> row = FindSampleRow<entity::BuildingsUpgrade>(
      "BuildingsUpgrade", [&](const auto& r) { return r->buildings_base_id == kTownHall && r->level == hall_level; });
  if (!row || !row->max_equip_level || quality < 1 || quality > row->max_equip_level->size()) return level;
  return (*row->max_equip_level)[quality - 1].To<int32_t>();
}

/// The pieces that the request names, each owned, in the bag, unworn and named once; empty when one is not.
Array<Ref<ChEquip>> OwnedPieces(const Account& account, const SharedArray<int32_t>& ids) {
  Array<Ref<ChEquip>> pieces;
  for (const int32_t id : ids) {
    const Ref<ChEquip> found = account.pieces->Get(id);
    if (!found || !EntryOf(account, id) || IsWorn(account, id) || pieces.Contains(found)) return {};
    pieces.push_back(found);
  }
  return pieces;
}

/// Takes the pieces out of the bag and out of the account.
void TakePieces(Account& account, AccountChange& change, const Array<Ref<ChEquip>>& pieces) {
  for (const auto& piece : pieces) {
    change.TakeFromSlot(EntryOf(account, piece->id)->order_by, 1);
    account.pieces->Remove(piece->id);
  }
}

/// The {item, count} pairs that one gift of a choice offers.
Array<std::pair<int32_t, int32_t>> OfferedBy(const entity::EquipBase& gift) {
  Array<std::pair<int32_t, int32_t>> offered;
  if (!gift.function_value2) return offered;
  const Value list = gift.function_value2->Get("get_equips");
  if (!list.IsList()) return offered;
  for (const Value& pair : list.AsList()) offered.push_back({pair[0].To<int32_t>(), pair[1].To<int32_t>()});
  return offered;
}

/// A timed item runs from its first login; the client shows its validity from the equipment details.
void StartTimedItems(Account& account) {
  const int32_t now = ServerTimeSec();
  for (const auto& [id, piece] : account.pieces) {
    const Ref<entity::EquipBase> row = ItemOf(piece->equip_id);
    if (row && row->useful_time > 0 && piece->use_expire.value_or(0) == 0) piece->use_expire = now + row->useful_time;
  }
}

}  // namespace

LOGIN_STEP(Pieces) {
  Account& account = AccountOf(session);
  StartTimedItems(account);
  session.Send(Make<M2C_CH_EQUIP_GET>([&](auto& r) {
    auto& pieces = r.arr_ch_equip.Ensure();
    for (const auto& [id, piece] : account.pieces) pieces.push_back(piece);
  }));
}

// The sandbox's prices of items and paid functions.
LOGIN_STEP(Prices) {
  const auto price = [](Optional<int32_t> item, Optional<std::string> function, int16_t value) {
    return Make<PackLanguagePrice::LanguagePrice>([&](auto& r) {
      r.price_key = item;
      r.price_key_str = function;
      r.price_value = value;
    });
  };
  session.Send(Make<M2C_CH_EQUIP_GET_LANGUAGE_PRICE>([&](auto& r) {
    r.arr_equip_price = Array{price(21010114, {}, 20),
                              price(21010107, {}, 10),
                              price(21010701, {}, 150),
                              price(21010117, {}, 20),
                              price(21010118, {}, 20),
                              price(21010030, {}, 50),
                              price(21010105, {}, 200),
                              price(21011811, {}, kRevivePrice),
                              price({}, "zhen_rong_kuochong", kNewTeamPrice),
                              price({}, "gang_create", 500),
                              price({}, "gang_change_badge", 100),
                              price({}, "gang_change_title", 200),
                              price({}, "lantu_star", kLantuStarPrice)};
  }));
}

// Asked for notices and tips as well as for new pieces, so every request is answered, if only with nothing.
HANDLE(C2M_CH_EQUIP_GET) {
  const Account& account = AccountOf(session);
  session.Send(Make<M2C_CH_EQUIP_GET>([&](auto& r) {
    auto& pieces = r.arr_ch_equip.Ensure();
    for (const int32_t id : request->arr_ch_equip_id) {
      if (const Ref<ChEquip> found = account.pieces->Get(id)) pieces.push_back(found);
    }
  }));
}

HANDLE(C2M_CH_EQUIP_USE_EQUIP) {
  Account& account = AccountOf(session);
  const Ref<PackChItemPackage::ItemPackage> entry = account.bag->Get(request->order_by);
  if (!entry) return Refuse(session, ErrorRow::TooFewOfTheItem, "the use of an empty slot");
  const Ref<entity::EquipBase> row = ItemOf(entry->equip_id);
  const int32_t count = request->use_num.value_or(1);
  if (entry->equip_id != request->equip_id || entry->ch_equip_id != request->ch_equip_id || !row || row->is_use != 1) {
    return Refuse(session, ErrorRow::ItemCannotBeUsed, Format("the use of item {0}", request->equip_id));
  }
  if (count < 1 || entry->stack_num < count) {
    return Refuse(session, ErrorRow::TooFewOfTheItem, Format("the use of {0} of item {1}", count, entry->equip_id));
  }

  AccountChange change(session, account);
  Ref<M2C_CH_EQUIP_GIFT_EQUIP_LIST> gifted;
  switch (row->function_type) {
    case EquipDefs::FUNCTION_EQUIP_TYPE_BX_TYPE9: {
      const int32_t chosen = request->ex_value.value_or(0);
      const auto offered = OfferedBy(*row).Find([&](const auto& pair) { return pair.first == chosen; });
      if (offered.first == 0) return Refuse(session, ErrorRow::NotInTheGift, Format("the choice {0}", chosen));
      const int64_t total = static_cast<int64_t>(offered.second) * count;
      change.AddItem(chosen, total, IsPiece(chosen));
      gifted = Make<M2C_CH_EQUIP_GIFT_EQUIP_LIST>([&](auto& r) {
        r.equips = Array{Make<gift_equip>([&](auto& e) {
          e.equip_id = chosen;
          e.equip_num = static_cast<int32_t>(total);
        })};
      });
      break;
    }
    case EquipDefs::FUNCTION_EQUIP_TYPE_SILVER: change.AddMoney("silver", int64_t{row->function_value1} * count); break;
    case EquipDefs::FUNCTION_EQUIP_TYPE_GOLD: change.AddMoney("gold", int64_t{row->function_value1} * count); break;
    case EquipDefs::FUNCTION_EQUIP_TYPE_VIT: change.AddMoney("vit", int64_t{row->function_value1} * count); break;
    default: break;
  }
  change.TakeFromSlot(request->order_by, count);
  change.Send();
  if (row->id == EquipDefs::FUNCTION_EQUIP_ID_COUNTER_ARENA) UseArenaTickets(session, count);
  if (row->id == EquipDefs::FUNCTION_EQUIP_ID_WORLD_BOSS) UseWorldBossTickets(session, count);
  if (row->id == EquipDefs::FUNCTION_EQUIP_ID_GANG_BOSS) UseGuildBossTickets(session, count);
  UseActiveBossTickets(session, row->id, count);
  session.Send<M2C_CH_EQUIP_USE_EQUIP>();
  if (gifted) session.Send(gifted);
}

HANDLE(C2M_CH_EQUIP_CHIP_MIXTRUE) {
  Account& account = AccountOf(session);
  const Ref<entity::EquipBase> row = ItemOf(request->equip_id);
  if (!row || row->need_chip_num < 1 || !IsPiece(row->chip_mix_eid)) {
    return Refuse(session, ErrorRow::ItemCannotBeUsed, Format("the merge of {0}", request->equip_id));
  }
  const int64_t made = CountOf(account, row->id) / row->need_chip_num;
  if (made < 1) return Refuse(session, ErrorRow::TooFewOfTheItem, Format("the merge of too few of {0}", row->id));
  const int64_t count = request->is_mixture_all ? made : 1;
  const int32_t first = account.next_instance;
  AccountChange change(session, account);
  change.TakeItem(row->id, count * row->need_chip_num);
  change.AddItem(row->chip_mix_eid, count, true);
  change.Send();
  session.Send(Make<M2C_CH_EQUIP_CHIP_MIXTRUE>([&](auto& r) {
    r.equip_id = request->equip_id;
    r.mixed_eid = row->chip_mix_eid;
    r.chip_mix_cheid = first;
  }));
}

// The client's walk of the preview: each fed piece adds its experience, and raises the level by one at most.
HANDLE(C2M_CH_EQUIP_UPGRADE) {
  Account& account = AccountOf(session);
  const Ref<ChEquip> piece = account.pieces->Get(request->target_equip_id);
  const Array<Ref<ChEquip>> fed = OwnedPieces(account, request->ch_equip_ids);
  if (!piece || fed.empty() || fed.Contains(piece)) {
    return Refuse(session, "an upgrade of pieces the account lacks");
  }
  AccountChange change(session, account);
  if (request->cost < 0 || !Pay(change, {.silver = request->cost})) return Refuse(session, "an unpaid upgrade");
  const int32_t old_level = piece->level.value_or(1);
  const int32_t max_level = MaxLevel(session, ItemOf(piece->equip_id)->quality, old_level);
  int32_t level = old_level;
  int32_t exp = piece->exp.value_or(0);
  int32_t added = 0;
  for (const auto& food : fed) {
    const Ref<entity::EquipBase> row = ItemOf(food->equip_id);
    const int32_t gives = row ? row->function_value1 : 0;
    added += gives;
    exp += gives;
    const int32_t need = LevelExp(piece->equip_id, level);
    if (need > 0 && exp >= need && level < max_level && LevelExp(piece->equip_id, level + 1) > 0) {
      exp -= need;
      ++level;
    }
  }
  piece->level = level;
  piece->exp = exp;
  TakePieces(account, change, fed);
  change.Send();
  session.Send(Make<M2C_CH_EQUIP_UPGRADE>([&](auto& r) {
    r.old_level = old_level;
    r.add_exp = added;
    // A copy, so that a later change cannot reach the message before it leaves.
    r.up_params_equip = Make<ChEquip>([&](auto& copy) {
      copy.id = piece->id;
      copy.equip_id = piece->equip_id;
      copy.level = piece->level;
      copy.exp = piece->exp;
      copy.fight_capacity = piece->fight_capacity;
      copy.addi_attrib = piece->addi_attrib;
    });
  }));
}

// Three unworn pieces of one quality give a new one of that quality: the next of the table's pieces of it.
HANDLE(C2M_CH_EQUIP_EXCHANGE) {
  Account& account = AccountOf(session);
  const Array<Ref<ChEquip>> given = OwnedPieces(account, request->ch_equip_ids);
  if (given.size() != 3) return Refuse(session, "an exchange without three pieces");
  const int32_t quality = ItemOf(given[0]->equip_id)->quality;
  if (given.Find([&](const Ref<ChEquip>& piece) { return ItemOf(piece->equip_id)->quality != quality; })) {
    return Refuse(session, "an exchange of mixed qualities");
  }
  const Array<Ref<entity::EquipBase>> offered =
      PieceRows().Where([&](const Ref<entity::EquipBase>& row) { return row->quality == quality; });
  const Ref<entity::EquipBase>& made = offered[account.next_instance % offered.size()];
  AccountChange change(session, account);
  TakePieces(account, change, given);
  const int32_t id = account.next_instance;
  change.AddItem(made->id, 1, true);
  const Ref<ChEquip>& piece = account.pieces[id];
  piece->level = 1;
  piece->exp = 0;
  piece->fight_capacity = made->fight_capacity;
  change.Send();
  session.Send(Make<M2C_CH_EQUIP_EXCHANGE>([&](auto& r) { r.ch_equip_id = id; }));
}

}  // namespace dravik::sandbox
