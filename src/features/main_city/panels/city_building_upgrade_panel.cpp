/*
 * Shows what raising one building by a level costs and brings, and sends the request for it. A
 * refresh reads the upgrade row of the building's present level and the one after it, fills the
 * window from the pair, and hides it if either is missing. The cost of the step stands in the row
 * of the level being left, while the gains come from comparing both. The button leads to the
 * static Upgrade, which works without a window and tests everything again on the live town and
 * character. A new record from the town model replaces the held one and runs the same refresh.
 */
#include "features/main_city/panels/city_building_upgrade_panel.h"

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "features/gift/gift_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_tip_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/controls/button.h"
#include "util/math/math_utils.h"

namespace dravik {
namespace {

using namespace BuildingsDefs;
using entity::BuildingsUpgrade;

// The table gives production per step; 360 steps to the hour makes a step ten seconds long.
constexpr float kUpgradeStepsPerHour = 360;

std::string Num(int64_t value) { return LangUtils::GetNumStr(value); }

// The two looks of the town number their pictures by different columns. A res_id of 12 gives
// "icon_building12b" in the old look, and a new_res_id of 12 gives "icon_building12" in the other.
std::string Icon(const Ref<BuildingsUpgrade>& row) {
  return App::config->OldMcity ? Format("icon_building{0}b", row->res_id) : Format("icon_building{0}", row->new_res_id);
}

/// "#571" or "#570" before an amount, for the kinds that deal in silver or in iron.
std::string Money(int kind) {
  // A kind not named here counts as silver. The business bay does so too: its second amount, in
  // iron, is written apart by UpdateNextLevelInfo.
  const bool iron = kind == BUILDINGS_BASE_ID_MINE_FIELD || kind == BUILDINGS_BASE_ID_MINERAL_STORAGE ||
                    kind == BUILDINGS_BASE_ID_INDUSTRIAL_PORT;
  return iron ? "#570" : "#571";
}

// Rounds up, so a part of a unit is charged as a whole one: 101 at 100 per unit is (101 + 99) /
// 100 = 2, and 100 is 1. `per` must be above zero.
int CeilDiv(int amount, int per) { return (amount + per - 1) / per; }

// Rounds after the multiplication, so that small fractions still count: 0.25 a step becomes 90 an
// hour, where rounding first would lose it.
int UpgradeHourly(float unit) { return RoundToInt(unit * kUpgradeStepsPerHour); }

// The business bay and the industrial port keep their yields in this table, under kind and level
// together. The caller must be ready for null.
Ref<entity::WatchTower> TowerRow(int kind, int level) {
  return DB::WatchTowerList.Find([&](const auto& row) { return row->building_base_id == kind && row->level == level; });
}

// Keyed by the level of the training building alone, and null when the table has no such level.
Ref<entity::CollegeCourse> CourseRow(int level) {
  return DB::CollegeCourseList.Find([&](const auto& row) { return row->college_level == level; });
}

}  // namespace

// A gift update touches the gift node alone, while a building update first has to match the shown
// position and then redraws the whole window.
CityBuildingUpgradePanel::CityBuildingUpgradePanel()
    : MyPanel2({.tree = "building_upgrade_panel", .background = BackgroundMode::SolidColor}) {
  RefreshOn(PluginMM::gift->model->OnGiftUpdate, &CityBuildingUpgradePanel::UpdateGiftInfo);
  ClickOn("btn_upgrade", &CityBuildingUpgradePanel::UpgradeBuilding);
  ClickOn("btn_move", &CityBuildingUpgradePanel::MoveBuilding);
  RefreshOn(PluginMM::mainCity->model->EventBuildingInfoUpdate, &CityBuildingUpgradePanel::OnBuildingUpdate);
}

void CityBuildingUpgradePanel::OnRefresh() {
  // The null test must stay in front, as UpdateUpgade reads BuildInfo without a test of its own.
  if (!BuildInfo || !UpdateUpgade()) return Hide();
  UpdateGiftInfo();
}

// Drawn again from the building's new record while shown: an upgrade that ends, or is bought, under the open window
// would otherwise leave it offering the level the building has left, and its button would ask for that level again.
void CityBuildingUpgradePanel::OnBuildingUpdate(Ref<PackBuildings::BuildingsPositionDetail> info) {
  // The event can carry any building of the town. The match is on the position and not on the
  // kind, so a building of the same kind on another plot leaves the window alone.
  if (!info || !BuildInfo || info->position_id != BuildInfo->position_id) return;
  // Replaced before the refresh, which reads the level from BuildInfo.
  BuildInfo = info;
  OnRefresh();
}

// Writes the labels as it goes, so a false return leaves the window partly filled; OnRefresh then
// hides it.
bool CityBuildingUpgradePanel::UpdateUpgade() {
  MainCityModel& town = *PluginMM::mainCity->model;
  const int kind = BuildInfo->buildings_base_id.value_or(0);
  const int level = BuildInfo->buildings_level.value_or(0);
  const Ref<entity::BuildingsBase> base = DB::BuildingsBaseMap.Find(kind);
  SetActive("btn_move", base && base->can_move == 1);
  SetText("title",
          Format("{0}#584{1}", Lang::GetString("mcity_level", level), Lang::GetString("mcity_level", level + 1)));

  // The row of the level being left: it holds the price of the step as well as the present values.
  const Ref<BuildingsUpgrade> current = town.GetBuildingUpgradeInfo(kind, level);
  if (!current) {
    Log::LogError("找不到升级数据 base_id {0}, level {1}", kind, level);
    BaseMM::notice->ShowTip("building level data error");
    return false;
  }
  // A building at the last level of the table ends here too, since no row follows it.
  const Ref<BuildingsUpgrade> next = town.GetBuildingUpgradeInfo(kind, level + 1);
  if (!next) {
    Log::LogError("找不到下一级数据 base_id {0}, level {1}", kind, level + 1);
    BaseMM::notice->ShowTip("building level data error");
    return false;
  }
  SetRawImage("builiding_info/bulid_info1/icon", Icon(current));
  SetRawImage("builiding_info/bulid_info2/icon", Icon(next));
  SetText("builiding_info/bulid_info1/building_level/Text", Format("Lv.{0}", level));
  SetText("builiding_info/bulid_info2/building_level/Text", Format("Lv.{0}", level + 1));
  SetText("times", PluginMM::mainCity->GetUpgradeTimeStr(BuildInfo).value_or(""));
  // No kind but the big temple may pass the town's level. With the town at 5, a building at 5 is
  // capped and the note names 6, while one at 4 is not. This only shows the note; Upgrade repeats
  // the test before it sends anything.
  const bool capped = kind != BUILDINGS_BASE_ID_BIG_TEMPLE && current->level >= town.McityLevel;
  SetActive("situation", capped);
  if (capped) SetText("situation", Lang::GetString("mcity_level_limit", current->level + 1));

  const entity::Character& role = *PluginMM::character->model->Character;
  std::string price;
  // A cost below 1 is left out of the price, and an amount that the character can't pay is written
  // in red. When both are asked, silver comes first and a space parts them.
  if (current->cost_silver >= 1) {
    const std::string amount = Num(current->cost_silver);
    price = role.silver < current->cost_silver ? Format("#571<color=red1>{0}</color>", amount) : "#571" + amount;
  }
  if (current->cost_iron >= 1) {
    const std::string amount = Num(current->cost_iron);
    if (!price.empty()) price += " ";
    price += role.iron < current->cost_iron ? Format("#570<color=red1>{0}</color>", amount) : "#570" + amount;
  }
  // Set even when the step is free, so that no earlier price stays on the button.
  SetText("btn_upgrade/price", price);
  UpdateNextLevelInfo(base, current, next);
  return true;
}

// Sets the parts that the kinds share, then lets the switch choose between one description and
// rows that set the present value beside the next. A null `bbase` counts as kind 0.
void CityBuildingUpgradePanel::UpdateNextLevelInfo(const Ref<entity::BuildingsBase>& bbase,
                                                   const Ref<BuildingsUpgrade>& current,
                                                   const Ref<BuildingsUpgrade>& next) {
  const Weak<SceneObject>& block = _next_level;
  const Weak<SceneObject> values = mygui_ext::FindChild(block, "values");
  const Weak<SceneObject> item1 = mygui_ext::FindChild(values, "item1");
  const Weak<SceneObject> item2 = mygui_ext::FindChild(values, "item2");
  const Weak<SceneObject> item3 = mygui_ext::FindChild(values, "item3");
  const int kind = bbase ? bbase->id : 0;
  // Turns the row on as it fills it, because some kinds turn item1 or item2 off.
  const auto compare = [](const Weak<SceneObject>& item, std::string_view title, const std::string& now,
                          const std::string& after) {
    mygui_ext::SetActive(item, true);
    mygui_ext::SetText(item, "title", Lang::GetString(title));
    mygui_ext::SetText(item, "price/Text1", now);
    mygui_ext::SetText(item, "price/Text2", after);
  };

  mygui_ext::SetActive(item2, "line", false);
  // The business bay alone yields two goods, so only there do the rows show a second pair of
  // amounts.
  mygui_ext::SetActive(item1, "price2", kind == BUILDINGS_BASE_ID_BUSINESS_BAY);
  mygui_ext::SetActive(item2, "price2", kind == BUILDINGS_BASE_ID_BUSINESS_BAY);
  // The experience is a single gain of the upgrade, not a value that grows from level to level, so
  // the picture and the second text of the comparison are hidden.
  const bool exp = next->add_master_exp >= 1;
  mygui_ext::SetActive(item3, exp);
  if (exp) {
    mygui_ext::SetText(item3, "title", Lang::GetString("mcity_hdlzjy"));
    mygui_ext::SetText(item3, "price/Text1", "#590" + Num(next->add_master_exp));
    mygui_ext::SetActive(item3, "price/pic", false);
    mygui_ext::SetActive(item3, "price/Text2", false);
  }
  mygui_ext::SetActive(block, "vit_extra", false);
  // The description and the rows exclude each other; one call switches both.
  const auto show_values = [&](bool values_shown) {
    mygui_ext::SetActive(block, "desc", !values_shown);
    mygui_ext::SetActive(values, values_shown);
  };

  switch (kind) {
    case BUILDINGS_BASE_ID_BIG_TEMPLE:
    case BUILDINGS_BASE_ID_LIANJIN_HOUSE: {
      show_values(false);
      std::string desc = next->desc;
      // The line added depends on the temple row of the level to come. The test for both marks has
      // to come first, since either single test would match that row as well.
      if (kind == BUILDINGS_BASE_ID_BIG_TEMPLE) {
        const auto temple = DB::BigTempleUpgradeList.Find([&](const auto& row) { return row->level == next->level; });
        const char* line = nullptr;
        if (temple && temple->add_sliver == 1 && temple->add_iron == 1) line = "mcity_bmjbks";
        else if (temple && temple->add_sliver == 1) line = "mcity_bmjb";
        else if (temple && temple->add_iron == 1) line = "mcity_bmks";
        if (line) desc = Format("{0}\n{1}", desc, Lang::GetString(line));
      }
      mygui_ext::SetText(block, "desc", desc);
      break;
    }
    case BUILDINGS_BASE_ID_HEROIC_STATUE:
      show_values(true);
      compare(item1, "mcity_upgrade_tili", "#577" + Num(current->max_vit), "#577" + Num(next->max_vit));
      mygui_ext::SetActive(item1, "line", false);
      mygui_ext::SetActive(item2, false);
      break;
    case BUILDINGS_BASE_ID_BUSINESS_BAY:
    case BUILDINGS_BASE_ID_INDUSTRIAL_PORT: {
      show_values(true);
      const Ref<entity::WatchTower> now = TowerRow(kind, current->level);
      const Ref<entity::WatchTower> after = TowerRow(kind, next->level);
      if (!now || !after) break;
      const std::string money = Money(kind);
      compare(item1, "mcity_rongliang", money + Num(now->reward_max), money + Num(after->reward_max));
      compare(item2, "mcity_chanl", money + Num(now->reward_hour_nums), money + Num(after->reward_hour_nums));
      // Written for the industrial port too, where price2 stays hidden.
      mygui_ext::SetText(item1, "price2/Text1", "#570" + Num(now->reward2_max));
      mygui_ext::SetText(item1, "price2/Text2", "#570" + Num(after->reward2_max));
      mygui_ext::SetText(item2, "price2/Text1", "#570" + Num(now->reward2_hour_nums));
      mygui_ext::SetText(item2, "price2/Text2", "#570" + Num(after->reward2_hour_nums));
      break;
    }
    case BUILDINGS_BASE_ID_MARKET:
    case BUILDINGS_BASE_ID_MINE_FIELD: {
      show_values(true);
      const std::string money = Money(kind);
      compare(item1, "mcity_rongliang", money + Num(current->rong_liang), money + Num(next->rong_liang));
      // This table holds production per step, so it is turned into an hourly figure here; the
      // tower rows above already hold theirs by the hour.
      compare(item2, "mcity_chanl", money + Num(UpgradeHourly(current->chan_liang)),
              money + Num(UpgradeHourly(next->chan_liang)));
      break;
    }
    case BUILDINGS_BASE_ID_GOLD_STORAGE:
    case BUILDINGS_BASE_ID_MINERAL_STORAGE: {
      show_values(true);
      const std::string money = Money(kind);
      compare(item1, "mcity_rongliang", money + Num(current->rong_liang), money + Num(next->rong_liang));
      mygui_ext::SetActive(item1, "line", false);
      mygui_ext::SetActive(item2, false);
      break;
    }
    case BUILDINGS_BASE_ID_TRAINING: {
      show_values(true);
      // Only one value is compared for this kind, and it goes into item2.
      mygui_ext::SetActive(item1, false);
      const int level = BuildInfo->buildings_level.value_or(0);
      const Ref<entity::CollegeCourse> now = CourseRow(level);
      const Ref<entity::CollegeCourse> after = CourseRow(level + 1);
      if (now && after) {
        compare(item2, "heroup_tip7", Format("{0}%", now->uphero_rate), Format("{0}%", after->uphero_rate));
      }
      break;
    }
    default: break;
  }
}

void CityBuildingUpgradePanel::UpgradeBuilding() { Upgrade(BuildInfo, Ref<MyPanel2>(this)); }

void CityBuildingUpgradePanel::MoveBuilding() {
  PluginMM::mainCity->ShowBuildMovePanel(BuildInfo);
  PlayHide();
}

// Each shortfall is rounded up by itself. If one gold bought 100 of either, lacking 150 silver and
// 30 iron would cost 2 + 1 = 3 gold, not the 2 that the joint 180 would give. A cost below 1 adds
// nothing.
int CityBuildingUpgradePanel::ShortfallGold(int silver_cost, int silver, int iron_cost, int iron) {
  int gold = 0;
  if (silver_cost >= 1 && silver < silver_cost) gold += CeilDiv(silver_cost - silver, Statics::GOLD_TO_SILVER);
  if (iron_cost >= 1 && iron < iron_cost) gold += CeilDiv(iron_cost - iron, Statics::GOLD_TO_IRON);
  return gold;
}

// The tests run from what gold can't solve to what it can: a free team, the town's level, the
// stores' caps, and last the shortfall. `panel` may be null when no window has to close.
void CityBuildingUpgradePanel::Upgrade(const Ref<PackBuildings::BuildingsPositionDetail>& build_info,
                                       const Ref<MyPanel2>& panel) {
  MainCityControl& control = *PluginMM::mainCity;
  if (!build_info || !control.CheckCanBuildingOrUpgrade()) return;
  const int kind = build_info->buildings_base_id.value_or(0);
  const int level = build_info->buildings_level.value_or(0);
  if (kind != BUILDINGS_BASE_ID_BIG_TEMPLE && level >= control.model->McityLevel) {
    CityBuildingTipPanel::ShowPanel(CityBuildingTipPanel::ShowType::mcity_level);
    if (panel) panel->Hide();
    return;
  }
  const Ref<BuildingsUpgrade> cost = control.model->GetBuildingUpgradeInfo(kind, level);
  if (!cost) return;
  const entity::Character& role = *PluginMM::character->model->Character;
  const int position = build_info->position_id;
  // Both amounts are in hand, so the request goes out with no gold and without a question.
  if (role.silver >= cost->cost_silver && role.iron >= cost->cost_iron) {
    control.model->UpGradeBuilding(position, kind, false, 0);
    if (panel) panel->PlayHide();
    return;
  }
  // A cost above what the store can hold can't be saved up, so a tip appears instead of the offer
  // to pay in gold: 5000 iron against a cap of 4000 stops here. Iron is tested first, so its tip
  // wins when both caps are too low.
  if (cost->cost_iron >= 1 && role.max_iron < cost->cost_iron) {
    CityBuildingTipPanel::ShowPanel(CityBuildingTipPanel::ShowType::no_iron);
    return;
  }
  if (cost->cost_silver >= 1 && role.max_silver < cost->cost_silver) {
    CityBuildingTipPanel::ShowPanel(CityBuildingTipPanel::ShowType::no_silver);
    return;
  }
  std::string label;
  if (cost->cost_silver >= 1 && role.silver < cost->cost_silver) label = Lang::GetString("mcity_silver");
  if (cost->cost_iron >= 1) label = Lang::GetString(label.empty() ? "mcity_iron" : "mcity_ziyuan");
  // Worked out once and captured, so the gold named in the question is the gold sent, even if the
  // stocks change before the answer.
  const int gold = ShortfallGold(cost->cost_silver, role.silver, cost->cost_iron, role.iron);
  // The answer may come after the window or the town model is gone, so both are held weakly and
  // tested. A closed window doesn't stop the request.
  const Weak<MainCityModel> town = control.model;
  const Weak<MyPanel2> window = panel;
  CommonMessagePanel::ShowYesNo("", Lang::GetString("mcity_res_notenough", label, gold), [=] {
    if (town) town->UpGradeBuilding(position, kind, true, gold);
    if (window) window->PlayHide();
  });
}

}  // namespace dravik
