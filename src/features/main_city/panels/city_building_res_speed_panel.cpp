/*
 * Boosts the output of a market, a mine field or a business bay with an item from the bag, or with
 * a bought one when none is held. UpdateUI is the centre: it checks the building, sets _equip_id
 * and _is_buy, draws the output and puts the count back to 1, and SpeedUp later acts on those two
 * fields. A change of the count arrives in OnChange, which renews the tips and the ten-step
 * buttons. An update event for the same position replaces _build_info and runs UpdateUI again.
 */
#include "features/main_city/panels/city_building_res_speed_panel.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_model.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/text/text.h"
#include "ui/widgets/compound/number_input.h"
#include "util/math/math_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace BuildingsDefs;

constexpr int32_t kSilverBellows = 21010117;
constexpr int32_t kIronBellows = 21010118;
constexpr int32_t kUnknownPrice = 99999;
// The limit for one purchase; a player who holds the item is limited by the number held instead.
constexpr int kBuyMost = 99;
// Turns the rates in data_res into the hourly figures on show: a unit of 2.5 is drawn as 900.
constexpr float kStepsPerHour = 360;

// A missing end time counts as not ended, and the end second itself still counts as running.
bool Ended(const Optional<int32_t>& end_time) { return end_time && *end_time < TimeUtils::GetServerTimeSec(); }

}  // namespace

CityBuildingResSpeedPanel::CityBuildingResSpeedPanel()
    : MyPanel2(Dialog("building_res_speed_panel", {.closes_on = {CompId::OUTSIDE}})) {
  RefreshOn(PluginMM::mainCity->model->EventBuildingInfoUpdate, &CityBuildingResSpeedPanel::OnBuildingUpdate);
  ClickOn("btn_addten", &CityBuildingResSpeedPanel::AddTen);
  ClickOn("btn_delten", &CityBuildingResSpeedPanel::TakeTen);
  ClickOn("btn_func", &CityBuildingResSpeedPanel::SpeedUp);
}

void CityBuildingResSpeedPanel::ShowFuncPanel(const Ref<PackBuildings::BuildingsPositionDetail>& info) {
  ShowOne<CityBuildingResSpeedPanel>(info);
}

// The item's function_value2 holds lists of building kind, bonus and seconds. With an entry of 4,
// 20 and 7200, asking for kind 4 gives a bonus of 20 for 2 hours. Entries with fewer than three
// values are passed over, and the first one for the kind wins.
std::pair<float, float> CityBuildingResSpeedPanel::BoostOf(int32_t equip_id, int kind) {
  const Ref<entity::EquipBase> item = DB::EquipBaseDic.Find(equip_id);
  if (!item || !item->function_value2) return {0, 0};
  for (const Value& entry : item->function_value2->Values()) {
    const ValueList list = entry.AsList();
    if (!list || list->size() < 3 || (*list)[0].To<int>() != kind) continue;
    return {(*list)[1].To<float>(), (*list)[2].To<float>() / 3600.0F};
  }
  return {0, 0};
}

void CityBuildingResSpeedPanel::OnInit() {
  _number_input->SetMinValue(1);
  _number_input->RepeatStep = 1;
  _number_input->ClickStep = 1;
  _number_input->set_value(1);
}

void CityBuildingResSpeedPanel::OnRefresh() {
  UpdateUI();
  UpdateTenButtonStatus();
}

void CityBuildingResSpeedPanel::OnBuildingUpdate(Ref<PackBuildings::BuildingsPositionDetail> info) {
  // Updates for other positions, and those that come before a building is set, must not touch this
  // window.
  if (!info || !_build_info || info->position_id != _build_info->position_id) return;
  _build_info = info;
  UpdateUI();
}

void CityBuildingResSpeedPanel::UpdateUI() {
  // Cleared before the checks, so that an early return leaves _equip_id at 0, which SpeedUp takes
  // as nothing to do. Stopping the task keeps the countdown of an earlier boost from writing on.
  _is_buy = false;
  _equip_id = 0;
  StopTask("utime");
  if (!_build_info || !_build_info->buildings_base_id) {
    Log::LogError("data error");
    return PlayHide();
  }
  const int kind = *_build_info->buildings_base_id;
  // The business bay keeps its figures in data_watch_tower, the other two kinds in data_res. Each
  // branch makes sure of the one that is read below without a further test.
  if (kind == BUILDINGS_BASE_ID_BUSINESS_BAY) {
    if (!_build_info->data_watch_tower) {
      Log::LogError("data error, data_watch_tower is null");
      return PlayHide();
    }
  } else if (kind != BUILDINGS_BASE_ID_MARKET && kind != BUILDINGS_BASE_ID_MINE_FIELD) {
    Log::LogError("data error, buildings_base_id error");
    return PlayHide();
  } else if (!_build_info->data_res) {
    Log::LogError("data error, data_res is null");
    return PlayHide();
  }
  // Only the mine field takes the iron item; the market and the business bay share the silver one.
  _equip_id = kind == BUILDINGS_BASE_ID_MINE_FIELD ? kIronBellows : kSilverBellows;
  const std::string tag = kind == BUILDINGS_BASE_ID_MINE_FIELD ? "#570" : "#571";

  int bonus = 0;
  int base = 0;
  int expire = 0;
  if (const auto& tower = _build_info->data_watch_tower; kind == BUILDINGS_BASE_ID_BUSINESS_BAY) {
    bonus = Ended(tower->end_time) ? 0 : tower->add_value.value_or(0);
    base = RoundToInt(MainCityControl::GetTowerChanliang(tower));
    expire = tower->end_time.value_or(0);
  } else {
    const auto& res = _build_info->data_res;
    const float unit = res->cd_info ? res->cd_info->unit.value_or(0) : 0;
    // A boost past its end counts as none, even if its add_value is still there. A running one is
    // scaled like the base: 0.5 becomes 180.
    bonus = Ended(res->end_time) ? 0 : RoundToInt(res->add_value.value_or(0) * kStepsPerHour);
    // With a boost running, the base comes from the upgrade row of the building's level, and from
    // unit only where the table has no such row. Without a boost, unit is the figure shown.
    if (bonus > 0) {
      const auto row =
          PluginMM::mainCity->model->GetBuildingUpgradeInfo(kind, _build_info->buildings_level.value_or(0));
      base = RoundToInt((row ? row->chan_liang : unit) * kStepsPerHour);
    } else {
      base = RoundToInt(unit * kStepsPerHour);
    }
    expire = res->end_time.value_or(0);
  }
  // This node holds the time left as well, so it is shown only while there is a bonus to count
  // down.
  SetActive("2", bonus != 0);
  if (bonus != 0) {
    SetText("1/val1",
            Format("{0}{1}<color=green1>+{2}</color>", tag, LangUtils::GetNumStr(base), LangUtils::GetNumStr(bonus)));
    StartTask("utime", Countdown::Run(_boost_left.get(), expire, [](std::string& out, int64_t left) {
      out = Format("<color=green1>{0}</color>", LangUtils::GetTimeStr(left));
    }));
  } else {
    SetText("1/val1", tag + LangUtils::GetNumStr(base));
  }

  const auto held = static_cast<int32_t>(PluginMM::package->model->GetEquipNumberByID(_equip_id));
  SetRawImage("equip_item/icon", AtlasNameUtils::GetEquipIcon(_equip_id));
  SetText("equip_item/num", held >= 1 ? ToText(held) : "");
  // With none held the window turns into a purchase: the limit, the button's text and the path
  // through SpeedUp all follow this flag.
  _is_buy = held < 1;
  _number_input->SetMaxValue(_is_buy ? kBuyMost : held);
  // 1 fits the new limit in either case, so a count left from before cannot exceed it.
  _number_input->set_value(1);
  SetText("btn_func/Text", Lang::GetString(_is_buy ? "mcity_shiyong2" : "mcity_shiyong"));
  UpdateTips();
}

void CityBuildingResSpeedPanel::UpdateTips() {
  const int kind = _build_info ? _build_info->buildings_base_id.value_or(0) : 0;
  // The hours grow with the count, the bonus does not: three items of 20 for 2 hours read as 20
  // for 6 hours.
  const auto [bonus, hours] = BoostOf(_equip_id, kind);
  const float count = static_cast<float>(_number_input->value());
  _tips->set_text(Lang::GetString(kind == BUILDINGS_BASE_ID_MARKET ? "mainui_jiachengtips" : "mainui_jiachengtips2",
                                  bonus, hours * count));
}

void CityBuildingResSpeedPanel::UpdateTenButtonStatus() {
  const int value = _number_input->value();
  mygui_ext::SetCommButtonGray(_btn_add_ten.get(), value >= _number_input->MaxValue());
  mygui_ext::SetCommButtonGray(_btn_del_ten.get(), _number_input->MinValue() >= value);
}

void CityBuildingResSpeedPanel::OnChange(const std::string& id) {
  if (id != "num_input") return;
  UpdateTenButtonStatus();
  UpdateTips();
}

void CityBuildingResSpeedPanel::AddTen() {
  // Clamped here, whatever the button's grey state: from 95 with a limit of 99 it goes to 99.
  // TakeTen stops at the minimum in the same way.
  _number_input->set_value(std::min(_number_input->value() + 10, _number_input->MaxValue()));
}

void CityBuildingResSpeedPanel::TakeTen() {
  _number_input->set_value(std::max(_number_input->value() - 10, _number_input->MinValue()));
}

void CityBuildingResSpeedPanel::SpeedUp() {
  if (!_build_info || _equip_id == 0) return;
  const int count = _number_input->value();
  const Weak<MainCityModel> town = PluginMM::mainCity->model;
  // Copied out because a building update may change the fields while the question is open; a yes
  // then buys what the question named.
  const int position = _build_info->position_id;
  const int kind = _build_info->buildings_base_id.value_or(0);
  const int32_t equip_id = _equip_id;
  // Held items are spent without a question. The last argument tells the model whether this is a
  // use or a purchase.
  if (!_is_buy) {
    town->SpeedUpRes(position, kind, equip_id, count, false);
    return;
  }
  const int32_t price = PluginMM::equip->model->GetEquipPrice(equip_id);
  if (price >= kUnknownPrice) {
    // Without the server's price the window asks nothing and sends no buy, on purpose: the placeholder price would
    // make the box name a sum of diamonds that nobody charges, and a yes send a buy at it. A tip says the price is
    // not known yet.
    BaseMM::notice->ShowTip(Lang::GetString("mcity_price_unknown"));
    return;
  }
  const std::string title = ItemUtils::TitleOf(equip_id);
  CommonMessagePanel::ShowYesNo("", Lang::GetString("mcity_jiasu_buy", int64_t{price} * count, count, title), [=] {
    if (town) town->SpeedUpRes(position, kind, equip_id, count, true);
  });
}

}  // namespace dravik
