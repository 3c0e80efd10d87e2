#include "features/arena/arena_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "ui/common/notice_control.h"

namespace dravik {

void ArenaControl::OnAppInit() {
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_AREA, {this, [this](int32_t) { ShowArenaPanel(); }});
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_AREA_SEASON,
                                    {this, [](int32_t) { WanfaMainPanel::ShowPanel(Wanfa_Arena); }});
}

// TODO(arena): the arena's window.
void ArenaControl::ShowArenaPanel() { NoticeControl::ShowComingTip(); }

}  // namespace dravik
