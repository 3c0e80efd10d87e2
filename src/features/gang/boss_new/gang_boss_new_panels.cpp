// The new boss's hit points over its battle, its advice, the heroes that counter it and its damage ranking.

#include "battle/control/fight_control.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/battle.h"
#include "data/entity/hero.h"
#include "features/gang/boss/gang_boss_views.h"
#include "features/gang/boss_new/gang_boss_new_hp_panel.h"
#include "features/gang/boss_new/gang_boss_new_kezhi_panel.h"
#include "features/gang/boss_new/gang_boss_new_tip_panel.h"
#include "features/gang/boss_new/gang_boss_new_toplist_panel.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_control.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackGangBossNew;

namespace {

// Ids in the hero tag table, not positions in it: TagOf compares them with each row's id. They
// belong to item2 and item3 of the tip panel.
constexpr int32_t kFirstTag = 1;
constexpr int32_t kSecondTag = 2;

// Null both without a state and for a state without a boss, so callers need a single test.
const Ref<GangBossBase> StoredBoss() {
  const Ref<B2C_GANG_BOSS_NEW_INFO>& info = PluginMM::gang_bossnew->model->boss_info;
  return info ? info->boss_base : nullptr;
}

/// Null, and logged, for a tag that the table lacks: its icon then stays empty and its tap opens nothing.
Ref<entity::HeroTagBase> TagOf(int32_t id) {
  // Walks the list in table order and takes the first row with the id.
  for (const Ref<entity::HeroTagBase>& tag : DB::HeroTagBaseList) {
    if (tag->id == id) return tag;
  }
  Log::LogError("Key not exist, key:{0}, type:HeroTagBase", id);
  return nullptr;
}

// A pic_id of 7 gives "hero_buff_tag/7"; a null tag gives an empty name, so callers need not test
// it first.
std::string TagSprite(const Ref<entity::HeroTagBase>& tag) {
  return tag ? Format("hero_buff_tag/{0}", tag->pic_id) : "";
}

/// The obtainable heroes that pass the test, in table order.
template <class Test>
Array<Ref<entity::HeroBase>> HeroesWhere(Test test) {
  Array<Ref<entity::HeroBase>> heroes;
  for (const Ref<entity::HeroBase>& hero : DB::HeroBaseList) {
    // The test is asked only about obtainable heroes. If none passes, the result is an empty list
    // and not null.
    if (hero->is_obtainable == 1 && test(*hero)) heroes.push_back(hero);
  }
  return heroes;
}

}  // namespace

// The subscription covers the hit points between refreshes; the colour and the element icon are
// drawn by OnRefresh alone.
GangBossNewHpPanel::GangBossNewHpPanel() : MyPanel2({.tree = "gang_boss_fight_hp", .mode = ShowMode::Effect}) {
  RefreshOn(PluginMM::gang_bossnew->model->RecvHpUpdate, &GangBossNewHpPanel::UpdateHp);
}

// Starts the bar from the stored state, so there is something to show before the first update
// arrives.
void GangBossNewHpPanel::OnRefresh() {
  const Ref<GangBossBase> boss = StoredBoss();
  if (!boss) return;
  const Weak<SceneObject> slider = mygui_ext::FindChild(bar.get(), "slider");
  GangBossViews::DrawHp(slider, mygui_ext::FindChild(bar.get(), "percent"), boss->hp, boss->max_hp);
  // The row's colour, not the state's.
  const int32_t color = GangBossViews::MonsterColor(boss->boss_id.value_or(0));
  mygui_ext::SetSprite(slider, AtlasNameUtils::GetMonsterBar(color));
  mygui_ext::SetSprite(bar.get(), "icon_element", AtlasNameUtils::GetMonsterIcon(color));
}

// Draws the message's own hit points and maximum without asking the stored state, and so works
// even when that is missing.
void GangBossNewHpPanel::UpdateHp(const Ref<M2C_GANG_BOSS_NEW_HP_UPDATE>& data) {
  GangBossViews::DrawHp(mygui_ext::FindChild(bar.get(), "slider"), mygui_ext::FindChild(bar.get(), "percent"), data->hp,
                        data->max_hp);
}

GangBossNewTipPanel::GangBossNewTipPanel()
    : MyPanel2(Dialog("gang_boss_detail_tips")),
      _model(PluginMM::gang->model),
      _bossmodel(PluginMM::gang_bossnew->model) {
  // The taps carry no data. Each handler looks the boss and its tag up again, so it follows the
  // state at the time of the tap.
  ClickOn("item1", &GangBossNewTipPanel::ShowColour);
  ClickOn("item2", {this, [this] { ShowTag(kFirstTag); }});
  ClickOn("item3", {this, [this] { ShowTag(kSecondTag); }});
}

// The colour icon depends on the boss while the two tags are fixed, yet without a boss none of the
// three is drawn.
void GangBossNewTipPanel::OnRefresh() {
  const Ref<GangBossBase> boss = StoredBoss();
  if (!boss) return;
  mygui_ext::SetSprite(_colour.get(),
                       Format("hero_buff_tag/herotag_color_{0}", FightControl::GetKezhiColor(boss->color)));
  mygui_ext::SetSprite(_first_tag.get(), TagSprite(TagOf(kFirstTag)));
  mygui_ext::SetSprite(_second_tag.get(), TagSprite(TagOf(kSecondTag)));
}

void GangBossNewTipPanel::ShowColour() {
  const Ref<GangBossBase> boss = StoredBoss();
  if (!boss) return;
  // The same conversion as in OnRefresh, which keeps the heroes listed in step with the icon that
  // was tapped.
  const int32_t kezhi = FightControl::GetKezhiColor(boss->color);
  // The null tag is what tells the next panel to describe a colour; an empty list of heroes still
  // opens it.
  GangBossNewKezhiPanel::ShowPanel(
      HeroesWhere([&](const entity::HeroBase& hero) { return hero.color_sort_id == kezhi; }), nullptr, kezhi);
}

void GangBossNewTipPanel::ShowTag(int32_t id) {
  // The boss is tested first, so without one the tag is not looked up and nothing is logged.
  const Ref<entity::HeroTagBase> tag = StoredBoss() ? TagOf(id) : nullptr;
  if (!tag) return;
  GangBossNewKezhiPanel::ShowPanel(HeroesWhere([&](const entity::HeroBase& hero) {
    // A hero may carry several tags and needs just one to match: tags 1 and 4 pass for id 1. As
    // each hero is tested once, it is listed once.
    return std::ranges::find(hero.hero_tag, tag->id) != hero.hero_tag.end();
  }),
                                   tag, 0);
}

// The parameters hide the members of the same names, and the list and the tag are moved from
// before the body runs; code in the body that needs them must go through this.
GangBossNewKezhiPanel::GangBossNewKezhiPanel(Array<Ref<entity::HeroBase>> herolist, Ref<entity::HeroTagBase> tag_info,
                                             int32_t color)
    : MyPanel2(Dialog("element_restrain_tips", {.closes_on = {CompId::OUTSIDE}})),
      herolist(std::move(herolist)),
      tag_info(std::move(tag_info)),
      color(color),
      _model(PluginMM::gang->model),
      _bossmodel(PluginMM::gang_bossnew->model) {
  ClickOnData<entity::HeroBase>([](const Ref<entity::HeroBase>& hero) {
    // The hero shown is built from its table row and not taken from the player's own heroes, so a
    // tap also works on one the player lacks.
    PluginMM::hero->ShowInfoPanel(PluginMM::hero->model->CreateHeroInfoByHeroBase(DB::HeroBaseMap[hero->id]));
  });
}

void GangBossNewKezhiPanel::OnRefresh() {
  // The tag decides between the two captions. The colour is read only without a tag, which is why
  // ShowTag can pass 0 for it.
  if (tag_info) {
    SetSprite("info1/icon_camp", TagSprite(tag_info));
    SetText("info1/title", tag_info->tag_name);
    SetText("info1/Text", tag_info->tag_desc);
  } else {
    SetSprite("info1/icon_camp", Format("hero_buff_tag/herotag_color_{0}", color));
    SetText("info1/title", Lang::GetString("gangboss_herobuff_color"));
    SetText("info1/Text", Lang::GetString("gangboss_herobuff_colordesc"));
  }
  _heroes->UpdateItems(herolist, {this, [](Weak<SceneObject> item, Ref<entity::HeroBase> hero) {
    mygui_ext::SetData(item, hero);
    mygui_ext::SetRawImage(mygui_ext::FindChild(item, "icon"), AtlasNameUtils::GetHeroHeadPic(hero->res_id));
    // Ownership is asked as each item is drawn, so the next refresh picks up a hero gained in
    // between.
    rect_ext::SetGrayAll(item, !PluginMM::hero->model->HasHeroByheroid(hero->id), true, false);
  }});
}

GangBossNewToplistPanel::GangBossNewToplistPanel()
    : MyPanel2(Dialog("gang_boss_toplist")), _model(PluginMM::gang->model) {}

void GangBossNewToplistPanel::OnRefresh() {
  // Taken from the model again at each refresh and kept in the member while the rows are drawn. No
  // answer yet counts as an empty ranking.
  topinfo = PluginMM::gang_bossnew->model->toplist_info;
  const bool has_rows = topinfo && !topinfo->toplist.empty();
  SetActive("scroll_gang_list", has_rows);
  SetActive("no_info", !has_rows);
  // Without rows the list is hidden and not emptied, so its old items stay until a ranking with
  // rows is drawn.
  if (has_rows) {
    _rows->UpdateItems(topinfo->toplist, {this, &GangBossNewToplistPanel::UpdateTopList});
  }
}

void GangBossNewToplistPanel::UpdateTopList(Weak<SceneObject> item, Ref<gangBossToplistItem> data) {
  // Decided once per row and passed to all four texts, so the whole line is marked alike.
  const bool own = GangBossViews::IsOwnRow(data->id);
  GangBossViews::SetRowText(item, "rank", data->rank, own);
  GangBossViews::SetRowText(item, "score", data->harm, own);
  GangBossViews::SetRowText(item, "nick", data->nick, own);
  GangBossViews::SetRowText(item, "times", Lang::GetString("gangboss_toplist_times", data->times), own);
}

}  // namespace dravik
