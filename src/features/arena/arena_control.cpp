#include "features/arena/arena_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "features/wanfa/wanfa_main_panel.h"

namespace dravik {

void ArenaControl::OnAppInit() {
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_AREA_SEASON,
                                    {this, [](int32_t) { WanfaMainPanel::ShowPanel(Wanfa_Arena); }});
}

}  // namespace dravik
