// What the editor shows around the line-up for the mode: the mode's own box in place of the tabs, the bottom bar with
// the fight button and the tickets, the enemy's line-up, the stage's colours, and the change of power by colour.

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "features/activity/adventure/adventure_enter_panel.h"
#include "features/bag/item_utils.h"
#include "features/boss/active/active_boss_control.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/equip/equip_control.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/counter_model.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/effects/icon_fly_effect.h"
#include "ui/common/prefab_utils.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace ZhenrongUtils;

namespace {

// Colours are numbered from 1 to 5. The number names the rows element_pow/arrtri1 to arrtri5 and
// the flying sprites, and less one it is the index in iconflylogicList, which therefore needs five
// entries before the effect runs.
constexpr int kColours = 5;
constexpr int kShowMs = 500;
constexpr int kHideMs = 400;
constexpr int kFlyMs = 660;
// Shorter than kFlyMs, so the flights of neighbouring colours overlap.
constexpr int kFlyGapMs = 130;
constexpr float kFlyScale = 0.625F;

// Event modes count here whatever their id, through isEventToggle; the stage and gang boss modes
// are named one by one.
bool ChargesStageElements(int32_t wanfaid) {
  return wanfaid == WanFaDefs::WANFA_SORT_ID_TOLLGATE || wanfaid == WanFaDefs::WANFA_SORT_ID_GANG_BOSS ||
         isEventToggle(wanfaid);
}

}  // namespace

// Switches on the box of the current mode and fills it from param, whose type depends on the mode.
// Nothing here switches a box off, and a mode outside the three branches changes nothing. The box
// is switched on before param is checked, so it appears even when param holds another type.
void ZhenrongLogic::updateTopBoxMode() {
  if (is_champion(Wanfaid)) {
    SetActive("topbox/championships", true);
    const auto rules = As<ChampionshipZhenrongData>(param);
    if (!rules) return;
    if (!rules->pic_id.empty()) SetSprite("champ_icon_rule", rules->pic_id);
    // Starting from 0 lets an empty list hide the icon. Qualities 2, 4 and 3 give 4, so just the
    // highest is drawn.
    int32_t best = 0;
    for (const int32_t quality : rules->quality_list) best = std::max(best, quality);
    SetActive("champ_icon_pz", best > 0);
    if (best > 0) SetSprite("champ_icon_pz", AtlasNameUtils::GetEquipQualityIcon(best));
    FindChild<List>("champcolor_arrtri_info")->UpdateItems(rules->color_list, [](Weak<SceneObject> go, int32_t colour) {
      mygui_ext::SetSprite(go, AtlasNameUtils::GetMonsterIcon(colour));
    });
  } else if (Wanfaid == WanFaDefs::WANFA_SORT_ID_ADVENTURE) {
    SetActive("topbox/adventure_buff", true);
    if (const auto point = As<entity::Adventure>(param)) {
      AdventureEnterPanel::UpdateCondition(FindChild("topbox/adventure_buff"), point, CurZhenRong, true);
    }
  } else if (is_EventStar(Wanfaid)) {
    SetActive("topbox/star_event", true);
    const auto rules = As<EventStarZhenrongData>(param);
    const Weak<List> stars = FindChild<List>("topbox/star_event");
    // Without rules the list is emptied, so that no stars from an earlier fill stay on screen.
    if (!rules) return stars->RemoveAllItems();
    stars->UpdateItems(rules->starlist, [](Weak<SceneObject> item, int32_t star) {
      // The item is renamed after its star: 5 gives the name herostar5 and the sprite
      // hero_talent/icon_star5.
      item->name = Format("herostar{0}", star);
      mygui_ext::SetSprite(item, Format("hero_talent/icon_star{0}", star));
    });
  }
}

// Runs at the end of each updateSelect, so it sets both states of the buttons it handles. For
// another player's line-ups the whole bar is hidden and its parts are left as they were.
void ZhenrongLogic::updateBottom() {
  if (!HasShow()) return;
  SetActive("bg_bottom", !m_isOtherPanel);
  if (m_isOtherPanel) return;
  // One button serves two kinds of information: an enemy line-up, or the colours of the stage.
  SetActive("btn_eneym_info", EnemyZhenrong != nullptr || showGuanKaYuanSu());
  SetActive("btn_simulate", ShowSimulate);
  SetActive("btn_team_auto", ShowAutoTeam);
  // btn1 and btn2 are two looks of the same button, and exactly one of them is active. A price
  // text that is not empty selects btn2, which has a place for the price.
  const bool priced = !Btn1_pricetext.empty();
  SetActive("btn1", !priced);
  SetActive("btn2", priced);
  if (priced) {
    SetText("btn2/Text", Btn1_text);
    SetText("btn2/price", Btn1_pricetext);
  } else {
    SetText("btn1/Text", Btn1_text);
  }
  SetActive("ticket", Showvit);
  if (Showvit) {
    // The boss modes show uses from their counters, and the other modes show the character's vit.
    // An activity boss has a counter of its own under Active_id and an icon taken from its param;
    // without that param the text is cleared.
    if (isActivityBoss(Wanfaid)) {
      const auto boss = As<ActiveBossZhenrongParam>(param);
      const auto tickets =
          boss ? PluginMM::conter->GetSubCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE, boss->Active_id)
               : nullptr;
      SetText("ticket/money", boss ? UsesText(tickets, Format("#{0}", boss->icon_id)) : "");
    } else if (Wanfaid == WanFaDefs::WANFA_SORT_ID_WORLD_BOSS) {
      const auto counter = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS);
      SetText("ticket/money", UsesText(counter, "#615"));
    } else if (const auto& character = PluginMM::character->model->Character) {
      SetText("ticket/money", Format("#577{0}/{1}", character->vit, character->max_vit));
    }
  }
  // The defence button stays hidden: no mode sets a defence line-up here.
  SetActive("btn_defense", false);
}

// Fills the enemy's cards but does not open their box: with an enemy line-up the box keeps its
// present visibility, and without one it is hidden.
void ZhenrongLogic::updateEnmyInfo() {
  if (!HasShow()) return;
  if (!EnemyZhenrong) return SetActive("enemy_info", false);
  // The widgets count from 1 and the positions from 0, so enemyitem1 shows heroList[0]. A position
  // that has no widget is skipped.
  for (int i = 1; i <= EnemyZhenrong->heroList.size(); ++i) {
    const Ref<ZhenRongHeroInfo>& position = EnemyZhenrong->heroList[i - 1];
    const Weak<SceneObject> item = FindChild(Format("enemy_list/enemyitem{0}", i), false, false);
    if (!item) continue;
    const Ref<HeroInfo>& hero = position->ch_hero;
    const Ref<entity::HeroBase> base = hero ? hero->base_info() : nullptr;
    mygui_ext::SetActive(item, base != nullptr);
    if (!base) continue;
    const Weak<SceneObject> card = mygui_ext::FindChild(item, "hero_card");
    mygui_ext::SetSprite(card, "bg", AtlasNameUtils::GetHeroColorBg_Big(base->color_sort_id));
    mygui_ext::SetRawImage(card, "hero_image", AtlasNameUtils::GetHeroHeadPic(base->res_id));
    mygui_ext::SetSprite(card, "quality", AtlasNameUtils::GetHeroQuality(base->quality));
    mygui_ext::SetSprite(card, "border", AtlasNameUtils::GetHeroBorder(base->color_sort_id));
    mygui_ext::SetText(card, "level", Lang::GetString("common_lv", hero->ch_info ? hero->ch_info->level : 0));
    // A position without its health shows a full bar.
    const auto hp = As<ZhenrongHeroHp>(position->data);
    PrefabUtils::UpdateExp4(mygui_ext::FindChild(card, "hp_info"), hp ? hp->cur_hp : 1, hp ? hp->total_hp : 1);
    const Weak<SceneObject> equipment = mygui_ext::FindChild(item, "enemy_equipment");
    mygui_ext::SetActive(equipment, "add", false);
    // Just the first piece of a position is shown. With no piece, the null slot and a box without
    // base info still go to the widgets, in place of what an earlier enemy left there.
    const Ref<ZhenrongEquipInfo> slot = position->equips.empty() ? nullptr : position->equips[0];
    mygui_ext::SetData(equipment, slot);
    const auto box = New<ItemBoxInfo>();
    box->baseinfo = slot && slot->ch_equip ? slot->ch_equip->baseinfo() : nullptr;
    ItemUtils::UpdateItemBoxBase(mygui_ext::FindChild(equipment, "itembox"), box);
  }
}

// Decides whether the information button is offered when there is no enemy line-up. The function
// must be open, the mode must be one that uses stage colours, and param must really carry them.
bool ZhenrongLogic::showGuanKaYuanSu() const {
  return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_ZHENRONG_YUANSU) && ChargesStageElements(Wanfaid) &&
         As<TollgateElements>(param) != nullptr;
}

// Looks at the type of param alone, not at the mode or the open function that showGuanKaYuanSu
// also asks for.
void ZhenrongLogic::updateGuanKaElement() {
  if (!HasShow()) return;
  const auto elements = As<TollgateElements>(param);
  if (!elements) return SetActive("mosnter_info", false);
  TollgateEnterPanel::UpdateElementsItem(FindChild("mosnter_info"), elements->elements);
}

// Compares the power of each colour before and after an edit, and returns whether any differs. If
// just colour 2 goes from 1200 to 1500, row 2 shows both numbers and the other four rows are
// hidden. _showPowerchangeEffect reads that visibility later, so this must run before it starts.
bool ZhenrongLogic::updateElementPowerChange(const Ref<ZhenRongDetail>& oldinfo, const Ref<ZhenRongDetail>& curinfo) {
  bool changed = false;
  for (int c = 1; c <= kColours; ++c) {
    const int32_t before = getZhuZiZhenrongFight(oldinfo, c);
    const int32_t after = getZhuZiZhenrongFight(curinfo, c);
    const std::string item = Format("element_pow/arrtri{0}", c);
    SetActive(item, before != after);
    if (before == after) continue;
    changed = true;
    SetText(item + "/Text1", before);
    SetText(item + "/Text2", after);
  }
  return changed;
}

Routine ZhenrongLogic::_showPowerchangeEffect() {
  const Weak<SceneObject> box = FindChild("element_pow");
  // Registered before the box is shown, so that leaving the task hides it again. The box is held
  // weakly and tested, because it may be gone by then.
  Task::SetLeave(Unowned([box] {
    if (box) box->SetActive(false);
  }));
  box->SetActive(true);
  PlayAnim("element_pow", "element_pow_show");
  co_yield kShowMs;
  // Runs beside the flights instead of before them. With all five colours changed the last flight
  // starts after 4 x 130 = 520 ms, when the hiding animation has been due since 400 ms.
  Task::RunSubTask(_hidePowerchangeEffect());
  const Weak<SceneObject> target = FindChild("power/pow_info");
  for (int c = 1; c <= kColours; ++c) {
    const Weak<SceneObject> item = FindChild(Format("element_pow/arrtri{0}", c));
    // Asks for the row's own flag, as updateElementPowerChange set it. A skipped row costs no
    // waiting: with colours 1 and 4 changed, the flights start at 0 and 130 ms.
    if (!item->IsActiveSelf()) continue;
    // Each colour has its own entry in iconflylogicList, since several flights are under way at
    // once. Passing this view as the interface is what brings the arrivals to OnFlyToTarget.
    Task::RunSubTask(
        MainCityControl::PlayCommonIconFlyEffect(iconflylogicList[c - 1], mygui_ext::FindChild(item, "title"), target,
                                                 Format("hero_buff_tag/herotag_color_{0}", c), 1, 1, kFlyMs,
                                                 {kFlyScale, kFlyScale, 1}, Weak<IIconFlyInterface>(this)));
    if (c != kColours) co_yield kFlyGapMs;
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

Routine ZhenrongLogic::_hidePowerchangeEffect() {
  co_yield kHideMs;
  // A battle started meanwhile hides the editor, and the box with it.
  const Weak<SceneObject> box = FindChild("element_pow");
  if (box && box->IsActiveInHierarchy()) PlayAnim("element_pow", "element_pow_hide");
}

// The arguments are not needed: updateSelect has already given the new power to the number before
// the effect starts, so an arrival just animates it.
void ZhenrongLogic::OnFlyToTarget(int index, int total, int add_value) {
  // The number pulses again at each arrival, while it shows: the hero picker hides it, and may open on the way.
  const Weak<SceneObject> number = FindChild("power/pow_info", false, false);
  if (number && number->IsActiveInHierarchy()) PlayAnim("power/pow_info", "info_scale_anim");
}

}  // namespace dravik
