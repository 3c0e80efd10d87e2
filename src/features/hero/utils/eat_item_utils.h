#pragma once

#include "base/base.h"

namespace dravik {
class HeroInfo;
class SceneObject;
namespace entity {
struct ChEquip;
struct CollegeCourse;
struct EquipBase;
}  // namespace entity
namespace PackChItemPackage {
struct ItemPackage;
}

/// One unit of a bag entry offered to be eaten; a stack of n gives n units of the same entry.
class EatItemInfo : public Object {
 public:
  /// Fetched from the equipment model on first use, then kept.
  Ref<entity::ChEquip> ch_equipinfo();

  Ref<entity::EquipBase> baseinfo;
  Ref<PackChItemPackage::ItemPackage> baginfo;
  Ref<Object> Data;

 private:
  Ref<entity::ChEquip> _ch_equipinfo;
};
}  // namespace dravik

namespace dravik::HeroUtils {

/// The quality tiers of the automatic feeding: `id`, `qualitys` {1: quality}, `default_sel`, `lang_name`.
const ValueList& EatConfigList();

}  // namespace dravik::HeroUtils

/// Turning experience into levels, and the feeding's choice of what to eat.
namespace dravik::EatitemUtils {

/// The need that marks that no further level exists.
inline constexpr int32_t MAX_NEED_EXP = 1999999999;

/// Adds `add_exp` to `eatexp` owned at `level`, raising `level` up to `maxlevel`; gives what is left over.
int64_t CalcUpgrade(int32_t& level, int32_t maxlevel, int64_t eatexp, int64_t add_exp,
                    const std::function<int64_t(int32_t level)>& GetNeedExp);
using ItemPackage = PackChItemPackage::ItemPackage;

/// The bag's pieces that pass `Check`, in bag order; the first only with `is_get_one`.
Array<Ref<ItemPackage>> GetAllEquipList(const std::function<bool(const Ref<ItemPackage>&)>& Check, bool is_get_one);
/// A unit for each stacked item of the bag's entries that pass, asked once for each unit.
Array<Ref<EatItemInfo>> GetNeedItems(const std::function<bool(const Ref<EatItemInfo>&)>& CheckEquipOK, bool is_get_one);
/// Experience items, and pieces that no line-up wears.
Array<Ref<EatItemInfo>> GetCanEatEquipList();
/// Experience items, and pieces of low quality that no line-up wears, by how far the campaign has gone.
Array<Ref<EatItemInfo>> GetOnekeyCanEatEquipList();
/// Draws the slots "upitem1" to "upitem<maxnum>" under `itemlistgo`: the list's entries, then empty slots to add
/// to, each then handed to `updateItem`. Gives the experience of the entries drawn: `getexp`'s, or the items' own.
int64_t UpdateEatItems(const Array<Ref<EatItemInfo>>& eatlist, const Weak<SceneObject>& itemlistgo, int maxnum,
                       const std::function<int64_t(const Ref<EatItemInfo>&)>& getexp,
                       const std::function<void(const Weak<SceneObject>&, const Ref<EatItemInfo>&)>& updateItem);
/// Chooses the first `num` candidates that `CanEquipAdd` lets through.
void OnClickAutoSelEatEquips(const Array<Ref<EatItemInfo>>& canaddlist,
                             const std::function<bool(const Ref<entity::EquipBase>&)>& CanEquipAdd,
                             Array<Ref<EatItemInfo>>& sel_eat_equips_info, int num);
/// Whether the item belongs to a tier that the player selected.
bool IsAutoSelSetEquip(const Ref<entity::EquipBase>& equip_base, const SharedArray<int32_t>& userset,
                       const ValueList& conifg);

}  // namespace dravik::EatitemUtils
