#include "features/hero/star_sign/hero_star_sign_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroStarSignPanel::HeroStarSignPanel() : MyPanel2({}) {}

Ref<HeroStarSignPanel> HeroStarSignPanel::ShowPanel(const Ref<HeroInfo>& info) {
  if (const auto open = UIManager::FindPanel<HeroStarSignPanel>()) open->PlayHide();
  const auto panel = New<HeroStarSignPanel>();
  panel->heroinfo = info;
  panel->Show();
  return panel;
}

void HeroStarSignPanel::netresp(int32_t /*type*/, Ref<HeroInfo> /*oldinfo*/, Ref<HeroInfo> /*nowinfo*/) {}

}  // namespace dravik
