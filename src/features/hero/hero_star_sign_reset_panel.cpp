#include "features/hero/hero_star_sign_reset_panel.h"

#include "ui/framework/panel/ui_manager.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroStarSignResetPanel::HeroStarSignResetPanel() : MyPanel2({}) {}

void HeroStarSignResetPanel::hidepanel() {
  if (const auto panel = UIManager::FindPanel<HeroStarSignResetPanel>()) panel->PlayHide();
}

}  // namespace dravik
