#include "features/main_city/panels/city_building_tip_panel.h"

namespace dravik {

CityBuildingTipPanel::CityBuildingTipPanel() : MyPanel2({.tree = "building_tip_panel", .mode = ShowMode::Modal}) {}

// TODO(main_city): the four forms of the window, and the tip when no store can grow.
Ref<CityBuildingTipPanel> CityBuildingTipPanel::ShowPanel(ShowType type) { return nullptr; }

}  // namespace dravik
