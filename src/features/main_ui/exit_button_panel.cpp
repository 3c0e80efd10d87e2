#include "features/main_ui/exit_button_panel.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"

namespace dravik {

ExitButtonPanel::ExitButtonPanel() : MyPanel2({.tree = "leave_scene", .depth = PanelDepth::Alert}) {
  // The scene switch ignores a second request while it leaves.
  ClickOn("btn_leave", [] { PluginMM::scene->LeaveCurrentScene(); });
}

}  // namespace dravik
