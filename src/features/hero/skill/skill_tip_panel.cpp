#include "features/hero/skill/skill_tip_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
SkillTipPanel::SkillTipPanel() : MyPanel2({}) {}

}  // namespace dravik
