/*
 * Answers two questions for tutorial guides from live game state: whether a guide may run now, and
 * which screen node or data object it should point at. The bool functions have the shape of
 * `complete_func` and combine small local helpers over the `PluginMM` services and the panels
 * `UIManager` finds. The `Value` functions mostly return a node path built from runtime object
 * names, and an empty result means the target is not on screen. Not every condition is a pure
 * test: a few write flags in the tutorial's model that later conditions read, and two select a
 * building in the city. Guides are checked every frame, so both tests and writes have to bear
 * repetition, and the order of `&&` terms often carries a null check.
 */
#include "features/guide/guide_conditions.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/city.h"
#include "data/entity/city.h"
#include "data/entity/item.h"
#include "features/activity/event/event_panels.h"
#include "features/alchemy/alchemy_control.h"
#include "features/alchemy/alchemy_model.h"
#include "features/alchemy/daxue/daxue_main_panel.h"
#include "features/babel/babel_control.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/boss/world/world_boss_control.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/riskway/riskway_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/guide/guide_id.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_panel.h"
#include "features/hero/roster/hero_select_panel.h"
#include "features/hero/utils/hero_lists.h"
#include "features/hero/utils/hero_utils.h"
#include "features/island/island_expore_help_panel.h"
#include "features/island/island_expore_task_panel.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_list_panel.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/summon/summon_messages.h"
#include "features/task/season/lantu_control.h"
#include "features/task/season/lantu_panels.h"
#include "features/task/season/lantu_reward_logic.h"
#include "features/task/season/lantu_tiaozhan_logic.h"
#include "features/task/task_guide_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik::task_guide::GuideManager {

namespace {

// A hero's base id: it is compared with `heroid()` and `base_info()->id`. `ch_heroid()` is a
// different number, used here to find one owned hero's row.
constexpr int32_t kTutorialHero = 11343;
/// The scroll that the line-up's lesson on scrolls has the player take.
constexpr int32_t kGuidedScroll = 21020004;
// These three are base ids, for `Building()` and for `build_base->id`. The head and building
// look-ups by plain number further down are called with 8 and 13, so the two kinds must not be
// mixed.
constexpr int32_t kCollege = 26;
constexpr int32_t kDaxue = 27;
constexpr int32_t kAlchemyHouse = 25;
constexpr int32_t kUnderConstruction = 2;
constexpr int32_t kBuilt = 3;
// Prefix for the hero list panels only. The line-up's picker has its list under a deeper path,
// which `GetChangeHeroItem` spells out itself.
constexpr std::string_view kHeroRows = "content/herobox/herocontent/herolist/";

// A panel can be found and still be hidden, so existence alone is not enough. A name with no panel
// gives false.
bool Shown(std::string_view class_name) {
  const Ref<MyPanel2> panel = UIManager::FindPanel(class_name);
  return panel && panel->IsShow();
}
// The same test by type, but it hands back the panel, so a caller needs one null check before
// reading its members.
template <class T>
Ref<T> ShownPanel() {
  const Ref<T> panel = UIManager::FindPanel<T>();
  return panel && panel->IsShow() ? panel : nullptr;
}
// Panels that do not exist count as not shown, so a mistyped name here passes silently instead of
// failing.
bool NoneShown(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (Shown(name)) return false;
  }
  return true;
}

// Kept apart from `MapActive`, which asks the city a different question. Stage and summon
// conditions use this one, while the college conditions 50_0 to 50_3 use the other, so swapping
// them changes when a guide appears.
bool MapExpanded() { return PluginMM::mainCity->IsTollgatePanelIslandShow(); }
bool MapActive() { return PluginMM::mainCity->IsTollgatePanelVisable(); }
int32_t CurrentStage() { return PluginMM::tollgate->model->curInfo.cur_tollgate_id; }
int32_t PassedStage() { return PluginMM::tollgate->model->PassedStage(); }
int HeroCount() { return static_cast<int>(PluginMM::hero->model->herodic.size()); }
Ref<HeroInfo> TutorialHero() { return PluginMM::hero->model->GetHeroinfoByHeroid(kTutorialHero); }
bool Done(int32_t guide) { return PluginMM::task_guide->model->IsGuideComplete(guide); }
bool NoSummonRunning() { return !PluginMM::hero_summon->IsInSummon(); }
// The summon control holds this panel whether or not it is visible. Use `SummonShown` where
// visibility matters.
Ref<HeroSummonPanel> SummonPanel() { return PluginMM::hero_summon->_summon_panel; }
bool SummonShown() {
  const Ref<HeroSummonPanel> panel = SummonPanel();
  return panel && panel->IsShow();
}
// `SummonShown` has to come first, because it proves the panel exists before `PoolID` is read.
bool SummonShownOn(int32_t pool) { return SummonShown() && SummonPanel()->PoolID == pool; }
bool FreeSummon() { return PluginMM::hero_summon->CanFreeSummon(1); }
int32_t TotalSummons() { return PluginMM::hero_summon->model->GetTotalSummonTimes(); }

Ref<ZhenrongPanel> LineupPanel() { return PluginMM::zhenrong->zhenrongpanel; }
bool LineupShown() {
  const Ref<ZhenrongPanel> panel = LineupPanel();
  return panel && panel->IsShow();
}
// Returns the view even while the panel is hidden, and null when there is no panel. Conditions
// that need the line-up on screen therefore test `LineupShown` as well.
Ref<ZhenrongLogic> LineupView() {
  const Ref<ZhenrongPanel> panel = LineupPanel();
  return panel ? panel->ZhenrongView : nullptr;
}
// Exactly five selected heroes, counted by the view itself. It says nothing about the panel being
// visible.
bool FullLineup() {
  const Ref<ZhenrongLogic> view = LineupView();
  return view && view->GetSelectedHero() == 5;
}
// A logic object can outlive or precede its scene object, so all three tests are needed. Activity
// is taken through the hierarchy, so a hidden parent makes the logic inactive too.
bool LogicActive(const Ref<UILogic>& logic) {
  return logic && logic->sceneObject() && logic->sceneObject()->IsActiveInHierarchy();
}
bool PickerActive(const Ref<ZhenrongSelectHeroLogic>& picker) { return LogicActive(picker); }

Weak<CityBuilding> Building(int32_t base_id) { return PluginMM::mainCity->GetCityBuildingByBaseId(base_id); }
/// The status of the building's position record; a record without one counts as built.
Optional<int32_t> BuildingStatus(int32_t base_id) {
  const Weak<CityBuilding> building = Building(base_id);
  // No building and a building without a record both give an empty result, which matches no status
  // in `BuildingAt` and fails `BuildingAbove2`.
  if (!building || !building->GetBuildingInfo()) return {};
  const auto& info = building->GetBuildingInfo();
  // This gives 4, one above `kBuilt`. `BuildingAbove2` accepts it, whereas an exact
  // `BuildingAt(id, kBuilt)` does not.
  if (!info->status.has_value()) return kBuilt + 1;
  return static_cast<int32_t>(*info->status);
}
bool BuildingAt(int32_t base_id, int32_t status) { return BuildingStatus(base_id) == status; }
// Statuses 3 and 4 pass, 2 does not. Conditions that only need the building to be usable ask this
// instead of comparing with `kBuilt`.
bool BuildingAbove2(int32_t base_id) {
  const Optional<int32_t> status = BuildingStatus(base_id);
  return status && *status > kUnderConstruction;
}
// The scene record alone is not enough: the scene must also report itself loaded before a guide
// looks for buildings in it.
bool TownScene() {
  const auto& scene = PluginMM::scene->model->SceneBase;
  return scene && scene->scene_sort_id == 1 && PluginMM::scene->IsSceneLoaded();
}

bool ShownHeroSelect() {
  const Ref<HeroSelectPanel> panel = As<HeroSelectPanel>(UIManager::FindPanel("HeroSelectPanel"));
  return panel && panel->IsShow();
}

// Both ends are included: 101040 and 102090 pass, 101039 and 102091 do not.
bool InRange(int32_t stage) { return stage >= 101040 && stage <= 102090; }
// The player's current stage and the stage the line-up was opened for must both be in range. A
// view without a stage counts as 0, so it fails. A true result also proves the view exists, which
// the 130 conditions rely on when they dereference it afterwards.
bool ChangeRanges() {
  const Ref<ZhenrongLogic> view = LineupView();
  return view && InRange(CurrentStage()) && InRange(view->tollgateid.value_or(0));
}
bool BetterHeroOnView() {
  const Ref<ZhenrongLogic> view = LineupView();
  return view && view->CurZhenRong &&
         ZhenrongUtils::HaveBetterHero(view->CurZhenRong->heroList, view->Wanfaid, view->param);
}
// Counts filled positions and skips empty ones. Without a view or a current line-up it gives 0,
// which also satisfies a test such as `<= 4`, so callers must check for the view separately.
int HeroesOnView() {
  const Ref<ZhenrongLogic> view = LineupView();
  if (!view || !view->CurZhenRong) return 0;
  int count = 0;
  for (const auto& position : *view->CurZhenRong->heroList) count += position && position->ch_hero ? 1 : 0;
  return count;
}

/// Better first by quality, then by fighting power.
int Compare(const Ref<HeroInfo>& a, const Ref<HeroInfo>& b) {
  // A hero without quality data ranks as quality 0, below any hero with a positive quality.
  const int qa = a->qualityinfo() ? a->qualityinfo()->quality : 0;
  const int qb = b->qualityinfo() ? b->qualityinfo()->quality : 0;
  // Negative means `a` is the weaker hero. Power is not looked at when qualities differ: quality 4
  // with power 100 beats quality 3 with power 900 and gives 1.
  if (qa != qb) return qa < qb ? -1 : 1;
  // Reached only on equal quality. Both heroes must carry `ch_info` here.
  if (a->ch_info->fight_capacity != b->ch_info->fight_capacity)
    return a->ch_info->fight_capacity < b->ch_info->fight_capacity ? -1 : 1;
  // Both callers compare strictly with 0, so among equal heroes the one met first is kept.
  return 0;
}

// Looks through every line-up of the view, not only the current one, so a single worn item
// anywhere ends the equipment guides. Without a view the answer is false, since nothing is known.
bool NoEquipment() {
  const Ref<ZhenrongLogic> view = LineupView();
  if (!view) return false;
  for (const auto& lineup : view->ZhenRongList()) {
    for (const auto& equip : lineup->AllEquips()) {
      if (equip && equip->ch_equip) return false;
    }
  }
  return true;
}

/// The number of the first "equipment" node under the line-up's equipment that shows its flag; 0 for none.
int FlaggedEquipment() {
  const Ref<ZhenrongPanel> panel = LineupPanel();
  if (!panel || !panel->IsShow()) return 0;
  const Weak<SceneObject> root = panel->ZhenrongView->FindChild("bg_team_info/equiplist", false, false);
  if (!root) return 0;
  // The slot's dot is a child "flag" beside the layout's own, hidden one of that name: any that shows counts.
  for (int i = 1; i <= 5; ++i) {
    // Slots are numbered from 1, so the result can be put straight into a node name and 0 is free
    // to mean none.
    const Weak<SceneObject> slot = root->Find(Format("equipment{0}", i));
    if (!slot) continue;
    for (const Ref<SceneObject>& child : slot->Children()) {
      // The lowest number wins: with flags on slots 2 and 4 this returns 2, and `GetEquipNode`
      // turns it into `content/bg_team_info/equiplist/equipment2`.
      if (child->name == "flag" && child->IsActiveInHierarchy()) return i;
    }
  }
  return 0;
}

// The head object's name is only known at run time, so the path is built on each call. An empty
// string is returned without the tail when the building or its head is missing, so that callers do
// not receive a path such as `/head/node/btn_free` that has no root.
std::string HeadPath(int32_t base_id, std::string_view tail) {
  const Weak<CityBuilding> building = Building(base_id);
  const Weak<SceneObject> head = building ? building->GetHeadObj() : nullptr;
  return head ? head->name + std::string(tail) : std::string();
}

// Identifies the entry by the `BuildInfo` bound to each item, not by its position, so sorting or
// filtering the list does not matter. The first match wins, and items that carry other data are
// passed over.
std::string FirstBuildingItem(int32_t base_id) {
  const Ref<MyPanel2> panel = UIManager::FindPanel("CityBuildingListPanel");
  if (!panel || !panel->IsShow()) return {};
  const Weak<List> list = panel->FindChild<List>("content/building_list", false, false);
  if (!list) return {};
  for (int i = 0; i < list->ItemCount(); ++i) {
    const Weak<SceneObject> item = list->GetItem(i);
    const Ref<BuildInfo> info = item ? mygui_ext::GetData(item).As<BuildInfo>() : nullptr;
    if (info && info->build_base && info->build_base->id == base_id) return "content/building_list/" + item->name;
  }
  return {};
}

// `rows` and `data` must come from the same panel, since the row is looked up by finding the hero
// in the data. `ch_heroid` is the owned hero's id, not the base id. A row that cannot be found
// gives an empty string instead of the bare prefix.
Value HeroRowPath(const Weak<List>& rows, const Array<Ref<HeroInfoRow>>& data, int32_t ch_heroid) {
  const Weak<SceneObject> row = HeroUtils::GuidselectHeroGo(rows, data, ch_heroid);
  return row ? Value(std::string(kHeroRows) + row->name) : Value(std::string());
}

// Returns the card's name plus the tail, without any list prefix. Callers that need
// `herocontent/herolist/` add it only to a non-empty result; otherwise a missing card would yield
// a path that looks valid.
std::string CurrentCard(std::string_view tail, bool shown_only = true) {
  const Ref<HeroInfoPanel> panel = UIManager::FindPanel<HeroInfoPanel>();
  if (!panel || (shown_only && !panel->IsShow())) return {};
  const Weak<SceneObject> item = panel->GetCurItem();
  return item ? item->name + std::string(tail) : std::string();
}

// The selected index can lie outside the list, so both ends are checked. With five heroes, -1 and
// 5 both give null. A null panel is accepted too, which lets callers pass the result of
// `ShownPanel` directly.
Ref<HeroInfo> CardHero(const Ref<HeroInfoPanel>& panel) {
  if (!panel || panel->select_index < 0 || panel->select_index >= panel->Herolist.size()) return nullptr;
  return panel->Herolist[panel->select_index];
}
// The panel type is the only thing that separates guides 91_8 and 91_9. The level must be exactly
// 10, so the guide ends once the hero has moved past it.
bool CardOnTutorialHero(int32_t panel_type) {
  const Ref<HeroInfoPanel> panel = ShownPanel<HeroInfoPanel>();
  if (!panel || panel->panel_type != panel_type) return false;
  const Ref<HeroInfo> hero = CardHero(panel);
  return hero && hero->ch_info && hero->heroid() == kTutorialHero && HeroUtils::HaveHeroTupoRedFlag(hero) &&
         hero->hero_level() == 10;
}

// The list is absent until the server's first answer and again after a restart: the hall opens without it, and a
// guide's step that asks for the pool then finds none.
Ref<PackGetHero::HeroPool> FirstPool() {
  // Searches by id and does not rely on the order in which the pools arrived.
  for (const auto& pool : PluginMM::hero_summon->model->SummonPoolList) {
    if (pool && pool->id == 1) return pool;
  }
  return nullptr;
}

}  // namespace

// Each of the conditions 1_2 to 1_6 is bound to one exact current stage, so no two of them hold
// together. Each also turns false as soon as the stage's entry panel is shown over the map.
bool CheckTaskGuide_Tollgate_1_2() { return MapExpanded() && CurrentStage() == 101020 && !Shown("TollgateEnterPanel"); }
bool CheckTaskGuide_Tollgate_1_3() {
  return MapExpanded() && CurrentStage() == 101030 && !LineupShown() && !SummonShown() && !Shown("TollgateEnterPanel");
}
bool CheckTaskGuide_Tollgate_1_4() {
  return MapExpanded() && CurrentStage() == 101040 && !LineupShown() &&
         NoneShown({"TollgateEnterPanel", "RiskwayPanel"});
}
bool CheckTaskGuide_Tollgate_1_5() {
  return MapExpanded() && CurrentStage() == 101050 && !LineupShown() &&
         NoneShown({"FirstChargePanel2", "HeroSummonListPanel", "TollgateEnterPanel"});
}
bool CheckTaskGuide_Tollgate_1_6() {
  return MapExpanded() && CurrentStage() == 101060 && !LineupShown() &&
         NoneShown({"FirstChargePanel2", "HeroSummonListPanel", "TollgateEnterPanel", "RiskwayPanel"});
}
bool CheckTaskGuide_Zhenrong_41_4() { return false; }
bool CheckTaskGuide_Zhenrong_41_5() {
  // Exactly five owned heroes here against any other number in 41_3, so the two exclude each
  // other. The flag below is cleared only after all tests have passed. `Callback_5_1` sets it
  // again, and the next passing check clears it once more.
  if (!(LineupPanel() && CurrentStage() == 101030 && HeroCount() == 5 && !Shown("HeroInfoPanel") && FullLineup())) {
    return false;
  }
  // The guides' own flag, kept in the tutorial's model beside their progress: their conditions and presses set it.
  PluginMM::task_guide->model->guide41_edit = false;
  return true;
}
// Guides 30_1 to 30_8 follow the first summons. Apart from the stage, the number of owned heroes
// is the measure of progress: 3 goes with pool 1, 4 with pool 2, and 5 ends the sequence in 30_5.
bool CheckTaskGuide_Summon_30_1() {
  return MapExpanded() && CurrentStage() == 101021 && !SummonShown() &&
         NoneShown({"TaskTipPanel", "HeroSummonListPanel", "SeedShopPanel"}) && NoSummonRunning();
}
bool CheckTaskGuide_Summon_30_2() { return true; }
bool CheckTaskGuide_Summon_30_3() { return SummonShownOn(1) && NoSummonRunning() && HeroCount() == 3; }
bool CheckTaskGuide_Summon_30_4() { return SummonShownOn(2) && NoSummonRunning() && HeroCount() == 4; }
bool CheckTaskGuide_Summon_30_5() {
  return SummonShown() && CurrentStage() == 101021 && NoSummonRunning() && HeroCount() == 5;
}
// This and 30_7 cover the same hero counts as 30_3 and 30_4, but while the summon screen is
// closed.
bool CheckTaskGuide_Summon_30_6() { return !SummonShown() && HeroCount() == 3; }
bool CheckTaskGuide_Summon_30_7() { return !SummonShown() && HeroCount() == 4; }
// Only asks that the panel exists with pool 1 selected, so unlike 30_3 it can hold while the panel
// is hidden.
bool CheckTaskGuide_Summon_30_8() {
  return SummonPanel() && SummonPanel()->PoolID == 1 && NoSummonRunning() && HeroCount() == 4;
}
bool CheckTaskGuide_Zhenrong_41_1() { return false; }
bool CheckTaskGuide_Zhenrong_41_2() { return false; }
bool CheckTaskGuide_Zhenrong_41_3() {
  if (!(LineupPanel() && CurrentStage() == 101030 && HeroCount() != 5 && !Shown("HeroInfoPanel") && FullLineup())) {
    return false;
  }
  // The guides' own flag, kept in the tutorial's model beside their progress: their conditions and presses set it.
  PluginMM::task_guide->model->guide41_edit = false;
  return true;
}
// Steps 50_0 to 50_3 follow the college from absent to built: no building with the list closed, no
// building with the list open, status 2, then status 3. Their tests do not overlap, so at most one
// holds at a time.
bool CheckTaskGuide_XueYuan_50_0() { return !MapActive() && !Building(kCollege) && !Shown("CityBuildingListPanel"); }
bool CheckTaskGuide_XueYuan_50_1() { return !MapActive() && !Building(kCollege) && Shown("CityBuildingListPanel"); }
bool CheckTaskGuide_XueYuan_50_2() {
  return !MapActive() && BuildingAt(kCollege, kUnderConstruction) && !Shown("CityBuildingListPanel");
}
bool CheckTaskGuide_XueYuan_50_3() {
  return !MapActive() && BuildingAt(kCollege, kBuilt) && NoneShown({"CityBuildingListPanel", "HeroSelectPanel"});
}
bool CheckTaskGuide_XueYuan_55_1() {
  if (!BuildingAbove2(kCollege) || !TownScene()) return false;
  // The head is looked up by 13, not by the base id used in the line above.
  const Weak<SceneObject> head = PluginMM::mainCity->GetBuildHeadInfoObj(13);
  return head && head->IsActiveInHierarchy();
}
bool CheckTaskGuide_XueYuan_55_2() {
  if (!BuildingAbove2(kCollege) || Shown("HeroSkillUpPanel")) return false;
  return ShownHeroSelect() || Shown("HeroInfoPanel");
}
bool CheckHeroPanelOpen() { return NoneShown({"HeroUpPanel", "HeroInfoPanel"}); }
bool CheckTaskGuide_XueYuan_55_3() { return BuildingAbove2(kCollege); }
bool CheckTaskGuide_XueYuan_55_4() { return BuildingAbove2(kCollege) && !Shown("HeroInfoPanel"); }
bool CheckTaskGuide_Daxue_60_0() { return NoneShown({"HeroUpPanel", "HeroSelectPanel"}); }
bool CheckTaskGuide_Daxue_60_1() {
  const Ref<DaxueMainPanel> panel = ShownPanel<DaxueMainPanel>();
  return panel && panel->main_status() == 0;
}
// 60_2_1 and 60_2_2 share every test except whether `DaxueMainPanel` is shown, so opening that
// panel moves the player from one to the other.
bool CheckTaskGuide_Daxue_60_2_1() {
  return !Done(62) && PluginMM::alchemy->model->collect_status() == 2 &&
         NoneShown({"HeroSummonBgPanel", "DaxueMainPanel"});
}
bool CheckTaskGuide_Daxue_60_2_2() {
  return !Done(62) && PluginMM::alchemy->model->collect_status() == 2 && !Shown("HeroSummonBgPanel") &&
         Shown("DaxueMainPanel");
}
bool CheckTaskGuide_Daxue_60_3() {
  const Ref<DaxueMainPanel> panel = ShownPanel<DaxueMainPanel>();
  return panel && panel->main_status() == 3;
}
bool CheckTaskGuide_Daxue_60_4() { return NoneShown({"DaxueMainPanel", "HeroPanel"}) && Done(63); }
bool CheckTaskGuide_Daxue_60_5() { return Done(63); }
bool CheckTaskGuide_Arena_70() {
  return !Done(80) && NoneShown({"ZhenrongPanel", "ArenaVsPanel"}) && Shown("ArenaMainPanel");
}
bool CheckTaskGuide_Arena_80() { return !Done(80); }
bool CheckTaskGuide_Tollgate_81_1() {
  // These gates apply to both ways below: guide 79 done, 81 still open, function 55 unlocked and
  // no summon screen in the way.
  if (!Done(79) || Done(81) || !PluginMM::funopen->IsFuncOpen(55) || SummonShown()) return false;
  // The stored setting is sufficient by itself. Without it, the passed stage and the model's own
  // value must both be 103100. The default 0 matches no stage.
  if (MyPlayerPrefs::GetInt("prefight_tollgateid", 0) == 103100) return true;
  return PassedStage() == 103100 && PluginMM::tollgate->model->prefight_tollgateid == 103100;
}
// Needs a scroll in the bag and none on the line-up, whereas 82_2 needs at least one on it.
// Equipping the first scroll therefore ends this condition and allows the next.
bool CheckTaskGuide_Scroll_82_1() {
  const Ref<ZhenrongLogic> view = LineupView();
  return LineupShown() && CurrentStage() == 103090 && !PluginMM::package->model->GetChItemsBySortID(2102).empty() &&
         view->CurZhenRong && ZhenrongUtils::GetJuanZhouNum(view->CurZhenRong) == 0;
}
bool CheckTaskGuide_Scroll_82_2() {
  const Ref<ZhenrongLogic> view = LineupView();
  return LineupShown() && CurrentStage() == 103090 && view->CurZhenRong &&
         ZhenrongUtils::GetJuanZhouNum(view->CurZhenRong) > 0 && !Shown("ZhenrongSelectJuanzhouPanel");
}
bool CheckTaskGuide_AlchemyMainCity_85() { return TownScene() && !MapActive(); }
bool CheckTaskGuide_AlchemyMainCity_85_2() {
  if (!TownScene()) return false;
  // The item is taken from the building's table row, so a change of the table needs no change
  // here. A missing row gives false.
  const auto row = DB::BuildingsBaseMap.Find(kAlchemyHouse);
  return row && PluginMM::package->model->GetEquipNumberByID(row->equip_id) > 0;
}
bool CheckTaskGuide_AlchemyPanel_90_1() {
  const Weak<CityBuilding> building = Building(kAlchemyHouse);
  return !MapExpanded() && building && building->GetBuildingInfo();
}
bool CheckTaskGuide_AlchemyPanel_90_2() { return Shown("AlchemyMainPanel"); }
// The hero panel only has to exist here. 91_4 is stricter and wants it shown and topmost. The
// breakthrough flag separates the two: set for this one, absent for the other.
bool CheckTaskGuide_Tupo_91_1() {
  const Ref<HeroInfo> hero = TutorialHero();
  return UIManager::FindPanel("HeroPanel") && hero && hero->hero_level() == 10 && HeroUtils::HaveHeroTupoRedFlag(hero);
}
bool CheckTaskGuide_Tupo_91_2() { return false; }
bool CheckTaskGuide_Tupo_91_3() { return Shown("HeroTupoResPanel") && PluginMM::task_guide->model->guide_91_3_checked; }
bool CheckTaskGuide_SkillAdd_91_4() {
  const Ref<MyPanel2> panel = UIManager::FindPanel("HeroPanel");
  const Ref<HeroInfo> hero = TutorialHero();
  return !Done(97) && panel && panel->IsShow() && UIManager::IsTopActive(panel) && hero &&
         !HeroUtils::HaveHeroTupoRedFlag(hero) && PluginMM::hero->model->CanHeroUpskill(hero);
}
bool CheckTaskGuide_SkillAdd_91_5() {
  if (Done(97)) return false;
  const Ref<HeroInfo> hero = CardHero(ShownPanel<HeroInfoPanel>());
  return hero && hero->ch_info && hero->heroid() == kTutorialHero && PluginMM::hero->model->CanHeroUpskill(hero);
}
bool CheckTaskGuide_SkillAdd_91_6() { return Done(97) && Shown("HeroInfoPanel") && !Shown("HeroSkillUpPanel"); }
bool CheckTaskGuide_Tupo_91_8() { return CardOnTutorialHero(HeroInfoPanel::Panel_type_Info); }
bool CheckTaskGuide_Tupo_91_9() { return CardOnTutorialHero(HeroInfoPanel::Panel_type_tupo); }
// Stage 105019 itself is not enough; the next higher one is. The final test guarantees that
// `GetEquipNode` finds a slot at that moment. 100_2 drops the flag and the picker test, so it can
// hold while the equipment picker is open.
bool CheckTaskGuide_Equip_100() {
  return !Done(101) && !Shown("ZhenrongSelectEquipPanel") && LineupShown() && PassedStage() > 105019 && NoEquipment() &&
         FlaggedEquipment() > 0;
}
bool CheckTaskGuide_Equip_100_2() { return !Done(101) && LineupShown() && PassedStage() > 105019 && NoEquipment(); }
bool CheckTaskGuide_TollgateFail_110_1() { return PluginMM::mainCity->HasIdleCollege(); }
bool CheckTaskGuide_TollgateFail_110_2() {
  return Done(110) && NoneShown({"HeroUpPanel", "HeroInfoPanel"}) && ShownHeroSelect();
}
// Holds only at exactly two summons with a free one available. Stage 101060 is left out because
// 1_6 uses it, so the two guides cannot compete. The map must also be the topmost panel, with the
// listed ones closed.
bool CheckTaskGuide_TollgateMap_12_1() {
  const Ref<TollgateMapPanel> map = PluginMM::mainCity->tollgate_map_panel();
  return MapExpanded() && !SummonShown() && FreeSummon() && TotalSummons() == 2 && CurrentStage() != 101060 && map &&
         UIManager::IsTopActive(map) && !ShownHeroSelect() &&
         NoneShown({"TollgateEnterPanel", "TollgatePVPEnterPanel", "RiskwayPanel", "HeroSummonListPanel",
                    "WorldBossMainPanel", "BabelPanel", "TaskTipPanel", "EventPanel"});
}
// With the free summon still unused, 120_3 applies while the pool list is open and the summon
// screen is closed, and this one once that screen shows pool 1.
bool CheckTaskGuide_TollgateMap_120_2() {
  return MapExpanded() && SummonShownOn(1) && NoSummonRunning() && FreeSummon() && TotalSummons() == 2;
}
bool CheckTaskGuide_TollgateMap_120_3() {
  return MapExpanded() && Shown("HeroSummonListPanel") && !SummonShown() && TotalSummons() == 2 && FreeSummon();
}
bool CheckTaskGuide_ZhenrongChange_130_0() {
  const Ref<ZhenrongLogic> view = LineupView();
  // `ChangeRanges` must stay first: it returns true only for an existing view, and the later terms
  // dereference `view`. This condition wants the hero picker closed, the three that follow want it
  // open.
  return ChangeRanges() && !Shown("HeroInfoPanel") && LineupShown() && !PickerActive(view->SelectHeroLogic) &&
         !view->isOtherPanel() && BetterHeroOnView();
}
bool CheckTaskGuide_ZhenrongChange_130_1() {
  const Ref<ZhenrongLogic> view = LineupView();
  // Five heroes are placed and a better one is available, so the exchange has not begun. Passing
  // clears the flag, which makes 130_3 wait for a new removal by way of 130_2.
  if (!(ChangeRanges() && !Shown("HeroInfoPanel") && LineupShown() && PickerActive(view->SelectHeroLogic) &&
        !view->isOtherPanel() && BetterHeroOnView() && HeroesOnView() == 5)) {
    return false;
  }
  // The guides' own flag, kept in the tutorial's model beside their progress: their conditions set it.
  PluginMM::task_guide->model->guide_130_checked = false;
  return true;
}
bool CheckTaskGuide_ZhenrongChange_130_2() {
  const Ref<ZhenrongLogic> view = LineupView();
  // Taking a hero off leaves four or fewer, and that sets the flag. It does not ask for a better
  // hero, because an open position is itself the sign that the exchange is under way.
  if (!(ChangeRanges() && LineupShown() && PickerActive(view->SelectHeroLogic) &&
        view->SelectHeroLogic->selecttype() == 0 && !view->isOtherPanel() && HeroesOnView() <= 4)) {
    return false;
  }
  // The guides' own flag, kept in the tutorial's model beside their progress: their conditions set it.
  PluginMM::task_guide->model->guide_130_checked = true;
  return true;
}
bool CheckTaskGuide_ZhenrongChange_130_3() {
  const Ref<ZhenrongLogic> view = LineupView();
  // Five heroes and nothing better would also describe a line-up that was good from the start. The
  // flag tells them apart: going from 5 to 4 sets it in 130_2, and returning to 5 with the better
  // hero lets this pass.
  return ChangeRanges() && LineupShown() && PickerActive(view->SelectHeroLogic) && !view->isOtherPanel() &&
         !BetterHeroOnView() && HeroesOnView() == 5 && PluginMM::task_guide->model->guide_130_checked;
}
bool CheckTaskGuide_NewIsland_140_1_1() { return false; }
bool CheckTaskGuide_NewIsland_140_2_1() { return false; }
bool CheckTaskGuide_MainBase_Update_150_1() {
  if (MapExpanded()) return false;
  if (PluginMM::mainCity->GetCurrentSelectBuildingBaseID() != 1) {
    // This check acts as well as tests. When another building is selected it selects building 1
    // and fails, leaving the head node to be examined by a later check. The map test above comes
    // first so that nothing is selected while the map is expanded.
    PluginMM::mainCity->SelectBuilding(1, true);
    return false;
  }
  const Ref<MyPanel2> panel = UIManager::FindPanel("CityBuildingHeadPanel");
  const Weak<SceneObject> node = panel ? panel->FindChild("node_pos1_base1", false, false) : nullptr;
  return node && node->IsActiveInHierarchy();
}
bool CheckTaskGuide_Gang_161() {
  const Ref<GangMainPanel> panel = ShownPanel<GangMainPanel>();
  return panel && panel->SelectedTab() == "gang_boss2";
}
bool CheckTaskGuide_Maincity_NewLand() { return !MapExpanded(); }
bool CheckTaskGuide_Event_180_1() {
  const Ref<EventPanel> panel = ShownPanel<EventPanel>();
  return Done(179) && panel && panel->IsRolling();
}
bool CheckTaskGuide_Port_185() { return true; }
bool CheckTaskGuide_Harbor_200() {
  if (MapActive() || Shown("WanfaMainPanel")) return false;
  // Every passing check selects building 8 again, so the two tests before it also keep the
  // selection from being changed while the map or the other panel is in front.
  PluginMM::mainCity->SelectBuilding(8, false);
  return true;
}
// 210 and 211 split time at the boss's end. With an end of 1000, a server time of 1000 still
// belongs to 211 and 1001 to 210. Without boss data neither holds.
bool CheckTaskGuide_WorldBoss_210() {
  const auto& info = PluginMM::world_boss->model->boss_info;
  return info && info->end_time < TimeUtils::GetServerTimeSec();
}
bool CheckTaskGuide_WorldBoss_211() {
  const auto& info = PluginMM::world_boss->model->boss_info;
  return info && info->end_time >= TimeUtils::GetServerTimeSec();
}
bool CheckTaskGuide_Bable_220() { return !Done(220) && PluginMM::babel->model->isFirstLevel(); }
bool CheckTaskGuide_Daxue_230_0() { return !MapActive() && !Building(kDaxue) && !Shown("CityBuildingListPanel"); }
bool CheckTaskGuide_Daxue_230_1() {
  if (MapActive()) return false;
  const auto item = PluginMM::package->model->GetItemByEquipid(21030007);
  return (!item || item->stack_num != 0) && Shown("CityBuildingListPanel");
}
// The steps 240_0 to 240_3 all require that the last passed stage is exactly 101070. The red dot
// then divides them: present before the reward is taken, gone when the reward panel is shown in
// 240_2.
bool CheckTaskGuide_Riskway_240_0() {
  return !Done(244) && !Shown("TollgateEnterPanel") && PluginMM::riskway->HasReddot() && PassedStage() == 101070 &&
         !Shown("RiskwayPanel");
}
bool CheckTaskGuide_Riskway_240_1() {
  return PassedStage() == 101070 && Shown("RiskwayPanel") && PluginMM::riskway->HasReddot();
}
bool CheckTaskGuide_Riskway_240_2() {
  return PassedStage() == 101070 && Shown("CommonRewardPanel") && !PluginMM::riskway->HasReddot();
}
bool CheckTaskGuide_Riskway_240_3() { return PassedStage() == 101070 && Done(242) && Shown("RiskwayPanel"); }
bool CheckTaskGuide_Lantu_250_1() { return !Done(250); }
// The later steps chain through completed guides: 250_3 needs 251, and 250_4 needs 252. Each also
// requires its own guide to be open, so a finished step does not return.
bool CheckTaskGuide_Lantu_250_2() {
  const Ref<LantuMainPanel> panel = ShownPanel<LantuMainPanel>();
  return !Done(251) && PluginMM::lantu->GetRewardRedflagCount() >= 1 && panel && panel->tiaozhan() &&
         panel->tiaozhan()->canclick;
}
bool CheckTaskGuide_Lantu_250_3() {
  const Ref<LantuMainPanel> panel = ShownPanel<LantuMainPanel>();
  return !Done(252) && Done(251) && PluginMM::lantu->GetRewardRedflagCount() != 0 && panel && panel->reward() &&
         LogicActive(panel->reward()) && panel->reward()->taskend;
}
bool CheckTaskGuide_Lantu_250_4() {
  const Ref<LantuMainPanel> panel = ShownPanel<LantuMainPanel>();
  return Done(252) && !Done(253) && panel && panel->reward() && LogicActive(panel->reward()) &&
         panel->reward()->taskend;
}
bool CheckTaskGuide_Tollgate_AutoFight_270() {
  const Ref<TollgateEnterPanel> panel = UIManager::FindPanel<TollgateEnterPanel>();
  return panel && panel->tollgate_id == 104030;
}
bool CheckTaskGuide_Explore_280_0() {
  const Ref<GangMainPanel> panel = ShownPanel<GangMainPanel>();
  return panel && panel->IsShowExplore();
}
// All three places must be empty and the picker closed. 280_2 wants all three filled, so with one
// or two heroes placed neither condition holds.
bool CheckTaskGuide_Explore_280_1() {
  const Ref<IslandExporeTaskPanel> panel = ShownPanel<IslandExporeTaskPanel>();
  if (!panel || PickerActive(panel->Picker())) return false;
  for (int i = 0; i < 3; ++i) {
    if (panel->Places()[i].ch_hero_id > 0) return false;
  }
  return true;
}
bool CheckTaskGuide_Explore_280_2() {
  const Ref<IslandExporeTaskPanel> panel = ShownPanel<IslandExporeTaskPanel>();
  if (!panel) return false;
  for (int i = 0; i < 3; ++i) {
    if (panel->Places()[i].ch_hero_id <= 0) return false;
  }
  return true;
}
bool CheckTaskGuide_Explore_280_3() {
  const Ref<GangMainPanel> panel = ShownPanel<GangMainPanel>();
  return Done(282) && panel && panel->IsShowExplore();
}
bool CheckTaskGuide_Explore_280_4() {
  const Ref<IslandExporeHelpPanel> panel = ShownPanel<IslandExporeHelpPanel>();
  return panel && !PickerActive(panel->Picker());
}

Value GetSummonItemData() { return Value(FirstPool()); }
Value GetSummonItemDataFor120() { return Value(FirstPool()); }
Value GetSummonItem() {
  const Ref<MyPanel2> panel = UIManager::FindPanel("HeroSummonListPanel");
  if (!panel || !panel->IsShow()) return std::string();
  const Weak<SceneObject> list = panel->FindChild("activity_scroll/activity_list", false, false);
  // With three heroes the second entry of the list is taken, otherwise the first. The count check
  // below keeps a short list from being read past its end.
  const int index = HeroCount() == 3 ? 1 : 0;
  if (!list || list->ChildCount() <= index) return std::string();
  return "activity_scroll/activity_list/" + list->Child(index)->name;
}
Value GetZhenrongHeroData() {
  const Ref<ZhenrongLogic> view = LineupView();
  if (!view || !view->SelectHeroLogic) return {};
  for (const Ref<HeroInfo>& hero : view->SelectHeroLogic->ShowHeroList()) {
    // Gives the item's bare name, not a path: an owned hero with id 57 becomes `heroitem57`. The
    // first hero not yet in the line-up is chosen, in the order the picker shows them.
    if (!view->SelectHeroLogic->isHeroSelect(hero)) return Format("heroitem{0}", hero->ch_heroid());
  }
  return {};
}
Value GetXueYuanJuanzhouNode() { return FirstBuildingItem(kCollege); }
Value GetDaxueJuanzhouNode() { return FirstBuildingItem(kDaxue); }
// The same search as `FirstBuildingItem`, but the result is the data bound to the item, not its
// path, and a failed search gives an empty `Value` instead of an empty string.
Value GetBuildingAlchemyData() {
  const Ref<MyPanel2> panel = UIManager::FindPanel("CityBuildingListPanel");
  if (!panel || !panel->IsShow()) return {};
  const Weak<List> list = panel->FindChild<List>("content/building_list", false, false);
  if (!list) return {};
  for (int i = 0; i < list->ItemCount(); ++i) {
    const Weak<SceneObject> item = list->GetItem(i);
    const Value data = item ? mygui_ext::GetData(item) : Value();
    const Ref<BuildInfo> info = data.As<BuildInfo>();
    if (info && info->build_base && info->build_base->id == kAlchemyHouse) return data;
  }
  return {};
}
Value GetXueYuanNodeFree() { return HeadPath(kCollege, "/head/node/btn_free"); }
Value GetXueYuanNodeEnter() { return HeadPath(kCollege, "/attrib/buttons/btn_func"); }
Value GetCollegeNode() { return HeadPath(kCollege, "/attrib/buttons/btn_func"); }
Value GetDaxueNodeEnter() { return HeadPath(kDaxue, "/attrib/buttons/btn_func"); }
Value GetAlchemyNode() { return HeadPath(kAlchemyHouse, "/attrib/buttons/btn_func"); }
Value GetPortNode() {
  const Weak<CityBuilding> building = PluginMM::mainCity->GetCityBuilding(8);
  const Weak<SceneObject> head = building ? building->GetHeadObjIfExist() : nullptr;
  return head ? head->name + "/head/lock" : std::string();
}
Value GetHarborNode() {
  const Weak<SceneObject> head = PluginMM::mainCity->GetBuildHeadInfoObj(8);
  return head ? head->name + "/head/lock" : std::string();
}
Value GetHeroTupoItem() {
  const Ref<HeroPanel> panel = ShownPanel<HeroPanel>();
  if (!panel) return std::string();
  for (const Ref<HeroInfo>& hero : panel->HeroDataList()) {
    if (hero && hero->base_info() && hero->base_info()->id == kTutorialHero) {
      return HeroRowPath(panel->RowListGo(), panel->HeroRows(), hero->ch_heroid());
    }
  }
  return std::string();
}
namespace {
/// The path of the tutorial hero's row in that shown list of heroes, or empty.
template <typename Panel>
Value TutorialHeroRow() {
  const Ref<Panel> panel = ShownPanel<Panel>();
  if (!panel) return std::string();
  for (const Ref<HeroInfo>& hero : panel->HeroDataList()) {
    if (hero && hero->ch_info && hero->heroid() == kTutorialHero) {
      return HeroRowPath(panel->RowListGo(), panel->HeroRows(), hero->ch_heroid());
    }
  }
  return std::string();
}
}  // namespace
Value GetHeroSkillItem() { return TutorialHeroRow<HeroPanel>(); }
Value GetCollegeHeroItem() { return TutorialHeroRow<HeroSelectPanel>(); }
Value GetFailTipHeroItem() {
  const Ref<HeroSelectPanel> panel = ShownPanel<HeroSelectPanel>();
  if (!panel || panel->HeroDataList().empty()) return std::string();
  // Takes the first hero in the panel's own order, whichever that is, because this guide is not
  // tied to the tutorial hero.
  return HeroRowPath(panel->RowListGo(), panel->HeroRows(), panel->HeroDataList()[0]->ch_heroid());
}
Value GetTupoBtnItem() {
  const std::string item = CurrentCard("/attribox/btn_group/btn_switch_tupo");
  return item.empty() ? item : "herocontent/herolist/" + item;
}
Value GetTupoSecondBtnItem() {
  const std::string item = CurrentCard("/attri_up/tupo_info/btn_box/btn_tupo");
  return item.empty() ? item : "herocontent/herolist/" + item;
}
Value GetHeroUpItem() {
  const std::string item = CurrentCard("/attri_up/up_info/btn_up");
  return item.empty() ? item : "herocontent/herolist/" + item;
}
// Passing false lets the exit button be named even while the panel is hidden, and the path carries
// no list prefix, unlike the three functions above.
Value GetCollegeHeroExit() { return CurrentCard("/kuang/btn_exit", false); }
Value GetScrollNode() {
  const Ref<MyPanel2> panel = UIManager::FindPanel("ZhenrongSelectJuanzhouPanel");
  if (!panel || !panel->IsShow()) return std::string();
  const Weak<List> list = panel->FindChild<List>("scroll/list", false, false);
  if (!list) return std::string();
  // The picker binds each item to its entry of the bag.
  for (int i = 0; i < list->ItemCount(); ++i) {
    const Weak<SceneObject> item = list->GetItem(i);
    const Ref<entity::EquipItem> entry = item ? mygui_ext::GetData(item).As<entity::EquipItem>() : nullptr;
    if (entry && entry->equip_id == kGuidedScroll) return "scroll/list/" + item->name;
  }
  return std::string();
}
Value GetEquipNode() {
  const int number = FlaggedEquipment();
  return number > 0 ? Format("content/bg_team_info/equiplist/equipment{0}", number) : std::string();
}
Value GetZhenrongHeroPath() {
  const Ref<ZhenrongLogic> view = LineupView();
  // The view must be topmost, so no path is given while something covers the line-up.
  if (!view || !view->IsTopActive() || !view->CurZhenRong) return std::string();
  const Weak<List> list = view->FindChild<List>("bg_team_info/teamcontent/teamlist", false, false);
  if (!list) return std::string();
  Weak<SceneObject> lineup_item;
  for (int i = 0; i < list->ItemCount() && !lineup_item; ++i) {
    const Weak<SceneObject> item = list->GetItem(i);
    // The list can hold several line-ups. The right item is the one whose bound data is the very
    // line-up being edited.
    if (item && mygui_ext::GetData(item) == Value(view->CurZhenRong)) lineup_item = item;
  }
  if (!lineup_item) return std::string();
  Ref<HeroInfo> weakest;
  for (const auto& position : *view->CurZhenRong->heroList) {
    // Keeps the weakest placed hero, and on a tie the earlier position. For quality and power
    // pairs 4/300, 3/500 and 3/200 the third is chosen.
    if (position && position->ch_hero && (!weakest || Compare(position->ch_hero, weakest) < 0)) {
      weakest = position->ch_hero;
    }
  }
  for (const Ref<SceneObject>& child : lineup_item->Children()) {
    const Ref<ZhenRongHeroInfo> info = mygui_ext::GetData(child).As<ZhenRongHeroInfo>();
    // The child is matched by the owned hero's id, since its data is a position record and not the
    // hero itself.
    if (weakest && info && info->ch_hero && info->ch_hero->ch_heroid() == weakest->ch_heroid()) {
      return lineup_item->name + "/" + child->name;
    }
  }
  // With no hero placed, or no child bound to the weakest one, the pointer falls back to the whole
  // line-up item.
  return lineup_item->name;
}
Value GetChangeHeroItem() {
  const Ref<ZhenrongLogic> view = LineupView();
  if (!LineupShown() || !view->SelectHeroLogic) return std::string();
  const Ref<ZhenrongSelectHeroLogic>& picker = view->SelectHeroLogic;
  Ref<HeroInfo> best;
  for (const Ref<HeroInfo>& hero : picker->ShowHeroList()) {
    // Finds the strongest hero not yet placed, the counterpart to the weakest one in
    // `GetZhenrongHeroPath`; both use `Compare`, so the suggested exchange follows a single
    // ranking.
    if (hero && !picker->isHeroSelect(hero) && (!best || Compare(hero, best) > 0)) best = hero;
  }
  if (!best) return std::string();
  const Weak<SceneObject> row = HeroUtils::GuidselectHeroGo(picker->RowListGo(), picker->HeroRows(), best->ch_heroid());
  return row ? "content/select_heros/herobox/herocontent/herolist/" + row->name : std::string();
}

void Callback_5_1(const std::string& id) {
  // The guides' own flag, kept in the tutorial's model beside their progress: their conditions and presses set it.
  PluginMM::task_guide->model->guide41_edit = true;
  // The flag is set before this call and the update below, so whatever they trigger already sees
  // it. The update is sent even when there is no view to receive the press.
  if (const Ref<ZhenrongLogic> view = LineupView()) view->OutClick(id);
  PluginMM::task_guide->RecvLateUpdate.Invoke();
}
void callback_110_1(const std::string&) {
  // Sends this fixed guide id directly, without passing through the guide's own completion. The
  // argument is ignored.
  PluginMM::task_guide->model->SendRsyncGuide(ToInt(GuideId::TaskGuide_TollgateFail_110_1));
}

}  // namespace dravik::task_guide::GuideManager
