/*
 * Plays the icons that fly from a building, a record window or another given object towards a
 * money bar or target when something is gained. The plain methods work out the money type and the
 * store's limit and then start a routine. The routines launch icons at intervals as subtasks, and
 * each landing updates the bar or informs a receiver. Every routine sets its leave action before
 * its first early exit, so the clean-up covers those exits too.
 */
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "core/task/task_runners.h"
#include "data/defs/city_defs.h"
#include "data/entity/character.h"
#include "features/arena/record/arena_record_panel.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_ui/main_ui_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "ui/common/effects/icon_fly_effect.h"
#include "ui/common/effects/icon_fly_interface.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"

namespace dravik {
namespace {

using namespace BuildingsDefs;

/// The icons of a building's gain leave within this time.
constexpr int kStreamMs = 300;
// A full store is worth this many icons, and no scaled flight uses more.
constexpr int kUnits = 20;
constexpr int kFewest = 5;

// Raises the character update event, so that its listeners draw from the model again instead of
// keeping the interim figures of a flight.
void RedrawMoney() { PluginMM::character->model->EventCharacterUpdate.Invoke(); }

std::string_view IconOf(MoneyType type) {
  if (type == MoneyType::Silver) return "common/icon-571";
  if (type == MoneyType::Energy) return "common/icon-577";
  return "common/icon-570";
}

// Splits the types as IconOf and CapOf do: whatever is neither silver nor energy counts as iron,
// which keeps icon, bar entry and limit matched. A new type has to be added to all three.
MoneyType EntryOf(MoneyType type) {
  return type == MoneyType::Silver || type == MoneyType::Energy ? type : MoneyType::Iron;
}

// Returns 0 while there is no character; the flight then shows a fill of 0 instead of dividing by
// the limit.
int CapOf(MoneyType type) {
  const auto& role = PluginMM::character->model->Character;
  if (!role) return 0;
  if (type == MoneyType::Silver) return role->max_silver;
  if (type == MoneyType::Energy) return role->max_vit;
  return role->max_iron;
}

}  // namespace

void MainCityControl::PlayAddBuildingResEffect(int pos_id, int building_base_id, int add, int now_value) {
  const Weak<CityBuilding> building = GetCityBuilding(pos_id);
  if (!building) return;
  const MoneyType type = building_base_id == BUILDINGS_BASE_ID_MARKET          ? MoneyType::Silver
                         : building_base_id == BUILDINGS_BASE_ID_HEROIC_STATUE ? MoneyType::Energy
                                                                               : MoneyType::Iron;
  const Detail detail = model->GetBuildingDetail(pos_id);
  // Each link of this chain may be absent. The limit then becomes 0, which GetFlyNum treats as one
  // icon per unit gained.
  const int max_value =
      detail && detail->data_res && detail->data_res->cd_info ? detail->data_res->cd_info->max_value.value_or(0) : 0;
  PlayAddBuildingResEffect(pos_id, type, max_value, add, now_value);
}

void MainCityControl::PlayAddBuildingResEffect(int pos_id, MoneyType money_type, int max_value, int add,
                                               int now_value) {
  if (IsTotalPanelVisable()) {
    RedrawMoney();  // No icons fly over the overview.
    return;
  }
  const Weak<CityBuilding> building = GetCityBuilding(pos_id);
  if (!building) return;
  if (!PluginMM::mainUI || !PluginMM::mainUI->moneybar) return;
  // The building goes along with its head icon because the routine checks it and takes its
  // position anew before each icon.
  SceneTask::Run(PlayIconFlyEffect(building->GetHeadIconObject(), PluginMM::mainUI->moneybar, money_type, add,
                                   now_value, max_value, building));
}

void MainCityControl::PlayAddTowerResEffect(int building_base_id, int add, int now_value) {
  const Ref<ArenaRecordPanel> record = FindOne<ArenaRecordPanel>();
  // The icons start and end inside the record window, so without a visible one the money is only
  // redrawn.
  if (!record || !record->Visible()) return RedrawMoney();
  const MoneyType type = building_base_id == BUILDINGS_BASE_ID_BUSINESS_BAY ? MoneyType::Silver : MoneyType::Iron;
  // The icons are counted out of the tower's own store.
  int max_value = 0;
  // The whole dictionary is searched by base id, and if several towers match, the last one visited
  // supplies the limit.
  for (const auto& [position, detail] : model->BuildingDict) {
    if (detail && detail->buildings_base_id == building_base_id && detail->data_watch_tower) {
      max_value = detail->data_watch_tower->reward_max;
    }
  }
  SceneTask::Run(
      PlayIconFlyEffect(record->GetResIconObject(), record->MoneyBar(), type, add, now_value, max_value, nullptr));
}

// Scales the number of icons to the gain, in units of a twentieth of the store. With a store of
// 1000 a unit is 50: a gain of 200 gives 5 icons, 330 gives 6 and 5000 gives 20. The result lies
// between 5 and 20 for any input, so it can be divided by.
int MainCityControl::GetFlyNum(int add, int max_value) {
  const int unit = max_value >= kUnits ? max_value / kUnits : 1;
  if (int64_t{unit} * kFewest >= add) return kFewest;
  const int count = add / unit;
  if (count > kUnits) return kUnits;
  return count < 6 ? kFewest : count;
}

Routine MainCityControl::PlayIconFlyEffect(Weak<SceneObject> obj, Ref<MoneyBarLogic> money_bar, MoneyType money_type,
                                           int add, int now_value, int max_value, Weak<CityBuilding> building) {
  // The local copy lets the routine and its leave action work on the same panel throughout,
  // whatever happens to the member meanwhile.
  const Ref<IconFlyEffectPanel> panel = _icon_fly_panel;
  Task::SetLeave([panel] {
    if (panel) panel->HideNumber();
    RedrawMoney();
  });
  // Remembered now because the weak pointer can turn null later. It tells a flight that never had
  // a building, as from a tower, from one whose building has gone.
  const bool given = static_cast<bool>(building);
  if (!obj || (given && !building->IsHeadVisable()) || !panel || !money_bar) co_return;
  const std::string img(IconOf(money_type));
  const Weak<SceneObject> dest_go = money_bar->GetTypePosObj(EntryOf(money_type));
  panel->PlayAddNumber(FlyingIcons::ToPanelPos(obj), add);
  // Energy flies one icon per point, while the other types are scaled to the store.
  const int fly_num = money_type == MoneyType::Energy ? add : GetFlyNum(add, max_value);
  // A gain of nothing flies nothing; the leave action still shows the true values.
  if (fly_num < 1) co_return;
  // Integer division drops the rest: a gain of 103 over 10 icons counts 10 each and ends 3 short,
  // until the redraw on leaving puts the figure right.
  const int each_add_value = add / fly_num;
  const int each_wait_time = kStreamMs / fly_num;
  const int cap = CapOf(money_type);
  for (int i = 1; i <= fly_num; ++i) {
    if (given) {
      // The city may change between two icons, so the building is tested again each time and the
      // stream ends once its head icon is gone.
      if (!building || !building->IsHeadVisable()) co_return;
      obj = building->GetHeadIconObject();
    }
    if (!obj) co_return;
    // now_value already contains the gain, so counting starts below it: with 500 now, a gain of
    // 100 and 10 icons, the bar shows 410, 420 and so on up to 500.
    const int tmp_val = now_value + each_add_value * i - add;
    const float percent = cap > 0 ? static_cast<float>(tmp_val) / static_cast<float>(cap) : 0;
    const std::string text =
        money_type == MoneyType::Energy ? Format("{0}/{1}", tmp_val, cap) : LangUtils::GetNumStr(tmp_val);
    // The landing holds the bar weakly, so an icon in flight does not keep it alive and does
    // nothing once the bar is gone or hidden.
    const Weak<MoneyBarLogic> bar = money_bar;
    Task::RunSubTask(panel->ShowFlyEffect(img, FlyingIcons::ToPanelPos(obj), dest_go, [bar, money_type, text, percent] {
      if (bar && bar->Visible()) bar->UpdateItemValue(EntryOf(money_type), nullptr, text, percent);
    }));
    co_yield each_wait_time;
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

// Flies icons between any two objects. The start position is taken once, so the stream does not
// follow a start object that moves.
Routine MainCityControl::PlayCommonIconFlyEffect(Weak<SceneObject> start_obj, Weak<SceneObject> target_obj,
                                                 std::string img, int add, int fly_num, int fly_time,
                                                 Weak<IIconFlyInterface> inter) {
  const Ref<IconFlyEffectPanel> panel = _icon_fly_panel;
  Task::SetLeave([panel] {
    if (panel) panel->HideNumber();
  });
  if (!panel || !start_obj || fly_num < 1) co_return;
  const Vector2 start_pos = FlyingIcons::ToPanelPos(start_obj);
  panel->PlayAddNumber(start_pos, add);
  // The check for fewer than one icon above also protects this division.
  const int each_wait_time = fly_time / fly_num;
  for (int i = 1; i <= fly_num; ++i) {
    // The receiver gets the icon's number counted from 1, the number of icons and the whole gain,
    // so it has to work out the share of each landing itself.
    Task::RunSubTask(panel->ShowFlyEffect(img, start_pos, target_obj, [inter, i, fly_num, add] {
      if (inter) inter->OnFlyToTarget(i, fly_num, add);
    }));
    co_yield each_wait_time;
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

// Runs on a panel supplied by the caller and passes a scale for the icon's size. Unlike the
// overload above, it does not show the gain as a number.
Routine MainCityControl::PlayCommonIconFlyEffect(Ref<IconFlyEffectLogic> panel, Weak<SceneObject> start_obj,
                                                 Weak<SceneObject> target_obj, std::string img, int add, int fly_num,
                                                 int fly_time, Vector3 srcsize_scale, Weak<IIconFlyInterface> inter) {
  Task::SetLeave([panel] {
    if (panel) panel->HideNumber();
  });
  if (!panel || !start_obj || fly_num < 1) co_return;
  const Vector2 start_pos = FlyingIcons::ToPanelPos(start_obj);
  const int each_wait_time = fly_time / fly_num;
  for (int i = 1; i <= fly_num; ++i) {
    Task::RunSubTask(panel->ShowFlyEffect(img, start_pos, srcsize_scale, target_obj, [inter, i, fly_num, add] {
      if (inter) inter->OnFlyToTarget(i, fly_num, add);
    }));
    co_yield each_wait_time;
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

Routine MainCityControl::PlayCommonIconFlyEffect_FromBuilding(int build_pos_id, Weak<SceneObject> target_obj,
                                                              std::string img, int add_value, int fly_num,
                                                              Weak<IIconFlyInterface> inter) {
  const Ref<IconFlyEffectPanel> panel = _icon_fly_panel;
  // The receiver is told of the last icon on leaving too, so that it reaches its final state even
  // if the building is missing or the stream breaks off. After a full flight it hears of that icon
  // twice and must cope with the repeat.
  Task::SetLeave([panel, inter, fly_num, add_value] {
    if (inter) inter->OnFlyToTarget(fly_num, fly_num, add_value);
    if (panel) panel->HideNumber();
  });
  const Weak<CityBuilding> building = GetCityBuilding(build_pos_id);
  if (!building || !building->IsHeadVisable() || !panel || fly_num < 1) co_return;
  panel->PlayAddNumber(FlyingIcons::ToPanelPos(building->GetHeadIconObject()), add_value);
  const int each_wait_time = kStreamMs / fly_num;
  for (int i = 1; i <= fly_num; ++i) {
    if (!building || !building->IsHeadVisable()) co_return;
    // Taken anew for each icon, so that the stream follows the head icon when the view moves.
    const Vector2 start_pos = FlyingIcons::ToPanelPos(building->GetHeadIconObject());
    Task::RunSubTask(panel->ShowFlyEffect(img, start_pos, target_obj, [inter, i, fly_num, add_value] {
      if (inter) inter->OnFlyToTarget(i, fly_num, add_value);
    }));
    co_yield each_wait_time;
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

}  // namespace dravik
