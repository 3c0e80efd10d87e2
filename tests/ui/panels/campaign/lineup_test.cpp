#include "core/module/plugin_mm.h"
#include "features/bag/package_messages.h"
#include "features/hero/hero_control.h"
#include "features/hero/hero_info.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_panel.h"
#include "tests/ui/panels/campaign/lineup_samples.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

PANEL_ROW(ZhenrongPanel) {
  SampleTeam();
  return PluginMM::zhenrong->ShowMain(1, [](const Ref<ZhenrongLogic>& view) {
    view->Btn1_text = "Fight";
    view->Btn1_pricetext = "#577 6";
  });
}

PANEL_ROW(ZhenrongPanel_Picker) {
  SampleTeam();
  return PluginMM::zhenrong->ShowMain(1, [](const Ref<ZhenrongLogic>& view) {
    view->Btn1_text = "Fight";  // a mode names its fight button, as the stage entry does
    view->InitChangeHero = true;
  });
}

}  // namespace
}  // namespace dravik
