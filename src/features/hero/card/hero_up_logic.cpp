#include "features/hero/card/hero_up_logic.h"

#include "core/log/log.h"
#include "data/entity/city.h"
#include "features/hero/hero_utils.h"

namespace dravik {

// TODO(hero): the college card.
HeroUpLogic::HeroUpLogic() : HeroGrowthCard("attribox") {}

int64_t HeroUpLogic::getNeedUpNum(const Ref<entity::CollegeCourse>& collegeinfo, const Ref<HeroInfo>& info,
                                  int fruit_type) {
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

float HeroUpLogic::getExpValue(int32_t level, float exp) {
  return static_cast<float>(level) + (exp < 1.0F ? exp : 0.9999F);
}

void HeroUpLogic::netresp(int32_t /*type*/, Ref<HeroInfo> /*oldinfo*/, Ref<HeroInfo> /*nowinfo*/) {}
void HeroUpLogic::OnPackageUpdate() {}
void HeroUpLogic::OnInit() {}
void HeroUpLogic::OnShow() {}
void HeroUpLogic::OnHide() {}
void HeroUpLogic::OnClick(const std::string& /*id*/) {}
void HeroUpLogic::OnHold(const std::string& /*id*/, bool /*is_start*/) {}
void HeroUpLogic::updateHeroitem() {}

}  // namespace dravik
