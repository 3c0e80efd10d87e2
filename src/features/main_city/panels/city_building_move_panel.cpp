#include "features/main_city/panels/city_building_move_panel.h"

#include "battle/scenery/screen_handlers.h"
#include "core/module/plugin_mm.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "resource/lang/lang.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/image/empty_image.h"

namespace dravik {

CityBuildingMovePanel::CityBuildingMovePanel()
    : MyPanel2({.tree = "building_move_panel", .closes_on = {"btn_canel"}, .hide_flag = HideFlag::HideUI}) {}

void CityBuildingMovePanel::OnInit() {
  // The town under the panel keeps its taps, holds, drags and pinches.
  sceneObject()->AddComponent<EmptyImage>();
  sceneObject()->AddComponent<TouchScreenHandler>();
  sceneObject()->AddComponent<ScaleScreenHandler>();
}

void CityBuildingMovePanel::OnRefresh() {
  _exit->SetActive(false);
  mygui_ext::SetText(_title.get(), Lang::GetString("mcity_djkydjz"));
}

// However the panel closes, by its cancel button, the back key or a move sent, the town leaves its move mode, where
// the next tap on a building would still send the one held here.
void CityBuildingMovePanel::OnHide() { PluginMM::mainCity->SetMoveTarget(0); }

void CityBuildingMovePanel::SetTargetPostion(int postion_id) {
  if (StartMoveBuilding) PluginMM::mainCity->model->ChangePostion(StartMoveBuilding->position_id, postion_id);
  PlayHide();
}

}  // namespace dravik
