#include "tests/ui/panels/panel_rows.h"
#include "ui/common/fail/fight_fail_panel.h"

namespace dravik {
namespace {

PANEL_ROW(FightFailPanel) {
  const auto panel = ShowNew<FightFailPanel>();
  panel->last_scene_sortid = 4;
  return panel;
}

}  // namespace
}  // namespace dravik
