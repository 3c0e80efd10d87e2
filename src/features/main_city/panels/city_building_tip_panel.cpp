/*
 * Decides whether a blocked build or upgrade gets a window or just a floating tip, and draws that
 * window. ShowPanel makes the choice; after that each refresh stops the old countdowns and redraws
 * the form for the panel's type from the town's current records. Drawing a row attaches its
 * building record to the row's button, and the tap handlers read it back from the tapped button,
 * so a button without a record does nothing. A second, smaller window shows what the month card
 * yields and starts its purchase.
 */
#include "features/main_city/panels/city_building_tip_panel.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "data/entity/tollgate.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/yueka_tips_panel.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_utils.h"
#include "features/shop/shop_control.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace BuildingsDefs;
using Detail = CityBuildingTipPanel::Detail;

// Used both to look up the price shown and to start the payment, so the label and the charge refer
// to the same entry.
constexpr int kMonthCardVoucher = 101;
constexpr int kMainBuildingPosition = 1;

MainCityModel& Town() { return *PluginMM::mainCity->model; }

/// The store of that kind of lowest level that is not being built; the first in position order on a tie.
Detail LowestStore(int kind) {
  Detail lowest;
  for (const auto& [position, detail] : Town().BuildingDict) {
    if (!detail || detail->buildings_base_id != kind || detail->status == BUILDINGS_POSITION_STATUS_BUILDING) continue;
    // A missing level counts as 0. Upgrading stores still compete here, unlike ones being built:
    // with levels 4, 2 and 2 the first of the two 2s is returned.
    if (!lowest || detail->buildings_level.value_or(0) < lowest->buildings_level.value_or(0)) lowest = detail;
  }
  return lowest;
}

}  // namespace

CityBuildingTipPanel::CityBuildingTipPanel(ShowType type) : MyPanel2(Dialog("building_tip_panel")), _type(type) {
  RefreshOn(Town().EventSecondTeamUpdate, &CityBuildingTipPanel::OnSecondTeamUpdate);
  RefreshOn(Town().EventBuildingInfoUpdate);
  ClickOn("btn_buy", [] { PluginMM::shop->showShop("menu_yueka"); });
  ClickOn("btn_quick", &CityBuildingTipPanel::SpeedUpRow);
  ClickOn("btn_upgrade", &CityBuildingTipPanel::UpgradeRow);
}

Ref<CityBuildingTipPanel> CityBuildingTipPanel::ShowPanel(ShowType type) {
  const auto open = [type] { return ShowNew<CityBuildingTipPanel>(type); };
  if (type == ShowType::no_free_team || type == ShowType::mcity_level) return open();
  const bool silver = type == ShowType::no_silver;
  const int kind = silver ? BUILDINGS_BASE_ID_GOLD_STORAGE : BUILDINGS_BASE_ID_MINERAL_STORAGE;
  const Detail store = LowestStore(kind);
  if (!store) {
    BaseMM::notice->ShowTip(Lang::GetString(silver ? "mcity_no_jinbi" : "mcity_no_kuangshi"));
    return nullptr;
  }
  const Detail main = Town().GetBuildingDetail(kMainBuildingPosition);
  const int city_level = main ? main->buildings_level.value_or(0) : 0;
  // The lowest store is the one compared: once even it has reached the main building's level, no
  // other finished store is below that level either. With the main building at 5, a lowest store
  // of 3 opens the window, while a lowest store of 5 falls through to the floating tip and a null
  // result.
  if (store->buildings_level.value_or(0) < city_level) return open();

  const std::string limit = Lang::GetString(silver ? "mcity_jinbi_level_limit" : "mcity_kuangshi_level_limit");
  const int passed = PluginMM::tollgate->model->PassedStage();
  // Looks for a stage not yet passed that is tied to this kind of store. With 12 passed and such
  // stages at 10 and 15, stage 15 is named on the tip's second line.
  const auto stage = DB::TollgateBaseList.Find(
      [&](const auto& row) { return row->id > passed && row->building_base_id >= 1 && row->building_base_id == kind; });
  BaseMM::notice->ShowTip(stage ? Format("{0}\n{1}", limit, Lang::GetString("mcity_res_next_tollgate", stage->title))
                                : limit);
  return nullptr;
}

void CityBuildingTipPanel::OnRefresh() {
  StopTasks();  // The countdowns of the rows drawn before.
  // These two rows are optional, so they start hidden and only the busy-teams form turns them on.
  // The first row needs no reset, because each known type either fills it or hides the window.
  mygui_ext::SetActive(_item2.get(), false);
  mygui_ext::SetActive(_item_yueka.get(), false);
  switch (_type) {
    case ShowType::no_free_team: UpdateUI_NoFreeTeam(); break;
    case ShowType::mcity_level: UpdateUI_McityLevel(); break;
    case ShowType::no_silver:
      mygui_ext::SetText(_title.get(), Lang::GetString("mcity_tip_nosilver"));
      UpdateUI_NoBuilding(BUILDINGS_BASE_ID_GOLD_STORAGE);
      break;
    case ShowType::no_iron:
      mygui_ext::SetText(_title.get(), Lang::GetString("mcity_tip_noiron"));
      UpdateUI_NoBuilding(BUILDINGS_BASE_ID_MINERAL_STORAGE);
      break;
    default: Log::LogError("错误的类型:{0}", static_cast<int>(_type));
  }
}

void CityBuildingTipPanel::SetBuildingInfo(const Weak<SceneObject>& item, const Detail& build_info) {
  const int kind = build_info->buildings_base_id.value_or(0);
  const Ref<entity::BuildingsBase> base = DB::BuildingsBaseMap.Find(kind);
  const std::string name = base ? base->title : "";
  const int level = build_info->buildings_level.value_or(0);
  // The main-building form names the level the building has now, the others the level being worked
  // towards: at level 4 they print 4 and 5. A building with no level yet counts as 0 and prints 1.
  mygui_ext::SetText(item, "text_title",
                     _type == ShowType::mcity_level ? Lang::GetString("mcity_bbuilding_up_info2", name, level)
                                                    : Lang::GetString("mcity_bbuilding_up_info", name, level + 1));
}

void CityBuildingTipPanel::UpdateItem_NoFreeTeam(const Weak<SceneObject>& item, const Detail& build_info) {
  mygui_ext::SetActive(item, true);
  SetBuildingInfo(item, build_info);
  // The item's name is part of the task's name, so the two rows run separate countdowns.
  StartTask("NoFreeTeam" + item->name, CountDown_NoFreeTeam(item, build_info));
}

// Both parameters are taken by value because the coroutine goes on after its caller has returned;
// references to the caller's arguments could dangle at the next resume.
Routine CityBuildingTipPanel::CountDown_NoFreeTeam(Weak<SceneObject> item, Detail build_info) {
  mygui_ext::SetActive(item, "btn_upgrade", false);
  const Weak<SceneObject> quick = mygui_ext::FindChild(item, "btn_quick");
  mygui_ext::SetActive(quick, true);
  mygui_ext::SetText(quick, "Text", Lang::GetString("mcity_tip_jiasu"));
  mygui_ext::SetData(quick, build_info);
  // Without a timer the speed-up button stays usable, but nothing counts down and the window does
  // not hide by itself.
  if (!build_info->cd_info) {
    Log::LogError("没有时间信息");
    co_return;
  }
  const int start = build_info->cd_info->begin_time.value_or(0);
  const int end = build_info->cd_info->end_time.value_or(0);
  bool free = false;
  mygui_ext::SetSprite(quick, "common/btn_2");
  const Weak<SceneObject> bar = mygui_ext::FindChild(item, "time_progress_bar/bar");
  const Weak<SceneObject> bar_text = mygui_ext::FindChild(item, "time_progress_bar/Text");
  Countdown countdown(bar_text, end);
  for (int64_t left = countdown.Update(); left > 0; left = countdown.Update()) {
    // Elapsed time over total time. With start 1000, end 1600 and 150 seconds left this is (1600 -
    // 150 - 1000) / 600 = 0.75. An end at or before the start would divide by zero or less, so it
    // counts as done.
    const float done = end > start ? static_cast<float>(end - left - start) / static_cast<float>(end - start) : 1;
    if (bar) bar->GetComponent<ClipSlider>()->SetValue(done);
    // The flag makes the change to the free label and picture happen once for each countdown
    // instead of at every step.
    if (left <= MainCityControl::FREE_SPEED_SECOND && !free) {
      mygui_ext::SetText(quick, "Text", Lang::GetString("mcity_tip_jiasu_free"));
      mygui_ext::SetSprite(quick, "common/btn_3");
      free = true;
    }
    co_yield 0;
  }
  // Reached when no time is left, at once if the timer had already run out. The yield after the
  // bar is filled hands control back once before the window hides.
  if (bar) bar->GetComponent<ClipSlider>()->SetValue(1);
  mygui_ext::SetText(bar_text, "");
  co_yield 0;
  Hide();
}

void CityBuildingTipPanel::UpdateUI_NoFreeTeam() {
  mygui_ext::SetText(_title.get(), Lang::GetString("mcity_tip_no_freeteam"));
  int found = 0;
  for (const auto& [position, detail] : Town().BuildingDict) {
    if (!detail || (detail->status != BUILDINGS_POSITION_STATUS_BUILDING &&
                    detail->status != BUILDINGS_POSITION_STATUS_LEVEL_UPING)) {
      continue;
    }
    // The first working building found goes to the first row and the second to the other; the loop
    // stops there because the form has no third row.
    UpdateItem_NoFreeTeam(found == 0 ? _item1 : _item2, detail);
    if (++found == 2) break;
  }
  if (found == 0 || Town().BuildingTeamTotal >= 2) {
    Hide();
    return;
  }
  // Totals of 2 and above have already returned, so the other tip is for a total below 1, where
  // the extra row stays hidden.
  const bool one_team = Town().BuildingTeamTotal == 1;
  mygui_ext::SetActive(_item_yueka.get(), one_team);
  SetText("tips", Lang::GetString(one_team ? "mcity_bbuilding_up_info_tips1" : "mcity_bbuilding_up_info_tips2"));
}

void CityBuildingTipPanel::ShowStore(const Weak<SceneObject>& item, const Detail& build_info) {
  SetBuildingInfo(item, build_info);
  const bool upgrading = build_info->status == BUILDINGS_POSITION_STATUS_LEVEL_UPING;
  mygui_ext::SetActive(item, "btn_upgrade", !upgrading);
  mygui_ext::SetActive(item, "time_progress_bar", upgrading);
  mygui_ext::SetActive(item, "btn_quick", upgrading);
  // The record goes on whichever button is visible, since that is where SpeedUpRow and UpgradeRow
  // will look for it.
  if (upgrading) {
    mygui_ext::SetData(mygui_ext::FindChild(item, "btn_quick"), build_info);
    StartTask("NoFreeTeam" + item->name, CountDown_NoFreeTeam(item, build_info));
  } else {
    mygui_ext::SetData(mygui_ext::FindChild(item, "btn_upgrade"), build_info);
  }
}

void CityBuildingTipPanel::UpdateUI_McityLevel() {
  mygui_ext::SetText(_title.get(), Lang::GetString("mcity_tip_mainbuild_level"));
  const Detail main = Town().GetBuildingDetail(kMainBuildingPosition);
  if (!main) {
    Log::LogError("找不到主城的建筑信息");
    Hide();
    return;
  }
  ShowStore(_item1, main);
  SetActive("tips", _type != ShowType::mcity_level);
}

void CityBuildingTipPanel::UpdateUI_NoBuilding(int kind) {
  Detail chosen;
  for (const auto& [position, detail] : Town().BuildingDict) {
    if (!detail || detail->buildings_base_id != kind || detail->status == BUILDINGS_POSITION_STATUS_BUILDING) continue;
    // A store already upgrading wins over any idle one, whatever its level, because its timer can
    // be sped up. With an idle store at 2 and an upgrading one at 5, the 5 is shown with its
    // countdown; with idle stores at 4 and 2, the 2 is shown with its upgrade button.
    if (detail->status == BUILDINGS_POSITION_STATUS_LEVEL_UPING) {
      chosen = detail;
      break;
    }
    if (!chosen || detail->buildings_level.value_or(0) < chosen->buildings_level.value_or(0)) chosen = detail;
  }
  if (!chosen) {
    Log::LogError("当前没有容量建筑 {0}", kind);
    Hide();
    return;
  }
  ShowStore(_item1, chosen);
}

void CityBuildingTipPanel::SpeedUpRow() {
  const Detail record = SenderData<PackBuildings::BuildingsPositionDetail>();
  // Both rows share this handler, and the record on the tapped button tells which building is
  // meant.
  if (!record) return;
  PluginMM::mainCity->ShowSpeedupPanel(record, BuildingSpeedUpSort::build);
  Hide();
}

void CityBuildingTipPanel::UpgradeRow() {
  const Detail record = SenderData<PackBuildings::BuildingsPositionDetail>();
  if (!record) return;
  PluginMM::mainCity->ShowUpgradePanel(record);
  PluginMM::mainCity->SelectBuilding(record->position_id, true);
  Hide();
}

YuekaTipsPanel::YuekaTipsPanel()
    : MyPanel2(Dialog("yueka_stips_panel", {.closes_on = {CompId::OUTSIDE}, .closes_on_press_below = true})) {
  ClickOn("btn_buy", &YuekaTipsPanel::Buy);
}

void YuekaTipsPanel::OnRefresh() {
  SetActive("btn_exit", false);
  if (const auto& card = PluginMM::charge->model->month_plusinfo) {
    // The days of the server's month, as the month-card window counts them, not of the phone's: near a month's end
    // the phone's calendar can stand in another month than the card's, and the two windows would disagree.
    const DateTime now = TimeUtils::GetServerTimeAsDateTime();
    // The month's length times the card's amount: an amount of 100 gives 3000 in a 30-day month
    // and 3100 in a 31-day one.
    const int days = DateTime::DaysInMonth(now.Year(), now.Month());
    mygui_ext::SetText(_tips.get(), Lang::GetString("mcity_yuekatipss", days * card->get_moshi_num(false)));
  } else {
    mygui_ext::SetText(_tips.get(), Lang::GetString("mcity_yuekatipss2"));
  }
  // The layout's label stays until the shop knows the card's price.
  if (const std::string price = ChargeUtils::GetPriceStr(kMonthCardVoucher); !price.empty()) {
    mygui_ext::SetText(_price.get(), price);
  }
}

void YuekaTipsPanel::Buy() {
  ChargeUtils::DoPay(kMonthCardVoucher);
  Hide();
}

}  // namespace dravik
