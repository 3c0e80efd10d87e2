#include "features/hero/hero_tupo_res_panel.h"

#include "ui/framework/panel/ui_manager.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroTupoResPanel::HeroTupoResPanel() : MyPanel2({}) {}

void HeroTupoResPanel::ShowPanel(const Ref<HeroInfo>& info, const Ref<HeroInfo>& oldinfo) {
  const auto panel = ShowNew<HeroTupoResPanel>();
  panel->heroinfo = info;
  panel->oldinfo = oldinfo;
}

}  // namespace dravik
