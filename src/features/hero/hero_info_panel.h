#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik::PackBuildings {
struct BuildingsPositionDetail;
}

namespace dravik {

/// A hero's card: its levels, skills and breakthroughs.
class HeroInfoPanel : public MyPanel2 {
 public:
  HeroInfoPanel();

  static constexpr int32_t Panel_type_Info = 0;
  static constexpr int32_t Panel_type_up = 1;
  static constexpr int32_t Panel_type_tupo = 2;

  Array<Ref<HeroInfo>> Herolist;
  int32_t select_index = 0;  ///< -1 when the hero is not in the list.
  Ref<PackBuildings::BuildingsPositionDetail> Buildinfo;
  int32_t panel_type = Panel_type_Info;
};

}  // namespace dravik
