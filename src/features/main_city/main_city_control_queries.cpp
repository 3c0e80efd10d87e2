/*
 * Computes what the town's buildings hold or have produced, searches the positions for the
 * building that fits a request, and opens the matching panel. Amounts are worked out on demand
 * from server time and the timers in the building details, so two calls moments apart can differ.
 * The searches walk the model's BuildingDict and hand their pick to SelectBuilding or straight to
 * a panel. Collecting and speeding up go through the model as requests, and the code here does not
 * change a building's details itself.
 */
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/task/task_runners.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "features/alchemy/alchemy_panels.h"
#include "features/arena/record/arena_record_panel.h"
#include "features/bag/tips_utils.h"
#include "features/college/college_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_list_panel.h"
#include "features/main_city/panels/city_building_move_panel.h"
#include "features/main_city/panels/city_building_res_speed_panel.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "features/main_city/panels/city_building_tip_panel.h"
#include "features/main_city/panels/city_building_total_panel.h"
#include "features/main_city/panels/city_building_upgrade_panel.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace BuildingsDefs;
using PackBuildings::BuildingsCdInfo;
using PackWatchTower::WatchTower;

namespace {

constexpr float kSecondsPerHour = 3600;
/// Each cleared pass of the watch tower raises its yields by this many percent.
constexpr int kTowerPassPercent = 5;
// Feature id that must be open before the move panel may be shown.
constexpr int kMoveFunction = 50;
// A position id, not a building kind: GetVitCanFetch and FetchVit look the statue up by where it
// stands.
constexpr int kStatuePosition = 7;
/// Gold pays the college's training by the quarter hour, through this item.
constexpr int kCollegeExchangeItem = 21010033;
// Same unit as `need` in ShowSpeedupPanel, which is passed to the item check in minutes.
constexpr int kCollegeMinutesPerGold = 15;

void ShowTip(std::string_view key) { BaseMM::notice->ShowTip(Lang::GetString(key)); }

// A missing value equals no number, so a building without a status or kind simply fails the test.
bool Is(const Optional<int32_t>& value, int32_t expected) { return value == expected; }

/// A later candidate replaces the choice only when it is strictly better; both levels must be present.
struct LevelChoice {
  // Empty until a first candidate with a level has been offered.
  MainCityControl::Detail detail;
  // True keeps the highest level offered, false the lowest.
  bool highest;

  // With `highest` set, offers of levels 3, 5 and 5 leave the first level 5 building in `detail`;
  // without it the level 3 one stays.
  void Offer(const MainCityControl::Detail& candidate) {
    if (!candidate->buildings_level) return;
    if (!detail) {
      detail = candidate;
      return;
    }
    if (!detail->buildings_level) return;
    const int level = *candidate->buildings_level;
    if (highest ? level > *detail->buildings_level : level < *detail->buildings_level) detail = candidate;
  }
};

/// The daxue's work is idle, or it has none.
bool IsIdleWork(const MainCityControl::Detail& detail) {
  return !detail->data_lianjin || detail->data_lianjin->status == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_FREE;
}

}  // namespace

// What the timers hold

int MainCityControl::GetCurrentNumByCdInfo(const Ref<BuildingsCdInfo>& cd_info) {
  // Adds whole steps of production to what was already collected. With 10 collected, 2.5 per step,
  // a step of 60 seconds and 190 seconds gone, 3 steps give 7.5, floored to 7, so the result is
  // 17, or 15 if max_value is 15.
  if (!cd_info) return 0;
  int64_t t = TimeUtils::GetServerTimeSec();
  // Production stops at the end time, however late the question is asked.
  if (cd_info->end_time && t >= *cd_info->end_time) t = *cd_info->end_time;
  // Counting starts from the last update if there is one; begin_time serves only a timer that has
  // none.
  const Optional<int32_t> start = cd_info->updated ? cd_info->updated : cd_info->begin_time;
  int n = cd_info->collected.value_or(0);
  // A timer without a step, a start or an amount per step holds what it had collected.
  if (start && cd_info->cd.value_or(0) > 0 && cd_info->unit) {
    // A step that has begun but not finished yields nothing yet.
    const int steps = Divide(t - *start, *cd_info->cd);
    // The floor comes after the multiplication, so fractions add up across steps: 0.5 per step
    // gives 2 after 5 steps, where flooring each step would give 0.
    const int produced = FloorToInt(*cd_info->unit * static_cast<float>(steps));
    // A start later than the server's clock gives a negative product, which must not eat into the
    // collected amount.
    if (produced >= 1) n += produced;
  }
  // The cap also covers the collected part, so it holds even when no step has been added.
  if (cd_info->max_value && n > *cd_info->max_value) n = *cd_info->max_value;
  return n;
}

// Hourly yield with the pass bonus: 4 passes on a base of 200 give 20 percent more, so 240. A null
// tower yields 0, but a tower that is given must have both its pass count and its hourly amount
// set.
float MainCityControl::GetTowerChanliang(const Ref<WatchTower>& tower) {
  if (!tower) return 0;
  const float percent = static_cast<float>(kTowerPassPercent * *tower->passed_num);
  return (1 + percent / 100) * static_cast<float>(*tower->reward_hour_nums);
}

// The same pass bonus, applied to the tower's second reward.
float MainCityControl::GetTowerIronChanliang(const Ref<WatchTower>& tower) {
  if (!tower) return 0;
  const float percent = static_cast<float>(kTowerPassPercent * *tower->passed_num);
  return (1 + percent / 100) * static_cast<float>(*tower->reward2_hour_nums);
}

namespace {

// `rate` is per hour and the clock in seconds. A rate of 1800 with 30 stored and 900 seconds gone
// gives 30 + 450 = 480, or 400 under a cap of 400.
int HeldInTower(float rate, int stored, int cap, int last_collect_time) {
  // `stored` is taken as the amount at the last collection, and the elapsed time is counted from
  // there.
  const float elapsed = static_cast<float>(TimeUtils::GetServerTimeSec() - last_collect_time);
  const int n = stored + FloorToInt(rate / kSecondsPerHour * elapsed);
  return n > cap ? cap : n;
}

}  // namespace

// The present hourly rate is applied to the whole span since the last collection, so a newly
// cleared pass also raises the yield for the hours before it.
int MainCityControl::GetCurrentNumInTower(const Ref<WatchTower>& tower) {
  if (!tower) {
    Log::LogError("tower  为空");
    return 0;
  }
  return HeldInTower(GetTowerChanliang(tower), tower->statics_num, tower->reward_max, tower->last_collect_time);
}

// Counts from the same last_collect_time as the first reward, while the stored amount and the cap
// are its own.
int MainCityControl::GetCurrentIronInTower(const Ref<WatchTower>& tower) {
  if (!tower) {
    Log::LogError("tower  为空");
    return 0;
  }
  return HeldInTower(GetTowerIronChanliang(tower), tower->statics_num2, tower->reward2_max, tower->last_collect_time);
}

// A college lacking its timer, end time or maximum counts as full. Otherwise the amount is
// compared with a maximum it was already capped to, so full means having reached it exactly.
bool MainCityControl::IsCollegeFull(const Ref<PackBuildings::BuildingsCollege>& college) {
  if (!college || !college->cd_info || !college->cd_info->end_time || !college->cd_info->max_value) return true;
  return GetCurrentNumByCdInfo(college->cd_info) >= *college->cd_info->max_value;
}

// Reads the row of the building's present level, whose up_to_next_cd covers the step to the next
// one. A missing kind or level is looked up as 0, and a missing row is logged and gives an empty
// result that the caller has to handle.
Optional<std::string> MainCityControl::GetUpgradeTimeStr(const Detail& build_info) {
  const int kind = build_info->buildings_base_id.value_or(0);
  const int level = build_info->buildings_level.value_or(0);
  const Ref<entity::BuildingsUpgrade> row = model->GetBuildingUpgradeInfo(kind, level);
  if (!row) {
    Log::LogError("找不到升级数据 base_id {0}, level {1}", kind, level);
    return std::nullopt;
  }
  return Format("{0}", LangUtils::GetTimeStr(row->up_to_next_cd));
}

// Searches over the positions

bool MainCityControl::HasIdleCollege() const {
  for (const auto& [position_id, detail] : model->BuildingDict) {
    // Only the status of the position is read; the college's own training timer plays no part.
    if (Is(detail->buildings_base_id, BUILDINGS_BASE_ID_TRAINING) && Is(detail->status, BUILDINGS_POSITION_STATUS_FREE))
      return true;
  }
  return false;
}

namespace {

/// The college holding most, the first on a tie; `any_status` also takes those being built.
MainCityControl::Detail MaxCollege(const MainCityModel& model, bool any_status) {
  MainCityControl::Detail best;
  // Starts below zero so that a college holding nothing can still be chosen when no other holds
  // more.
  int most = -1;
  for (const auto& [position_id, detail] : model.BuildingDict) {
    // The college data has to exist, because its timer is read below.
    if (!Is(detail->buildings_base_id, BUILDINGS_BASE_ID_TRAINING) || !detail->data_college) continue;
    // Without `any_status`, a position must be free or levelling up to take part.
    if (!any_status && !Is(detail->status, BUILDINGS_POSITION_STATUS_FREE) &&
        !Is(detail->status, BUILDINGS_POSITION_STATUS_LEVEL_UPING))
      continue;
    const int held = MainCityControl::GetCurrentNumByCdInfo(detail->data_college->cd_info);
    if (held > most) {
      most = held;
      best = detail;
    }
  }
  return best;
}

}  // namespace

// Gives null when no college qualifies, so the result needs a test before use.
MainCityControl::Detail MainCityControl::GetMaxCollegeInfo() const { return MaxCollege(*model, false); }

// Works on BUILDINGS_BASE_ID_DAXUE buildings, not on the training kind that GetMaxCollegeInfo
// searches. Equal levels do not beat each other: among levels 4, 6 and 6, both sixes give true and
// the four gives false.
bool MainCityControl::IsMaxLevelCollege(const Detail& colledge) const {
  if (!colledge || !Is(colledge->buildings_base_id, BUILDINGS_BASE_ID_DAXUE)) return false;
  for (const auto& [position_id, detail] : model->BuildingDict) {
    if (!Is(detail->buildings_base_id, BUILDINGS_BASE_ID_DAXUE)) continue;
    // A level missing on either side cannot outrank, so that pair is passed over.
    if (detail->buildings_level && colledge->buildings_level && *detail->buildings_level > *colledge->buildings_level)
      return false;
  }
  return true;
}

// True only for a building that is levelling up and has a known end time.
bool MainCityControl::IsCanFreeUpgrade(int build_pos_id) const {
  const Detail detail = model->GetBuildingDetail(build_pos_id);
  if (!detail || !Is(detail->status, BUILDINGS_POSITION_STATUS_LEVEL_UPING) || !detail->cd_info) return false;
  const auto& end_time = detail->cd_info->end_time;
  // An end time already past gives a negative difference and passes too. ShowSpeedupPanel uses the
  // same limit to decide whether its window is needed.
  return end_time && *end_time - TimeUtils::GetServerTimeSec() <= FREE_SPEED_SECOND;
}

// Walks the configured positions rather than the town's own buildings, and stops at the first one
// that still has something to do.
bool MainCityControl::IsAllBuildingMaxLevel() {
  for (const Ref<entity::BuildingsPosition>& row : DB::BuildingsPositionList) {
    if (row->sort_id == 3) continue;
    const Detail detail = model->GetBuildingDetail(row->id);
    // A position without a building does not keep the answer from being true.
    if (!detail) continue;
    // Work still under way means the building has not settled at its final level.
    if (!Is(detail->status, BUILDINGS_POSITION_STATUS_FREE)) return false;
    // The top level is recognised by the absence of a next row: at level 9 the row for 10 is asked
    // for, and none means the building is finished.
    if (model->GetBuildingUpgradeInfo(detail->buildings_base_id.value_or(0), detail->buildings_level.value_or(0) + 1))
      return false;
  }
  return true;
}

// Has a visible effect: without a free team it opens a tip panel. Call it when the player acts,
// not to poll the state.
bool MainCityControl::CheckCanBuildingOrUpgrade() {
  if (model->BuildingTeamFree > 0) return true;
  CityBuildingTipPanel::ShowPanel(CityBuildingTipPanel::ShowType::no_free_team);
  return false;
}

// Returns 0 both for a statue holding nothing and for one without a timer, so the number alone
// does not tell the two apart.
int MainCityControl::GetVitCanFetch() const {
  const Detail statue = model->GetBuildingDetail(kStatuePosition);
  if (!statue || !statue->data_res || !statue->data_res->cd_info) return 0;
  return GetCurrentNumByCdInfo(statue->data_res->cd_info);
}

void MainCityControl::SelectMaxCollege() {
  // Any status is accepted, so the pick can be a college that GetMaxCollegeInfo would leave out.
  const Detail college = MaxCollege(*model, true);
  if (college) SelectBuilding(college->position_id, true);
  else ShowTip("mcity_no_xueyuan");
}

void MainCityControl::SelectEmptyLianjin() {
  Detail best;
  // Starting from 0 with a strict comparison leaves out buildings of level 0 and keeps the first
  // among equals.
  int highest = 0;
  for (const auto& [position_id, detail] : model->BuildingDict) {
    if (!Is(detail->buildings_base_id, BUILDINGS_BASE_ID_LIANJIN_HOUSE) || !detail->buildings_level ||
        !detail->data_lianjin || detail->data_lianjin->status != LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_FREE)
      continue;
    if (*detail->buildings_level > highest) {
      highest = *detail->buildings_level;
      best = detail;
    }
  }
  if (best) SelectBuilding(best->position_id, true);
  else ShowTip("mcity_no_lianj");
}

void MainCityControl::SelectMinLevelIronHouse() {
  Detail best;
  // The largest possible level to begin with, so the first building with a lower one takes its
  // place.
  int lowest = std::numeric_limits<int32_t>::max();
  for (const auto& [position_id, detail] : model->BuildingDict) {
    if (!Is(detail->buildings_base_id, BUILDINGS_BASE_ID_MINERAL_STORAGE) || !detail->buildings_level) continue;
    if (*detail->buildings_level < lowest) {
      lowest = *detail->buildings_level;
      best = detail;
    }
  }
  // Unlike the two selections above, finding nothing passes without a tip.
  if (best) SelectBuilding(best->position_id, true);
}

namespace {

/// The first choice that exists, in the order idle, built, any.
MainCityControl::Detail PickDaxue(const MainCityModel& model, bool highest_idle) {
  // `highest_idle` sets the direction for both the idle and the built choice; the last resort
  // below takes the highest level in either case.
  LevelChoice idle{.highest = highest_idle};
  LevelChoice built{.highest = highest_idle};
  LevelChoice any{.highest = true};
  for (const auto& [position_id, detail] : model.BuildingDict) {
    if (!Is(detail->buildings_base_id, BUILDINGS_BASE_ID_DAXUE)) continue;
    const bool is_built = Is(detail->status, BUILDINGS_POSITION_STATUS_FREE);
    // When the lowest level is wanted, a daxue without running work counts as idle even if its
    // position is not free. When the highest is wanted, the position must be free as well.
    if (IsIdleWork(detail) && (is_built || !highest_idle)) idle.Offer(detail);
    if (is_built) built.Offer(detail);
    any.Offer(detail);
  }
  // With `highest_idle` false, idle levels 3 and 5 give 3. If both were busy but built, the built
  // choice would give 3 too, and only when neither list has an entry does the highest of all
  // count.
  return idle.detail ? idle.detail : built.detail ? built.detail : any.detail;
}

}  // namespace

// Moves the selection in the town to the lowest-level choice, while ShowIdleDaxuePanel opens the
// panel of the highest directly.
void MainCityControl::ShowIdleDaxueMinPanel() {
  if (const Detail daxue = PickDaxue(*model, false)) SelectBuilding(daxue->position_id, true);
}

void MainCityControl::ShowIdleDaxuePanel() {
  if (const Detail daxue = PickDaxue(*model, true)) DaxueMainPanel::ShowPanel(daxue);
}

// Takes the highest level whatever the building's status or work, so a busy daxue can be shown
// too.
void MainCityControl::ShowMaxLevelDaxueUpgradePanel() {
  LevelChoice highest{.highest = true};
  for (const auto& [position_id, detail] : model->BuildingDict) {
    if (Is(detail->buildings_base_id, BUILDINGS_BASE_ID_DAXUE)) highest.Offer(detail);
  }
  if (highest.detail) DaxueUpgradePanel::ShowPanel(highest.detail);
}

// Sends the request without looking at the amount; GetVitCanFetch tells beforehand whether there
// is anything to collect.
void MainCityControl::FetchVit() {
  const Detail statue = model->GetBuildingDetail(kStatuePosition);
  if (!statue || !statue->data_res || !statue->data_res->cd_info) return;
  model->FetchResource(statue->position_id, statue->buildings_base_id.value_or(0), statue->data_res->cd_info->cd_id);
}

// Openers

void MainCityControl::ShowFunctionPanel(int building_base_id, const Detail& info) {
  switch (building_base_id) {
    case BUILDINGS_BASE_ID_BIG_TEMPLE: ShowBuildingTotalPanel(); break;
    case BUILDINGS_BASE_ID_HEROIC_STATUE: {
      const auto& cd_info = info->data_res ? info->data_res->cd_info : nullptr;
      // A missing timer counts as 0 and ends in the tip, which is what makes reading
      // cd_info->cd_id in the other branch possible.
      if (GetCurrentNumByCdInfo(cd_info) < 1) ShowTip("mcity_no_vit");
      else model->FetchResource(info->position_id, info->buildings_base_id.value_or(0), cd_info->cd_id);
      break;
    }
    case BUILDINGS_BASE_ID_BUSINESS_BAY:
    case BUILDINGS_BASE_ID_INDUSTRIAL_PORT: ShowArenaPanel(info); break;
    case BUILDINGS_BASE_ID_MARKET:
    case BUILDINGS_BASE_ID_MINE_FIELD:
      // The amount is not checked here as it is for the statue; having a timer is enough to send
      // the request.
      if (info->data_res && info->data_res->cd_info) {
        model->FetchResource(info->position_id, building_base_id, info->data_res->cd_info->cd_id);
      } else {
        Log::LogError("服务器没有返回资源cd信息");
      }
      break;
    case BUILDINGS_BASE_ID_LIANJIN_HOUSE: AlchemyMainPanel::ShowPanel(info); break;
    case BUILDINGS_BASE_ID_TRAINING: PluginMM::college->ShowTrain(info); break;
    case BUILDINGS_BASE_ID_DAXUE: DaxueMainPanel::ShowPanel(info); break;
    default: {
      const Ref<entity::BuildingsBase> base = DB::BuildingsBaseMap.Find(building_base_id);
      Log::LogError("未定义建筑 {0}, base_id{1}的功能行为", base ? base->title : "", building_base_id);
      // An id below 1 is logged but not reported, while an unknown positive id goes on to the
      // report.
      if (building_base_id < 1) return;
    }
  }
  // Reached after a tip or a logged error as well, so the report counts clicks and not successful
  // actions.
  ReportManager::Instance()->ReportAction("click_building_function", Format("base_id:{0}", building_base_id));
}

void MainCityControl::ShowBuildingTotalPanel() { ShowOne<CityBuildingTotalPanel>(); }

bool MainCityControl::IsTotalPanelVisable() const {
  const auto total = FindOne<CityBuildingTotalPanel>();
  // The panel can exist while hidden, so finding it is not enough.
  return total && total->IsShow();
}

void MainCityControl::ShowUpgradePanel(const Detail& build_info) {
  // The daxue has an upgrade panel of its own; the other kinds share the common one.
  if (Is(build_info->buildings_base_id, BUILDINGS_BASE_ID_DAXUE)) {
    DaxueUpgradePanel::ShowPanel(build_info);
    return;
  }
  ShowOne<CityBuildingUpgradePanel>(build_info);
}

void MainCityControl::ShowBuilidngListPanel(int postion_id) { ShowOne<CityBuildingListPanel>(postion_id); }

void MainCityControl::ShowBuildMovePanel(const Detail& move_build) {
  // While the feature is closed nothing opens and the position-change flag stays as it was.
  if (!PluginMM::funopen->IsFuncOpen(kMoveFunction)) return;
  _is_change_postion = true;
  ShowOne<CityBuildingMovePanel>(move_build);
  SceneTask::Run(_PlayMoveingBuildingEffect(move_build->position_id));
}

void MainCityControl::ShowAddResSpeedPanel(const Detail& build_info) {
  CityBuildingResSpeedPanel::ShowFuncPanel(build_info);
}

void MainCityControl::ShowArenaPanel(const Detail& building_info) { ArenaRecordPanel::ShowPanel(building_info); }

void MainCityControl::ShowSpeedupPanel(const Detail& build_info, BuildingSpeedUpSort sort) {
  // Captures by reference, which holds only because it is called before this function returns. It
  // must not be stored or passed on as a callback.
  const auto open_window = [&] { ShowOne<CityBuildingSpeedupPanel>(sort, build_info); };
  const int64_t now = TimeUtils::GetServerTimeSec();
  switch (sort) {
    case BuildingSpeedUpSort::invalid: Log::LogError("错误的加速类型"); break;
    case BuildingSpeedUpSort::build: {
      // A building whose timer has ended, or which never had one, has nothing to hurry.
      if (!build_info->cd_info) break;
      const int left = build_info->cd_info->end_time.value_or(0) - now;
      // With more than the free seconds left the window opens; at or below that limit the request
      // goes out at once, with zero amounts.
      if (left > FREE_SPEED_SECOND) {
        open_window();
      } else {
        model->SpeedUpBuilding(build_info->position_id, build_info->buildings_base_id.value_or(0),
                               build_info->cd_info->cd_id, 0, 0, false);
      }
      break;
    }
    case BuildingSpeedUpSort::lianjian:
    case BuildingSpeedUpSort::daxue: open_window(); break;
    case BuildingSpeedUpSort::xueyuan: {
      if (!build_info->data_college || !build_info->data_college->cd_info) break;
      const Ref<BuildingsCdInfo> timer = build_info->data_college->cd_info;
      // Remaining time in minutes, rounded up so that a started minute counts in full: 61 seconds
      // make 2.
      const int need = CeilToInt(static_cast<float>(timer->end_time.value_or(0) - now) / 60.0F);
      // The callback is handed to the item check and may outlive this call, so it holds the model
      // weakly and its other data by value.
      const Weak<MainCityModel> town = model;
      const Detail detail = build_info;
      const auto pay = [town, detail, timer] {
        if (town) {
          town->SpeedUpBuilding(detail->position_id, detail->buildings_base_id.value_or(0), timer->cd_id, 0, 0, true);
        }
      };
      // A timer that has run out needs no item, so the request is sent without the item check.
      if (need <= 0) pay();
      else {
        TipsUtils::CheckItemIsOK(Lang::GetString("college_new_tip5"), need, 0, kCollegeExchangeItem,
                                 kCollegeMinutesPerGold, pay, "collegeenery");
      }
      break;
    }
    default: Log::LogError("未处理的加速类型 {0}", EnumName(sort));
  }
}

}  // namespace dravik
