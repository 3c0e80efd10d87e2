/*
 * Opens the split panel for a given hero and plays its hiding if one is found; otherwise hiding
 * does nothing.
 */
#include "features/hero/hero_split_panel.h"

#include "ui/framework/panel/ui_manager.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroSplitPanel::HeroSplitPanel() : MyPanel2({}) {}

void HeroSplitPanel::showPanel(const Ref<HeroInfo>& info) { ShowNew<HeroSplitPanel>()->heroinfo = info; }

void HeroSplitPanel::hidepanel() {
  if (const auto panel = UIManager::FindPanel<HeroSplitPanel>()) panel->PlayHide();
}

}  // namespace dravik
