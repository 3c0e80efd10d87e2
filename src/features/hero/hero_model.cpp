#include "features/hero/hero_model.h"

#include "core/log/log.h"
#include "data/db/tables/skill.h"
#include "data/entity/skill.h"

namespace dravik {

Ref<entity::SkillUpgrade> HeroModel::GetSkillUpgradeInfo(int skillid, int level, int index) const {
  // TODO(hero): index the rows.
  const Ref<entity::SkillUpgrade> row = DB::SkillUpgradeList.Find([&](const Ref<entity::SkillUpgrade>& upgrade) {
    return upgrade->skill_id == skillid && upgrade->level == level && upgrade->index == index;
  });
  if (!row) Log::LogError("SkillUpgrade表不存在:skillid {0} level:{1} index:{2}", skillid, level, index);
  return row;
}

}  // namespace dravik
