/*
 * Connects the scene control to its event sources and passes what they bring to the behaviour of
 * the current scene. Frame updates wait until an entry has finished, while taps and holds need
 * only a current behaviour; both find the object under the finger by a ray from a camera. A scene
 * event can also bring a model into the battle scene, where a routine keeps it until its parent's
 * clip ends and then removes it behind a black screen.
 */
#include "core/scene/scene_control.h"

#include "battle/control/fight_control.h"
#include "battle/scenery/scene_components.h"
#include "battle/scenery/screen_handlers.h"
#include "core/app/app.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_behavior.h"
#include "core/task/task_runners.h"
#include "platform/animation/clip_player.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/physics.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "resource/managers/bundle_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/fade/screen_fades.h"
#include "ui/common/obj_layer.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

constexpr std::array kTrainScenes{70005, 80002};
constexpr float kTouchReach = 1000;
constexpr std::string_view kWalkingRole = "21030";
constexpr float kFadeSeconds = 0.5F;
// The same half second as `kFadeSeconds`. The two must change together, because `PresentEventRole`
// waits this long for its fade.
constexpr int kFadeMs = 500;

/// `point` counts from the bottom of the screen.
Weak<SceneObject> ObjectAt(const Weak<Camera>& camera, Vector2 point) {
  if (!camera) return nullptr;
  const Optional<RayHit> hit = Physics::Raycast(camera->ScreenPointToRay(point), kTouchReach, ObjLayerMask::ObjHitTest);
  return hit ? hit->collider->sceneObject() : nullptr;
}

Weak<SceneObject> BuildEventRole(RoleBundle& bundle, const Weak<SceneObject>& parent) {
  const Weak<SceneObject> role = parent ? bundle.Build() : nullptr;
  if (!role) return nullptr;
  role->name = "event_role";
  role->SetParent(parent, Keep::kLocal);
  role->transform()->ResetLocal();
  const Weak<SkeletonRenderer> skeleton = role->GetComponent<SkeletonRenderer>();
  if (skeleton && skeleton->track()) {
    Guarded([&] { skeleton->track()->SetAnimation(bundle.ResID() == kWalkingRole ? "walk" : "idle", true); });
  }
  return role;
}

}  // namespace

SceneControl::SceneControl() : _enter_task(New<Task>(true)), _preload_task(New<Task>(true)) {}

void SceneControl::OnAppInit() {
  model->EventSceneEnter.AddLisenter(this, &SceneControl::OnEnterScene);
  TouchScreenHandler::EventOnScreenTouch.Add(this, &SceneControl::OnScreenTouch);
  TouchScreenHandler::EventOnHoldTouch.Add(this, &SceneControl::OnHoldTouch);
  Scene::Loaded().Add(this, &SceneControl::OnSceneBundleLoaded);
  App::UpdateEvent.Add(this, &SceneControl::DoUpdate);
  FightSceneEvent::OnFightSceneEvent.Add(this, &SceneControl::OnFightSceneEvt);
}

void SceneControl::OnRestart() {
  // An unfinished first entry clears the flag as it ends, so it has to end before the flag is set.
  _enter_task->Stop();
  _preload_task->Stop();
  // `OnEnterScene` reads this to choose `DoFirstEnterScene`, which unloads the battle scenes and
  // loads the town again.
  _first_enter = true;
}

void SceneControl::RegisterBehavior(int32_t scene_sort_id, Weak<ISceneBehavior> behavior) {
  _behaviors.Add(scene_sort_id, std::move(behavior));
}

std::string SceneControl::DescribeEntry() const { return _enter_task->ToString(); }

bool SceneControl::InTrainScene() const {
  return model->SceneBase && std::ranges::count(kTrainScenes, model->SceneBase->res_id) > 0;
}

void SceneControl::LeaveCurrentScene() {
  // Repeated calls ask for nothing until `DoEnterScene` clears the flag.
  if (!std::exchange(_is_leaving, true)) model->LeaveScene();
}

void SceneControl::PlayBackground(std::string_view bgm_id) {
  _played_bgm = true;
  BaseMM::sound->PlayBackground(bgm_id);
}

void SceneControl::DoUpdate() {
  // `_cur_behavior` is already set while its `Prepare` runs, so the second test holds `Update`
  // back until `FinishEntry` has called `EnterScene`.
  if (_cur_behavior && _scene_loaded) _cur_behavior->Update();
}

void SceneControl::OnScreenTouch(Vector2 pos) {
  if (!_cur_behavior || _cur_behavior->TouchScreen(pos)) return;
  // Taps count from the top and rays from the bottom: on a screen 1080 high, a y of 200 becomes
  // 880.
  _cur_behavior->TouchObject(ObjectAt(PluginMM::camera->ObjCamera(), {pos.x, Screen::Size().y - pos.y}));
}

void SceneControl::OnHoldTouch(PointerEventData& event) {
  if (!event.isHold || !_cur_behavior || !_cur_behavior->NeedHandleHoldEvent()) return;
  const Weak<Camera> camera = PluginMM::fight->IsFighting ? PluginMM::camera->ObjCamera() : Camera::Main();
  // Unlike a tap, a hold on nothing is dropped here and never reaches the behaviour as null.
  if (const Weak<SceneObject> held = ObjectAt(camera, event.position)) _cur_behavior->HoldObject(held);
}

void SceneControl::OnFightSceneEvt(Weak<FightSceneEvent> evt) {
  // Kept before the type is tested, because a refight in the same scene hands the last event to
  // this method again.
  _last_scene_evt = evt;
  if (evt->event_type != FightSceneEventType::add_skel_mesh) return;
  const auto present = [this, parent = evt->sceneObject()](const Ref<RoleBundle>& bundle) {
    // Running as a scene task ties the routine to the scene: `LeaveLastScene` stops such tasks.
    if (bundle) SceneTask::Run(PresentEventRole(bundle, parent));
  };
  BaseMM::bundle->GetRole(ConvertUtils::ToInt(evt->event_param), USER, {this, present});
}

Routine SceneControl::PresentEventRole(Ref<RoleBundle> bundle, Weak<SceneObject> parent) {
  const Weak<SceneObject> role = BuildEventRole(*bundle, parent);
  IsInFightSceneEvent = true;
  // Set before the early exits below, so that they too release the bundle and destroy the model.
  Task::SetLeave({this, [this, bundle, role] {
    BlackScreenPanel::ShowPanel(1, 0, kFadeSeconds);
    IsInFightSceneEvent = false;
    bundle->Release(USER);
    if (role) role->DestroyLater();
  }});
  // The scene may have been left while the model loaded.
  if (!parent) co_return;
  const Weak<ClipPlayer> player = parent->GetComponent<ClipPlayer>();
  if (!player) co_return Log::LogError("{0} 上没有动画", parent->name);
  player->Stop();
  player->Play();
  while (player && player->IsPlaying()) co_yield 0;
  BlackScreenPanel::ShowPanel(0, 1, kFadeSeconds);
  // Gives the screen time to turn black before the leave step fades it back and destroys the
  // model, which would otherwise vanish in plain view.
  co_yield kFadeMs;
}

}  // namespace dravik
