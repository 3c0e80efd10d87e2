#include "features/hero/roster/hero_panel.h"

#include "features/hero/utils/hero_lists.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroPanel::HeroPanel() : MyPanel2({}) {}

// TODO(hero): measured from the row list.
int32_t HeroPanel::GetShowCol(const Weak<List>& /*rowlist*/, int32_t defaultcol) { return defaultcol; }

// TODO(hero): the whole view.
void HeroPanel::packageupdate() {}

}  // namespace dravik
