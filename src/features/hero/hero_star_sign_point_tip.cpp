#include "features/hero/hero_star_sign_point_tip.h"

#include "ui/framework/panel/ui_manager.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroStarSignPointTip::HeroStarSignPointTip() : MyPanel2({}) {}

void HeroStarSignPointTip::hidepanel() {
  if (const auto panel = UIManager::FindPanel<HeroStarSignPointTip>()) panel->PlayHide();
}

}  // namespace dravik
