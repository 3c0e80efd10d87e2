#include "features/hero/book/hero_tujian_panel.h"

#include "data/entity/item.h"
#include "features/hero/book/hero_star_reward_logic.h"
#include "features/hero/book/tu_jian_logic.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroTujianPanel::HeroTujianPanel() : MyPanel2({}) {}

Ref<entity::Effects> HeroTujianPanel::GetTotalEffect() { return New<entity::Effects>(); }
void HeroTujianPanel::UpdateRedDotTuJian() {}
void HeroTujianPanel::UpdateRedDotReward() {}

}  // namespace dravik
