// Owned pieces, using items and making pieces from fragments. The sandbox reads the item tables itself, since it does
// not share the client's; what an item gives when used is its own simple rule, below.

#include "data/entity/equip.h"

#include "data/csv/csv_utils.h"
#include "data/defs/equip_defs.h"
#include "features/equip/equip_messages.h"
#include "sandbox/content_folder.h"
#include "sandbox/server/game/account.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackChEquip;

namespace {

// Texts of texts/error.json.
constexpr int32_t kCannotUse = 2101;
constexpr int32_t kTooFew = 2102;
constexpr int32_t kNotOffered = 2103;

/// Every item row, by id.
const std::map<int32_t, Ref<entity::EquipBase>>& Items() {
  // Built by the lambda on the first call and kept for the rest of the run, so the tables are read
  // once and later calls return the same map. The three tables share one id space: where an id
  // occurs in two of them, the row read later replaces the earlier one.
  static const std::map<int32_t, Ref<entity::EquipBase>> items = [] {
    std::map<int32_t, Ref<entity::EquipBase>> rows;
    // The row type appears in no argument, so it cannot be deduced; the calls below have to name
    // it through the explicit operator.
    const auto read = [&]<class Row>(std::string_view name) {
      const std::string text = Files::ReadText(ContentFolder() / "tables" / Format("{0}.csv", name));
      for (const auto& row : CsvUtils::ParseAll<Row>(text)) rows[row->id] = row;
    };
    read.template operator()<entity::EquipDJBase>("EquipDJBase");
    read.template operator()<entity::EquipZBBase>("EquipZBBase");
    read.template operator()<entity::EquipSPBase>("EquipSPBase");
    return rows;
  }();
  return items;
}

// Null for an id that no table has, so callers test the row before reading it.
Ref<entity::EquipBase> ItemOf(int32_t equip_id) {
  const auto found = Items().find(equip_id);
  return found == Items().end() ? nullptr : found->second;
}

// Both ends of the sort range count as pieces; an unknown id does not.
bool IsPiece(int32_t equip_id) {
  const Ref<entity::EquipBase> row = ItemOf(equip_id);
  return row && row->equip_sort_id >= EquipDefs::EQUIP_SORT_ID_ZB_BEG &&
         row->equip_sort_id <= EquipDefs::EQUIP_SORT_ID_ZB_END;
}

// The refusal that the player sees as a numbered text, beside the handlers' `Refuse` that takes a
// message.
void Refuse(Session& session, int32_t error_id) {
  const auto table = ValueTable::Make();
  table->Set("err_id", error_id);
  session.SendJson(OpCodes_S2C::M2C_COMMON_ERROR, table);
}

/// The {item, count} pairs that one gift of a choice offers.
Array<std::pair<int32_t, int32_t>> OfferedBy(const entity::EquipBase& gift) {
  // Empty when the row has no such value or it is not a list, so that every choice from it is then
  // refused.
  Array<std::pair<int32_t, int32_t>> offered;
  if (!gift.function_value2) return offered;
  const Value list = gift.function_value2->Get("get_equips");
  if (!list.IsList()) return offered;
  for (const Value& pair : list.AsList()) offered.push_back({pair[0].To<int32_t>(), pair[1].To<int32_t>()});
  return offered;
}

/// A timed item runs from its first login; the client shows its validity from the equipment details.
void StartTimedItems(Account& account) {
  const int32_t now = static_cast<int32_t>(ServerTimeMs() / 1000);
  for (const auto& [id, piece] : account.pieces) {
    const Ref<entity::EquipBase> row = ItemOf(piece->equip_id);
    // An expiry that is missing or 0 means that the clock has not started. With a useful time of
    // 600, a login at second 1000 sets 1600, and one at 1200 leaves it at 1600.
    if (row && row->useful_time > 0 && piece->use_expire.value_or(0) == 0) piece->use_expire = now + row->useful_time;
  }
}

}  // namespace

LOGIN_STEP(Pieces) {
  Account& account = AccountOf(session);
  // Before the list is built, so that the pieces sent already carry their expiries.
  StartTimedItems(account);
  session.Send(Make<M2C_CH_EQUIP_GET>([&](auto& r) {
    auto& pieces = r.arr_ch_equip.Ensure();
    for (const auto& [id, piece] : account.pieces) pieces.push_back(piece);
  }));
}

// The sandbox's prices of items and paid functions.
LOGIN_STEP(Prices) {
  // A price is keyed by an item id or by a function's name, and the other key stays empty.
  const auto price = [](Optional<int32_t> item, Optional<std::string> function, int16_t value) {
    return Make<PackLanguagePrice::LanguagePrice>([&](auto& r) {
      r.price_key = item;
      r.price_key_str = function;
      r.price_value = value;
    });
  };
  session.Send(Make<M2C_CH_EQUIP_GET_LANGUAGE_PRICE>([&](auto& r) {
    r.arr_equip_price =
        Array{price(21010114, {}, 20),      price(21010107, {}, 10), price(21010701, {}, 150),
              price(21010117, {}, 20),      price(21010118, {}, 20), price({}, "zhen_rong_kuochong", 100),
              price({}, "gang_create", 500)};
  }));
}

// Asked for notices and tips as well as for new pieces, so every request is answered, if only with nothing.
HANDLE(C2M_CH_EQUIP_GET) {
  const Account& account = AccountOf(session);
  session.Send(Make<M2C_CH_EQUIP_GET>([&](auto& r) {
    auto& pieces = r.arr_ch_equip.Ensure();
    for (const int32_t id : request->arr_ch_equip_id) {
      // An id that the account does not own is left out, so the reply may hold fewer pieces than
      // were asked for.
      if (const auto found = account.pieces.find(id); found != account.pieces.end()) pieces.push_back(found->second);
    }
  }));
}

HANDLE(C2M_CH_EQUIP_USE_EQUIP) {
  Account& account = AccountOf(session);
  // The request names a bag slot, and also the item and instance it expects there. Both must match
  // what the slot holds now, or a different item would be used up.
  const auto found = account.bag.find(request->order_by);
  if (found == account.bag.end()) return Refuse(session, kTooFew);
  const Ref<PackChItemPackage::ItemPackage> entry = found->second;
  const Ref<entity::EquipBase> row = ItemOf(entry->equip_id);
  const int32_t count = request->use_num.value_or(1);
  if (entry->equip_id != request->equip_id || entry->ch_equip_id != request->ch_equip_id || !row || row->is_use != 1) {
    return Refuse(session, kCannotUse);
  }
  // A count below 1 is refused as well, since the gains and the amount taken are all multiplied by
  // or equal to it.
  if (count < 1 || entry->stack_num < count) return Refuse(session, kTooFew);

  AccountChange change(session, account);
  Ref<M2C_CH_EQUIP_GIFT_EQUIP_LIST> gifted;
  switch (row->function_type) {
    case EquipDefs::FUNCTION_EQUIP_TYPE_BX_TYPE9: {
      const int32_t chosen = request->ex_value.value_or(0);
      const auto offered = OfferedBy(*row).Find([&](const auto& pair) { return pair.first == chosen; });
      // A choice that is not on offer is known by a first of 0, so a request without a choice ends
      // here too, before anything is added or taken.
      if (offered.first == 0) return Refuse(session, kNotOffered);
      // Widened before the multiplication: an offer of 5 from each of 3 gifts gives 15.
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
    // Items of the other function types give nothing here, yet are still taken from their slot
    // below.
    default: break;
  }
  // The gain and the taking belong to one change, sent together ahead of the reply; the list of
  // gifts waits until after that reply.
  change.TakeFromSlot(request->order_by, count);
  change.Send();
  session.Send<M2C_CH_EQUIP_USE_EQUIP>();
  if (gifted) session.Send(gifted);
}

HANDLE(C2M_CH_EQUIP_CHIP_MIXTRUE) {
  Account& account = AccountOf(session);
  const Ref<entity::EquipBase> row = ItemOf(request->equip_id);
  // The test of the fragment count also keeps the division below from dividing by zero.
  if (!row || row->need_chip_num < 1 || !IsPiece(row->chip_mix_eid)) return Refuse(session, kCannotUse);
  // Whole pieces only: 25 fragments at 10 a piece make 2. Mixing all takes 20 and leaves 5, and a
  // single mix takes 10.
  const int64_t made = account.CountOf(row->id) / row->need_chip_num;
  if (made < 1) return Refuse(session, kTooFew);
  const int64_t count = request->is_mixture_all ? made : 1;
  // Read before the change adds the pieces, because the reply names the first new one by this
  // number.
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

}  // namespace dravik::sandbox
