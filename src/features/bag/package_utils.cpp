/*
 * Sorts bag entries, draws one bag cell, and works out the amount of a resource pack and whether
 * an older record can be dealt. The sort functions are strict "goes first" tests, so two equal
 * entries give false both ways round. Pieces and fragments are ranked by CompareRank before any
 * other key, while other items go by the weight of their row alone. The short form of
 * UpdatePackageItem looks up the piece and its worn flag and hands them to the long form, which
 * does the drawing.
 */
#include "features/bag/package_utils.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/widgets/light/light_ui_utils.h"

namespace dravik::PackageUtils {

using PackChItemPackage::ItemPackage;

namespace {

/// -1, 0 or 1 as the first goes first, equal or after; a row ranks by its star, then its quality.
int CompareRank(const entity::EquipBase& a, const entity::EquipBase& b) {
  // Star decides before quality is read: star 5 with quality 1 goes before star 4 with quality 6
  // and gives -1. The three-way result lets callers go on to their own next key on 0.
  if (a.star != b.star) return a.star > b.star ? -1 : 1;
  if (a.quality != b.quality) return a.quality > b.quality ? -1 : 1;
  return 0;
}

// A piece whose details are not found counts as power 0, so it sorts behind any equal-ranked piece
// with positive power.
int64_t Power(const Ref<ItemPackage>& item) {
  const Ref<entity::ChEquip> piece = PluginMM::equip->model->GetEquip(item->ch_equip_id, item->equipbase());
  return piece ? piece->fight_capacity : 0;
}

}  // namespace

// Both entries must have a row, since the rows are dereferenced without a check.
bool compareEquipItem(const Ref<ItemPackage>& item1, const Ref<ItemPackage>& item2) {
  const Ref<entity::EquipBase> base1 = item1->equipbase();
  const Ref<entity::EquipBase> base2 = item2->equipbase();
  if (const int rank = CompareRank(*base1, *base2); rank != 0) return rank < 0;
  // The thousands part of the sort id tells a fragment from a piece. Only the first entry is
  // tested, so the order holds for lists of one kind.
  if (base1->equip_sort_id / 1000 == EquipDefs::EQUIP_BASE_SORT_ID_CHIP) {
    if (item1->stack_num != item2->stack_num) return item1->stack_num > item2->stack_num;
  } else if (const int64_t power1 = Power(item1), power2 = Power(item2); power1 != power2) {
    return power1 > power2;
  }
  // Here the higher id goes first; the overload for bare rows ends with the lower id first.
  if (item1->equip_id != item2->equip_id) return item1->equip_id > item2->equip_id;
  return item1->stack_num > item2->stack_num;
}

bool compareEquipItem(const Ref<entity::EquipBase>& equipbase1, const Ref<entity::EquipBase>& equipbase2) {
  if (const int rank = CompareRank(*equipbase1, *equipbase2); rank != 0) return rank < 0;
  return equipbase1->id < equipbase2->id;
}

bool compareDJItem(const Ref<ItemPackage>& item1, const Ref<ItemPackage>& item2) {
  return compareDJItem(item1->equipbase(), item2->equipbase());
}

// An item without a row weighs nothing; the list that names it says so.
bool compareDJItem(const Ref<entity::EquipBase>& equipbase1, const Ref<entity::EquipBase>& equipbase2) {
  const auto weight = [](const Ref<entity::EquipBase>& row) { return row ? row->rank_weight : 0; };
  // Equal weights give false in both directions, so the order among such items is left to the sort
  // that calls this.
  return weight(equipbase1) > weight(equipbase2);
}

void UpdatePackageItem(IUIRoot& ui, const Ref<ItemPackage>& data) {
  const Ref<entity::ChEquip> piece = data->ch_equipinfo();
  // Without a piece the test stops at null and the cell counts as not worn, so isEquipUsed is not
  // called with null.
  UpdatePackageItem(ui, data, piece, piece && ZhenrongUtils::isEquipUsed(piece));
}

void UpdatePackageItem(IUIRoot& ui, const Ref<ItemPackage>& data, const Ref<entity::ChEquip>& piece, bool worn) {
  using namespace LightUIUtils;
  const Ref<entity::EquipBase> base = data->equipbase();
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = base;
  box->num = data->stack_num;
  // This base drawing comes first because the lines below switch off or overwrite parts of the
  // cell. The entry needs a row, as `base` is dereferenced from here on.
  ItemUtils::UpdateItemBoxBase(ui, box);
  ui.SetActive("shadow", true);
  SetImage(ui, "bg", AtlasNameUtils::GetItemBgb(base->color_sort_id));
  // The dark cover shows only while the entry's `is_buy` is set, over an item that cannot be
  // recycled or is used in a line-up.
  ui.SetActive("black_color", data->is_buy && (base->is_recycle == 0 || data->isZhenrongUsed));
  ui.SetActive("new", data->is_new);
  ui.SetActive("number", data->add_num > 0);
  if (ItemUtils::isEquip(base)) {
    ui.SetActive("bottom1/starbox", false);
    SetText(ui, "bottom1/level", Format("Lv.{0}", piece ? piece->level : 0));
  } else if (ItemUtils::isEquipChip(base)) {
    // A fragment's bar shows the count held against the count needed.
    ui.SetActive("bottom1", false);
  } else if (data->stack_num > 1) {
    // The cells share one template: a count shows its row, where a piece's level may be left.
    ui.SetActive("bottom1/level", false);
  }
  // A gain replaces the "new" mark set above: add_num 3 shows "+3" and hides "new", even when
  // is_new is true.
  if (data->add_num > 0) {
    SetText(ui, "number/text_common_stytle", Format("+{0}", data->add_num));
    ui.SetActive("new", false);
  }
  const bool worn_piece = ItemUtils::isEquip(base) && worn;
  if (worn_piece) SetImage(ui, "icon_zhenrong", "hero_card/icon_zhenrong");
  // Set both ways, so that a cell used again for an unworn entry loses the icon; the image itself
  // is loaded only when it will be seen.
  ui.SetActive("icon_zhenrong", worn_piece);
}

int32_t GetFinalNum2Show(int32_t equip_id) {
  // Missing data is thrown as an error so that it ends in the same handler as a failed parse: one
  // log line and the result 1.
  try {
    const Ref<entity::EquipBase> config = DB::EquipBaseDic[equip_id];
    if (!config || !config->function_value2) throw UsageError("no row");
    const Ref<entity::Character>& role = PluginMM::character->model->Character;
    // The capacity stays 0 for other function types and while there is no character, and the
    // result is then the base alone.
    const int64_t capacity =
        config->function_type == EquipDefs::FUNCTION_EQUIP_TYPE_SILVER_PERC && role ? role->max_silver : 0;
    const Value range = config->function_value2->Get("range");
    const Value base = config->function_value2->Get("base");
    if (!range.IsList() || range.AsList()->empty() || base.IsNone()) throw UsageError("no range or base");
    const double share = Parse<double>((*range.AsList())[0].ToString());
    // The share is cut to a whole number before the base is added: base 100, share 0.25 and
    // capacity 1001 give 100 + 250 = 350.
    return static_cast<int32_t>(base.To<int64_t>() + static_cast<int64_t>(capacity * share));
  } catch (const std::exception&) {
    Log::LogError("equip_id {0} parse error", equip_id);
    return 1;
  }
}

bool isItemCanDeal(const Ref<entity::ChItemPackage>& packetinfo, bool exchange) {
  const Ref<entity::EquipBase> config = DB::EquipBaseDic[packetinfo->equip_id];
  if (!config) return false;
  // A useful_time below 1 means the item has no time limit, and its recycle flag decides. For a
  // timed item that flag is not read; only the expiry of its piece counts.
  if (config->useful_time < 1) return config->is_recycle != 0;
  return PluginMM::equip->model->isExpire(packetinfo->ch_equip_id);
}

}  // namespace dravik::PackageUtils
