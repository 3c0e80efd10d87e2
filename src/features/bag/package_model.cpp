/*
 * Keeps the player's bag in step with the server: a whole bag replaces the list, and later changes
 * are merged into it by slot. Both paths recount the cached totals before they raise their event,
 * so listeners read the new state. The item list and the piece list share their entries, so a
 * count changed through one shows in the other. Requests only send; the answers come back through
 * the handlers registered at startup.
 */
#include "features/bag/package_model.h"

#include "core/app/base_app.h"
#include "core/module/plugin_mm.h"
#include "data/defs/equip_defs.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_messages.h"
#include "features/lineup/zhenrong_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackChItemPackage;

namespace {

// A row with sort id 2013 is of kind 2, as integer division drops the rest. An entry without a row
// is of kind 0.
int32_t BaseTypeOf(ItemPackage& entry) {
  const Ref<entity::EquipBase> base = entry.equipbase();
  return base ? base->equip_sort_id / 1000 : 0;
}

bool IsPiece(ItemPackage& entry) { return ItemUtils::isEquip(entry.equipbase()); }

}  // namespace

void PackageModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &PackageModel::RecvM2C_CHITEM_PACKAGE_GET);
  OpcodeMap::AddCallback(this, &PackageModel::RecvM2C_CHITEM_PACKAGE_UPDATE);
  OpcodeMap::AddCallback(this, &PackageModel::RecvM2C_CHITEM_PACKAGE_EQUIP_SALE);
  OpcodeMap::AddCallback(this, &PackageModel::RecvM2C_CHITEM_PACKAGE_EXTEND);
  OpcodeMap::AddCallback(this, &PackageModel::RecvM2C_CH_EQUIP_GIFT_EQUIP_LIST);
}

void PackageModel::OnRestart() {
  // Another player's changes would otherwise be merged into this bag by their slots.
  if (BaseApp::restart_type == RestartType::Reconnect) return;
  // From here `HasBag` answers false and changes are dropped until the next whole bag.
  _item_list = nullptr;
  ItemList.clear();
  Equiplist.clear();
  // The list is empty by now, so this sets the cached totals to 0.
  updateCasheItemNum();
}

void PackageModel::SendC2M_CHITEM_PACKAGE_GET() { Network::SendProbuf<C2M_CHITEM_PACKAGE_GET>(); }

void PackageModel::SendC2M_CHITEM_PACKAGE_EQUIP_SALE(const Ref<C2M_CHITEM_PACKAGE_EQUIP_SALE>& data) {
  Network::SendProbuf(data);
}

void PackageModel::SendC2M_CHITEM_PACKAGE_EXTEND(int32_t extend_num, bool is_zb) {
  Network::SendProbuf(Make<C2M_CHITEM_PACKAGE_EXTEND>([&](auto& r) {
    r.extend_num = extend_num;
    r.is_zb = is_zb;
  }));
}

void PackageModel::RecvM2C_CHITEM_PACKAGE_GET(const Ref<M2C_CHITEM_PACKAGE_GET>& bag) {
  _item_list = bag;
  Equiplist.clear();
  if (!bag->items) {
    Log::LogError("背包道具为空");
    bag->items = decltype(bag->items)::Make();
  }
  ItemList = bag->items.Copy();
  for (const auto& entry : ItemList) {
    // An entry of count 0 stays in the item list but not among the pieces; the next change that
    // carries entries removes it.
    if (entry->stack_num > 0 && IsPiece(*entry)) Equiplist.push_back(entry);
  }
  updateCasheItemNum();
  OnRecvPackageGet.Invoke();
}

void PackageModel::RecvM2C_CHITEM_PACKAGE_UPDATE(const Ref<M2C_CHITEM_PACKAGE_UPDATE>& change) {
  // Without a whole bag there is nothing to merge into.
  if (!_item_list) return;
  if (change->size_show) _item_list->size_show = *change->size_show;
  if (change->size_show_zb) _item_list->size_show_zb = *change->size_show_zb;
  if (change->items) {
    for (const auto& update : change->items) {
      // The slot is the key: a known slot keeps its item and instance, whatever the change carries.
      const Ref<ItemPackage> stored = ItemList.Find([&](const auto& e) { return e->order_by == update->order_by; });
      if (stored) {
        // The last rise, not a sum: 5 to 8 sets 3, then 8 to 10 sets 2. It needs the old count, so
        // the count is overwritten afterwards.
        if (update->stack_num > stored->stack_num) stored->add_num = update->stack_num - stored->stack_num;
        // A fall cuts the rise down to what is left: with 8 held and a rise of 3, a change to 2
        // leaves a rise of 2.
        if (update->stack_num < stored->add_num) stored->add_num = update->stack_num;
        stored->order_by = update->order_by;
        stored->stack_num = update->stack_num;
      } else {
        update->is_new = true;
        ItemList.push_back(update);
        if (IsPiece(*update)) Equiplist.push_back(update);
      }
    }
    // Entries go only after every update is merged, so a slot that drops to 0 and is refilled
    // within one change keeps its entry.
    const auto gone = [](const Ref<ItemPackage>& entry) { return entry->stack_num == 0; };
    ItemList.RemoveIf(gone);
    Equiplist.RemoveIf(gone);
  }
  PluginMM::equip->model->GetEquipListInfoFromServer(change->items);
  updateCasheItemNum();
  OnRecvPackageUpdate.Invoke();
}

// The reply leaves the bag as it is; counts move only with a whole bag or a change.
void PackageModel::RecvM2C_CHITEM_PACKAGE_EQUIP_SALE(const Ref<M2C_CHITEM_PACKAGE_EQUIP_SALE>& reply) {
  OnRecvPackageSale.Invoke();
}

void PackageModel::RecvM2C_CHITEM_PACKAGE_EXTEND(const Ref<M2C_CHITEM_PACKAGE_EXTEND>& reply) {
  // A reply without the flag stands for the capacity of items other than pieces.
  OnRecvPackageExtend.Invoke(reply->is_zb.value_or(false));
}

void PackageModel::RecvM2C_CH_EQUIP_GIFT_EQUIP_LIST(const Ref<PackChEquip::M2C_CH_EQUIP_GIFT_EQUIP_LIST>& list) {
  OnRecvGiftItemList.Invoke(list);
}

int16_t PackageModel::size_show() const { return _item_list ? *_item_list->size_show : 0; }

int16_t PackageModel::size_show_zb() const { return _item_list ? _item_list->size_show_zb.value_or(0) : 0; }

int64_t PackageModel::GetEquipNumberByID(int32_t equip_id) const {
  int64_t total = 0;
  for (const auto& entry : ItemList) {
    if (entry->equip_id == equip_id) total += entry->stack_num;
  }
  return total;
}

Ref<ItemPackage> PackageModel::GetItemByEquipid(int32_t equipid) const {
  return ItemList.Find([&](const auto& entry) { return entry->equip_id == equipid; });
}

Ref<ItemPackage> PackageModel::GetItemByChEquipid(int32_t ch_equipid) const {
  return ItemList.Find([&](const auto& entry) { return entry->ch_equip_id == ch_equipid; });
}

Array<Ref<ItemPackage>> PackageModel::GetChItemsBySortType(int32_t baseType) const {
  return ItemList.Where([&](const auto& entry) { return BaseTypeOf(*entry) == baseType; });
}

Array<Ref<ItemPackage>> PackageModel::GetChItemsBySortID(int32_t sort_id) const {
  return ItemList.Where([&](const auto& entry) {
    const Ref<entity::EquipBase> base = entry->equipbase();
    return base && base->equip_sort_id == sort_id;
  });
}

int32_t PackageModel::GetChItemNoticeCount(int32_t baseType) const {
  int32_t count = 0;
  for (const auto& entry : ItemList) {
    if (!entry->is_new && entry->add_num <= 0) continue;
    if (baseType != 0 && BaseTypeOf(*entry) != baseType) continue;
    // Null for anything but a piece, so other items count without the line-up test.
    const Ref<entity::ChEquip> piece = entry->ch_equipinfo();
    if (piece && PluginMM::zhenrong->model->zhenrongData->isEquipUsed(piece)) continue;
    ++count;
  }
  return count;
}

void PackageModel::ClearNoticeCount() {
  for (const auto& entry : ItemList) {
    entry->is_new = false;
    entry->add_num = 0;
  }
}

int32_t PackageModel::GetEquipPrice(int32_t equip_id) const {
  const auto found = _equip_price.find(equip_id);
  // Stored prices are 16-bit and end at 32767, so 99999 can't be mistaken for one.
  return found == _equip_price.end() ? 99999 : found->second;
}

int32_t PackageModel::GetEquipPrice(const std::string& function_name, int32_t default_price) const {
  const auto found = _function_price.find(function_name);
  return found == _function_price.end() ? default_price : found->second;
}

void PackageModel::RecvGetPrice(const Ref<PackChEquip::M2C_CH_EQUIP_GET_LANGUAGE_PRICE>& data) {
  for (const auto& price : data->arr_equip_price) {
    // One row may fill either map or both; a repeated key keeps its last price.
    if (price->price_key) _equip_price[*price->price_key] = price->price_value;
    if (price->price_key_str) _function_price[*price->price_key_str] = price->price_value;
  }
}

// Each total walks the whole list, so the results are kept. Call this after any change to the list
// or its counts, before listeners are told.
void PackageModel::updateCasheItemNum() {
  fruitb_num = GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_FRUIT_B);
  fruita_num = GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_FRUIT_A);
  fruits_num = GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_FRUIT_S);
  course_num = GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_PRIMARY_COURSE);
  seed_num = GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_HERO_SEED);
  // Summed last, from the three counts just refreshed.
  fruit_num = fruitb_num + fruita_num + fruits_num;
}

}  // namespace dravik
