#pragma once

#include "base/base.h"

namespace dravik {
class HeroInfo;
namespace entity {
struct CollegeCourse;
struct EquipBase;
}  // namespace entity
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
/// Whether the item belongs to a tier that the player selected.
bool IsAutoSelSetEquip(const Ref<entity::EquipBase>& equip_base, const SharedArray<int32_t>& userset,
                       const ValueList& conifg);

}  // namespace dravik::EatitemUtils

namespace dravik::HeroUpLogic {

/// Uses of a training fruit that finish the hero's current level; 0 where a use gives no experience.
int64_t getNeedUpNum(const Ref<entity::CollegeCourse>& collegeinfo, const Ref<HeroInfo>& info, int fruit_type);
/// The level and the bar's fraction as one number, a full bar just below the next level.
float getExpValue(int32_t level, float exp);

}  // namespace dravik::HeroUpLogic
