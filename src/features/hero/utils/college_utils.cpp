/*
 * Answers questions about the college's training fruits, course costs and display strings. Fruit
 * kinds map to item ids, which give the counts in the bag; `CanHeroUp` takes the highest college
 * and lets `CanLearnOne` weigh those counts against the course of its level. A missing building,
 * course or level row gives false or 0 and no error.
 */
#include "features/hero/utils/college_utils.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/defs/equip_defs.h"
#include "data/entity/city.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "resource/lang/lang.h"

namespace dravik::CollegeUtils {

int32_t GetFruitEquipId(int fruit_type) {
  switch (fruit_type) {
    case HeroFruitTypeB: return EquipDefs::FUNCTION_EQUIP_ID_FRUIT_B;
    case HeroFruitTypeA: return EquipDefs::FUNCTION_EQUIP_ID_FRUIT_A;
    case HeroFruitTypeS: return EquipDefs::FUNCTION_EQUIP_ID_FRUIT_S;
    default: return 0;
  }
}

int64_t GetFruitEquipNum(int fruit_type) {
  const int32_t item = GetFruitEquipId(fruit_type);
  // Id 0 marks an unknown kind, so the bag is not asked for it.
  return item == 0 ? 0 : PluginMM::package->model->GetEquipNumberByID(item);
}

void ShowFruitGet() { PluginMM::equip->ShowItemGet(EquipDefs::FUNCTION_EQUIP_ID_FRUIT_B); }

bool CanHeroUp() {
  const auto college = PluginMM::mainCity->GetMaxCollegeInfo();
  return college && CanLearnOne(college);
}

bool CanLearnOne(const Ref<PackBuildings::BuildingsPositionDetail>& Buildinfo) {
  // A null building reads as level 0, and a level without a course row cannot train.
  const int32_t level = Buildinfo ? Buildinfo->buildings_level.value_or(0) : 0;
  const Ref<entity::CollegeCourse> course =
      DB::CollegeCourseList.Find([&](const auto& row) { return row->college_level == level; });
  if (!course) return false;
  // The three fruit kinds are alternatives, not a combined price: one that passes is enough.
  return GetFruitEquipNum(HeroFruitTypeB) > course->cost_item1_num ||
         GetFruitEquipNum(HeroFruitTypeA) > course->cost_item2_num ||
         GetFruitEquipNum(HeroFruitTypeS) > course->cost_item3_num;
}

std::string GetHeroTupoTips(const Ref<HeroInfo>& info) {
  return HeroUtils::IsMaxLevel(info) ? Lang::GetString("college_tip4") : std::string();
}

int32_t getCostSilver(const Ref<HeroInfo>& info) {
  const Ref<entity::HeroUpLevelBase> row = info->level_upinfo();
  return row ? row->need_silver : 0;
}

// Only the largest unit is kept and the rest is cut off: 2879 minutes give `1d`, 90 give `1h` and
// 0 gives `0m`. A negative input gives empty text.
std::string GetTimeStr(int min) {
  if (min < 0) return {};
  if (min >= 1440) return Format("{0}d", min / 1440);
  if (min >= 60) return Format("{0}h", min / 60);
  return Format("{0}m", min);
}

}  // namespace dravik::CollegeUtils
