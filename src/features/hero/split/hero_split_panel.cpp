#include "features/hero/split/hero_split_panel.h"

#include "ui/framework/panel/ui_manager.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroSplitPanel::HeroSplitPanel() : MyPanel2({}) {}

Ref<HeroSplitPanel> HeroSplitPanel::showPanel(const Ref<HeroInfo>& info) {
  hidepanel();
  const auto panel = New<HeroSplitPanel>();
  panel->heroinfo = info;
  panel->Show();
  return panel;
}

void HeroSplitPanel::hidepanel() {
  if (const auto panel = UIManager::FindPanel<HeroSplitPanel>()) panel->Hide();
}

void HeroSplitPanel::updateHeroReturn(int32_t /*chheroid*/) {}

}  // namespace dravik
