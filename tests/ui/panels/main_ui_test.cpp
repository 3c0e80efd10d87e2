/*
 * Opens two windows as panel rows, the first over six numbers, without filling a model beforehand.
 */
#include "features/main_ui/exit_button_panel.h"
#include "features/main_ui/head_get_panel.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

PANEL_ROW(HeadGetPanel) { return HeadGetPanel::Showpanel({1, 2, 3, 4, 5, 6}); }
PANEL_ROW(ExitButtonPanel) { return ShowNew<ExitButtonPanel>(); }

}  // namespace
}  // namespace dravik
