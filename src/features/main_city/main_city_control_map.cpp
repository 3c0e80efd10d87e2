#include "features/main_city/main_city_control.h"

namespace dravik {

// TODO(main_city): host the campaign map over the town.
bool MainCityControl::IsTollgatePanelVisable() const { return false; }
bool MainCityControl::IsTollgatePanelIslandShow() const { return false; }
void MainCityControl::ShowTollgatePanel(bool auto_seek, int chapter_id, bool enter_by_click, bool needUpdateOrder) {}
void MainCityControl::HideTollgatePanel(bool closeSound) {}
void MainCityControl::ShowTollgateForTask(int tollgate_id) {}
void MainCityControl::HidePanelOverMainUI() {}
Routine MainCityControl::PrepareTollgatePanel() { co_return; }
void MainCityControl::HandleMapExpandEnd() {}
void MainCityControl::CheckShowRune() {}
void MainCityControl::ShowTollgateMapElement() {}
void MainCityControl::HideTollgateMapElement() {}
bool MainCityControl::CheckShowTollgateResTip() { return false; }

}  // namespace dravik
