/*
 * Works out what feeding equipment pieces into another piece yields and costs, and picks the bag
 * pieces that may be fed. The feeding preview walks the fed pieces in order, charging coins from
 * the level and quality formula and re-reading the upgrade row after a level is gained. Base rows
 * come from the equipment table, and a missing row counts as quality 0, no experience or not
 * legendary instead of failing.
 */
#include "features/hero/utils/equip_feeding.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_utils.h"
#include "features/hero/utils/attrib_utils.h"

namespace dravik::EquipUtils {

// For quality 2 at level 3 this is (2000 + 1500) * 2 + 4000 + 3000 = 14000 coins. Level 1 drops
// the first term and leaves 7000.
int64_t GetEquipUpgradeCoin(int32_t lv, int32_t quality) {
  if (quality < 1 || quality > 4) return 0;
  return (1000LL * quality + 1500) * (lv - 1) + 2000LL * quality + 3000;
}

void GetEquipUpInfo(const Ref<entity::ChEquip>& targetEquip, const Array<Ref<entity::ChEquip>>& additems,
                    int32_t maxlevel, int64_t& addexp, int64_t& needcoin, int32_t& targetlevel, int64_t& remainexp,
                    Ref<entity::EquipUpgrade>& targetupinfo) {
  addexp = 0;
  needcoin = 0;
  targetlevel = targetEquip->level;
  remainexp = targetEquip->exp;
  targetupinfo = GetEquipUpgradeInfo(targetlevel, targetEquip->equip_id);
  int64_t threshold = targetupinfo ? targetupinfo->exp : 0;
  const Ref<entity::EquipBase> target_base = DB::EquipBaseDic[targetEquip->equip_id];
  const int32_t quality = target_base ? target_base->quality : 0;
  for (const auto& piece : additems) {
    const Ref<entity::EquipBase> base = DB::EquipBaseDic[piece->equip_id];
    const int64_t gives = base ? base->function_value1 : 0;
    addexp += gives;
    remainexp += gives;
    // The coins are charged at the level reached so far, before this piece may raise it, so the
    // order of the pieces can change the total. A piece fed at the top level is still charged.
    needcoin += GetEquipUpgradeCoin(targetlevel, quality);
    // With a threshold of 100 and 250 experience at hand, this piece raises one level and leaves
    // 150, which the next piece is added to.
    if (remainexp >= threshold && targetlevel < maxlevel) {
      remainexp -= threshold;
      ++targetlevel;
      targetupinfo = GetEquipUpgradeInfo(targetlevel, targetEquip->equip_id);
      threshold = targetupinfo ? targetupinfo->exp : 0;
    }
  }
}

Array<Ref<entity::ChEquip>> GetCanAddEquiplist(const std::function<bool(const Ref<entity::ChEquip>&)>& ignore,
                                               int maxnum) {
  Array<Ref<entity::ChEquip>> pieces;
  for (const auto& entry : PluginMM::package->model->Equiplist) {
    // Pieces skipped below do not count towards the limit, and a limit under 1 means none.
    if (maxnum >= 1 && pieces.size() >= maxnum) break;
    const Ref<entity::ChEquip> piece = PluginMM::equip->model->GetEquip(entry->ch_equip_id, entry->equip_id);
    // The null test comes first, so the filter is never handed a null piece.
    if (!piece || (ignore && ignore(piece))) continue;
    pieces.push_back(piece);
  }
  return pieces;
}

bool IsLEquip(int32_t equip_id) {
  const Ref<entity::EquipBase> base = DB::EquipBaseDic[equip_id];
  return base && base->is_legendary == 1;
}

int32_t GetEquipBaseSortId(int32_t equip_sort_id) { return equip_sort_id / 1000; }

std::string GetEquipExtAttrText(const Ref<entity::ChEquip>& chinfo) {
  std::string text;
  for (const auto& block : chinfo->addi_attrib) text += AttribUtils::GetEffectString(Value(block), "\n");
  return text;
}

}  // namespace dravik::EquipUtils
