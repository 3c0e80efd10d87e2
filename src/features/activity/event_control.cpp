#include "features/activity/event_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "ui/common/notice_control.h"

namespace dravik {

void EventControl::OnAppInit() {
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_EVENT, {this, [this](int32_t) { ShowEventPanel(); }});
}

// TODO(activity): the event stages' window.
void EventControl::ShowEventPanel() { NoticeControl::ShowComingTip(); }

}  // namespace dravik
