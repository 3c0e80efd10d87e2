#include "features/hero/card/hero_info_panel_old.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroInfoPanel_old::HeroInfoPanel_old() : MyPanel2({}) {}

void HeroInfoPanel_old::updateview() {}
void HeroInfoPanel_old::skillupdateResp(int32_t /*usenum*/) {}

}  // namespace dravik
