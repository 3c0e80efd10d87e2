#include "features/hero/card/hero_info_logic.h"

#include "features/hero/card/hero_info_panel.h"

namespace dravik {

// TODO(hero): the information card.
HeroInfoLogic::HeroInfoLogic() : HeroGrowthCard("attri_up") {}

Ref<HeroInfoPanel> HeroInfoLogic::parentInstance() const { return parent ? As<HeroInfoPanel>(parent.Lock()) : nullptr; }

int32_t HeroInfoLogic::panelType() const {
  const Ref<HeroInfoPanel> panel = parentInstance();
  return panel ? panel->panel_type : HeroInfoPanel::Panel_type_Info;
}

void HeroInfoLogic::netresp(int32_t /*type*/, Ref<HeroInfo> /*oldinfo*/, Ref<HeroInfo> /*nowinfo*/) {}
void HeroInfoLogic::OnPackageUpdate() {}
void HeroInfoLogic::OnInit() {}
void HeroInfoLogic::OnShow() {}
void HeroInfoLogic::OnHide() {}
void HeroInfoLogic::OnClick(const std::string& /*id*/) {}
void HeroInfoLogic::OnHold(const std::string& /*id*/, bool /*is_start*/) {}
void HeroInfoLogic::updateHeroitem() {}

}  // namespace dravik
