/*
 * Draws the college's growth card and chooses what it offers. updateHeroitem shows the
 * breakthrough area when the hero needs one or show_tupo asks for it, and otherwise the level-up
 * area with the current figures. Changes to the hero come in through OnOwnHeroUpdate, which either
 * plays the level-up effect or redraws at once. The static helpers need no card: they count fruit
 * uses, turn level and experience into one number, and open the hero picker.
 */
#include "features/hero/card/hero_up_logic.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/entity/city.h"
#include "data/entity/hero.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/college/college_control.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_select_panel.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_utils.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/common/prefab_utils.h"

namespace dravik {

HeroUpLogic::HeroUpLogic() : HeroGrowthCard("attribox") {
  _college_card = true;
  CardClickOn("btn_change", &HeroUpLogic::OpenPicker);
}

// Rounds up, since a started use is spent whole. With 1000 needed, 250 owned and 200 a use, 750
// are missing, and (750 + 199) / 200 gives 4. Returns 0 without a course, without the hero's
// record, or when the level's experience is already there.
int64_t HeroUpLogic::getNeedUpNum(const Ref<entity::CollegeCourse>& collegeinfo, const Ref<HeroInfo>& info,
                                  int fruit_type) {
  if (!collegeinfo) return 0;
  if (!info->ch_info) {
    Log::LogError("getNeedUpNum chinfo is null");
    return 0;
  }
  const int64_t need = HeroUtils::GetUpNeedExp(info->ch_info->level, info);
  const int64_t per = collegeinfo->getExp(fruit_type);
  // A course whose fruit gives nothing finishes no level.
  if (per <= 0) return 0;
  const int64_t missing = need - info->ch_info->exp_own;
  return missing <= 0 ? 0 : (missing + per - 1) / per;
}

float HeroUpLogic::getExpValue(int32_t level, float exp) {
  // Level 12 at a quarter gives 12.25; a full bar gives 12.9999, so it still sorts below level 13
  // at 0.
  return static_cast<float>(level) + (exp < 1.0F ? exp : 0.9999F);
}

void HeroUpLogic::updateHeroitem() {
  // Also drawn at the end of the card's level-up animations, which may outlive the showing.
  if (!Visible()) return;
  const Weak<SceneObject> card = sceneObject();
  card->name = "heroitem";
  // Must precede the next line, which overwrites _effect.
  ReleaseCardEffect();
  _effect = HeroUtils::updateHeroCardBase(card, m_heroinfo, true);
  const Weak<SceneObject> story = mygui_ext::FindChild(card, "btn_story_check");
  mygui_ext::SetData(story, m_heroinfo);
  story->SetActive(!Trim(m_heroinfo->base_info()->story).empty());
  mygui_ext::SetActive(card, "lv_info", false, false);
  mygui_ext::SetActive(card, "starbox", false, false);
  mygui_ext::SetTextAndActive(card, "title", Format(Lang::GetString("college_tip13"), BuildingLevel()));
  const int32_t college_level = BuildingLevel();
  // The course must match the college level exactly. With none the result is null, which
  // getNeedUpNum answers with 0.
  m_collegeinfo =
      DB::CollegeCourseList.Find([&](const auto& course) { return course->college_level == college_level; });
  mygui_ext::SetActive(m_operboxGo, "titlebox", true);
  const Ref<entity::HeroBase> base = m_heroinfo->base_info();
  mygui_ext::SetSprite(m_operboxGo, "titlebox/element", Format("common/icon_element{0}", base->color_sort_id));
  mygui_ext::SetText(m_operboxGo, "titlebox/name", base->title);
  // Only a hero below its quality's top level can get the breakthrough area; at the top, show_tupo
  // has no effect.
  if (m_heroinfo->hero_level() < m_heroinfo->qualityinfo()->max_level) {
    m_max_level = false;
    // Returns here, so nothing of the level-up area below is drawn.
    if (HeroUtils::NeedTupo(m_heroinfo) || show_tupo) return ShowTupoArea();
  } else {
    // There is no level left to gain, so a running quick level-up has to end.
    StopQuickUpTask();
    m_max_level = true;
  }
  ShowUpArea();
  mygui_ext::SetActive(m_upboxGo, "full", m_max_level);
  // No preview: the level and attributes as they stand.
  const int32_t level = m_heroinfo->hero_level();
  // The divisor is at least 1, which guards against a level that needs no experience. With 300 of
  // 1200 the bar stands at 0.25.
  const float exp = static_cast<float>(m_heroinfo->ch_info->exp_own) /
                    static_cast<float>(std::max(1, HeroUtils::GetUpNeedExp(level, m_heroinfo)));
  const Ref<entity::HeroTuPoBase> row = HeroUtils::GetCurTupoInfo(m_heroinfo);
  // Before and after are given the same values, so the bar shows no gain. Without a breakthrough
  // row the hero's own level stands in as the cap.
  PrefabUtils::updateLevelupExp(mygui_ext::FindChild(m_upboxGo, "lv_box"), base->quality,
                                {.before_level = level,
                                 .before_exp = exp,
                                 .new_level = level,
                                 .new_exp = exp,
                                 .max_level = row ? row->tupo_level : level});
  const Ref<entity::Effects> attrs = AttrsOf(m_heroinfo);
  mygui_ext::SetText(m_upboxGo, "act_info/value", attrs->attack);
  mygui_ext::SetText(m_upboxGo, "def_info/value", attrs->defence);
  mygui_ext::SetText(m_upboxGo, "hp_info/value", attrs->max_hp);
  HeroUtils::updateAttribQuality(m_upboxGo, base);
  HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(m_upboxGo, "tupolevelbox"), m_heroinfo);
  updateLevelupItemInfo(m_heroinfo);
}

void HeroUpLogic::OnOwnHeroUpdate(int32_t type, const Ref<HeroInfo>& oldinfo, const Ref<HeroInfo>& nowinfo) {
  // These two types bring the old and new hero to the effect, and the card is not redrawn here, so
  // the new figures do not appear ahead of the animation.
  if (type == 4 || type == 5) return StartTask("updateeffect", _ShowLevelUpEffect(type, oldinfo, nowinfo));
  updateHeroitem();
}

// By prefix as well as by data: every tap stops the level-up's effect first, and only the boxes of the items to spend
// show their tips.
void HeroUpLogic::OnClick(const std::string& id) {
  stoptask();
  if (id.starts_with("upitem") || id.starts_with("itembox")) {
    // A box without an item, or whose item has no table row, shows nothing, yet the tap still ends
    // here and does not reach the handlers below.
    if (const auto item = SenderData<ItemBoxInfo>(); item && item->baseinfo)
      PluginMM::package->ShowTip(item->baseinfo->id);
    return;
  }
  // The shared handler has the first say; only what it does not take becomes a tip.
  if (!OnSharedClick(id)) ShowCommonTip(id);
}

void HeroUpLogic::PickAnotherHero(Ref<PackBuildings::BuildingsPositionDetail> building, int32_t panel_type) {
  HeroSelectPanel::ShowPanel(&CollegeControl::SortSelect, &CollegeControl::GetSelectWarnText,
                             [](const Ref<HeroInfo>& hero) {
    // True marks a hero to leave out: one already at its quality's top level cannot grow.
    return hero->hero_level() >= hero->qualityinfo()->max_level;
  }, [building, panel_type](const Array<Ref<HeroInfo>>& list, const Ref<HeroInfo>& hero) {
    // The building and the mode are captured by value, because the pick comes after this function
    // has returned.
    PluginMM::hero->ShowInfoPanel(hero, list, building, panel_type);
    return true;
  });
}

// Hands on this card's own building, so the hero picked opens in level-up mode at the same place.
void HeroUpLogic::OpenPicker() { PickAnotherHero(Buildinfo, HeroInfoPanel::Panel_type_up); }

}  // namespace dravik
