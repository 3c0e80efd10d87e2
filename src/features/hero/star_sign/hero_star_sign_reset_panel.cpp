#include "features/hero/star_sign/hero_star_sign_reset_panel.h"

#include "ui/framework/panel/ui_manager.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroStarSignResetPanel::HeroStarSignResetPanel() : MyPanel2({}) {}

Ref<HeroStarSignResetPanel> HeroStarSignResetPanel::showPanel(const Ref<HeroInfo>& heroinfo) {
  hidepanel();
  const auto panel = New<HeroStarSignResetPanel>();
  panel->heroinfo = heroinfo;
  panel->Show();
  return panel;
}

void HeroStarSignResetPanel::hidepanel() {
  if (const auto panel = UIManager::FindPanel<HeroStarSignResetPanel>()) panel->Hide();
}

}  // namespace dravik
