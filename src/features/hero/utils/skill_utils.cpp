/*
 * Formats a skill row's "desc" field through the shared entity text helper, and adds up a hero's
 * `skill_levels`, giving 0 for an empty list.
 */
#include "features/hero/utils/skill_utils.h"

#include "data/entity/skill.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/entity_utils.h"

namespace dravik::SkillUtils {

std::string GetSkillDesc(const Ref<entity::SkillUpgrade>& info) { return EntityUtils::GetFiledStr(*info, "desc"); }

int32_t GetSkillTotalLevel(const Ref<HeroInfo>& heroinfo) {
  int32_t total = 0;
  for (const int32_t level : heroinfo->ch_info->skill_levels) total += level;
  return total;
}

}  // namespace dravik::SkillUtils
