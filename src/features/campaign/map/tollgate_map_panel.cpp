#include "features/campaign/map/tollgate_map_panel.h"

#include "core/module/plugin_mm.h"
#include "features/main_city/main_city_control.h"

namespace dravik {

TollgateMapPanel::TollgateMapPanel()
    : MyPanel2({.tree = "tollgate_map_panel_v1", .mode = ShowMode::Modal, .hide_when_leave_scene = false}) {}

// TODO(campaign): the map's window, its strip, its menus and its events.
void TollgateMapPanel::ShowContent(bool auto_seek, int32_t chapter_id, bool enter_by_click) {}
void TollgateMapPanel::HideContent() {}
void TollgateMapPanel::ClickTollgate(int32_t tollgate_id) {}
void TollgateMapPanel::AddRedFlags(BottomMenuType type, bool add) {}
void TollgateMapPanel::OnInit() {}
void TollgateMapPanel::OnShow() {}
void TollgateMapPanel::OnHide() {}
void TollgateMapPanel::OnClick(const std::string& id) {
  // The map stays loaded over the town: its close button only hides its object.
  if (id == "btn_exit") PluginMM::mainCity->HideTollgatePanel(false);
}
void TollgateMapPanel::HandleMapEvent(int32_t chapter_id, int32_t status, int32_t difficulty, bool show_menu) {}
void TollgateMapPanel::HandleMapMenuEvent() {}
void TollgateMapPanel::HandleGetReward(int32_t tollgate_id) {}
void TollgateMapPanel::HandleFuncChange() {}

}  // namespace dravik
