#include "features/babel/babel_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "ui/common/notice_control.h"

namespace dravik {

void BabelControl::OnAppInit() {
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_DOUMAN, {this, [this](int32_t) { ShowMain(false); }});
}

// TODO(babel): the tower's window.
void BabelControl::ShowMain(bool /*showeffect*/) { NoticeControl::ShowComingTip(); }

}  // namespace dravik
