/*
 * Puts two formatted lines in the stat log before the panel row opens its panel.
 */
#include "core/log/my_log.h"
#include "tests/ui/panels/panel_rows.h"
#include "tools/gm_panel.h"

namespace dravik {
namespace {

PANEL_ROW(GMPanel) {
  MyLog::AddStatLog("SetQualityLevel {0}, name {1}", 2, "High");
  MyLog::AddStatLog("not this quality {0}", 3);
  return ShowOne<GMPanel>();
}

}  // namespace
}  // namespace dravik
