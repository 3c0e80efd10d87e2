/*
 * Shows a hero's speed and its sub-skills, each described at the level the hero has. Draw and
 * LevelOf are shared with the choice of a leader, so both panels draw a sub-skill alike.
 */
#include "features/hero/skill/skill_tip_panel.h"

#include "core/module/plugin_mm.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/skill_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/widgets/list/list.h"

namespace dravik {

// `skill` must not be null, as its id is read. The result is null where there is no upgrade row
// for the level; the description is then empty, and callers have to test it before taking the
// title.
Ref<entity::SkillUpgrade> SkillLines::Draw(const Weak<SceneObject>& item, const Ref<entity::SkillDetail>& skill,
                                           int32_t index, int32_t level) {
  PrefabUtils::UpdateNewSkillbox(mygui_ext::FindChild(item, "skillbox"), skill, index, level);
  Ref<entity::SkillUpgrade> upgrade = PluginMM::hero->model->GetSkillUpgradeInfo(skill->id, level, index);
  mygui_ext::SetText(item, "desc", upgrade ? SkillUtils::GetSkillDesc(upgrade) : std::string());
  return upgrade;
}

int32_t SkillLines::LevelOf(const Ref<HeroInfo>& hero, int32_t index) {
  const auto& levels = hero->ch_info->skill_levels;
  // With levels {3, 5}, index 2 gives 5, while 0 and 3 both give 0.
  return index >= 1 && index <= levels.size() ? levels[index - 1] : 0;
}

SkillTipPanel::SkillTipPanel() : MyPanel2(Dialog("hero_skill_tips")) {}

void SkillTipPanel::OnRefresh() {
  if (!heroinfo) return;
  const Ref<entity::HeroBase> base = heroinfo->base_info();
  const Ref<entity::SkillDetail> skill = base->skillinfo();
  SetText("titlebox/Text", Lang::GetString("skillup_tip2"));
  SetText("speed/Text", LangUtils::GetHeroSpeed(base));
  // Without the skill's row (its look-up logged it) the list stays empty.
  Array<int32_t> indices;  // From 1.
  for (int32_t i = 1; skill && i <= skill->sub_skill_num; ++i) indices.push_back(i);
  // Hero and skill are captured by value, so the drawing does not depend on the panel's current
  // hero.
  _lines->UpdateItems(indices, [hero = heroinfo, skill](Weak<SceneObject> item, int32_t i) {
    item->name = Format("skillitem{0}", i);
    const Ref<entity::SkillUpgrade> upgrade = SkillLines::Draw(item, skill, i, SkillLines::LevelOf(hero, i));
    if (upgrade && upgrade->is_zhenying_skill == 1) item->transform()->SetAsFirstSibling();
    mygui_ext::SetTextAndActive(item, "title", i == 1 ? skill->title : (upgrade ? upgrade->title : std::string()));
  });
}

}  // namespace dravik
