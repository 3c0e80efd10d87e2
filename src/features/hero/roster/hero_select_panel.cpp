#include "features/hero/roster/hero_select_panel.h"

#include "features/hero/utils/hero_lists.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroSelectPanel::HeroSelectPanel() : MyPanel2({}) {}

Ref<HeroSelectPanel> HeroSelectPanel::ShowPanel(SortFunc sort, WarnFunc warntexxt, IgnoreFunc ignore,
                                                SelectFunc select) {
  if (const auto open = UIManager::FindPanel<HeroSelectPanel>()) open->Hide();
  const auto panel = New<HeroSelectPanel>();
  panel->sortHeroFun = std::move(sort);
  panel->GetWarnFunc = std::move(warntexxt);
  panel->IgnoreHero = std::move(ignore);
  panel->SelectCallback = std::move(select);
  panel->Show();
  return panel;
}

// TODO(hero): the warning decides.
bool HeroSelectPanel::ISHeroCanSelect(const Ref<HeroInfo>& /*info*/) const { return false; }

}  // namespace dravik
