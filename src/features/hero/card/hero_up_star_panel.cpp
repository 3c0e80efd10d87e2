#include "features/hero/card/hero_up_star_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroUpStarPanel::HeroUpStarPanel() : MyPanel2({}) {}

void HeroUpStarPanel::ShowPanel(const Ref<HeroInfo>& info, const Ref<HeroInfo>& old_info) {
  const auto panel = New<HeroUpStarPanel>();
  panel->now_info = info;
  panel->old_info = old_info;
  panel->Show();
}

}  // namespace dravik
