#pragma once

#include "core/module/control_base.h"
#include "resource/managers/world_bundles.h"

namespace dravik {

class Template;

using RoleBundleCallback = Action<Ref<RoleBundle>>;

/// Owns the bundles of the 3D world: what all scenes share, the models, the scenes and the town's buildings.
class BundleManager : public ControlBase {
 public:
  static constexpr std::string_view USER = "BundleManager";

  void Init() override;
  // In both, a bundle that fails goes to `BaseLoaderControl::LoadingException`, and a later run loads what is missing.
  Routine InitSceneCommonResource();
  Routine LoadBuildingResource();

  /// Takes a hold for the user, who gives it back, and calls back when the bundle is done or has failed: at once if
  /// it already is. If the callback's owner is gone by then, the hold is given back here.
  void GetRole(int32_t res_id, ResUser user, RoleBundleCallback call_back);
  Ref<RoleBundle> GetRoleBundle(const std::string& res_id, ResUser user);
  /// Frees the models that nobody holds.
  void ClearCache();

  /// The names of the bundles that the scene's bundle needs.
  Array<std::string> GetSceneDeps(int32_t res_id) const;
  Ref<SceneBundle> GetSceneBundle(int32_t res_id, ResUser user) const { return New<SceneBundle>(res_id, user); }

  /// Null when there is none of that name.
  Ref<Template> GetBuilding(std::string_view res_name) const;
  bool HasBuilding(const std::string& res_name) const;
  /// The town's bundle has been loaded.
  bool HasBuildingResource() const { return BuildingItem() != nullptr; }

 private:
  const Ref<DownloadItem2>& BuildingItem() const;
  /// Fills an empty slot; it stays empty when the file fails.
  Routine Hold(Ref<DownloadItem2> BundleManager::* slot, std::string file);

  Ref<RoleBundle2Cache> _role_cache;
  BundleDepends _scene_bundle_deps;
  Ref<DownloadItem2> _scene_common;
  Ref<DownloadItem2> _building_item;
  Ref<DownloadItem2> _building_item_dep1;
  Ref<DownloadItem2> _old_building_item;
};

}  // namespace dravik
