/*
 * Shortens a running timer of a building with items or gold and shows its progress meanwhile. Sort
 * decides which timer and which items are used: UpdateUI puts the timer in _cd_info, fills and
 * sorts _equip_list, selects an entry and starts _Update. That routine moves the bars frame by
 * frame and renews the gold price and the item limit as minutes pass. The selection, the slider
 * and the buttons all work on _num, held within _max_num, and SpeedUp acts on it. The gold entry
 * has to stay last in the list, because the renewal finds it by that place.
 */
#include "features/main_city/panels/city_building_speedup_panel.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/city_defs.h"
#include "data/defs/equip_defs.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/bag/tips_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/slider.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace BuildingsDefs;
using namespace EquipDefs;
using PackBuildings::BuildingsPositionDetail;

// The last stretch of a build costs nothing. It is taken off the time to be paid for, added to the
// time that the tips promise, and the window closes once only this stretch is left.
constexpr int kFreeSeconds = MainCityControl::FREE_SPEED_SECOND;

/// Carried by the gold entry, which is known by this mark and not by its item row: a table without the row costs the
/// box its picture, and the entry still counts and pays in gold.
const Ref<Object>& GoldMark() {
  static const Ref<Object> mark = New<Object>();
  return mark;
}

bool IsGoldEntry(const Ref<ItemBoxInfo>& entry) { return entry && entry->Data && entry->Data == GoldMark(); }

// An entry without its item row counts as 0 seconds, a case that MaxItems handles apart.
int SecondsEach(const Ref<ItemBoxInfo>& entry) { return entry->baseinfo ? entry->baseinfo->function_value1 : 0; }

}  // namespace

CityBuildingSpeedupPanel::CityBuildingSpeedupPanel()
    : MyPanel2(Dialog("building_speedup_panel", {.closes_on = {CompId::OUTSIDE}})) {
  ClickOn("btn_add", &CityBuildingSpeedupPanel::AddOne);
  ClickOn("btn_reduse", &CityBuildingSpeedupPanel::TakeOne);
  ClickOn("btn_speedup", &CityBuildingSpeedupPanel::SpeedUp);
  RefreshOn(PluginMM::mainCity->model->EventBuildingInfoUpdate, &CityBuildingSpeedupPanel::OnBuildUpdate);
}

Ref<ItemBoxInfo> CityBuildingSpeedupPanel::GoldEntry(int64_t gold) {
  const auto entry = New<ItemBoxInfo>();
  entry->baseinfo = DB::EquipBaseDic[GOLD_EQUIP_ID];
  // For this entry num is a price in gold, not a stack of items.
  entry->num = gold;
  entry->Data = GoldMark();
  return entry;
}

// A negative result puts a first. Gold goes last; entries whose whole stack exceeds the time
// needed go first, and within each group the shorter item leads. With 3600 seconds needed, 100
// items of 60 (6000) come before 2 of 900 (1800). The order relies on there being one gold entry
// at most.
int CityBuildingSpeedupPanel::SortItem(const Ref<ItemBoxInfo>& a, const Ref<ItemBoxInfo>& b, int64_t need_seconds) {
  if (IsGoldEntry(a)) return 1;
  if (IsGoldEntry(b)) return -1;
  const bool a_over = a->num * int64_t{SecondsEach(a)} > need_seconds;
  const bool b_over = b->num * int64_t{SecondsEach(b)} > need_seconds;
  if (a_over != b_over) return a_over ? -1 : 1;
  return SecondsEach(a) - SecondsEach(b);
}

// Rounds up, so the last item may remove more than is left: 25 minutes with items of 900 seconds
// need 1.67, hence 2, or fewer if fewer are held.
int CityBuildingSpeedupPanel::MaxItems(int left_minute, int seconds_each, int64_t held) {
  const int stack = static_cast<int>(std::min<int64_t>(held, std::numeric_limits<int>::max()));
  // Without a duration there is nothing to divide by, so the whole stack is allowed.
  if (seconds_each <= 0) return stack;
  const int needed = CeilToInt(static_cast<float>(left_minute) * 60.0F / static_cast<float>(seconds_each));
  return std::min(needed, stack);
}

// OnItemSelect returns early for the index that is already current. The reset makes UpdateUI pick
// entry 0 and set it up in full.
void CityBuildingSpeedupPanel::OnShow() { _current_index = -1; }

void CityBuildingSpeedupPanel::OnBuildUpdate(Ref<BuildingsPositionDetail> build_info) {
  if (!build_info || !build_info->buildings_base_id || !BuildInfo) return;
  if (build_info->position_id != BuildInfo->position_id) return;
  BuildInfo = build_info;
  _current_index = -1;
  if (build_info->status == BUILDINGS_POSITION_STATUS_FREE) PlayHide();
  else UpdateUI();
}

void CityBuildingSpeedupPanel::UpdateLeftMinute() {
  int64_t remaining = _cd_info->end_time.value_or(0) - TimeUtils::GetServerTimeSec();
  if (Sort == BuildingSpeedUpSort::build) {
    remaining -= kFreeSeconds;
    if (remaining <= 0) {
      PlayHide();
      // PlayHide does not leave this method, and the callers run on, so they must find zero
      // minutes rather than a negative number.
      remaining = 0;
    }
  }
  // Rounded up to whole minutes: 601 seconds give 11.
  _left_minute = CeilToInt(static_cast<float>(remaining) / 60.0F);
}

void CityBuildingSpeedupPanel::UpdateUI() {
  if (!BuildInfo) {
    Log::LogError("data error");
    return PlayHide();
  }
  int32_t sort_id = 0;
  Ref<PackBuildings::BuildingsCdInfo> timer;
  switch (Sort) {
    case BuildingSpeedUpSort::build:
      sort_id = EQIIP_SORT_ID_SPEED_UP;
      timer = BuildInfo->cd_info;
      break;
    case BuildingSpeedUpSort::lianjian:
    case BuildingSpeedUpSort::daxue:
      sort_id = Sort == BuildingSpeedUpSort::daxue ? EQIIP_SORT_ID_SPEED_UP_HERO_FACTORY
                                                   : EQIIP_SORT_ID_SPEED_UP_LIANJIN_HOUSE;
      // Both cases read their timer from data_lianjin; only the sort of item that they accept
      // differs.
      timer = BuildInfo->data_lianjin ? BuildInfo->data_lianjin->cd_info : nullptr;
      break;
    default: Log::LogError("sort error"); return PlayHide();
  }
  _cd_info = timer;
  if (!_cd_info || !_cd_info->begin_time || !_cd_info->end_time) {
    Log::LogError("时间信息错误");
    return PlayHide();
  }
  // Comes before the list is built, since the sort and the item limits below work from
  // _left_minute.
  UpdateLeftMinute();
  _equip_list.clear();
  for (const auto& item : PluginMM::package->model->GetChItemsBySortID(sort_id)) {
    const auto entry = New<ItemBoxInfo>();
    entry->baseinfo = DB::EquipBaseDic[item->equip_id];
    entry->num = item->stack_num;
    _equip_list.push_back(entry);
  }
  const int gold = GetGoldEquipNum();
  if (gold < 1) {
    PlayHide();
  } else {
    _equip_list.push_back(GoldEntry(gold));
  }
  const int64_t need = int64_t{_left_minute} * 60;
  _equip_list.Sort([need](const auto& a, const auto& b) { return SortItem(a, b, need); });
  _item_list->UpdateItems(_equip_list, {this, &CityBuildingSpeedupPanel::OnInitItem});
  // The list can be empty here, when the bag has no fitting item and the gold price is below 1. A
  // selection made earlier is kept.
  if (!_equip_list.empty()) OnItemSelect(_current_index < 0 ? 0 : _current_index);
  StartTask("_Update", _Update());
}

void CityBuildingSpeedupPanel::OnInitItem(Weak<SceneObject> item, Ref<ItemBoxInfo> info) {
  info->force_show_num = true;
  ItemUtils::UpdateItemBoxBase(mygui_ext::FindChild(item, "itembox"), info);
}

bool CityBuildingSpeedupPanel::IsGold(int index) const {
  // The index test makes this false for -1, when nothing is selected.
  return _equip_list.HasIndex(index) && IsGoldEntry(_equip_list[index]);
}

void CityBuildingSpeedupPanel::OnItemSelect(int index) {
  if (index == _current_index || !_equip_list.HasIndex(index)) return;
  // Set before the group is told, so that if its change comes back through OnChange, the same
  // index is dropped above.
  _current_index = index;
  if (_item_group) _item_group->SelectItemByIndex(index);
  // Starts from the whole stack, which the next call cuts to what the time needs: with 50 held and
  // 8 needed, the count starts at 8.
  _num = static_cast<int>(std::min<int64_t>(_equip_list[index]->num, std::numeric_limits<int>::max()));
  UpdateCurrentEquipMaxNum();
  const bool gold = IsGold(index);
  SetActive("value_info", !gold);
  // Gold has a fixed price for the rest of the time, so there is no count to choose and the slider
  // is left alone.
  if (gold) return SetJiasuTips();
  _use_num_slider->set_wholeNumbers(true);
  _use_num_slider->set_minValue(1);
  _use_num_slider->set_maxValue(static_cast<float>(_max_num));
  UpdateUseNumSlider();
}

void CityBuildingSpeedupPanel::UpdateCurrentEquipMaxNum() {
  if (!_equip_list.HasIndex(_current_index)) return;
  const Ref<ItemBoxInfo>& entry = _equip_list[_current_index];
  _max_num = IsGoldEntry(entry) ? _num : MaxItems(_left_minute, SecondsEach(entry), entry->num);
  if (_num > _max_num) _num = _max_num;
}

void CityBuildingSpeedupPanel::UpdateUseNumSlider() {
  _use_number->set_text(ToText(_num));
  _use_num_slider->set_value(static_cast<float>(_num));
  SetJiasuTips();
}

void CityBuildingSpeedupPanel::SetJiasuTips() {
  if (!_equip_list.HasIndex(_current_index)) return;
  const Ref<ItemBoxInfo>& entry = _equip_list[_current_index];
  // One gold stands for a minute, an item for its own seconds: 3 items of 300 give 900, and a
  // build adds the free stretch.
  const int64_t seconds = IsGoldEntry(entry) ? int64_t{_num} * 60 : int64_t{_num} * SecondsEach(entry);
  const bool build = Sort == BuildingSpeedUpSort::build;
  std::string text = Lang::GetString("mcity_jiasu_tips", LangUtils::GetTimeStr(seconds + (build ? kFreeSeconds : 0)));
  if (build) text += " " + Lang::GetString("mcity_jiasu_mianfei");
  _jiasu_info->set_text(text);
}

void CityBuildingSpeedupPanel::UpdateEquipNumWhenMin() {
  if (_equip_list.empty()) return;
  // This is the gold entry, as SortItem puts it at the end. Its number is changed in place and
  // only its own box is redrawn, which leaves the selection as it is.
  const Ref<ItemBoxInfo>& last = _equip_list.back();
  last->num = GetGoldEquipNum();
  const int last_index = _equip_list.size() - 1;
  if (const Weak<SceneObject> item = _item_list->GetItem(last_index)) OnInitItem(item, last);
  if (_current_index == last_index) {
    _num = _max_num = static_cast<int>(last->num);
    SetJiasuTips();
    return;
  }
  // With less time left, fewer items may be needed: at 10 minutes the limit for items of 60
  // seconds is 10, at 9 minutes it is 9, and a higher count is lowered to it.
  UpdateCurrentEquipMaxNum();
  _use_num_slider->set_maxValue(static_cast<float>(_max_num));
  if (_use_num_slider->value() > static_cast<float>(_max_num)) _use_num_slider->set_value(static_cast<float>(_max_num));
  UpdateUseNumSlider();
}

Routine CityBuildingSpeedupPanel::_Update() {
  // Both times are copied once, so a changed timer needs the routine started anew, as UpdateUI
  // does.
  const int start = _cd_info->begin_time.value_or(0);
  const int end = _cd_info->end_time.value_or(0);
  // At least 1, so that a timer with equal begin and end does not divide by zero.
  const float span = static_cast<float>(std::max(1, end - start));
  const bool build = Sort == BuildingSpeedUpSort::build;
  // The bars move at each frame, the time left only as its second turns.
  Countdown countdown(_left_time_text.get(), end);
  while (true) {
    const int left = static_cast<int>(countdown.Update());
    // Worked out from the countdown rather than read from the clock again, so the text and the
    // bars agree. With a start of 1000, an end of 1600 and 150 left, now is 1450 and the bar
    // stands at 0.75.
    const int now = end - left;
    if (left <= 0) {
      _current_percent->SetValue(1);
      _left_time_text->set_text("100%");
      PlayHide();
      co_return;
    }
    _current_percent->SetValue(static_cast<float>(now - start) / span);
    if (left % 60 == 0 && left / 60 != _left_minute) {
      UpdateLeftMinute();
      UpdateEquipNumWhenMin();
      // Gives the frame back before the loop goes round; a bare continue would run on within the
      // same frame.
      co_yield 0;
      continue;
    }
    // Gold ends the whole timer, so its preview is full. For items the preview is the time passed
    // plus the time they remove: 300 passed and 2 items of 60 in a span of 600 give 0.7, before
    // the free stretch of a build.
    if (IsGold(_current_index)) {
      _preview_percent->SetValue(1);
    } else if (_equip_list.HasIndex(_current_index)) {
      const float removed = static_cast<float>(SecondsEach(_equip_list[_current_index])) * static_cast<float>(_num);
      _preview_percent->SetValue((removed + (build ? kFreeSeconds : 0) + static_cast<float>(now - start)) / span);
    }
    if (build && left < kFreeSeconds) {
      PlayHide();
      co_return;
    }
    co_yield 0;
  }
}

void CityBuildingSpeedupPanel::OnChange(const std::string& id) {
  if (id == "content" && _item_group) {
    OnItemSelect(_item_group->GetSelectedItemIndex());
  } else if (id == "value_bar") {
    _num = static_cast<int>(_use_num_slider->value());
    if (_num < 1) {
      Log::LogError("使用数量有错误 {0}", _num);
      _num = 1;
    }
    // Writes the whole number back, so that the label, the slider and the tips show the same
    // count.
    UpdateUseNumSlider();
  }
}

void CityBuildingSpeedupPanel::AddOne() {
  if (_num >= _max_num) return;
  ++_num;
  UpdateUseNumSlider();
}

void CityBuildingSpeedupPanel::TakeOne() {
  // The count never goes below 1 here, the least that the slider allows too.
  if (_num < 2) return;
  --_num;
  UpdateUseNumSlider();
}

void CityBuildingSpeedupPanel::SpeedUp() {
  if (!_equip_list.HasIndex(_current_index) || !BuildInfo || !_cd_info) return;
  const Weak<MainCityModel> town = PluginMM::mainCity->model;
  const int position = BuildInfo->position_id;
  const int kind = BuildInfo->buildings_base_id.value_or(0);
  const int cd_id = _cd_info->cd_id;
  if (!IsGold(_current_index)) {
    // Items are used at once without a question, unlike gold.
    town->SpeedUpBuilding(position, kind, cd_id, _equip_list[_current_index]->baseinfo->id, _num, false);
    return;
  }
  // For the gold entry _num is the price, so it can be compared with the player's gold directly.
  if (PluginMM::character->model->Character->gold < _num) {
    BaseMM::notice->ShowTip(Lang::GetString("mcity_jinbibuzu"));
    TipsUtils::GoToMall();
    return;
  }
  CommonMessagePanel::ShowYesNo("", Lang::GetString("mcity_moshijiasuxueyuan", _num), [=] {
    // A gold request names no item and no count; the flag alone tells the model to pay in gold.
    // The sum in the question is the one from when it was asked.
    if (town) town->SpeedUpBuilding(position, kind, cd_id, 0, 0, true);
  });
}

}  // namespace dravik
