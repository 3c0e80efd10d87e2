/*
 * Fills hero cards from a hero's own data and its table row, for scene objects as well as for
 * light lists. The small card hides its children first and then shows the parts that the hero's
 * state calls for, handing the breakthrough marks to a shared box routine that ends in the level
 * row's overload. The large card adds pictures, camp items and an optional looping effect; it
 * names and tags the camp items so that the tip routine can recognise them later. Missing table
 * rows leave parts out, while the parts that need no row are still filled.
 */
#include "features/hero/utils/hero_cards.h"

#include "battle/fighter/fight_utils.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/open_func_defs.h"
#include "features/bag/package_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/skill/zhenying_tip_panel.h"
#include "features/hero/utils/hero_utils.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/light/light_graphic.h"
#include "ui/widgets/light/light_ui_utils.h"
#include "ui/widgets/list/list.h"

namespace dravik::HeroUtils {

using namespace mygui_ext;
using Node = Weak<SceneObject>;

namespace {

// Needs a non-null row, so the callers stay inside their row check. A star_sign_sort of 4 gives
// "hero_star_icon/img_star4".
std::string StarSignMark(const Ref<entity::HeroBase>& base) {
  return Format("hero_star_icon/img_star{0}", base->star_sign_sort);
}

// The fragments that merging needs, none known for a hero without its quality's row.
int32_t MergeNeed(const Ref<HeroInfo>& info) { return info->qualityinfo() ? GetHechengNeed(info) : 0; }

}  // namespace

// Hiding the children first means a card filled earlier for another hero keeps none of its parts,
// so the code below has to show just what applies. The hero reference itself must not be null.
void updateHeroItem(const Node& heroitemgo, const Ref<HeroInfo>& info) {
  SetChildsActive(heroitemgo, false);
  if (!info->get || !info->ch_info) return SetActive(heroitemgo, "empty", true);
  // A hero whose row the table lacks (its look-up logs it) keeps its level, power and marks without its pictures.
  if (const Ref<entity::HeroBase> base = info->base_info()) {
    SetActive(heroitemgo, "bg", true);
    SetSprite(heroitemgo, "bg", AtlasNameUtils::GetHeroColorBg_Big(base->color_sort_id));
    SetActive(heroitemgo, "icon", true);
    SetRawImage(heroitemgo, "icon", AtlasNameUtils::GetHeroHeadPic(base->res_id));
    SetActive(heroitemgo, "quality", true);
    SetSprite(heroitemgo, "quality", AtlasNameUtils::GetHeroQuality(base->quality));
    SetActive(heroitemgo, "border", true);
    SetSprite(heroitemgo, "border", AtlasNameUtils::GetHeroBorder(base->color_sort_id));
    if (info->heroStarOpen()) {
      SetActive(heroitemgo, "xingzuo_info", true);
      SetSprite(heroitemgo, "xingzuo_info", StarSignMark(base));
    }
  }
  // Comes after the children were hidden, because the box routine switches its own node back on
  // when there is a level row to show.
  updateTupoLevelBox(FindChild(heroitemgo, "tupolevelbox"), info);
  updateHeroItemRightIcon(heroitemgo, info);
  // Star level 0 is the fragment state: the bar shows the fragments owned against the number
  // needed for merging, and the early return leaves level and power hidden.
  if (info->ch_info->star_level == 0) {
    SetActive(heroitemgo, "suipian_info", true);
    PrefabUtils::UpdateExp(FindChild(heroitemgo, "suipian_info/bar"), info->ch_info->piece_own, MergeNeed(info));
    return;
  }
  const int32_t level = info->hero_client_level();
  SetActive(heroitemgo, "level", true);
  // With show_hero_id set in the configuration, the hero's id is put on a second line within the
  // level text.
  SetText(heroitemgo, "level",
          App::config->show_hero_id ? Lang::GetString("common_lv", Format("{0} \nID:{1}", level, info->heroid()))
                                    : Lang::GetString("common_lv", level));
  SetActive(heroitemgo, "arrtri_info", true);
  SetText(heroitemgo, "arrtri_info/power", info->ch_info->fight_capacity);
}

void DrawLightCard(const Weak<SceneObject>& card, const Ref<HeroInfo>& info) {
  if (const Weak<LightGraphic> light = FindChild<LightGraphic>(card, "hero_box_light", false, false)) {
    // The hero travels as an argument and the callback captures nothing; its IUIRoot parameter
    // selects the light overload of updateHeroItem. The element is filled before it is made
    // active.
    light->UpdateUI<Ref<HeroInfo>>([](IUIRoot& ui, const Ref<HeroInfo>& hero) { updateHeroItem(ui, hero); }, info);
    light->sceneObject()->SetActive(true);
  }
  // Runs whether or not a light element was found, so the ordinary card is hidden in both cases.
  SetActive(card, "hero_box", false, false);
}

// Must show the same parts as the scene object overload, so a change to one belongs in the other
// too. Pictures and texts get no separate SetActive here; that call is kept for "empty" and the
// two groups "suipian_info" and "arrtri_info".
void updateHeroItem(IUIRoot& heroitemgo, const Ref<HeroInfo>& info) {
  using namespace LightUIUtils;
  SetGray(heroitemgo, false);
  heroitemgo.HideChildren();
  if (!info->get || !info->ch_info) return heroitemgo.SetActive("empty", true);
  if (const Ref<entity::HeroBase> base = info->base_info()) {
    SetImage(heroitemgo, "bg", AtlasNameUtils::GetHeroColorBg_Big(base->color_sort_id));
    SetRawImage(heroitemgo, "icon", AtlasNameUtils::GetHeroHeadPic(base->res_id));
    SetImage(heroitemgo, "quality", AtlasNameUtils::GetHeroQuality(base->quality));
    SetImage(heroitemgo, "border", AtlasNameUtils::GetHeroBorder(base->color_sort_id));
    if (info->heroStarOpen()) SetImage(heroitemgo, "xingzuo_info", StarSignMark(base));
  }
  // The box is looked up before use because the light overload takes a reference and cannot
  // receive a missing node.
  if (const Weak<IUIRoot> box = heroitemgo.Find("tupolevelbox")) updateTupoLevelBox(*box, info);
  // The mark is set in place, since updateHeroItemRightIcon works on scene objects. It needs no
  // hiding for position 0, as HideChildren has already done that.
  if (info->in_zhenrong_pos > 0) SetImage(heroitemgo, "icon_zhenrong", "hero_card/icon_zhenrong");
  // As on the scene card, a hero at star level 0 gets the fragment bar and stops before level and
  // power.
  if (info->ch_info->star_level == 0) {
    heroitemgo.SetActive("suipian_info", true);
    SetImage(heroitemgo, "suipian_info/icon", "common/icon_fragment");
    PrefabUtils::UpdateExp(heroitemgo.Find("suipian_info/bar"), info->ch_info->piece_own, MergeNeed(info));
    return;
  }
  const int32_t level = info->hero_client_level();
  SetText(heroitemgo, "level",
          App::config->show_hero_id ? Lang::GetString("common_lv", Format("{0} \nID:{1}", level, info->heroid()))
                                    : Lang::GetString("common_lv", level));
  heroitemgo.SetActive("arrtri_info", true);
  SetImage(heroitemgo, "arrtri_info/icon", "hero_card/icon_pmw");
  SetText(heroitemgo, "arrtri_info/power", info->ch_info->fight_capacity);
}

// Hides the mark before testing the position, so it can also be called alone on a filled card and
// clears the mark of a hero whose position is no longer above 0.
void updateHeroItemRightIcon(const Node& heroitemgo, const Ref<HeroInfo>& info) {
  SetActive(heroitemgo, "icon_zhenrong", false);
  if (info->in_zhenrong_pos > 0) {
    SetActive(heroitemgo, "icon_zhenrong", true);
    SetSprite(heroitemgo, "icon_zhenrong", "hero_card/icon_zhenrong");
  }
}

Node updateTupoLevelBox(const Node& go, const Ref<HeroInfo>& info) {
  return updateTupoLevelBox(go, info->level_upinfo());
}

// For callers that have a level and a hero id but no HeroInfo. An unknown id has no quality to
// look up, so it passes a null row and the overload below returns an empty node.
Node updateTupoLevelBox(const Node& go, int32_t herolevel, int32_t hero_id) {
  const Ref<entity::HeroBase> base = DB::HeroBaseMap[hero_id];
  return updateTupoLevelBox(go, base ? GetUpLevelInfo(herolevel, base->quality) : nullptr);
}

// A null row returns before anything is touched, so the box keeps the state it had; a caller that
// reuses a node must hide it beforehand, as the small card does. For quality 3 and tupo_id 2 it
// opens "icon_tupo3" with "item1" and "item2" and returns that node.
Node updateTupoLevelBox(const Node& go, const Ref<entity::HeroUpLevelBase>& levelinfo) {
  if (!go || !levelinfo) return {};
  go->SetActive(true);
  SetChildsActive(go, false);
  const Node box = FindChild(go, Format("icon_tupo{0}", levelinfo->quality));
  // A layout without a box for this quality ends here with the outer node active and its children
  // hidden.
  if (!box) return {};
  box->SetActive(true);
  // Effects under children whose names start with "effect" are cleared before those children are
  // hidden, so none from an earlier use is left attached.
  for (const auto& child : box->Children()) {
    if (child->name.starts_with("effect")) BaseMM::partical->ClearEffect(child->transform());
  }
  SetChildsActive(box, false);
  // The steps add up: reaching step 3 lights items 1 to 3, and a tupo_id of 0 leaves the box open
  // without marks.
  for (int step = 1; step <= levelinfo->tupo_id; ++step) SetActive(box, Format("item{0}", step), true, false);
  return box;
}

void updateTupoLevelBox(IUIRoot& go, const Ref<HeroInfo>& info) { updateTupoLevelBox(go, info->level_upinfo()); }

// Unlike the scene overload, this one hides the children before testing the row, so a null row
// empties the box instead of leaving it as it was.
void updateTupoLevelBox(IUIRoot& go, const Ref<entity::HeroUpLevelBase>& levelinfo) {
  go.HideChildren();
  if (!levelinfo) return;
  const std::string box_id = Format("icon_tupo{0}", levelinfo->quality);
  LightUIUtils::SetImage(go, box_id, Format("hero_icon_tupo/icon_tupo{0}", levelinfo->quality));
  // The quality's box is looked up after its picture has been set, and its own children are then
  // hidden so that marks from a higher step do not remain.
  const Weak<IUIRoot> box = go.Find(box_id);
  if (!box) return;
  box->HideChildren();
  for (int step = 1; step <= levelinfo->tupo_id; ++step) {
    LightUIUtils::SetImage(*box, Format("item{0}", step),
                           Format("hero_icon_tupo/icon_tupo{0}_{1}", levelinfo->quality, step));
  }
}

// Expects a hero with ch_info set, as the power is read without a check. The returned handle is
// empty when no effect was asked for, the row is missing or the row names no effect.
Weak<ParticalInstance> updateHeroCardBase(const Node& itemgo, const Ref<HeroInfo>& info, bool effect) {
  const Ref<entity::HeroBase> base = info->base_info();
  Weak<ParticalInstance> started;
  SetText(itemgo, "power_info/value", info->ch_info->fight_capacity);
  // Title and star box are hidden before the row check, so a hero without a row does not show them
  // either. UpdateStarbox sets the stars inside the box but does not show the box itself.
  SetActive(itemgo, "title", false, false);
  SetActive(itemgo, "starbox", false, false);
  // A hero whose row the table lacks (its look-up logs it) shows its power alone.
  if (!base) return started;
  SetRawImage(itemgo, "raw_img", AtlasNameUtils::GetHeadCardImage(base->res_id));
  if (effect && base->card_partical > 0) {
    started = BaseMM::partical->PlayLoopEffect(base->card_partical, FindChild(itemgo, "raw_img")->transform());
  }
  // An id of 0 means no background of its own, and the picture already on the card stays.
  if (base->bg_pic_id > 0) SetRawImage(itemgo, "hero_card", Format("hero_bg_{0}", base->bg_pic_id));
  SetSprite(itemgo, "attribox/bg", AtlasNameUtils::GetHeroCardAttrBg(base->color_sort_id));
  SetSprite(itemgo, "power_info", AtlasNameUtils::GetHeroCardPowerBg(base->color_sort_id));
  SetRawImage(FindChild(itemgo, "border"), AtlasNameUtils::GetHeroCardBorder(base->color_sort_id), true);
  const Node namebox = FindChild(itemgo, "titlebox/namebox");
  SetSprite(namebox, "element", AtlasNameUtils::GetMonsterIcon(base->color_sort_id));
  SetText(namebox, "name", base->title);
  SetSprite(itemgo, "icon_pz", AtlasNameUtils::GetHeroQualityPic_BIG(base->quality, false));

  const Weak<List> camps = FindChild<List>(itemgo, "zhenyinglist");
  const bool camps_open = PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_HERO_CAMP);
  SetActive(itemgo, "zhenyinglist", camps_open);
  // The camp list is filled only while its feature is open and the layout has a list; otherwise
  // its old items are left alone.
  if (camps_open && camps) {
    camps->UpdateItems(base->zhenyings, [](Weak<SceneObject> item, int32_t camp) {
      // The name and the data form a contract with ShowCommonTip, which matches the id
      // "zhenyingitem" and reads the camp row back from the node. Changing either one here breaks
      // that tip.
      item->name = "zhenyingitem";
      SetData(item, DB::ZhenyingBaseMap[camp]);
      SetSprite(item, AtlasNameUtils::GetHeroZhenying(camp));
    });
  }
  // The icon is optional in a layout, so it is looked up first. Its active state is set both ways,
  // which hides it again when the card passes to a hero whose star sign is not open.
  if (FindChild(itemgo, "hero_starsign_icon", false, false)) {
    SetActive(itemgo, "hero_starsign_icon", info->heroStarOpen());
    if (info->heroStarOpen()) SetSprite(itemgo, "hero_starsign_icon", StarSignMark(base));
  }
  updateAttribQuality(FindChild(itemgo, "attribox"), base);
  return started;
}

// Each picture comes from the row's rating for that attribute, not from the hero's current value.
// A null row leaves the pictures unchanged.
void updateAttribQuality(const Node& go, const Ref<entity::HeroBase>& baseinfo) {
  if (!baseinfo) return;
  SetSprite(go, "hp_info/quality", AtlasNameUtils::GetHeroCardAttribQuality(baseinfo->pingjia_max_hp));
  SetSprite(go, "def_info/quality", AtlasNameUtils::GetHeroCardAttribQuality(baseinfo->pingjia_defence));
  SetSprite(go, "act_info/quality", AtlasNameUtils::GetHeroCardAttribQuality(baseinfo->pingjia_attack));
}

// All ten stars are set on each call, so a lower count also switches off the extra ones: 3 shows
// star1 to star3 and hides star4 to star10. Counts above 10 show all ten, and 0 shows none.
void UpdateStarbox(const Node& starboxgo, int showstar) {
  for (int star = 1; star <= 10; ++star) SetActive(starboxgo, Format("star{0}", star), star <= showstar, false);
}

int64_t updateSkillBar(const Node& parentgo, const Ref<HeroInfo>& heroinfo) {
  const Node item = FindChild(parentgo, "money_bar/skill_point_item");
  // The hero is attached before the checks, so the item never keeps the previous hero, even when
  // the bar ends up hidden or the hero is null.
  SetData(item, heroinfo);
  const Ref<entity::HeroBase> base = heroinfo && heroinfo->get ? heroinfo->base_info() : nullptr;
  // Covers a null hero, one not owned, a missing row and a row without a skill item. The 0
  // returned here looks the same to the caller as owning none of the item.
  if (!base || base->skill_up_eid == 0) {
    SetActive(parentgo, "money_bar", false);
    return 0;
  }
  SetActive(parentgo, "money_bar", true);
  const int64_t count = PluginMM::package->model->GetEquipNumberByID(base->skill_up_eid);
  SetText(item, "Text", count);
  SetRawImage(item, "icon", AtlasNameUtils::GetEquipIcon(base->skill_up_eid));
  return count;
}

// Searches by quality and needs a non-null hero row. Without a matching quality row the result is
// null.
Ref<entity::HeroQualityBase> GetHeroQualityInfo(const Ref<entity::HeroBase>& baseinfo) {
  return DB::HeroQualityBaseList.Find([&](const auto& row) { return row->quality == baseinfo->quality; });
}

// Star level and colour must both match one row exactly; there is no fallback to a lower star. A
// missing row is logged and gives an empty text.
std::string GetTalentStr(int32_t star_level, int32_t color) {
  const auto row = DB::HeroTalentBaseList.Find(
      [&](const auto& talent) { return talent->star_level == star_level && talent->color == color; });
  if (!row) {
    Log2::Empty().LogDevice("HeroTalentBase天赋表不存在：星级:{0} color:{1}", star_level, color);
    return {};
  }
  // A buff whose row the table lacks (its look-up logs it) gives no line.
  std::string text;
  for (const Value& buffer : row->buffer_ids) {
    const Ref<entity::BufferBase> buff = DB::BufferBaseMap[buffer.To<int32_t>()];
    if (!buff) continue;
    // The break is added after the missing buff was skipped and only when text already exists, so
    // skipped buffs leave no blank lines and the text neither starts nor ends with an added break.
    if (!text.empty()) text += '\n';
    text += fight::FightUtils::GetBufferTips(buff, 1);
  }
  return text;
}

// Matches the id first against the fixed tips, which need no table row, then against those that
// read the hero. An id that fits none shows nothing.
void ShowCommonTip(const Node& targetgo, std::string_view id, const Ref<HeroInfo>& info) {
  const Ref<entity::HeroBase> base = info->base_info();
  // Shared form for the simple tips, so they differ in title, text and order alone.
  const auto plain = [&](std::string title, std::string text, std::string order = {}) {
    CommonTipPanel2::ShowTip("common_tip2a", std::move(title), std::move(text), "", nullptr, {}, targetgo,
                             std::move(order), TextAnchor::MiddleCenter);
  };
  // The tips of fixed texts: the node's name, the title's key (none for a text alone) and the text's.
  static constexpr std::array<std::array<std::string_view, 3>, 6> kFixedTips{{
      {"def_info", "", "hero_def_tip_title"},
      {"hp_info", "", "hero_hp_tip_title"},
      {"act_info", "", "hero_attack_tip_title"},
      {"power_info", "hero_power_tip_title", "hero_power_tip_text"},
      {"lv_info", "hero_level_tip_title", "hero_level_tip_text"},
      {"quality", "hero_quality_tip_title", "hero_quality_tip_text"},
  }};
  for (const auto& [node, title, text] : kFixedTips) {
    // An empty title key is not sent to the language look-up but passed on as an empty title.
    if (id == node) return plain(title.empty() ? std::string() : Lang::GetString(title), Lang::GetString(text));
  }
  // The tips below read the hero's row; without one (its look-up logged it) they show nothing.
  if (!base) return;
  if (id == "element") {
    return plain("", Lang::GetString("hero_info_tip2", LangUtils::GetElementName(base->color_sort_id)));
  }
  if (id == "starbox") {
    const int32_t star = info->ch_info->star_level;
    // The talents are looked up by the hero's current star level and its colour, so the tip lists
    // the talents of that one star level.
    return plain(Lang::GetString("hero_star_tip_title", star),
                 Lang::GetString("hero_star_tip_text", GetTalentStr(star, base->color_sort_id)), "ebacdf");
  }
  if (id == "tupolevelbox") {
    const Ref<entity::HeroTuPoBase> step = GetCurTupoInfo(info);
    // Without a current breakthrough step the tip shows level 0; otherwise the step's level is
    // converted for display by the hero's quality.
    const int32_t level = step ? GetUpDisplayLevel(step->tupo_level, base->quality) : 0;
    CommonTipPanel2::ShowTip("common_tip2", Lang::GetString("hero_tupolevel_tip_title"),
                             Lang::GetString("hero_tupolevel_tip_content", level), "", nullptr, {}, targetgo, "",
                             TextAnchor::MiddleLeft);
    return;
  }
  if (id == "zhenyingitem") {
    // The camp row is the data attached by updateHeroCardBase. A node without such data opens no
    // tip.
    if (const auto camp = GetData(targetgo).As<entity::ZhenyingBase>()) ZhenyingTipPanel::ShowTip(targetgo, camp);
  }
}

}  // namespace dravik::HeroUtils
