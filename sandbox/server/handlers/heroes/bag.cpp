// The bag as the server sends it at login, its sales and its extensions. Its changes travel with the actions that
// make them, through `AccountChange`; a request the account cannot satisfy gets no answer, as the server gives none.

#include "features/bag/package_messages.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/items.h"

namespace dravik::sandbox {

using namespace PackChItemPackage;

namespace {

/// The sandbox's own rule: an extension adds five places, up to 400, for one expansion item or else for gold.
constexpr int16_t kExtensionStep = 5;
constexpr int16_t kMostCapacity = 400;
constexpr int32_t kExtensionItem = 21010030;
/// As the price list of the login says.
constexpr int64_t kExtensionGold = 50;

}  // namespace

LOGIN_STEP(Bag) {
  const Account& account = AccountOf(session);
  session.Send(Make<M2C_CHITEM_PACKAGE_GET>([&](auto& r) {
    auto& items = r.items.Ensure();
    for (const auto& [slot, entry] : account.bag) {
      if (entry->stack_num > 0) items.push_back(entry);
    }
    r.size_show = account.size_show;
    r.size_show_zb = account.size_show_zb;
  }));
}

HANDLE(C2M_CHITEM_PACKAGE_EQUIP_SALE) {
  Account& account = AccountOf(session);
  // All or nothing: every entry must be held, sellable and not worn.
  Array<std::pair<Ref<ItemPackage>, int64_t>> sold;
  for (const auto& param : request->items) {
    const Ref<ItemPackage> entry = EntryOf(account, param->ch_equip_id);
    const Ref<entity::EquipBase> row = entry ? ItemOf(entry->equip_id) : nullptr;
    if (!row || entry->equip_id != param->equip_id || row->is_recycle != 1 || IsWorn(account, entry->ch_equip_id) ||
        param->stack_num < 1 || param->stack_num > entry->stack_num) {
      return Refuse(session, Format("the sale of {0}", param->ch_equip_id));
    }
    sold.push_back({entry, param->stack_num});
  }
  AccountChange change(session, account);
  int64_t silver = 0;
  for (const auto& [entry, count] : sold) {
    silver += int64_t{ItemOf(entry->equip_id)->sale_price} * count;
    if (IsPiece(entry->equip_id)) account.pieces->Remove(entry->ch_equip_id);
    change.TakeFromSlot(entry->order_by, count);
  }
  change.AddMoney("silver", silver);
  change.Send();
  session.Send<M2C_CHITEM_PACKAGE_EQUIP_SALE>();
}

HANDLE(C2M_CHITEM_PACKAGE_EXTEND) {
  Account& account = AccountOf(session);
  const bool is_zb = request->is_zb.value_or(false);
  const int16_t size = is_zb ? account.size_show_zb : account.size_show;
  if (size >= kMostCapacity || request->extend_num < 1) return Refuse(session, "an extension past the bag's limit");
  AccountChange change(session, account);
  const int64_t steps = request->extend_num;
  if (!Pay(change, {.items = {{kExtensionItem, steps}}}) && !Pay(change, {.diamonds = kExtensionGold * steps})) {
    return Refuse(session, "an extension without its price");
  }
  change.SetCapacity(is_zb, static_cast<int16_t>(std::min<int64_t>(kMostCapacity, size + kExtensionStep * steps)));
  change.Send();
  session.Send(Make<M2C_CHITEM_PACKAGE_EXTEND>([&](auto& r) {
    r.extend_num = request->extend_num;
    r.is_zb = is_zb;
  }));
}

}  // namespace dravik::sandbox
