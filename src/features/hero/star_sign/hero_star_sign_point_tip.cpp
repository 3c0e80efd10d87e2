#include "features/hero/star_sign/hero_star_sign_point_tip.h"

#include "ui/framework/panel/ui_manager.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroStarSignPointTip::HeroStarSignPointTip() : MyPanel2({}) {}

Ref<HeroStarSignPointTip> HeroStarSignPointTip::showPanel(const Ref<entity::HeroStarSignBase>& info,
                                                          const Ref<HeroInfo>& heroinfo) {
  hidepanel();
  const auto panel = New<HeroStarSignPointTip>();
  panel->info = info;
  panel->heroinfo = heroinfo;
  panel->Show();
  return panel;
}

void HeroStarSignPointTip::hidepanel() {
  if (const auto panel = UIManager::FindPanel<HeroStarSignPointTip>()) panel->Hide();
}

}  // namespace dravik
