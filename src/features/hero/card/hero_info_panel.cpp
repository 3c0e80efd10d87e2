#include "features/hero/card/hero_info_panel.h"

#include "features/hero/card/hero_info_logic.h"
#include "ui/common/money/money_bar_logic.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroInfoPanel::HeroInfoPanel() : MyPanel2({}) {}

void HeroInfoPanel::updateview() {}
void HeroInfoPanel::updateScrollBtn(const Weak<SceneObject>& /*parent*/, const Array<Ref<HeroInfo>>& /*herolist*/,
                                    int32_t /*selectindex*/) {}
int32_t HeroInfoPanel::updateCurindex(const Weak<ScrollRect>& /*scroll*/, const Array<Ref<HeroInfo>>& /*herolist*/) {
  return -1;
}
Weak<SceneObject> HeroInfoPanel::GetCurItem() const { return nullptr; }
Ref<HeroInfoLogic> HeroInfoPanel::GetCurLogic() const { return nullptr; }
void HeroInfoPanel::skillupdateResp(int32_t /*usenum*/) {}

}  // namespace dravik
