/*
 * Registers the championship as a jump destination at app start, so that a jump there runs
 * ShowChampionshipPanel, which for now only shows a tip.
 */
#include "features/arena/championship_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "ui/common/notice_control.h"

namespace dravik {

void ChampionshipControl::OnAppInit() {
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_RACE_JINBIAO,
                                    {this, [this](int32_t) { ShowChampionshipPanel(); }});
}

// TODO(arena): the championship's window.
void ChampionshipControl::ShowChampionshipPanel() { NoticeControl::ShowComingTip(); }

}  // namespace dravik
