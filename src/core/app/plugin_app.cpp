/*
 * Runs the game layer's work in each frame: the back key, the network, the scene and game tasks,
 * and two interval events. Init hangs this on the hub of App and connects the UI animations to
 * their effect and sound helpers. Quitting closes the network, and a restart also stops the game
 * tasks.
 */
#include "core/app/plugin_app.h"

#include "core/app/app.h"
#include "core/app/base_app.h"
#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "core/time/app_time.h"
#include "net/dispatch/network.h"
#include "net/dispatch/network_control.h"
#include "platform/input/input.h"
#include "ui/common/effect_utils.h"
#include "ui/framework/anim/ui_anim.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik::PluginApp {
namespace {

bool g_init = false;
// When the interval events are next due.
float g_update_interval_1s = 0;
float g_update_interval_5s = 0;

// Each step has its own catch, so a failing network update is logged and the tasks still run in
// the same frame.
void RunStep(std::string_view error_format, void (*step)()) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::LogError(error_format, error);
  }
}

void RaiseWhenDue(MyEvent<>& event, float& due, float interval) {
  if (AppTime::time <= due) return;
  // Counted from now and not from the old due time, so a long frame causes one event and no burst:
  // due at 10 and reached at 10.4, the one-second event is next due at 11.4. It is set before the
  // event, so a listener that throws is not called again in the next frame.
  due = AppTime::time + interval;
  event.Invoke();
}

void DoUpdate() {
  // The listener is hung on the hub by Init, but does nothing until the application's modules are
  // ready.
  if (!PluginMM::is_init_app) return;
  if (Input::WasPressed(Key::kEscape)) RunStep("OnPressBack error:{0}", [] { OnPressBack(); });
  RunStep("network update error: {0}", [] { PluginMM::network->Update(); });
  RunStep("SceneTask update error:{0}", &SceneTask::Update);
  RunStep("GameTask update error:{0}", &GameTask::Update);
  RaiseWhenDue(EventUpdateInterval_1s, g_update_interval_1s, 1);
  RaiseWhenDue(EventUpdateInterval_5s, g_update_interval_5s, 5);
}

/// The animations' empty id is the helpers' absent one.
template <auto kHandler>
void ForwardId(const Weak<UIState>& target, const std::string& id) {
  kHandler(target, id.empty() ? Optional<std::string>() : id);
}

void OnRestart() {
  // The connection and the game tasks are stopped before the modules are told of the restart.
  Network::Close("OnRestart");
  GameTask::Stop();
  PluginMM::FireOnRestart();
}

}  // namespace

void Init() {
  // The flag is set in the same step as it is tested, so a second call adds no listener twice.
  if (std::exchange(g_init, true)) return;
  UIAnim::SetEffectHandler = &ForwardId<EffectUtils::EffectHandler>;
  UIAnim::PlaySoundHandler = &ForwardId<EffectUtils::audioHandler>;
  App::UpdateEvent.Add(&DoUpdate);
  App::OnAppQuitEvent.Add([] { Network::Close("OnAppQuit"); });
  BaseApp::RestartEvent.Add(&OnRestart);
}

void ForgetAll() {
  g_init = false;
  fight_text_panel = nullptr;
  EventUpdateInterval_1s = {};
  EventUpdateInterval_5s = {};
  // With 0 as the due time, both events are raised in the first active frame whose time is above
  // 0.
  g_update_interval_1s = g_update_interval_5s = 0;
}

bool OnPressBack() { return UIManager::OnPressBack(); }

}  // namespace dravik::PluginApp
