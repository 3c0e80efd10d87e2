#include "features/hero/card/hero_up_panel.h"

#include "features/hero/card/hero_up_logic.h"
#include "ui/common/money/money_bar_logic.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroUpPanel::HeroUpPanel() : MyPanel2({}) {}

void HeroUpPanel::updateview() {}
Weak<SceneObject> HeroUpPanel::GetCurItem() const { return nullptr; }
Ref<HeroUpLogic> HeroUpPanel::GetCurLogic() const { return nullptr; }

}  // namespace dravik
