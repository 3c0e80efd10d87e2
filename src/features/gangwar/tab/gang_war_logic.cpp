#include "features/gangwar/tab/gang_war_logic.h"

#include "core/module/plugin_mm.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_model.h"

namespace dravik {

// TODO(gangwar): the war's tab, which shows its "no_info" until then.
void GangWarLogic::OnInit() { _model = PluginMM::gang->model; }
void GangWarLogic::OnShow() { UpdateUI(); }
void GangWarLogic::OnHide() {}
void GangWarLogic::OnClick(const std::string& id) {}
void GangWarLogic::UpdateUI() {}

}  // namespace dravik
