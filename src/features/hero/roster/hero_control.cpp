/*
 * Opens and closes the hero panels, and registers the roster and the collection book as
 * destinations of their features. The ShowInfoPanel overloads end in the one without parameters,
 * which replaces the current card and remembers the new one weakly; each caller then fills in the
 * heroes, the selection and the building. Heroes come from the model's roster, a line-up, another
 * player's data or a preview built from a table row.
 */
#include "features/hero/roster/hero_control.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "features/college/college_control.h"
#include "features/hero/book/hero_story_panel.h"
#include "features/hero/book/hero_tujian_panel.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_id_level.h"
#include "features/hero/roster/hero_panel.h"
#include "features/hero/skill/hero_skill_up_panel.h"
#include "features/hero/skill/skill_tip_panel.h"
#include "features/lineup/zhenrong_info.h"
#include "features/role/other/other_player_control.h"
#include "features/role/other/other_player_model.h"
#include "resource/managers/performance_manager.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {

namespace {

// Matches by instance id rather than by pointer, so a copy of a hero finds its original in the
// list.
int32_t IndexOf(const Array<Ref<HeroInfo>>& herolist, const Ref<HeroInfo>& info) {
  return herolist.FindIndex([&](const Ref<HeroInfo>& hero) { return hero->ch_heroid() == info->ch_heroid(); });
}

}  // namespace

void HeroControl::OnAppInit() {
  // The roster opens from the levelling and hero features, the collection book from its own.
  const auto& open = PluginMM::funopen;
  open->AddDestination(OpenFuncDefs::ID_HERO_UP_LEVEL, {this, [this](int32_t) { ShowMain(); }});
  open->AddDestination(OpenFuncDefs::ID_HERO, {this, [this](int32_t) { ShowMain(); }});
  open->AddDestination(OpenFuncDefs::ID_HERO_TUJIAN, {this, [this](int32_t) { ShowTujianPanel(); }});
  PerformanceManager::AddFullScreenPanel({this, &HeroControl::HeroPanelVisabel});
}

void HeroControl::ShowMain() { ShowOne<HeroPanel>(); }

bool HeroControl::HeroPanelVisabel() const {
  // Looks the panel up without opening it. A panel that exists but is not shown counts as not
  // visible.
  const Ref<HeroPanel> panel = FindOne<HeroPanel>();
  return panel && panel->IsShow();
}

Ref<SkillTipPanel> HeroControl::ShowSkillTip(const Ref<HeroInfo>& info) { return ShowOne<SkillTipPanel>(info); }

Ref<SkillTipPanel> HeroControl::ShowSkillTip(const Ref<entity::HeroBase>& baseinfo) {
  const Ref<HeroInfo> preview = model->CreateHeroInfoByHeroBase(baseinfo);
  // A null row gives no preview, so this test also guards the reads of baseinfo below.
  if (!preview) return nullptr;
  // A skill or quality that the tables lack (their look-ups logged it) leaves the sample without levels.
  const Ref<entity::SkillDetail> skill = baseinfo->skillinfo();
  const Ref<entity::HeroQualityBase> quality = preview->qualityinfo();
  Array<int32_t> levels;
  // Replaces the preview's level 1 skills with the quality's cap, one entry per sub-skill: two
  // sub-skills with a cap of 10 give 10, 10.
  for (int i = 0; skill && quality && i < skill->sub_skill_num; ++i) levels.push_back(quality->max_skill_level);
  preview->ch_info->skill_levels = std::move(levels);
  return ShowSkillTip(preview);
}

Ref<HeroInfoPanel> HeroControl::ShowInfoPanel() {
  // The old card goes first, since m_infopanel remembers a single panel and is overwritten below.
  HideInfoPanel();
  const Ref<HeroInfoPanel> panel = ShowNew<HeroInfoPanel>();
  m_infopanel = panel;
  return panel;
}

void HeroControl::ShowInfoPanel(const Ref<HeroInfo>& info) {
  ShowInfoPanel(info, PluginMM::college->model->buildinfo());
}

void HeroControl::ShowInfoPanel(const Ref<HeroInfo>& info,
                                const Ref<PackBuildings::BuildingsPositionDetail>& Buildinfo) {
  const Ref<HeroInfoPanel> panel = ShowInfoPanel();
  panel->select_index = 0;
  // The list holds just this hero, which is why the index above is 0.
  panel->Herolist = {info};
  panel->Buildinfo = Buildinfo;
}

void HeroControl::ShowInfoPanel(const Ref<HeroInfo>& info, const Array<Ref<HeroInfo>>& herolist,
                                const Ref<PackBuildings::BuildingsPositionDetail>& Buildinfo, int32_t paneltype) {
  const Ref<HeroInfoPanel> panel = ShowInfoPanel();
  panel->select_index = IndexOf(herolist, info);
  panel->Herolist = herolist;
  panel->Buildinfo = Buildinfo;
  panel->panel_type = paneltype;
}

// Opens the card on one hero of a line-up, with the others in the list beside it. The chosen
// position must hold a hero, because its id is compared with the list's.
void HeroControl::ShowInfoPanel(const Ref<ZhenRongDetail>& zhenrong, const Ref<ZhenRongHeroInfo>& heroinfo) {
  Array<Ref<HeroInfo>> heroes;
  for (const auto& position : zhenrong->heroList) {
    // Empty positions are dropped, so an index in this list is not a line-up position: with heroes
    // in the first and third positions, the third becomes index 1. The selection is therefore
    // searched by id.
    if (position->ch_hero) heroes.push_back(position->ch_hero);
  }
  ShowInfoPanel(heroinfo->ch_hero, heroes, PluginMM::college->model->buildinfo(), HeroInfoPanel::Panel_type_Info);
}

void HeroControl::ShowHeroInfoOfMy(int32_t ch_heroid) {
  const Ref<HeroInfo> hero = model->GetHeroinfo(ch_heroid);
  if (!hero) return Log::LogError("自己没有这个英雄:{0}", ch_heroid);
  ShowInfoPanel(hero);
}

// An instance id of 0 means that the entry names only a table row, so a preview is built from it.
// Otherwise the hero is looked up by instance, row and unique key, and nothing opens when there is
// none.
void HeroControl::ShowBoardHero(const HeroIdLevel& hero) {
  Ref<HeroInfo> info = hero.ch_hero_id != 0
                           ? PluginMM::other->model->GetHeroinfo(hero.ch_hero_id, hero.hero_id, hero.unique_key)
                           : model->CreateHeroInfoByHeroBase(hero.hero_id);
  if (!info) return;
  // The player's own hero is the roster's object: the card shows a copy at the board's level, and the roster keeps its
  // own.
  if (hero.ch_hero_id != 0 && !info->is_other) info = HeroModel::CopyInfo(info);
  // This writes into the record itself, so the copy above has to come first.
  info->ch_info->level = hero.level;
  ShowInfoPanel(info);
}

// The panel stack finds a panel once it stands; the one this control opened last may still be loading.
void HeroControl::HideInfoPanel() {
  UIManager::HidePanel<HeroInfoPanel>();
  // The reference is weak: a panel that is already gone locks to null and is skipped.
  if (const Ref<HeroInfoPanel> opened = m_infopanel.Lock()) opened->Hide();
  m_infopanel = nullptr;
}

void HeroControl::ShowStoryInfoPanel(const Ref<HeroInfo>& info) { ShowStoryInfoPanel(info, {info}); }

void HeroControl::ShowStoryInfoPanel(const Ref<HeroInfo>& info, const Array<Ref<HeroInfo>>& herolist) {
  // Passes the list and the hero's index in it together, so the panel needs no search of its own.
  ShowNew<HeroStoryPanel>(herolist, IndexOf(herolist, info));
}

void HeroControl::ShowSkillUpPanel(const Ref<HeroInfo>& info) { ShowOne<HeroSkillUpPanel>(info); }

void HeroControl::CloseSkillUpPanel() { HideOne<HeroSkillUpPanel>(); }

void HeroControl::ShowTujianPanel() { ShowNew<HeroTujianPanel>(); }

}  // namespace dravik
