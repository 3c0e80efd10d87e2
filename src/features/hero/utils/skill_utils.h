#pragma once

#include "base/base.h"

namespace dravik {
class HeroInfo;
namespace entity {
struct SkillUpgrade;
}
}  // namespace dravik

/// Skill texts and totals.
namespace dravik::SkillUtils {

/// The row's description with its numbers filled in.
std::string GetSkillDesc(const Ref<entity::SkillUpgrade>& info);
/// The sum of the hero's sub-skill levels.
int32_t GetSkillTotalLevel(const Ref<HeroInfo>& heroinfo);

}  // namespace dravik::SkillUtils
