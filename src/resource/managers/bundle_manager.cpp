/*
 * Loads the bundles shared by scenes and buildings into fields that keep them, and hands out role
 * bundles from a cache. The loading routines go through `Hold`, which leaves a filled slot alone,
 * so a second run does not load those bundles again. Building lookups read the slot that
 * `OldMcity` selects and need it filled, which `HasBuildingResource` tells.
 */
#include "resource/managers/bundle_manager.h"

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "core/task/task.h"
#include "platform/bundle/template.h"
#include "resource/loading/game_res_pool.h"
#include "resource/managers/start_up_file.h"
#include "resource/screens/loading_screen_panel.h"

namespace dravik {
namespace {

constexpr int kRolePollMs = 20;

Routine WaitRoleBundleLoop(Ref<RoleBundle> bundle, std::string user, RoleBundleCallback callback) {
  while (!bundle->IsReleased() && !bundle->IsDone()) co_yield kRolePollMs;
  // A bundle released during the wait gets neither the callback nor a further `Release`.
  if (bundle->IsReleased()) co_return;
  if (callback && !callback.IsAlive()) co_return bundle->Release(user);
  callback(bundle);
}

}  // namespace

void BundleManager::Init() { _role_cache = New<RoleBundle2Cache>("role_bundle_cache", 0, 10); }

Routine BundleManager::InitSceneCommonResource() {
  const Ref<DownloadItem2> item = GameResPool::GetItem("scenes_deps.txt", USER, LoadingSpeed::Fast);
  while (!item->IsDone()) co_yield 0;
  if (item->HasError()) {
    LoadingScreenPanel::Instance()->SetError("Cant load scene deps, error:" + item->Error());
    // Ending here means that `scene_common.ab` is not requested without the dependency list.
    co_return item->Release(USER);
  }
  _scene_bundle_deps.ParseDepends(item->Text());
  item->Release(USER);

  co_yield Task::Call(Hold(&BundleManager::_scene_common, "scene_common.ab"));
}

Routine BundleManager::LoadBuildingResource() {
  if (App::config->OldMcity) {
    co_yield Task::Call(Hold(&BundleManager::_old_building_item, "building.ab"));
    co_return;
  }
  co_yield Task::Call(Hold(&BundleManager::_building_item_dep1, "building3.ab"));
  // Requested only once `building3.ab` is held. If that fails, `_building_item` is not loaded
  // either.
  if (_building_item_dep1) co_yield Task::Call(Hold(&BundleManager::_building_item, "building2.ab"));
}

// The file name is taken by value because the routine still uses it after its first wait.
Routine BundleManager::Hold(Ref<DownloadItem2> BundleManager::* slot, std::string file) {
  if (this->*slot) co_return;
  const Ref<DownloadItem2> item = GameResPool::GetItem(file, USER, LoadingSpeed::Fast);
  while (!item->IsDone()) co_yield 0;
  if (StartUpFileLoaded(item, USER, "Init mcity res Error,{0}, {1}", file)) this->*slot = item;
}

void BundleManager::GetRole(int32_t res_id, ResUser user, RoleBundleCallback call_back) {
  Task::Run(WaitRoleBundleLoop(GetRoleBundle(ToText(res_id), user), user.ToString(), std::move(call_back)));
}

Ref<RoleBundle> BundleManager::GetRoleBundle(const std::string& res_id, ResUser user) {
  return _role_cache->GetBundle(res_id, user);
}

void BundleManager::ClearCache() { _role_cache->Clear(); }

Array<std::string> BundleManager::GetSceneDeps(int32_t res_id) const {
  // Scene 1001 is looked up as "1001.ab".
  return _scene_bundle_deps.GetDepends(Format("{0}.ab", res_id));
}

const Ref<DownloadItem2>& BundleManager::BuildingItem() const {
  return App::config->OldMcity ? _old_building_item : _building_item;
}

Ref<Template> BundleManager::GetBuilding(std::string_view res_name) const {
  return BuildingItem()->dict_obj<Template>(res_name);
}

bool BundleManager::HasBuilding(const std::string& res_name) const { return BuildingItem()->ContainsName(res_name); }

}  // namespace dravik
