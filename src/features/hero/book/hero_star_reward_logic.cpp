#include "features/hero/book/hero_star_reward_logic.h"

namespace dravik {

// TODO(hero): its page and its behaviour.
HeroStarRewardLogic::HeroStarRewardLogic() = default;

bool HeroStarRewardLogic::HaveGetRewardRedFlag() { return false; }
bool HeroStarRewardLogic::HaveRedFlag() { return false; }

}  // namespace dravik
