#pragma once

#include "base/base.h"

namespace dravik {
namespace entity {
struct ChEquip;
struct EquipUpgrade;
}  // namespace entity
namespace PackChItemPackage {
struct ItemPackage;
}
}  // namespace dravik

/// What feeding pieces into a piece gives and costs, and the pieces that may be fed.
namespace dravik::EquipUtils {

/// The coins of feeding one piece into a piece of quality 1 to 4 at that level; 0 for another quality.
int64_t GetEquipUpgradeCoin(int32_t lv, int32_t quality);
/// The preview of feeding `additems` into `targetEquip`: each piece raises it by one level at most, what is left
/// carries over, and no level passes `maxlevel`.
void GetEquipUpInfo(const Ref<entity::ChEquip>& targetEquip, const Array<Ref<entity::ChEquip>>& additems,
                    int32_t maxlevel, int64_t& addexp, int64_t& needcoin, int32_t& targetlevel, int64_t& remainexp,
                    Ref<entity::EquipUpgrade>& targetupinfo);
/// The bag's pieces in bag order, without those that `ignore` refuses; at most `maxnum` when that is 1 or more.
Array<Ref<entity::ChEquip>> GetCanAddEquiplist(const std::function<bool(const Ref<entity::ChEquip>&)>& ignore,
                                               int maxnum);
bool IsLEquip(int32_t equip_id);
/// The kind group of a sort id: 1 for pieces, 3 for their fragments.
int32_t GetEquipBaseSortId(int32_t equip_sort_id);
/// The texts of the piece's additional attribute sets, one after another.
std::string GetEquipExtAttrText(const Ref<entity::ChEquip>& chinfo);

}  // namespace dravik::EquipUtils
