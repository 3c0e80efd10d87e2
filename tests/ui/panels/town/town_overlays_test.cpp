// The overlays that float over the town: the buildings' and the next lot's.

#include "features/main_city/building/city_building_head_node.h"
#include "features/main_city/empty/city_empty.h"
#include "features/main_city/panels/city_building_head_panel.h"
#include "platform/scene/rect_transform.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/text/text.h"

namespace dravik {
namespace {

/// Two overlays, one of them selected with its buttons, the other counting down to the end of its upgrade.
PANEL_ROW(CityBuildingHeadPanel) {
  const auto panel = ShowNew<CityBuildingHeadPanel>();
  Panels::WaitUntilShown(panel);
  for (const int i : {0, 1}) {
    const Ref<CityBuildingHeadNode> node = panel->GetNode();
    node->go->SetActive(true);
    node->title->set_text(i == 0 ? "-Market-" : "-Storehouse-");
    node->title->sceneObject()->SetActive(true);
    node->head_obj->rectTransform()->SetAnchoredPosition({540.0F - i * 300, 1100 + i * 300});
    node->attrib_obj->rectTransform()->SetAnchoredPosition({540.0F - i * 300, 900 + i * 300});
    node->progress->SetActive(i == 1);
    node->slider_text->set_text("23 hours 59 minutes");
    node->button_list->SetActive(i == 0);
  }
  return panel;
}

PANEL_ROW(CityEmptyHeadPanel) {
  const auto panel = New<CityEmptyHeadPanel>();
  panel->ShowFor(111050, false);
  Panels::WaitUntilShown(panel);
  panel->SetPostion({540, 960});
  return panel;
}

}  // namespace
}  // namespace dravik
