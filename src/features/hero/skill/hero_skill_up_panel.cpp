/*
 * Lets points be placed on a hero's sub-skills and sends them in one request. OnRefresh copies the
 * levels and the free points into levellist and m_skillnum; the plus and minus buttons change only
 * these copies and repaint, and nothing is sent before SendLevels. OpenWith has to supply the hero
 * first, as a refresh without one does nothing.
 */
#include "features/hero/skill/hero_skill_up_panel.h"

#include <algorithm>

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/skill_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"

namespace dravik {

HeroSkillUpPanel::HeroSkillUpPanel() : MyPanel2(Dialog("hero_skill_up", {.closes_on = {CompId::OUTSIDE}})) {
  RefreshOn(PluginMM::hero->model->OnHeroUpdate);
  RefreshOn(PluginMM::package->model->OnRecvPackageUpdate);
  ClickOn("btn_add", &HeroSkillUpPanel::AddLevel);
  ClickOn("btn_del", &HeroSkillUpPanel::RemoveLevel);
  ClickOn("btn_sure", &HeroSkillUpPanel::SendLevels);
  ClickOn("btn_reset", &HeroSkillUpPanel::ResetLevels);
}

void HeroSkillUpPanel::OnRefresh() {
  if (!heroinfo) return;
  const Ref<entity::HeroBase> base = heroinfo->base_info();
  // The points are an item in the bag, whose id comes from the hero's own row, so the count and
  // the icon both follow skill_up_eid.
  m_skillnum = PluginMM::package->model->GetEquipNumberByID(base->skill_up_eid);
  // Built anew with addlevel at 0, in step with the point count just read. Keeping old entries
  // would count placed points twice.
  levellist.clear();
  for (const int32_t level : heroinfo->ch_info->skill_levels) {
    const auto& entry = levellist.emplace_back(New<addlevelinfo>());
    entry->level = level;
  }
  skillinfo = base->skillinfo();
  mygui_ext::SetText(_title.get(), Lang::GetString("skillup_tip1"));
  mygui_ext::SetRawImage(_point_icon.get(), AtlasNameUtils::GetEquipIcon(base->skill_up_eid));
  // Without the skill's row (its look-up logged it) the sub-skills are not known: the points and the reset, which
  // the server's levels decide, are drawn, and the list is left empty.
  const size_t subs =
      skillinfo ? std::min<size_t>(std::max(skillinfo->sub_skill_num, 0), levellist.size()) : levellist.size();
  // Only levels that belong to a sub-skill count: with levels {1, 1, 4} and two sub-skills the 4
  // is not looked at and the reset stays hidden. A negative number is raised to 0 first, since as
  // a size_t it would turn into a huge one.
  bool above_one = false;
  for (size_t i = 0; i < subs; ++i) above_one |= levellist[i]->level > 1;
  _reset->SetActive(above_one && PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_SKILL_RESET));
  repainView();
}

// Draws from the local copies alone, so points already placed survive a repaint.
void HeroSkillUpPanel::repainView() {
  mygui_ext::SetText(_points.get(), m_skillnum);
  Array<int32_t> indexes;
  for (int32_t i = 1; skillinfo && i <= skillinfo->sub_skill_num; ++i) indexes.push_back(i);
  itemlist->UpdateItems(indexes, {this, &HeroSkillUpPanel::updateSkillitem});
}

void HeroSkillUpPanel::updateSkillitem(Weak<SceneObject> item, int32_t index) {
  mygui_ext::SetData(item, index);
  // StepLevel reads the index back out of this name, so the two have to agree on its form.
  item->name = Format("skillitem{0}", index);
  // The table can list more sub-skills than the hero has levels. Such an item is logged and not
  // drawn any further.
  if (index > levellist.size()) {
    Log::LogError("HeroSkillUpPanel: hero {0} has no level of sub-skill {1} of {2}", heroinfo->ch_heroid(), index,
                  skillinfo->sub_skill_num);
    return;
  }
  const addlevelinfo& entry = *levellist[index - 1];
  const int32_t shown = entry.level + entry.addlevel;
  const int32_t max = heroinfo->qualityinfo()->max_skill_level;
  // Looked up at the level with the placed points, so the description previews what they would
  // bring.
  const Ref<entity::SkillUpgrade> upgrade = PluginMM::hero->model->GetSkillUpgradeInfo(skillinfo->id, shown, index);
  // This changes only the place on screen. The buttons go by the item's name, so they still reach
  // the right sub-skill.
  if (upgrade && upgrade->is_zhenying_skill == 1) item->transform()->SetAsFirstSibling();
  // Goes by the level without placed points. At level 4 of 5 with one point placed, shown is 5 and
  // the plus turns grey, but both buttons stay visible, so the point can be taken back.
  const bool below_max = entry.level < max;
  const bool can_add = shown < max && m_skillnum > 0 && below_max;
  mygui_ext::SetActive(item, "max", !below_max);
  mygui_ext::SetActive(item, "btn_add", below_max);
  mygui_ext::SetActive(item, "btn_del", below_max);
  const Weak<SceneObject> add = mygui_ext::FindChild(item, "btn_add");
  const Weak<SceneObject> del = mygui_ext::FindChild(item, "btn_del");
  mygui_ext::SetCommButtonGray(add, !can_add);
  mygui_ext::SetCommButtonGray(del, entry.addlevel < 1 || !below_max);
  PrefabUtils::UpdateNewSkillbox(mygui_ext::FindChild(item, "skillbox"), skillinfo, index, shown);
  // Green while points are placed: level 4 with one added, of 10, reads as a green 5, then /10.
  const std::string level_format = entry.addlevel != 0 ? "<color=green1>{0}</color>/{1}" : "{0}/{1}";
  mygui_ext::SetText(item, "skill_level/Text", Format(level_format, shown, max));
  mygui_ext::SetText(item, "desc", upgrade ? SkillUtils::GetSkillDesc(upgrade) : std::string());
  const std::string title = index == 1 ? skillinfo->title : (upgrade ? upgrade->title : std::string());
  mygui_ext::SetTextAndActive(item, "title", title);
}

// Moves one point between the free ones and a sub-skill, so their sum stays the same: with 3 free,
// a plus leaves 2 and raises addlevel to 1, and a minus undoes it.
void HeroSkillUpPanel::StepLevel(int32_t step) {
  // The sub-skill's item holds the button.
  constexpr std::string_view kItem = "skillitem";
  Weak<SceneObject> item = _cur_sender ? _cur_sender->sceneObject()->Parent() : nullptr;
  while (item && !std::string_view(item->name).starts_with(kItem)) item = item->Parent();
  if (!item) return;
  // "skillitem2" gives 2, which is levellist[1].
  const auto index = TryParse<int32_t>(std::string_view(item->name).substr(kItem.size()));
  if (!index || *index < 1 || *index > levellist.size()) return;
  addlevelinfo& entry = *levellist[*index - 1];
  entry.addlevel += step;
  m_skillnum -= step;
  repainView();
}

void HeroSkillUpPanel::SendLevels() {
  Array<int32_t> added;
  int32_t sum = 0;
  // One number for each level, zeros included, as the position tells which sub-skill it belongs
  // to.
  for (const auto& entry : levellist) {
    added.push_back(entry->addlevel);
    sum += entry->addlevel;
  }
  if (sum == 0) return BaseMM::notice->ShowTip(Lang::GetString("heros_tip9"));
  PluginMM::hero->model->SendUpSkill(heroinfo, added);
}

void HeroSkillUpPanel::ResetLevels() {
  constexpr int32_t kReset = EquipDefs::FUNCTION_EQUIP_ID_SKILL_RESET;
  if (PluginMM::package->model->GetEquipNumberByID(kReset) >= 1) {
    // The hero is captured by value, so the answer applies to the one shown when the question was
    // asked, even if OpenWith has since set another.
    CommonMessagePanel::ShowYesNo("", Lang::GetString("hero_skill_reset2"),
                                  [hero = heroinfo] { PluginMM::hero->model->SendResetSkill(hero); });
  } else {
    const std::string name = ItemUtils::TitleOf(kReset);
    BaseMM::notice->ShowTip(Format(Lang::GetString("hero_skill_reset3"), name));
  }
}

}  // namespace dravik
