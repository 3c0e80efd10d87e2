// Equipment summoning: the pools of EquipPool.csv, their draws weighed by EquipPoolRatio.csv, paid with the pool's
// tickets, diamonds or honour, and the stamp cards of the pools that have them. Each draw is a new piece in the bag.
// The draws paid with honour are counted by the day, and start again at the server's midnight.

#include "data/defs/hero_defs.h"
#include "data/entity/store/summon.h"
#include "features/bag/package_messages.h"
#include "features/summon/equip_summon_messages.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/items.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/summons.h"

namespace dravik::sandbox {

using namespace PackGetEquip;

namespace {

constexpr int32_t kTen = 10;

/// Today's draws paid with honour, by pool.
OrderedMap<int32_t, int32_t>& HonourDraws(Summons& summons) { return *summons.honour_draws; }

// Lists the table's pools whether open or closed. It answers the client's own request and follows
// a single draw paid with honour, whose count has just changed.
void SendBaseInfo(Session& session) {
  const OrderedMap<int32_t, int32_t>& honour = HonourDraws(SummonsOf(session));
  session.Send(Make<M2C_GET_EQUIP_GET_BASE_INFO>([&](auto& r) {
    auto& infos = r.base_info.Ensure();
    for (const auto& row : SampleRows<entity::EquipPool>("EquipPool")) {
      infos.push_back(Make<BaseInfo>([&](auto& b) {
        b.pool_id = row->id;
        b.today_use_honor_time = honour.Get(row->id);
      }));
    }
  }));
}

/// The pool's row while it is open, or null.
Ref<entity::EquipPool> OpenPool(int32_t pool_id) {
  const auto row = FindSampleRow<entity::EquipPool>("EquipPool", [&](const auto& r) { return r->id == pool_id; });
  if (!row) return nullptr;
  const auto now = ServerTimeSec();
  // A start or end of 0 sets no limit on that side. Both ends belong to the open time: with a
  // start of 100 and an end of 200, the pool is open from 100 up to and including 200.
  if ((row->start_time > 0 && row->start_time > now) || (row->end_time > 0 && row->end_time < now)) return nullptr;
  return row;
}

/// Pieces that the bag holds, against its room for pieces.
bool HasRoomFor(const Account& account, int32_t count) {
  // Counts slots, not stacks, and skips emptied entries, as the login's bag does. With 395 pieces
  // and room for 400, a single draw fits, but ten do not, since 405 is past the room.
  int32_t pieces = 0;
  for (const auto& [slot, entry] : account.bag) {
    if (entry->stack_num > 0 && IsPiece(entry->equip_id)) ++pieces;
  }
  return pieces + count <= account.size_show_zb;
}

/// One piece of the pool: a rate row by its `ratio`, then its named piece, or one of the pool's pieces of its quality,
/// or any piece of it.
int32_t DrawPiece(Summons& summons, const entity::EquipPool& pool) {
  // One source of chance, bound to the session's summons, feeds both rolls below: the one for the
  // rate row and the one for the piece.
  SummonDraws draws(summons);
  // A pool without a rate group of its own naming looks for rates under its own id.
  const int32_t group = pool.ratio_group_id > 0 ? pool.ratio_group_id : pool.id;
  Array<Ref<entity::EquipPoolRatio>> rates;
  int32_t total = 0;
  for (const auto& row : SampleRows<entity::EquipPoolRatio>("EquipPoolRatio")) {
    // Rows without a positive ratio are left out of the list and the total alike, so the roll
    // below always lands on a listed row.
    if (row->group_id == group && row->ratio > 0) {
      rates.push_back(row);
      total += row->ratio;
    }
  }
  // Stands when the group has no usable rates at all.
  int32_t quality = 1;
  if (total > 0) {
    int32_t roll = std::uniform_int_distribution<int32_t>(0, total - 1)(draws);
    for (const auto& row : rates) {
      // Takes the ratios off the roll until it falls below zero. With ratios 10, 30 and 60, a roll
      // of 25 becomes 15 after the first row and -15 after the second, so the second is drawn; it
      // wins for rolls 10 to 39.
      if ((roll -= row->ratio) >= 0) continue;
      if (row->equip_id > 0) return row->equip_id;
      quality = row->quality;
      break;
    }
  }
  Array<int32_t> choices;
  // Matched by the pool's own id and not by the rate group, so pools that share rates can still
  // offer different pieces.
  for (const auto& row : SampleRows<entity::EquipPoolEquips>("EquipPoolEquips")) {
    if (row->equip_pool_id == pool.id && row->quality == quality) choices.push_back(row->equip_id);
  }
  if (choices.empty()) {
    for (const auto& row : PieceRows()) {
      if (row->quality == quality) choices.push_back(row->id);
    }
  }
  // The last resort, which keeps the list from being empty: the distribution below needs an upper
  // bound of at least 0.
  if (choices.empty()) choices.push_back(PieceRows()[0]->id);
  return choices[std::uniform_int_distribution<int32_t>(0, choices.size() - 1)(draws)];
}

/// Draws `count` pieces into the bag.
Array<Ref<GetOneEquip>> DrawPieces(Session& session, AccountChange& change, const entity::EquipPool& pool,
                                   int32_t count) {
  Account& account = AccountOf(session);
  Summons& summons = SummonsOf(session);
  Array<Ref<GetOneEquip>> drawn;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t equip_id = DrawPiece(summons, pool);
    // Read before `AddItem`, because the new piece takes this number and the counter then moves
    // on. The caller must still send the change.
    const int32_t instance = account.next_instance;
    change.AddItem(equip_id, 1, true);
    drawn.push_back(Make<GetOneEquip>([&](auto& r) {
      r.equip_id = equip_id;
      r.ch_equip_id = instance;
    }));
  }
  return drawn;
}

}  // namespace

// Clears the stored counts without a message; the client sees them at its next request for the
// base info.
ON_NEW_DAY(SummonHonourDraws) { SummonsOf(session).honour_draws->clear(); }

// Lists closed pools too, with their times. Whether a pool is open is checked again when a draw is
// asked for.
HANDLE(C2M_GET_EQUIP_POOL_LIST) {
  session.Send(Make<M2C_GET_EQUIP_POOL_LIST>([&](auto& r) {
    auto& pools = r.equip_pool_list.Ensure();
    for (const auto& row : SampleRows<entity::EquipPool>("EquipPool")) {
      pools.push_back(Make<EquipPool>([&](auto& p) {
        p.id = row->id;
        p.start_time = row->start_time;
        p.end_time = row->end_time;
        p.equip_id = row->equip_id;
        p.equip_num_for_1 = row->equip_num_for_1;
        p.equip_num_for_10 = row->equip_num_for_10;
        p.is_use_gold = row->is_use_gold;
        p.gold_num_for_1 = row->gold_num_for_1;
        p.gold_num_for_10 = row->gold_num_for_10;
      }));
    }
  }));
}

HANDLE(C2M_GET_EQUIP_GET_BASE_INFO) { SendBaseInfo(session); }

HANDLE(C2M_GET_EQUIP_ONE_EQUIP) {
  const auto pool = OpenPool(request->pool_id);
  if (!pool) {
    return Refuse<M2C_GET_EQUIP_HAS_ERROR>(session, ErrorRow::SummonClosed,
                                           Format("a draw of pool {0}", request->pool_id));
  }
  Account& account = AccountOf(session);
  if (!HasRoomFor(account, 1))
    return Refuse<M2C_GET_EQUIP_HAS_ERROR>(session, ErrorRow::BagFullToSummon, "a draw into a full bag");
  // Honour is considered only when neither tickets nor diamonds are asked for.
  const bool honour = request->is_use_equip != 1 && request->is_use_gold != 1;
  Price price;
  ErrorRow short_of = ErrorRow::TooFewScrolls;
  // The first way that is both asked for and offered by the pool sets the price, and with it the
  // error to report if the payment fails. A request for tickets in a pool without a ticket item
  // can still fall through to diamonds, if it asks for them too.
  if (request->is_use_equip == 1 && pool->equip_id > 0) {
    price.items = {{pool->equip_id, pool->equip_num_for_1}};
  } else if (request->is_use_gold == 1 && pool->is_use_gold == 1) {
    price.diamonds = pool->gold_num_for_1;
    short_of = ErrorRow::TooFewDiamondsToSummon;
  } else if (honour && request->is_use_honor == 1 && pool->honor_num_for_1 > 0) {
    price.honour = pool->honor_num_for_1;
    short_of = ErrorRow::TooFewHonourToSummon;
  } else {
    return Refuse<M2C_GET_EQUIP_HAS_ERROR>(session, short_of,
                                           Format("a draw paid in a way that pool {0} takes not", pool->id));
  }
  AccountChange change(session, account);
  if (!Pay(change, price))
    return Refuse<M2C_GET_EQUIP_HAS_ERROR>(session, short_of, "a draw that the account cannot pay for");
  // Counted after the payment, so a refused draw does not use up one of the day's count.
  if (honour) ++HonourDraws(SummonsOf(session)).GetOrAdd(pool->id);
  const auto drawn = DrawPieces(session, change, *pool, 1);
  change.Send();
  session.Send(Make<M2C_GET_EQUIP_ONE_EQUIP>([&](auto& r) {
    r.result = drawn[0];
    r.pool_id = pool->id;
  }));
  if (honour) SendBaseInfo(session);
}

HANDLE(C2M_GET_EQUIP_TEN_EQUIP) {
  const auto pool = OpenPool(request->pool_id);
  if (!pool) {
    return Refuse<M2C_GET_EQUIP_HAS_ERROR>(session, ErrorRow::SummonClosed,
                                           Format("ten draws of pool {0}", request->pool_id));
  }
  Account& account = AccountOf(session);
  if (!HasRoomFor(account, kTen)) {
    return Refuse<M2C_GET_EQUIP_HAS_ERROR>(session, ErrorRow::BagFullToSummon, "ten draws into a full bag");
  }
  // Tickets pay `use_equip_times` draws, all ten at the ten-draw's price; diamonds pay the rest.
  const int32_t times = std::clamp(int32_t{request->use_equip_times}, 0, kTen);
  // Suppose one draw costs 1 ticket or 100 diamonds, and ten cost 10 tickets or 900 diamonds.
  // Three ticket draws then cost 3 tickets and 900 - 300 = 600 diamonds, and ten cost 10 tickets
  // and no diamonds.
  const int64_t tickets = times == kTen ? pool->equip_num_for_10 : int64_t{times} * pool->equip_num_for_1;
  const int64_t diamonds = times == kTen ? 0 : pool->gold_num_for_10 - int64_t{times} * pool->gold_num_for_1;
  // Asked only when diamonds are left to pay, so a pool that takes none still allows ten draws
  // covered by tickets.
  if (diamonds > 0 && pool->is_use_gold != 1) {
    return Refuse<M2C_GET_EQUIP_HAS_ERROR>(session, ErrorRow::TooFewDiamondsToSummon,
                                           "ten draws for diamonds in a pool that takes none");
  }
  AccountChange change(session, account);
  // The rest can fall below zero where the ten-draw is cheap: at 100 for one and 800 for ten, nine
  // ticket draws leave -100, which counts as 0.
  const Price price{.diamonds = std::max<int64_t>(0, diamonds), .items = {{pool->equip_id, tickets}}};
  if (!Pay(change, price)) {
    // Finds which part was short. Missing tickets are named first; diamonds are blamed only when
    // the tickets would have sufficed.
    const bool scrolls = tickets > 0 && (pool->equip_id < 1 || CountOf(account, pool->equip_id) < tickets);
    return Refuse<M2C_GET_EQUIP_HAS_ERROR>(session,
                                           scrolls ? ErrorRow::TooFewScrolls : ErrorRow::TooFewDiamondsToSummon,
                                           "ten draws that the account cannot pay for");
  }
  const auto drawn = DrawPieces(session, change, *pool, kTen);
  // Works on the same change as the draws and so must come before `Send`. A stamp id of 0 means
  // that there are no stamps to report, though the reply carries both fields either way.
  const auto [stamp_id, stamp_index] = StampTenDraw(session, change, HeroPoolStampDefs::POOL_TYPE_EQUIP, pool->id);
  change.Send();
  if (stamp_id > 0) SendStamps(session, HeroPoolStampDefs::POOL_TYPE_EQUIP, pool->id);
  session.Send(Make<M2C_GET_EQUIP_TEN_EQUIP>([&](auto& r) {
    auto& result = r.result.Ensure();
    for (const auto& piece : drawn) result.push_back(piece);
    r.pool_id = pool->id;
    r.stamp_suite_id = stamp_id;
    r.stamp_suite_index = stamp_index;
  }));
}

}  // namespace dravik::sandbox
