#include "features/hero/skill/hero_skill_up_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroSkillUpPanel::HeroSkillUpPanel() : MyPanel2({}) {}

void HeroSkillUpPanel::updateview() {}
void HeroSkillUpPanel::repainView() {}

}  // namespace dravik
