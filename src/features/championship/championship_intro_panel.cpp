/*
 * A click on `btn_go` asks `funopen` to go to the function with id `ID_RACE_JINBIAO`, and the
 * panel then hides itself with PlayHide.
 */
#include "features/championship/championship_intro_panel.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"

namespace dravik {

ChampionshipIntroPanel::ChampionshipIntroPanel()
    : MyPanel2({.tree = "introduce_tips", .background = BackgroundMode::SolidColor}) {
  ClickOn("btn_go", &ChampionshipIntroPanel::Go);
}

void ChampionshipIntroPanel::Go() {
  PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_RACE_JINBIAO);
  PlayHide();
}

}  // namespace dravik
