#include "features/main_ui/exit_button_panel.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"

namespace dravik {

// The scene switch ignores a second request while it leaves.
void ExitButtonPanel::OnClick(const std::string& id) {
  if (id == "btn_leave") PluginMM::scene->LeaveCurrentScene();
}

}  // namespace dravik
