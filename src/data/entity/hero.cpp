/*
 * Resolves a hero's quality row, high skill and leading sub-skill on first use and caches them in
 * the hero. Nothing here resets these caches, so a later change to quality or high_skill_id does
 * not replace a row already found.
 */
#include "data/entity/hero.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/entity/skill.h"
#include "features/hero/roster/hero_control.h"
#include "ui/common/atlas_name_utils.h"

namespace dravik::entity {

Ref<HeroQualityBase> HeroBase::qualityinfo() {
  if (!_qualityinfo)
    _qualityinfo = DB::HeroQualityBaseList.Find([this](const auto& row) { return row->quality == quality; });
  return _qualityinfo;
}

Ref<SkillDetail> HeroBase::skillinfo() {
  if (!_skillinfo) _skillinfo = DB::SkillDetailMap[high_skill_id];
  return _skillinfo;
}

int HeroBase::zhenyingSkillIndex() {
  // 0 stands both for not searched yet and for none found, so a hero without such a sub-skill is
  // searched again at each call.
  if (_zhenying_skill_index != 0) return _zhenying_skill_index;
  const Ref<SkillDetail> skill = skillinfo();
  // A hero whose high skill has no row leads with no skill, rather than failing every list it is in.
  if (!skill) return 0;
  for (int index = 1; index <= skill->sub_skill_num; ++index) {
    // Sub-skills are numbered from 1 and judged by their level 1 row.
    const Ref<SkillUpgrade> first_level = PluginMM::hero->model->GetSkillUpgradeInfo(skill->id, 1, index);
    if (first_level && first_level->is_zhenying_skill == 1) _zhenying_skill_index = index;
  }
  return _zhenying_skill_index;
}

std::string HeroBase::ZhenyingSkillIcon() {
  const Ref<SkillDetail> skill = skillinfo();
  if (!skill) return {};
  return AtlasNameUtils::GetLeaderSkillIcon(skill->id, zhenyingSkillIndex());
}

}  // namespace dravik::entity

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ENTITY_HERO_RECORDS);
