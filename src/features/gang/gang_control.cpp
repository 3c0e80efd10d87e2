#include "features/gang/gang_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "ui/common/notice_control.h"

namespace dravik {

void GangControl::OnAppInit() {
  FuncOpenControl& unlock = *PluginMM::funopen;
  unlock.AddDestination(OpenFuncDefs::ID_GANG, {this, [this](int32_t) { ShowGangPanel(); }});
  unlock.AddDestination(OpenFuncDefs::ID_GANGWAR, {this, [this](int32_t) { ShowGangMainPanel("gang_pvp"); }});
}

// TODO(gang): the guild list, or the player's own guild.
void GangControl::ShowGangPanel() { NoticeControl::ShowComingTip(); }

// TODO(gang): the guild's window on the tab `tag`.
void GangControl::ShowGangMainPanel(std::string_view /*tag*/) { NoticeControl::ShowComingTip(); }

}  // namespace dravik
