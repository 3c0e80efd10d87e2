#include "features/hero/utils/eat_item_utils.h"

#include "core/log/log.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "features/hero/hero_info.h"
#include "features/hero/hero_utils.h"

namespace dravik::HeroUtils {

const ValueList& EatConfigList() {
  static const ValueList tiers = [] {
    ValueList list = ValueList::Make();
    const char* names[] = {"heros_white", "heros_lvse", "heros_lanse", "heros_zise", "heros_jinse", "heros_hongse"};
    for (int id = 1; id <= 6; ++id) {
      const ValueTable qualities = ValueTable::Make();
      qualities->Set("1", id - 1);
      list->push_back(
          Value::TableOf({{"id", id}, {"qualitys", qualities}, {"default_sel", 0}, {"lang_name", names[id - 1]}}));
    }
    return list;
  }();
  return tiers;
}

}  // namespace dravik::HeroUtils

namespace dravik::EatitemUtils {

int64_t CalcUpgrade(int32_t& level, int32_t maxlevel, int64_t eatexp, int64_t add_exp,
                    const std::function<int64_t(int32_t level)>& GetNeedExp) {
  int64_t total = eatexp + add_exp;
  while (add_exp >= 1 && total > 0) {
    const int64_t need = GetNeedExp(level);
    if (need == MAX_NEED_EXP) break;
    if (level > 700) {
      Log::LogError("need exp is {0}", need);
      break;
    }
    if (total < need) break;
    ++level;
    total -= need;
    if (level >= maxlevel) {
      level = maxlevel;
      break;
    }
  }
  return total;
}

bool IsAutoSelSetEquip(const Ref<entity::EquipBase>& equip_base, const SharedArray<int32_t>& userset,
                       const ValueList& conifg) {
  if (!userset) return false;
  const auto holds = [](const Value& table, int32_t value) {
    for (const auto& [key, entry] : table.AsTable()) {
      if (entry.To<int32_t>() == value) return true;
    }
    return false;
  };
  for (const Value& row : conifg) {
    const int a = row["id"].To<int>();
    if (a - 1 < 0 || a - 1 >= userset.size() || (*userset)[a - 1] != 1) continue;
    if (row["equip_ids"].IsTable() && holds(row["equip_ids"], equip_base->id)) return true;
    if (row["qualitys"].IsTable() && holds(row["qualitys"], equip_base->quality)) return true;
  }
  return false;
}

}  // namespace dravik::EatitemUtils

namespace dravik::HeroUpLogic {

int64_t getNeedUpNum(const Ref<entity::CollegeCourse>& collegeinfo, const Ref<HeroInfo>& info, int fruit_type) {
  if (!collegeinfo) return 0;
  if (!info->ch_info) {
    Log::LogError("getNeedUpNum chinfo is null");
    return 0;
  }
  const int64_t need = HeroUtils::GetUpNeedExp(info->ch_info->level, info);
  const int64_t per = collegeinfo->getExp(fruit_type);
  // A course whose fruit gives nothing finishes no level.
  if (per <= 0) return 0;
  const int64_t missing = need - info->ch_info->exp_own;
  return missing <= 0 ? 0 : (missing + per - 1) / per;
}

float getExpValue(int32_t level, float exp) { return static_cast<float>(level) + (exp < 1.0F ? exp : 0.9999F); }

}  // namespace dravik::HeroUpLogic
