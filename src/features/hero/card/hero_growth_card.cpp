#include "features/hero/card/hero_growth_card.h"

namespace dravik {

// TODO(hero): the areas that both growth cards share.
bool HeroGrowthCard::updateitemGO(const Weak<SceneObject>& /*go*/, const Ref<ItemBoxInfo>& /*item*/) { return false; }
bool HeroGrowthCard::CanTupo() const { return false; }
void HeroGrowthCard::updateview(bool /*ani*/) {}
void HeroGrowthCard::hideAllUpItemInfo() {}
void HeroGrowthCard::updateSelctItem() {}
void HeroGrowthCard::updateLevelupItemInfo(const Ref<HeroInfo>& /*hero*/) {}
bool HeroGrowthCard::upFunction() { return false; }
void HeroGrowthCard::onUpbtnHoldChange() {}
void HeroGrowthCard::StopQuickUpTask() {}
void HeroGrowthCard::OnClickLevelup() {}
void HeroGrowthCard::OnClickSet() {}
void HeroGrowthCard::OnPreChange(const std::string& /*id*/) {}
void HeroGrowthCard::OnChange(const std::string& /*id*/) {}
void HeroGrowthCard::updateTupoItem(const Weak<SceneObject>& /*tupogo*/, const Ref<entity::HeroTuPoBase>& /*row*/) {}
void HeroGrowthCard::OnClickTupo() {}
Routine HeroGrowthCard::_ShowLevelUpEffect(int32_t /*type*/, Ref<HeroInfo> /*oldinfo*/, Ref<HeroInfo> /*now*/) {
  co_return;
}
Routine HeroGrowthCard::_updateLate() { co_return; }
Routine HeroGrowthCard::_showTalkTip() { co_return; }
Routine HeroGrowthCard::_hideeffect() { co_return; }
void HeroGrowthCard::stoptask() {}

}  // namespace dravik
