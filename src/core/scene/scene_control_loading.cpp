// Loading, preloading and unloading the scenes' bundles.

#include "battle/replay/fight_replay_control.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_info.h"
#include "core/scene/scene_loading_panel.h"
#include "core/task/task.h"
#include "data/db/tables/campaign/scene.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/common_defs.h"
#include "data/entity/tollgate.h"
#include "features/campaign/tollgate_control.h"
#include "resource/files/file_manager.h"
#include "resource/lang/lang.h"
#include "resource/loading/game_res_pool.h"
#include "resource/managers/bundle_manager.h"
#include "resource/screens/error_msg_panel.h"
#include "resource/update/version_loader_control.h"

namespace dravik {
namespace {

// Put in by FixSceneResID when the file manager has no entry for a scene's own resource.
constexpr int32_t kFallbackSceneRes = 510092;
// Inclusive: with 103099 passed the next stage is still looked up, with 103100 nothing is
// preloaded.
constexpr int32_t kLastStageWithPreload = 103099;
/// Such a stage has no battle.
constexpr int32_t kSkippedStageSort = 2;

// Takes the component from the first root that has one. Null means that no root has it; for a
// preload this makes KeepOnlyFightScene discard the scene instead of using it.
Weak<SceneInfo> FindSceneInfo(const Weak<Scene>& scene, std::string_view error) {
  for (const Ref<SceneObject>& root : scene->Roots()) {
    if (const Weak<SceneInfo> info = root->GetComponent<SceneInfo>()) return info;
  }
  Log::LogError(error);
  return nullptr;
}

Ref<entity::TollgateBase> StageAfter(int32_t tollgate_id) {
  return DB::TollgateBaseList.Find([&](const auto& stage) { return stage->pre_tollgate_id == tollgate_id; });
}

// One skipped stage is stepped over, not a run of them: if stage 11 follows 10 and has sort 2,
// passing 10 gives the scene of the stage after 11, whatever its sort. Null when the chain of
// stages ends.
Ref<entity::SceneBase> SceneAfterStage(int32_t passed_id) {
  if (passed_id > kLastStageWithPreload) return nullptr;
  Ref<entity::TollgateBase> next = StageAfter(passed_id);
  if (next && next->sort_id == kSkippedStageSort) next = StageAfter(next->id);
  return next ? DB::SceneBaseMap[next->scene_id] : nullptr;
}

}  // namespace

// The resource id serves as the scene's name too, which is how OnSceneBundleLoaded tells which
// slot a loaded scene belongs to. An empty slot gives an empty name, so it matches no named scene.
std::string SceneControl::LoadedScene::Name() const { return bundle ? ToText(bundle->ResID()) : ""; }

// Repeats until the bundle loads, asking the player before each new try, so it never ends with a
// failed town.
Routine SceneControl::LoadMcity(int32_t res_id) {
  while (true) {
    Report("start_load_mcity");
    const Ref<SceneBundle> last = std::exchange(_mcity.bundle, BaseMM::bundle->GetSceneBundle(res_id, USER));
    // Asked for first, so that what the two have in common stays loaded.
    _mcity.bundle->IsDone();
    if (last) last->Release();
    while (!_mcity.bundle->IsDone()) co_yield 0;
    const std::string error = _mcity.bundle->Error();
    if (error.empty()) break;
    ReportManager::Instance()->ReportSceneAction("load_mcity_error", error, true);
    // Leaves the slot null, so on the next try `last` is null and the failed bundle is not
    // released a second time.
    std::exchange(_mcity.bundle, nullptr)->Release();
    co_yield Task::Call(WaitForRetry(Format("Load mcity bundle error:{0}", error)));
  }
  Report("build_mcity");
  Scene::Load(_mcity.Name());
  Report("build_mcity_done");
}

Routine SceneControl::LoadBuildings() {
  while (true) {
    co_yield Task::Call(BaseMM::bundle->LoadBuildingResource());
    // Success is judged by whether the resource is there afterwards, since the call itself hands
    // back no result.
    if (BaseMM::bundle->HasBuildingResource()) break;
    co_yield Task::Call(WaitForRetry("Load mcity building bundle error"));
  }
}

// Fills the preload or the fight slot: downloads missing files, loads the bundle, then adds the
// scene beside those already loaded. A failed download is retried for as long as the player
// agrees, but a failed bundle load ends the routine with the slot's bundle null.
Routine SceneControl::BuildSceneBundle(Ref<entity::SceneBase> scene_base, LoadingPanel panel, bool is_preload) {
  const int32_t res_id = scene_base->res_id;
  LoadedScene& scene = is_preload ? _preload : _fight;
  if (VersionLoaderControl::IsSceneResLost(res_id)) {
    Report("scene_check_res");
    const Array<int32_t> res_ids{res_id};
    const auto status = New<VersionLoaderControl::LoadingStatus>();
    while (true) {
      co_yield Task::Call(BaseMM::versionloader->CheckDependenceResource(res_ids, panel, true, status));
      if (status->ErrorCount == 0) break;
      // Each file has been asked of every server already: asking again at once would go on for as long as they fail.
      co_yield Task::Call(WaitForRetry(Format("Download scene error, res_id:{0}", res_id)));
    }
  }
  model->ResID = res_id;
  // Kept from the start, so that whoever stops this routine finds the bundle to give back.
  scene.bundle = BaseMM::bundle->GetSceneBundle(res_id, USER);
  do {
    co_yield 0;
  } while (!scene.bundle->IsDone());
  if (const std::string error = scene.bundle->Error(); !error.empty()) {
    // A battle goes on in no scene rather than hold the player at its door.
    std::exchange(scene.bundle, nullptr)->Release();
    // The pool would hand the failed file to the next entry.
    GameResPool::ClearUnused();
    co_return Log::LogError("Load Scene Error, scene_id:{0}, res_id:{1}, error:{2}", scene_base->id, res_id, error);
  }
  // The preload loads in the background, and its operation is kept so that KeepOnlyFightScene can
  // wait for it.
  if (is_preload) _preload_operation = Scene::LoadAsync(scene.Name(), SceneLoad::kAdd);
  else Scene::Load(scene.Name(), SceneLoad::kAdd);
}

Routine SceneControl::WaitForRetry(std::string error) {
  Log::LogError(error);
  // Set before the panel is shown, so that an answer, however early, is not overwritten and the
  // loop below can end.
  _awaits_retry = true;
  ErrorMsgPanel::ShowError({this, [this] { _awaits_retry = false; }}, Lang::GetString("scene_load_failed"));
  while (_awaits_retry) co_yield 0;
  // The pool would hand out the failed file again.
  GameResPool::ClearUnused();
}

// Ends with the fight slot holding the preloaded scene if it is the wanted one, and empty
// otherwise; the preload slot is empty either way. A scene taken over is still inactive, as
// OnSceneBundleLoaded left it.
Routine SceneControl::KeepOnlyFightScene(int32_t res_id) {
  co_yield Task::Call(Unload(std::exchange(_fight, {})));
  // The preload has to finish first: OnSceneBundleLoaded sets its `info`, and the choice below
  // rests on that.
  if (const Ref<SceneRequest> operation = std::exchange(_preload_operation, nullptr)) {
    while (!operation->IsDone()) co_yield 0;
    if (_preload.bundle && !_preload.info) Log::LogError("预加载的场景找不到scene_info， res_id {0}", _preload.Name());
  }
  // Bundle and info move together, so a slot with an info also has a bundle to read the id from.
  if (_preload.info && _preload.bundle->ResID() == res_id) _fight = std::exchange(_preload, {});
  else co_yield Task::Call(Unload(std::exchange(_preload, {})));
}

// Takes the slot's contents by value: callers empty the slot with std::exchange, so nobody finds a
// half unloaded scene in it during the wait.
Routine SceneControl::Unload(LoadedScene scene) {
  if (!scene.bundle) co_return;
  // The bundle is given back when this frame ends, after the scene is gone, and also if the task
  // is stopped during the wait.
  Task::SetLeave([bundle = scene.bundle] { bundle->Release(); });
  const Ref<SceneRequest> operation = Scene::UnloadAsync(scene.Name());
  while (!operation->IsDone()) co_yield 0;
}

// Sorts a loaded scene into its slot. A replacing load is the town; an added one is matched by
// name, the preload first, and is hidden if preloaded but shown at once if it is the fight's.
void SceneControl::OnSceneBundleLoaded(Weak<Scene> scene, SceneLoad mode) {
  if (mode == SceneLoad::kReplace) {
    _mcity.info = FindSceneInfo(scene, "主城根节点没有挂SceneInfo脚本");
  } else if (scene->name() == _preload.Name()) {
    _preload.info = FindSceneInfo(scene, "预加载场景没有挂SceneInfo脚本");
    if (_preload.info) _preload.info->sceneObject()->SetActive(false);
  } else if (!InFightScene) {
    Log::LogError("主城加载了非预加载场景，res_id:{0}", scene->name());
  } else if (scene->name() == _fight.Name()) {
    _fight.info = FindSceneInfo(scene, "战斗场景没有挂SceneInfo脚本");
    if (_fight.info) _fight.info->ActiveScene();
  }
}

// Changes the record in place, so `res_id` must be read after this call. The steps run in order of
// rising priority: the replayed battle's scene, the fallback for an unknown resource, then the
// configured test scene.
void SceneControl::FixSceneResID(entity::SceneBase& scene_base) {
  const bool is_replay = scene_base.scene_sort_id == SceneDefs::SCENE_SORT_ID_REPLAY;
  if (const Ref<entity::SceneBase> fought_in = is_replay ? PluginMM::fight_replay->ReplayScene : nullptr) {
    scene_base.res_id = fought_in->res_id;
    scene_base.start_spot = fought_in->start_spot;
    scene_base.music = fought_in->music;
    scene_base.ignore_start_anim = fought_in->ignore_start_anim;
    scene_base.render_rt = fought_in->render_rt;
    scene_base.scene_env_id = fought_in->scene_env_id;
    scene_base.is_boss_tollgate = fought_in->is_boss_tollgate;
  }
  if (!FileManager::HasFileInfo(ToText(scene_base.res_id))) scene_base.res_id = kFallbackSceneRes;
  // The sort is not among the fields copied from the replayed battle, so this judges the record's
  // own.
  const bool is_town = SceneDefs::IsTownSort(scene_base.scene_sort_id);
  // With test_scene_res at 7 every scene outside the town sorts becomes 7, even one just given the
  // fallback; 0 or less changes nothing.
  if (App::config->test_scene_res > 0 && !is_town) scene_base.res_id = App::config->test_scene_res;
}

// Waits for the campaign data, then readies the scene of the stage after the last one passed. A
// finished preload of the same resource is kept.
Routine SceneControl::PreloadNextScene() {
  const Ref<TollgateModel> campaign = PluginMM::tollgate->model;
  while (!campaign->tollgote_info) co_yield 0;
  if (const Ref<entity::SceneBase> next = SceneAfterStage(campaign->tollgote_info->pass_tollgate_id)) {
    FixSceneResID(*next);
    // An earlier stay in the town may have left one.
    if (!_preload.info || _preload.bundle->ResID() != next->res_id) {
      // The slot is emptied before it is filled, or the old scene's bundle would be overwritten
      // without being released.
      co_yield Task::Call(Unload(std::exchange(_preload, {})));
      co_yield Task::Call(BuildSceneBundle(next, nullptr, true));
    }
  }
  // Runs even when there was nothing to preload.
  BaseMM::versionloader->CheckLostResourceOnBG();
}

}  // namespace dravik
