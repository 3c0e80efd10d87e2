#include "features/hero/split/hero_split_setting_panel.h"

#include "ui/framework/panel/ui_manager.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroSplitSettingPanel::HeroSplitSettingPanel() : MyPanel2({}) {}

Ref<HeroSplitSettingPanel> HeroSplitSettingPanel::showPanel() {
  if (const auto open = UIManager::FindPanel<HeroSplitSettingPanel>()) open->Hide();
  const auto panel = New<HeroSplitSettingPanel>();
  panel->Show();
  return panel;
}

void HeroSplitSettingPanel::updateview() {}

}  // namespace dravik
