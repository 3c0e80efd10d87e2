/*
 * Draws one hero's camp skill in a dialog. ShowTip hides an instance that is still showing and
 * hands title and hero to ShowOne; OnRefresh takes the sub-skill index from the hero's base row,
 * and from it the level and the upgrade row.
 */
#include "features/hero/skill/zhenying_skill_panel.h"

#include "core/module/plugin_mm.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/skill/skill_tip_panel.h"
#include "features/hero/utils/skill_utils.h"
#include "ui/common/prefab_utils.h"

namespace dravik {

ZhenyingSkillPanel::ZhenyingSkillPanel() : MyPanel2(Dialog("leader_skill_tips", {.closes_on = {CompId::OUTSIDE}})) {}

Ref<ZhenyingSkillPanel> ZhenyingSkillPanel::ShowTip(const std::string& title, const Ref<HeroInfo>& info) {
  if (const Ref<ZhenyingSkillPanel> shown = FindOne<ZhenyingSkillPanel>(); shown && shown->IsShow()) shown->PlayHide();
  return ShowOne<ZhenyingSkillPanel>(title, info);
}

void ZhenyingSkillPanel::OnRefresh() {
  SetTextAndActive("title", _title);
  if (!_heroinfo) return;
  const Ref<entity::HeroBase> base = _heroinfo->base_info();
  // The index picks the sub-skill within the hero's own skill row, so level, box and upgrade must
  // all use the same one.
  const int32_t index = base->zhenyingSkillIndex();
  // A hero without a camp skill leads nothing: only the title shows.
  _info->SetActive(index > 0);
  if (index <= 0) return;
  const int32_t level = SkillLines::LevelOf(_heroinfo, index);
  PrefabUtils::UpdateNewSkillbox(_skill.get(), base->skillinfo(), index, level);
  const auto upgrade = PluginMM::hero->model->GetSkillUpgradeInfo(base->skillinfo()->id, level, index);
  // With no upgrade row for this level both texts are emptied, so none from an earlier draw stays.
  SetText("info/Text", upgrade ? SkillUtils::GetSkillDesc(upgrade) : std::string());
  SetText("info/title", upgrade ? upgrade->title : std::string());
}

}  // namespace dravik
