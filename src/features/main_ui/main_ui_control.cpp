/*
 * Decides which parts of the main screen show, from the mode that the current scene's behavior
 * asks for. The panels are created once at app start and live across scenes; entering or leaving a
 * scene and the temporary hide only change the stored state, and _UpdateVisible turns that into
 * shown and hidden panels. Separately, a panel that starts to hide in the main city can replay the
 * bars' animations and prompt the task guide.
 */
#include "features/main_ui/main_ui_control.h"

#include "battle/control/fight_control.h"
#include "battle/scenery/screen_handlers.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_behavior.h"
#include "core/scene/scene_control.h"
#include "data/entity/scene.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "features/main_ui/bars/head_logic.h"
#include "features/main_ui/bars/left_bottom_logic.h"
#include "features/main_ui/bars/left_logic.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/main_ui/exit_button_panel.h"
#include "features/main_ui/main_ui_panel.h"
#include "features/main_ui/strips/task_list_logic.h"
#include "features/task/daily/daily_task_logic.h"
#include "features/task/task_guide_control.h"
#include "platform/animation/clip_player.h"
#include "platform/host/clock.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/ui_utils.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/widgets/image/empty_image.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kMainCitySort = 1;

}  // namespace

/// Lies unseen under all other panels, and passes the touches that none of them takes on to the scene.
class BackgroundPanel : public MyPanel2 {
 public:
  BackgroundPanel() : MyPanel2({.depth = PanelDepth::Background, .hide_when_leave_scene = false}) {}

  // Runs on each scene entry, since the panel outlives the scene and its layer depends on whether
  // a fight is on.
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

void MainUIControl::OnAppInit() {
  _background_panel = New<BackgroundPanel>();
  _exit_panel = New<ExitButtonPanel>();
  mainui_panel = New<MainUIPanel>();
  // These are shortcuts to the main panel's own parts, so they can be taken only once it has been
  // created.
  bottom = mainui_panel->bottom_info;
  topright = mainui_panel->top_right_info;
  head = mainui_panel->headbar;
  moneybar = mainui_panel->money_bar;
  task = mainui_panel->task;
  dailyTask = mainui_panel->dailytask;
  leftbottom = mainui_panel->left_bottom_info;
  leftlogic = mainui_panel->left_info;
  PluginMM::scene->GameStartEvent.AddLisenter(this, &MainUIControl::OnGameStart);
  MyPanel2::OnStartHideEvent.Add(this, &MainUIControl::CheckMainUI);
}

void MainUIControl::OnGameStart() { _background_panel->Show(); }

Routine MainUIControl::EnterScene() {
  Guarded([&] {
    _background_panel->UpdateLayer();
    _mode = PluginMM::scene->CurrentBehavior()->GetMainUIMode();
    _UpdateVisible();
  });
  // A mode that leaves the main panel hidden gives nothing to wait for.
  if (!mainui_panel->IsShow()) co_return;
  // A layout that is slow to stand, or never does, does not hold up the scene.
  const float deadline = HostClock::Time() + 3;
  while (mainui_panel->IsComing() && HostClock::Time() <= deadline) co_yield 0;
}

void MainUIControl::LeaveScene() {
  _mode = MainUIMode::None;
  _UpdateVisible();
}

void MainUIControl::TempHide(bool bHide) {
  _temp_hide = bHide;
  _UpdateVisible();
}

void MainUIControl::_UpdateVisible() {
  // The temporary hide masks the scene's mode without overwriting it. A scene entered meanwhile
  // still stores its mode, which appears once TempHide(false) runs.
  const MainUIMode mode = _temp_hide ? MainUIMode::None : _mode;
  if (mode == _mode_visible) return;
  _mode_visible = mode;
  if (HasAny(mode, MainUIMode::Exit)) _exit_panel->Show();
  else if (_exit_panel->IsShow()) _exit_panel->Hide();
  mainui_panel->ShowPanel(mode);
}

// Hears every panel that starts to hide, and goes on only in the main city and for the resource
// names in containPanel. The guide is told even when PlayMainUIAnim returns early.
void MainUIControl::CheckMainUI(Ref<MyPanel2> panel) {
  const Ref<entity::SceneBase> scene = PluginMM::scene->model->SceneBase;
  if (!scene || scene->scene_sort_id != kMainCitySort || !containPanel.Contains(panel->res_name())) return;
  PlayMainUIAnim();
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
}

void MainUIControl::PlayMainUIAnim() {
  if (!mainui_panel->LocalVisible()) return;
  const int64_t now = TimeUtils::GetServerTimeMs();
  // Several panels closing together replay the animations once. After a replay at 10000 ms, a call
  // at 10999 is dropped and one at 11000 plays; dropped calls leave lasttime alone, so they don't
  // prolong the wait.
  if (now < lasttime + 1000) return;
  lasttime = now;
  for (const char* path : {"top", "navigation_list", "topright", "downright", "bottom", "bottom_info/tasklist",
                           "topleft", "leftbottom", "building_team"}) {
    // A part that the mode hides has nothing to replay.
    const Weak<SceneObject> go = mainui_panel->FindChild(path);
    if (!go || !go->IsActiveInHierarchy()) continue;
    if (const Weak<ClipPlayer> player = go->GetComponent<ClipPlayer>()) player->Play();
  }
}

Weak<IPanel> MainUIControl::GetMainUIPanel() const { return mainui_panel; }

// The effect hangs on the main panel's transform, so the request is dropped, not queued, while
// that panel has no scene object.
void MainUIControl::PlayEffect(int effectid) {
  if (mainui_panel->sceneObject()) {
    BaseMM::partical->PlayOnceEffect(effectid, mainui_panel->sceneObject()->transform(), {}, 3.0F);
  }
}

void MainUIControl::PlayEffectLoop(int effectid) {
  if (mainui_panel->sceneObject()) BaseMM::partical->PlayLoopEffect(effectid, mainui_panel->sceneObject()->transform());
}

}  // namespace dravik
