/*
 * Collects bag items that can be fed for experience, fills the slots that show the chosen ones and
 * turns experience into levels. `GetNeedItems` unrolls stacks into single units, and the two
 * candidate lists differ only in the test they hand it. From such a list `OnClickAutoSelEatEquips`
 * can pick, `UpdateEatItems` draws units and sums their experience, and `CalcUpgrade` applies an
 * amount to a level.
 */
#include "features/hero/utils/eat_item_utils.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/equip_defs.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik::HeroUtils {

const ValueList& EatConfigList() {
  static const ValueList tiers = [] {
    ValueList list = ValueList::Make();
    const char* names[] = {"heros_white", "heros_lvse", "heros_lanse", "heros_zise", "heros_jinse", "heros_hongse"};
    for (int id = 1; id <= 6; ++id) {
      const ValueTable qualities = ValueTable::Make();
      // Id 1 stands for quality 0 and id 6 for quality 5. `IsAutoSelSetEquip` compares the values
      // of such a table and ignores its keys.
      qualities->Set("1", id - 1);
      list->push_back(
          Value::TableOf({{"id", id}, {"qualitys", qualities}, {"default_sel", 0}, {"lang_name", names[id - 1]}}));
    }
    return list;
  }();
  return tiers;
}

}  // namespace dravik::HeroUtils

namespace dravik {

Ref<entity::ChEquip> EatItemInfo::ch_equipinfo() {
  // Without `baginfo` the result is null. A null answer is not kept, so the model is asked again
  // on the next call.
  if (!_ch_equipinfo && baginfo) _ch_equipinfo = PluginMM::equip->model->GetEquip(baginfo->ch_equip_id, baseinfo);
  return _ch_equipinfo;
}

}  // namespace dravik

namespace dravik::EatitemUtils {

Array<Ref<ItemPackage>> GetAllEquipList(const std::function<bool(const Ref<ItemPackage>&)>& Check, bool is_get_one) {
  Array<Ref<ItemPackage>> entries;
  for (const auto& entry : PluginMM::package->model->Equiplist) {
    if (!Check || !Check(entry)) continue;
    entries.push_back(entry);
    if (is_get_one) break;
  }
  return entries;
}

Array<Ref<EatItemInfo>> GetNeedItems(const std::function<bool(const Ref<EatItemInfo>&)>& CheckEquipOK,
                                     bool is_get_one) {
  Array<Ref<EatItemInfo>> units;
  for (const auto& entry : PluginMM::package->model->ItemList) {
    if (entry->stack_num <= 0) continue;
    const int before = units.size();
    for (int64_t i = 0; i < entry->stack_num; ++i) {
      const auto unit = New<EatItemInfo>();
      unit->baginfo = entry;
      unit->baseinfo = DB::EquipBaseDic[entry->equip_id];
      // Units without a base row are dropped before the test, so the tests may read `baseinfo`
      // unchecked. A stack of 3 is tested three times, and its units share one `baginfo`.
      if (unit->baseinfo && CheckEquipOK(unit)) units.push_back(unit);
    }
    // Stops after the first entry that gave a unit, not after the first unit: the rest of that
    // stack is still included.
    if (is_get_one && units.size() > before) break;
  }
  return units;
}

Array<Ref<EatItemInfo>> GetCanEatEquipList() {
  return GetNeedItems([](const Ref<EatItemInfo>& unit) {
    if (unit->baseinfo->equip_sort_id == EquipDefs::EQIIP_SORT_ID_EXP) return true;
    return ItemUtils::isEquip(unit->baseinfo) && !ZhenrongUtils::isEquipUsed(unit->ch_equipinfo());
  }, false);
}

Array<Ref<EatItemInfo>> GetOnekeyCanEatEquipList() {
  const auto& character = PluginMM::character->model->Character;
  const int32_t farthest = character ? character->max_tollgate_id : 0;
  // Below 106100, or without a character, the limit is quality 0; 106100 to 107099 gives 1, and
  // 107100 upward gives 2.
  const int32_t best = farthest < 106100 ? 0 : (farthest <= 107099 ? 1 : 2);
  return GetNeedItems([best](const Ref<EatItemInfo>& unit) {
    const auto& base = unit->baseinfo;
    if (base->equip_sort_id == EquipDefs::EQIIP_SORT_ID_EXP) return true;
    if (!ItemUtils::isEquip(base)) return false;
    if (base->quality > 2 || ZhenrongUtils::isEquipUsed(unit->ch_equipinfo())) return false;
    return base->quality <= best;
  }, false);
}

int64_t UpdateEatItems(const Array<Ref<EatItemInfo>>& eatlist, const Weak<SceneObject>& itemlistgo, int maxnum,
                       const std::function<int64_t(const Ref<EatItemInfo>&)>& getexp,
                       const std::function<void(const Weak<SceneObject>&, const Ref<EatItemInfo>&)>& updateItem) {
  int64_t exp = 0;
  for (int index = 0; index < maxnum; ++index) {
    const Weak<SceneObject> slot = mygui_ext::FindChild(itemlistgo, "upitem" + std::to_string(index + 1));
    // Entries beyond `maxnum` are neither drawn nor counted in the sum.
    const Ref<EatItemInfo> entry = static_cast<size_t>(index) < eatlist.size() ? eatlist[index] : nullptr;
    if (entry) {
      ItemUtils::UpdataItemBoxAdd(slot, entry->baseinfo, 0);
      mygui_ext::SetData(slot, entry);
      exp += getexp ? getexp(entry) : entry->baseinfo->add_exp;
    } else {
      // Clears what an earlier call left here, so an emptied slot does not keep its old unit.
      mygui_ext::SetData(slot, Value());
      ItemUtils::UpdataItemBoxAdd(slot, nullptr, 0);
    }
    if (updateItem) updateItem(slot, entry);
  }
  return exp;
}

void OnClickAutoSelEatEquips(const Array<Ref<EatItemInfo>>& canaddlist,
                             const std::function<bool(const Ref<entity::EquipBase>&)>& CanEquipAdd,
                             Array<Ref<EatItemInfo>>& sel_eat_equips_info, int num) {
  // Cleared before the candidates are read, so `canaddlist` must not be the same array.
  sel_eat_equips_info.clear();
  for (const auto& candidate : canaddlist) {
    if (sel_eat_equips_info.size() >= num) break;
    if (CanEquipAdd(candidate->baseinfo)) sel_eat_equips_info.push_back(candidate);
  }
}

int64_t CalcUpgrade(int32_t& level, int32_t maxlevel, int64_t eatexp, int64_t add_exp,
                    const std::function<int64_t(int32_t level)>& GetNeedExp) {
  // With level 1, 50 owned, 200 added and needs of 100, 120 and 150, the total of 250 pays for two
  // levels: `level` becomes 3 and 30 is returned. With nothing added no level is bought, even when
  // `eatexp` would suffice.
  int64_t total = eatexp + add_exp;
  while (add_exp >= 1 && total > 0) {
    const int64_t need = GetNeedExp(level);
    if (need == MAX_NEED_EXP) break;
    // Ends the loop when `GetNeedExp` keeps giving needs that can be paid and `maxlevel` lies
    // beyond this bound.
    if (level > 700) {
      Log::LogError("need exp is {0}", need);
      break;
    }
    if (total < need) break;
    ++level;
    total -= need;
    if (level >= maxlevel) {
      level = maxlevel;
      break;
    }
  }
  return total;
}

bool IsAutoSelSetEquip(const Ref<entity::EquipBase>& equip_base, const SharedArray<int32_t>& userset,
                       const ValueList& conifg) {
  if (!userset) return false;
  const auto holds = [](const Value& table, int32_t value) {
    for (const auto& [key, entry] : table.AsTable()) {
      if (entry.To<int32_t>() == value) return true;
    }
    return false;
  };
  for (const Value& row : conifg) {
    const int a = row["id"].To<int>();
    // Tier id n reads `userset` at n - 1, where 1 means selected; ids outside the array are
    // skipped. With `{0, 0, 1}` only id 3 counts, and its row in `EatConfigList` lets quality 2
    // through.
    if (a - 1 < 0 || a - 1 >= userset.size() || (*userset)[a - 1] != 1) continue;
    if (row["equip_ids"].IsTable() && holds(row["equip_ids"], equip_base->id)) return true;
    if (row["qualitys"].IsTable() && holds(row["qualitys"], equip_base->quality)) return true;
  }
  return false;
}

}  // namespace dravik::EatitemUtils
