#pragma once

#include "data/defs/equip_defs.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "net/records/gift_equip.h"
#include "net/records/reward.h"

namespace dravik {

struct IUIRoot;
class SceneObject;

/// An item or a reward as a box shows it.
struct ItemBoxInfo : Object {
  Ref<entity::EquipBase> baseinfo;  ///< Null for an empty box.
  /// An owned piece: the box shows its level in place of the count.
  Ref<entity::ChEquip> equipinfo;
  int64_t num = 0;
  /// Shows a count of 1 too.
  bool force_show_num = false;
  bool gray = false;
  /// The caller's own record; the box never reads it.
  Ref<Object> Data;
};

}  // namespace dravik

/// Tells the kinds of items apart, turns the reward lists of tables and messages into items, and draws item boxes.
namespace dravik::ItemUtils {

/// An equipment piece, of one of the four piece sorts.
inline bool isEquip(int32_t equip_sort_id) {
  return equip_sort_id >= EquipDefs::EQUIP_SORT_ID_ZB_BEG && equip_sort_id <= EquipDefs::EQUIP_SORT_ID_ZB_END;
}
inline bool isEquip(const Ref<entity::EquipBase>& base) { return base && isEquip(base->equip_sort_id); }
bool isEquipByEquipid(int32_t equipid);
/// The item's title; empty for an id that the table lacks.
std::string TitleOf(int32_t equip_id);
/// A tap on an item or a reward: the tip that fits its kind, as `ClickOnData<entity::EquipItem>(&ShowTipOf)`.
void ShowTipOf(const Ref<entity::EquipItem>& item);
/// A tap on an item's box: its item's tip, and nothing for a box that shows none, as
/// `ClickOnData<ItemBoxInfo>(&ShowTipOfBox)`.
void ShowTipOfBox(const Ref<ItemBoxInfo>& box);
void ShowTipOfReward(const Ref<entity::RewardEquipItem>& reward);
inline bool isEquipChip(int32_t equip_sort_id) {
  return equip_sort_id >= EquipDefs::EQUIP_SROT_ID_ZB_CHIP_BEG && equip_sort_id <= EquipDefs::EQUIP_SROT_ID_ZB_CHIP_END;
}
inline bool isEquipChip(const Ref<entity::EquipBase>& base) { return base && isEquipChip(base->equip_sort_id); }
bool isEquipChipByEquipid(int32_t equipid);
inline bool IsHeroChip(int32_t equip_sort_id) { return equip_sort_id == EquipDefs::EQIIP_SORT_ID_HERO; }
inline bool IsHeroChip(const Ref<entity::EquipBase>& base) { return base && IsHeroChip(base->equip_sort_id); }
inline bool IsHero(int32_t equip_sort_id) { return equip_sort_id == EquipDefs::EQIIP_SORT_ID_HERO_ALL; }
inline bool IsHero(const Ref<entity::EquipBase>& base) { return base && IsHero(base->equip_sort_id); }
inline bool isHeroCardOrChip(const Ref<entity::EquipBase>& base) { return IsHeroChip(base) || IsHero(base); }
inline bool isTupoEquip(int32_t equip_sort_id) { return equip_sort_id == EquipDefs::EQIIP_SORT_ID_HERO_TUPO; }
inline bool IsRoleHeadEquip(const Ref<entity::EquipBase>& base) {
  return base && base->function_type == EquipDefs::FUNCTION_EQUIP_TYPE_HEAD;
}

/// Breakthrough items needed at this item's level value; 0 for any other item.
int32_t GetTupoNeedItemNum(const Ref<entity::EquipBase>& baseinfo);
/// The fragments held and needed: for a piece's, against its piece; for a hero's, against the hero's assembly or its
/// next star. Any other item leaves both.
void GetChipNeedNum(const Ref<entity::EquipBase>& baseinfo, int32_t& havenum, int32_t& neednum);
/// A hero fragment whose hero, not yet owned, can be assembled now.
bool HeroCanMix(const Ref<entity::EquipBase>& baseinfo);

/// An [item id, count] entry of a reward list: a list of two values or more, the first two numbers or texts of
/// numbers. Anything else names no item.
bool IsItemPair(const Value& entry);
/// From [item id, count] lists, an [item id] alone counting one; an entry that names no item is logged and left out.
/// Null for null.
SharedArray<Ref<ItemBoxInfo>> GetItemList(const ValueList& info);
/// From a table of item id to count; null for null.
SharedArray<Ref<ItemBoxInfo>> GetItemList(const ValueTable& info);
/// The first box of `GetItemList`; null when there is none.
Ref<ItemBoxInfo> FirstItem(const ValueList& info);
Ref<ItemBoxInfo> FirstItem(const ValueTable& info);
SharedArray<Ref<ItemBoxInfo>> GetItemlist(const SharedArray<Ref<PackChEquip::gift_equip>>& info);
/// One item for each [item id, count, optional data] entry, read as `GetItemList` reads them.
SharedArray<Ref<entity::EquipItem>> GetItemList2(const ValueList& info);
SharedArray<Ref<entity::EquipItem>> GetItemlist3(const SharedArray<Ref<PackChEquip::gift_equip>>& info);

/// One box for each item of the bag that passes the test, its stacks counted together, in the order first kept.
SharedArray<Ref<ItemBoxInfo>> GetNeedItems(const std::function<bool(const Ref<ItemBoxInfo>&)>& CheckEquipOK);
/// Adds each drop pack's items, one of each that the list lacks, at most `firstnum` of a pack when it is above 0.
void GetDropPacksItems(Array<Ref<entity::EquipItem>>& refitemlist, const ValueList& drop_packs, int firstnum);

/// From any records with an `equip_id` and an `equip_num`.
template <class Entries>
Array<Ref<entity::EquipItem>> ToEquipItems(const Entries& entries) {
  Array<Ref<entity::EquipItem>> items;
  for (const auto& entry : entries) {
    const auto& item = items.emplace_back(New<entity::EquipItem>());
    item->equip_id = entry->equip_id;
    item->stack_num = entry->equip_num;
  }
  return items;
}

/// Draws the item's background, badges, count or level, and picture into a box of the item-box part.
void UpdateItemBoxBase(const Weak<SceneObject>& go, const Ref<ItemBoxInfo>& info);
/// The same in a light list's cell, with the pictures cut to their masks; a head portrait goes into the cell's head
/// frame "head_hero" when it has one. Here the legendary badge shows for any positive `is_legendary`.
void UpdateItemBoxBase(IUIRoot& ui, const Ref<ItemBoxInfo>& info);
/// A slot to choose an item for: the item, or the "add" mark while it is empty.
void UpdataItemBoxAdd(const Weak<SceneObject>& go, const Ref<entity::EquipBase>& baseinfo, int64_t num);
/// The same on the borderless background; the box keeps `info` as its data. Both need the item's row.
void UpdateItemBoxBaseNoBorder(const Weak<SceneObject>& go, const Ref<ItemBoxInfo>& info);
void UpdateItemBoxBaseNoBorder(IUIRoot& ui, const Ref<ItemBoxInfo>& info);

}  // namespace dravik::ItemUtils
