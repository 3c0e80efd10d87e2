#include "features/hero/hero_up_star_panel.h"

#include "ui/framework/panel/ui_manager.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroUpStarPanel::HeroUpStarPanel() : MyPanel2({}) {}

void HeroUpStarPanel::ShowPanel(const Ref<HeroInfo>& info, const Ref<HeroInfo>& oldinfo) {
  const auto panel = ShowNew<HeroUpStarPanel>();
  panel->heroinfo = info;
  panel->oldinfo = oldinfo;
}

}  // namespace dravik
