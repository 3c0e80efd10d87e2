#include "features/college/college_control.h"

#include "core/module/plugin_mm.h"
#include "data/defs/city_defs.h"
#include "features/hero/hero_info.h"
#include "features/hero/hero_utils.h"
#include "features/hero/utils/college_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "resource/lang/lang.h"

namespace dravik {

Ref<PackBuildings::BuildingsPositionDetail> CollegeModel::buildinfo() const {
  const MainCityModel& town = *PluginMM::mainCity->model;
  if (build_postion_id == 0) {
    for (const auto& [position_id, detail] : town.BuildingDict) {
      const int32_t status = detail->status.value_or(0);
      if (detail->buildings_base_id == BuildingsDefs::BUILDINGS_BASE_ID_TRAINING &&
          (status == BuildingsDefs::BUILDINGS_POSITION_STATUS_FREE ||
           status == BuildingsDefs::BUILDINGS_POSITION_STATUS_LEVEL_UPING)) {
        build_postion_id = position_id;
        return detail;
      }
    }
  }
  return town.GetBuildingDetail(build_postion_id);
}

bool CollegeControl::SortSelect(const Ref<HeroInfo>& a, const Ref<HeroInfo>& b) {
  const bool a_capped = !CollegeUtils::GetHeroTupoTips(a).empty();
  const bool b_capped = !CollegeUtils::GetHeroTupoTips(b).empty();
  if (a_capped != b_capped) return b_capped;
  const int32_t a_quality = a->base_info()->quality;
  const int32_t b_quality = b->base_info()->quality;
  if (a_quality != b_quality) return a_quality > b_quality;
  return a->ch_info->fight_capacity > b->ch_info->fight_capacity;
}

std::string CollegeControl::GetSelectWarnText(const Ref<HeroInfo>& hero) {
  if (HeroUtils::IsMaxLevel(hero)) return Lang::GetString("college_tip4");
  if (HeroUtils::NeedTupo(hero))
    return Lang::GetString(HeroUtils::CanHeroTupo(hero) ? "college_tip3" : "college_tip14");
  return CollegeUtils::GetHeroTupoTips(hero);
}

}  // namespace dravik
