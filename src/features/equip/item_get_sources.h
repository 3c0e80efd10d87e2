#pragma once

#include "features/hero/roster/hero_info.h"

namespace dravik {

/// A hero card's level-up or breakthrough inside a building, to reopen after the item is fetched.
struct HeroUpPanelInfo : Object {
  Ref<HeroInfo> info;
  int32_t build_postion_id = 0;
};

/// The college's panels, to reopen after the item is fetched.
struct DaxuePanelInfo : Object {
  int32_t build_position_id = 0;
  int32_t building_lianjin_id = 0;  ///< The craft row whose panel was open; 0 when none was.
};

}  // namespace dravik
