#include "features/main_ui/main_ui_control.h"

#include "battle/control/fight_control.h"
#include "battle/scenery/screen_handlers.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "features/main_ui/bottom_logic.h"
#include "features/main_ui/left_bottom_logic.h"
#include "features/main_ui/left_logic.h"
#include "features/main_ui/top_right_logic.h"
#include "ui/common/ui_utils.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/widgets/image/empty_image.h"

namespace dravik {

/// Lies unseen under all other panels, and passes the touches that none of them takes on to the scene.
class BackgroundPanel : public MyPanel2 {
 public:
  BackgroundPanel() : MyPanel2({.depth = PanelDepth::Background, .hide_when_leave_scene = false}) {}

  void UpdateLayer() {
    if (PluginMM::fight->IsFighting) UIUtils::SetPanelOnUIFightLayer(this);
    else UIUtils::SetPanelOnUINormal(this);
  }

 private:
  void OnInit() override {
    mygui_ext::AlignFullSize(sceneObject());
    sceneObject()->AddComponent<EmptyImage>();
    sceneObject()->AddComponent<TouchScreenHandler>();
    sceneObject()->AddComponent<ScaleScreenHandler>();
  }
};

void MainUIControl::OnAppInit() { PluginMM::scene->GameStartEvent.AddLisenter(this, &MainUIControl::OnGameStart); }

void MainUIControl::OnGameStart() { ShowPanel(_background_panel, true); }

Routine MainUIControl::EnterScene() {
  Guarded([&] { _background_panel->UpdateLayer(); });
  // TODO(main_ui): show the bars of the behaviour's `MainUIMode`.
  co_return;
}

// TODO(main_ui): the main panel and its parts, the exit button, the modes and the replays.
void MainUIControl::LeaveScene() {}
void MainUIControl::TempHide(bool bHide) { _temp_hide = bHide; }
void MainUIControl::PlayMainUIAnim() {}
Weak<IPanel> MainUIControl::GetMainUIPanel() const { return nullptr; }
void MainUIControl::PlayEffect(int effectid) {}
void MainUIControl::PlayEffectLoop(int effectid) {}
void MainUIControl::CheckMainUI(Ref<MyPanel2> panel) {}

}  // namespace dravik
