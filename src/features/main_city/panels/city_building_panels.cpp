/*
 * Sets up the production boost window as a modal panel on a solid colour that a tap outside
 * closes; ShowFuncPanel has an empty body here, so a call to it opens nothing.
 */
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "features/main_city/panels/city_building_res_speed_panel.h"

namespace dravik {

// TODO(main_city): the building windows' layouts, drawing and clicks.
CityBuildingResSpeedPanel::CityBuildingResSpeedPanel()
    : MyPanel2({.tree = "building_res_speed_panel",
                .mode = ShowMode::Modal,
                .background = BackgroundMode::SolidColor,
                .closes_on = {CompId::OUTSIDE}}) {}

void CityBuildingResSpeedPanel::ShowFuncPanel(const Ref<PackBuildings::BuildingsPositionDetail>& info) {}

}  // namespace dravik
