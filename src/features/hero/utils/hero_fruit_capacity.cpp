/*
 * Handles growth of the fruit store and warns about full stores before a mode starts. The steps
 * are read afresh from one configuration row and compared with the character's current capacity,
 * to find the next step or to add up the cost of several. The warnings look up a mode's row, test
 * the stores it flags in a fixed order and open one box for the first that is full. A caller's
 * continuation is either handed to that box or, when no box opens, run at once.
 */
#include "features/hero/utils/hero_fruit_capacity.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/entity/mode.h"
#include "features/bag/package_control.h"
#include "features/bag/tips_utils.h"
#include "features/college/college_control.h"
#include "features/equip/equip_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"

namespace dravik::HeroUtils {

namespace {

// Entries are read as item, count and capacity; one with fewer than three values is dropped. The
// table's order is kept, and the callers rely on capacities rising along it.
Array<FruitStep> Steps() {
  Array<FruitStep> steps;
  const Ref<entity::OneInfoBase> row = DB::OneInfoBaseMap[OneInfoDefs::ID_GROW_FRUIT_CAPACITY];
  if (!row) return steps;
  for (const Value& step : row->values) {
    const ValueList entry = step.AsList();
    if (entry.size() >= 3) steps.push_back({entry[0].To<int32_t>(), entry[1].To<int64_t>(), entry[2].To<int32_t>()});
  }
  return steps;
}

// Gives 0 before the character is loaded, which makes each step with a positive capacity look
// still open.
int32_t FruitCapacity() {
  const auto& character = PluginMM::character->model->Character;
  return character ? character->fruit_capacity : 0;
}

void TrainHero() { PluginMM::college->TrainHero(nullptr); }

// This jump and the two below first hide the panels over the main screen and then open their
// target.
void ToIdleCollege() {
  PluginMM::mainCity->HidePanelOverMainUI();
  PluginMM::mainCity->ShowIdleDaxuePanel();
}

void ToSmallCollege() {
  PluginMM::mainCity->HidePanelOverMainUI();
  PluginMM::mainCity->ShowIdleDaxueMinPanel();
}

void ToIronHouse() {
  PluginMM::mainCity->HidePanelOverMainUI();
  PluginMM::mainCity->SelectMinLevelIronHouse();
}

/// The four checks in their order. With a continuation the course's box continues by its close button, the others by
/// their cancel button alone: they show no close button, and the back key only closes them.
Ref<CommonMessagePanel> ShowResTip(const Ref<entity::WanfaShowResTips>& row, const Action<>& callback) {
  // A mode without a warning row, or a character not loaded yet, counts as nothing to warn about.
  const auto& character = PluginMM::character->model->Character;
  if (!row || !character) return nullptr;
  const bool goes_on = static_cast<bool>(callback);
  // Builds the box for all four checks. The main button runs the given action; what cancel and
  // close do depends on whether there is a continuation and whether this is the course warning.
  const auto box = [&](std::string text, std::string action, Action<> act, std::string cancel, bool course) {
    CommonMessagePanel::Form form;
    form.first = {Lang::GetString(action), std::move(act)};
    if (goes_on) {
      if (course) {
        // For the course, cancel leads to the small college, so the continuation has to sit on the
        // close button.
        form.cancel = {Lang::GetString(cancel), ToSmallCollege};
        form.close = callback;
      } else {
        form.cancel = {Lang::GetString(cancel), callback};
        form.show_close = false;
        form.invoke_cancel = false;
      }
    } else {
      // Without a continuation there is nothing to go on to, so no cancel button is described and
      // cancel is not run on closing.
      form.invoke_cancel = false;
    }
    return CommonMessagePanel::Show(std::string(), Lang::GetString(text), form);
  };
  // A check needs its flag set to 1 in the row and its store full. The first hit returns, so with
  // fruit and iron both full only the fruit warning appears.
  if (row->tips_fruit == 1 && character->isFruitOverLimit()) {
    return box("fruit_extent_tip8", "fruit_extent_tip5", TrainHero, "fruit_extent_tip9", false);
  }
  if (row->tips_course == 1 && character->isCoursetOverLimit()) {
    return box("fruit_extent_tip7", "fruit_extent_tip4", ToIdleCollege, "fruit_extent_tip11", true);
  }
  // Silver and iron already warn at exactly the maximum, not just above it.
  if (row->tips_silver == 1 && character->silver >= character->max_silver) {
    return box("package_silveriron_full1", "package_full_no", TrainHero, "fruit_extent_tip9", false);
  }
  if (row->tips_iron == 1 && character->iron >= character->max_iron) {
    return box("package_silveriron_full2", "package_iron_full", ToIronHouse, "fruit_extent_tip9", false);
  }
  return nullptr;
}

Ref<entity::WanfaShowResTips> TipRowOf(int32_t sort_id) {
  return DB::WanfaShowResTipsList.Find([sort_id](const auto& row) { return row->wanfa_sort_id == sort_id; });
}

}  // namespace

Optional<FruitStep> GetFruitMaxInfo() {
  const int32_t capacity = FruitCapacity();
  for (const FruitStep& step : Steps()) {
    // Strictly greater, so a step whose capacity has been reached is passed over. With steps to
    // 100, 150 and 200 and a capacity of 100, the result is the step to 150.
    if (step.capacity > capacity) return step;
  }
  return {};
}

bool CanFruitExtend() {
  const Optional<FruitStep> step = GetFruitMaxInfo();
  // The has_value test must stay first, as the step is read only when one remains.
  return step.has_value() && PluginMM::package->model->GetEquipNumberByID(step->item) >= step->count;
}

void FruitMaxExtend() {
  const int64_t held =
      PluginMM::package->model->GetEquipNumberByID(EquipDefs::FUNCTION_EQUIP_ID_ADD_GROW_FRUIT_CAPACITY);
  const int32_t capacity = FruitCapacity();
  int64_t total = 0;
  int32_t target = 0;
  for (const FruitStep& step : Steps()) {
    if (step.capacity <= capacity) continue;
    total += step.count;
    target = step.capacity;
    // Stops at the first step where the sum reaches the items held. Holding 5 with steps costing
    // 3, 3 and 4 gives 3, then 6: the total is 6 and the target is the second step's capacity, one
    // item more than is held. Holding exactly 6 stops at the same step with nothing short.
    if (total >= held) break;
  }
  // A total of 0 means no step above the current capacity added a cost, so a notice takes the
  // place of the question.
  if (total == 0) return BaseMM::notice->ShowTip(Lang::GetString("fruit_extent_tip2"));
  const int32_t item = EquipDefs::FUNCTION_EQUIP_ID_ADD_GROW_FRUIT_CAPACITY;
  TipsUtils::CheckItemOKAndBuy(
      item, static_cast<int32_t>(total), PluginMM::equip->model->GetEquipPrice(item), "",
      [target](std::string cost) { return Lang::GetString("fruit_extent_tip1", cost, target); }, Unowned([held, total] {
    if (held < total) return PluginMM::hero->model->SendKuoRong(true, 0);
    PluginMM::hero->model->SendKuoRong(false, static_cast<int32_t>(total));
  }),
      "");
}

// Warns for the raid mode alone; other modes go straight to the continuation. A null result
// therefore means the continuation, if there was one, has already run, and the caller must not run
// it again.
Ref<CommonMessagePanel> CheckShowResTipByWanfa(int32_t wanfa_sort_id, const Action<>& callback) {
  Ref<CommonMessagePanel> box;
  if (wanfa_sort_id == WanFaDefs::WANFA_SORT_ID_TOLLGATE_RAID) box = ShowResTip(TipRowOf(wanfa_sort_id), callback);
  if (!box && callback) callback();
  return box;
}

// Takes any sort id that has a warning row, without the raid restriction above. The empty
// continuation gives the box its plain form.
Ref<CommonMessagePanel> CheckShowResTipBySceneSortId(int32_t scene_sort_id) {
  return ShowResTip(TipRowOf(scene_sort_id), {});
}

}  // namespace dravik::HeroUtils
