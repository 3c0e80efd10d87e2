#include "features/activity/event_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "features/activity/event/event_panels.h"

namespace dravik {

void EventControl::OnAppInit() {
  // The function jump, the one way here, has already reported the visit for the title tasks.
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_EVENT, {this, [this](int32_t) { ShowEventPanel(); }});
}

void EventControl::ShowEventPanel() { ShowNew<EventPanel>(); }

void EventControl::GoToFight(int eventid) { ShowNew<EventEnterPanel>(eventid); }

void EventControl::ShowEventStarUpdatePanel(const Ref<EventStarInfo>& oldrate, const Ref<entity::EventBase>& baseinfo) {
  // The row may be the model's own pending one, which this clears.
  const Ref<entity::EventBase> row = baseinfo;
  model->changeEventbase = nullptr;
  ShowNew<EventUpgradePanelNew>(oldrate, row);
}

void EventControl::ShowEventStartipPanel(const Ref<entity::EventBase>& baseinfo, bool showchange) {
  ShowNew<EventStarTipPanel>(baseinfo, showchange);
}

}  // namespace dravik
