#include "features/hero/utils/college_utils.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/defs/equip_defs.h"
#include "data/entity/city.h"
#include "features/bag/package_control.h"
#include "features/hero/hero_info.h"
#include "features/hero/hero_utils.h"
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
  return item == 0 ? 0 : PluginMM::package->model->GetEquipNumberByID(item);
}

std::string GetHeroTupoTips(const Ref<HeroInfo>& info) {
  return HeroUtils::IsMaxLevel(info) ? Lang::GetString("college_tip4") : std::string();
}

int32_t getCostSilver(const Ref<HeroInfo>& info) {
  const Ref<entity::HeroUpLevelBase> row = info->level_upinfo();
  return row ? row->need_silver : 0;
}

int64_t getNeedUpNum(const Ref<entity::CollegeCourse>& collegeinfo, const Ref<HeroInfo>& info, int fruit_type) {
  if (!collegeinfo) return 0;
  if (!info->ch_info) {
    Log::LogError("getNeedUpNum chinfo is null");
    return 0;
  }
  const int64_t need = HeroUtils::GetUpNeedExp(info->ch_info->level, info);
  const int64_t per = collegeinfo->getExp(fruit_type);
  // A course whose fruit gives nothing can finish no level.
  if (per <= 0) return 0;
  const int64_t missing = need - info->ch_info->exp_own;
  return missing <= 0 ? 0 : (missing + per - 1) / per;
}

std::string GetTimeStr(int min) {
  if (min < 0) return {};
  if (min >= 1440) return Format("{0}d", min / 1440);
  if (min >= 60) return Format("{0}h", min / 60);
  return Format("{0}m", min);
}

}  // namespace dravik::CollegeUtils
