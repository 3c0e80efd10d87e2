/*
 * Builds the town's buildings, groups its lots by stage and keeps their clouds, overlays, light
 * maps and shadow up to date. InitBuildingList drives the entry: it sets up the lots, makes one
 * building a frame, sorts them, and only then lets the adverts and the teams proceed. Later
 * changes arrive through OnBuildStatusUpdate, which refreshes the building concerned and the lot
 * that opens next. The clouds must be handed over by SetEmptyRoot before the lots are set up,
 * because they are paired there.
 */
#include <algorithm>

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/city.h"
#include "features/arena/arena_control.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/building/city_building_head_node.h"
#include "features/main_city/camera/lock_view_camera_controller.h"
#include "features/main_city/empty/city_empty.h"
#include "features/main_city/empty/empty_cloud_effect.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_head_panel.h"
#include "features/task/task_guide_control.h"
#include "features/toplist/toplist_enter_panel.h"
#include "platform/animation/clip_player.h"
#include "platform/bundle/template.h"
#include "platform/render/projected_shadow.h"
#include "platform/render/renderers/renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "resource/managers/bundle_manager.h"
#include "util/scene/scene_object_utils.h"

namespace dravik {
namespace {

constexpr int kSortHidden = 3;
constexpr int kDecoration = 617001;
constexpr int kOwnLightRes = 606001;

// Names the scene object a position stands on. Lots count from 11, so lot 13 stands on "w_2"; lot
// 10 is the exception with "b_10", and a position that is no lot uses its own id, as in "b_7".
std::string AnchorName(const entity::BuildingsPosition& row) {
  if (row.sort_id == MainCityControl::kSortLot) return row.id == 10 ? "b_10" : Format("w_{0}", row.id - 11);
  return Format("b_{0}", row.id);
}

}  // namespace

// Runs over many frames, so until it ends a lookup by position can return null for a building
// whose turn has not come.
Routine MainCityControl::InitBuildingList() {
  _next_open = nullptr;
  InitEmptyInfo();
  _building_list.clear();
  const auto& dict = model->BuildingDict;
  CreateTmpBuilding();
  for (const auto& row : DB::BuildingsPositionList) {
    // These positions get no building, so GetCityBuilding finds nothing for them.
    if (row->sort_id == kSortHidden || row->id == 4) continue;
    const Weak<SceneObject> anchor = Scene::FindObject(AnchorName(*row));
    Weak<Transform> parent;
    if (anchor) {
      parent = anchor->transform();
      if (row->id == MainCityControl::kAirship) {
        // Kept for UpdateAdsObject, which hangs the adverts' anchor on it; without it the anchor
        // falls back to a fixed place.
        _ads_parent = parent;
        if (const auto player = anchor->GetComponent<ClipPlayer>()) player->Play("b6_feiting01");
      }
    }
    const Weak<CityBuilding> building = CityBuilding::CreateBuilding(row->id, parent);
    _builing_dict.Set(row->id, building);
    _building_list.push_back(building);
    const auto found = dict.find(row->id);
    if (found != dict.end()) {
      building->UpdateBuildingInfo(found->second);
    } else {
      building->UpdateBuildingInfo(Make<PackBuildings::BuildingsPositionDetail>([&](auto& detail) {
        detail.position_id = row->id;
        detail.status = -1;
      }));
    }
    co_yield 0;
  }
  // Greatest z first, by the stable sort that bears a comparison answering -1 both ways for equal depths.
  _building_list.Sort(&MainCityControl::SortBuildingByDistance);
  // The next lot to open comes first: building 8 is selected after an attack only if the camera
  // was not sent to that lot.
  if (!MoveToNextOpen() && PluginMM::arena->IsBaseAttacked()) SelectBuilding(8, true);
  // Must precede OnAdsConfigUpdate, which returns at once while the flag is false.
  _building_3d_isdone = true;
  OnAdsConfigUpdate();
  UpdateBuildingTeamStatus();
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
}

Weak<CityBuilding> MainCityControl::GetCityBuilding(int postion_id) const { return _builing_dict.Get(postion_id); }

// Takes the first match in the order of the positions table. A missing base id counts as 0, so
// asking for 0 can return a position that has no building.
Weak<CityBuilding> MainCityControl::GetCityBuildingByBaseId(int buildings_base_id) const {
  for (const auto& [position, building] : _builing_dict) {
    if (building && building->GetBuildingInfo() &&
        building->GetBuildingInfo()->buildings_base_id.value_or(0) == buildings_base_id) {
      return building;
    }
  }
  return nullptr;
}

Weak<CityBuilding> MainCityControl::GetEmptyAreaId() const {
  for (const auto& [position, building] : _builing_dict) {
    if (building && building->GetBuildingInfo() &&
        building->GetBuildingInfo()->status.value_or(-1) == BuildingsDefs::BUILDINGS_POSITION_STATUS_HAS_OPEN) {
      return building;
    }
  }
  return nullptr;
}

void MainCityControl::CreateTmpBuilding() {
  // The reference is weak, so a live decoration is not made twice, while one that has been
  // destroyed is made again.
  if (App::config->OldMcity || _tmp_building_appear) return;
  const Weak<SceneObject> anchor = Scene::FindObject("b_17");
  const Ref<Template> decoration = BaseMM::bundle->GetBuilding(ToText(kDecoration));
  if (!anchor) return Log::LogError("the town has no anchor b_17 for the decoration {0}", kDecoration);
  if (!decoration) return Log::LogError("the town's decoration {0} has no model", kDecoration);
  _tmp_building_appear = decoration->Instantiate(anchor);
  _tmp_building_appear->transform()->ResetLocal();
  _tmp_building_appear->name = ToText(kDecoration);
  SetBuildingLightMap(_tmp_building_appear, LightMapAngleType::angle0, kDecoration);
  SceneObjectUtils::SetLayerRecursively(_tmp_building_appear, MainCityControl::kTownLayer);
  // The leaderboards' head stands over it.
  _tmp_building_appear->AddComponent<ToplistEnterHead>();
}

void MainCityControl::InitEmptyInfo() {
  _building_list.clear();
  _empty_list.clear();
  for (const auto& row : DB::BuildingsPositionList) {
    // Lots tied to no stage are left out of the grouping and so have neither cloud nor overlay
    // here.
    if (row->sort_id != MainCityControl::kSortLot || row->tollgate_id < 1) continue;
    Weak<CityEmpty> lot;
    // Positions of the same stage share one lot: rows with stages 5, 5 and 8 give two lots, the
    // first holding two positions.
    for (const Weak<CityEmpty>& empty : _empty_list) {
      if (empty && empty->TollgateId == row->tollgate_id) lot = empty;
    }
    if (!lot) _empty_list.push_back(lot = CityEmpty::CreateCityEmpty(row->tollgate_id));
    lot->AddPostion(row->id);
  }
  // The order matters beyond this method: clouds are paired by index below, and
  // UpdateEmptyNextOpen picks the camera's end spot by index.
  _empty_list.Sort([](const auto& a, const auto& b) { return a->TollgateId < b->TollgateId; });
  // Stops at the shorter list: with five lots and three clouds, the last two lots are given none.
  for (int i = 0; i < _empty_list.size() && i < _empty_obj.size(); ++i) {
    int cloud = i;
    // The second and third lots trade clouds, which takes a third cloud to trade with.
    if (_empty_obj.size() >= 3 && i == 1) cloud = 2;
    if (_empty_obj.size() >= 3 && i == 2) cloud = 1;
    _empty_list[i]->SetEmptyObject(_empty_obj[cloud]);
  }
  UpdateEmptyNextOpen(true);
}

// Chooses the unopened lot with the lowest stage as the next to open and moves the single overlay
// to it. With update_cloud the clouds of opened lots vanish at once; without it they are left
// alone, so a fade in progress can finish.
void MainCityControl::UpdateEmptyNextOpen(bool update_cloud) {
  _next_open = nullptr;
  // The camera's end spot follows how far the town has opened: index 0 to 2 gives EndSpot02, 3 and
  // 4 give EndSpot03, and a later lot, or none left, keeps this one.
  _end_spot = "EndSpot04";
  for (const Weak<CityEmpty>& lot : _empty_list) {
    if (!lot) continue;
    // Taken from every lot before one receives it, so that two lots never move the same overlay.
    lot->ClearHeadPanel();
    lot->SetIsNextOpen(false);
    lot->UpdateStatus();
    if (lot->GetStatus() != CityEmpty::Status::opened) {
      if (!_next_open || lot->TollgateId < _next_open->TollgateId) _next_open = lot;
    } else if (update_cloud && lot->Cloud) {
      lot->Cloud->sceneObject()->SetActive(false);
    }
  }
  if (_next_open) {
    const int index = _empty_list.IndexOf(_next_open);
    if (index < 3) {
      _end_spot = "EndSpot02";
    } else if (index < 5) {
      _end_spot = "EndSpot03";
    }
    _next_open->SetIsNextOpen(true);
    if (!_empty_head_panel) _empty_head_panel = New<CityEmptyHeadPanel>();
    _empty_head_panel->ShowFor(_next_open->TollgateId, _next_open->GetStatus() == CityEmpty::Status::can_open);
    _next_open->SetHeadPanel(_empty_head_panel);
  } else if (_empty_head_panel) {
    _empty_head_panel->PlayHide();
    _empty_head_panel = nullptr;
  }
  // Without a camera the choice still stays in _end_spot.
  if (_camera_ctrl) _camera_ctrl->SetEndSpot(_end_spot);
}

void MainCityControl::UpdateEmptyNextOpenAnim() { UpdateEmptyNextOpen(false); }

void MainCityControl::SetEmptyRoot(const Weak<SceneObject>& empty_root) {
  _empty_obj.clear();
  if (!empty_root) return;
  const int count = empty_root->transform()->ChildCount();
  // Goes by name, not by child order, and closes gaps: three children named empty1, empty3 and
  // something else give two clouds, at indices 0 and 1.
  for (int n = 1; n <= count; ++n) {
    const Weak<SceneObject> child = empty_root->Find(Format("empty{0}", n));
    if (!child) continue;
    if (const auto cloud = child->GetComponentInChildren<EmptyCloudEffect>(true)) _empty_obj.push_back(cloud);
  }
}

// Refreshes only the lot marked as next to open. It does not choose a successor once that lot has
// opened; UpdateEmptyNextOpen does.
void MainCityControl::UpdateEmptyBlock() {
  for (const Weak<CityEmpty>& lot : _empty_list) {
    if (!lot || !lot->IsNextOpen()) continue;
    const CityEmpty::Status before = lot->GetStatus();
    lot->UpdateStatus();
    switch (lot->GetStatus()) {
      case CityEmpty::Status::locked:
        if (_empty_head_panel) _empty_head_panel->SetCanOpen(false);
        break;
      case CityEmpty::Status::can_open:
        if (_empty_head_panel) _empty_head_panel->SetCanOpen(true);
        break;
      case CityEmpty::Status::opened:
        // The status before the update is compared so that the fade starts on the change to opened
        // and not again on each later update.
        if (before != CityEmpty::Status::opened && lot->Cloud) lot->Cloud->PlayOpenEffect();
        break;
    }
  }
}

void MainCityControl::OnBuildStatusUpdate(Detail info) {
  const auto& scene_base = PluginMM::scene->model->SceneBase;
  // Updates that come while another scene is current are dropped here; InitBuildingList reads the
  // model's details when it builds the town.
  if (!info || !scene_base || scene_base->scene_sort_id != SceneDefs::SCENE_SORT_ID_NORMAL_MCITY) return;
  if (const Weak<CityBuilding> building = _builing_dict.Get(info->position_id)) building->UpdateBuildingInfo(info);
  UpdateEmptyBlock();
  UpdateBuildingTeamStatus();
}

void MainCityControl::SortHeadPanel() {
  NeedSortHeadPanel = false;
  Weak<CityBuilding> last_selected;
  for (int i = 0; i < _building_list.size(); ++i) {
    const Weak<CityBuilding>& building = _building_list[i];
    if (!building || !building->IsHeadVisable()) continue;
    // The index is the place in the whole list, hidden heads included, so visible heads at places
    // 0 and 3 get 0 and 3.
    building->SetHeadPanelIndex(i);
    if (building->IsSelect) last_selected = building;
  }
  // Done after the loop, as placing the remaining heads could otherwise move one behind the
  // selected building's head.
  if (last_selected) last_selected->SetHeadPanelLastIndex();
}

int MainCityControl::SortBuildingByDistance(const Weak<CityBuilding>& a, const Weak<CityBuilding>& b) {
  if (!a || !b) return 0;
  // Puts the greater z first: for a at 10 and b at 20 the answer is 1, so a goes after b.
  return b->transform()->Position().z > a->transform()->Position().z ? 1 : -1;
}

Ref<CityBuildingHeadNode> MainCityControl::GetHeadPanelNode() {
  // Callers have to cope with null, which is the answer whenever the shared panel is missing or
  // hidden.
  if (!_head_panel || !_head_panel->Visible()) return nullptr;
  const Ref<CityBuildingHeadNode> node = _head_panel->GetNode();
  if (node && node->go) node->go->SetActive(true);
  return node;
}

void MainCityControl::ReleaseHeadPanelNode(const Ref<CityBuildingHeadNode>& node) {
  if (_head_panel && node) _head_panel->ReleaseNode(node);
}

Weak<SceneObject> MainCityControl::GetBuildHeadInfoObj(int pos_id) const {
  const Weak<CityBuilding> building = _builing_dict.Get(pos_id);
  return building ? building->GetHeadObj() : nullptr;
}

void MainCityControl::InitBuildingLightMap() {
  const Ref<Template> light = BaseMM::bundle->GetBuilding("LightMap");
  _building_lightmap_infos = light ? light->root()->GetComponent<ItemLightMapInfo>() : nullptr;
  if (!_building_lightmap_infos || _building_lightmap_infos->LightMaps.empty()) return;
  // The buildings' maps hold colour only.
  Renderer::lightmapsMode = LightmapsMode::NonDirectional;
  Array<LightmapData> maps = Renderer::lightmaps;
  // Read before the buildings' maps are appended, so it is the index of the first of them: with
  // four maps in place it is 4. Running this again would append the maps a second time.
  _building_light_map_index = maps.size();
  for (const Ref<Texture>& texture : _building_lightmap_infos->LightMaps) maps.push_back({.lightmapColor = texture});
  Renderer::lightmaps = std::move(maps);
}

void MainCityControl::SetBuildingLightMap(const Weak<SceneObject>& go, LightMapAngleType type, int res_id) {
  // Does nothing for the one resource excluded here, or while the light map information has not
  // been loaded.
  if (res_id != kOwnLightRes && _building_lightmap_infos) {
    _building_lightmap_infos->SetLightMap(go, type, _building_light_map_index);
  }
}

void MainCityControl::SetDrawTargetObj(const Weak<SceneObject>& draw) { _draw_target_obj = draw; }

void MainCityControl::UpdateShadow() {
  if (!_draw_target_obj) return;
  if (const auto shadow = _draw_target_obj->GetComponent<ProjectedShadow>()) shadow->RebuildCommands();
}

void MainCityControl::ShowShadow(bool show) {
  // Only the object's active state changes; the reference is kept, so the shadow can be shown
  // again.
  if (_draw_target_obj && _draw_target_obj->IsActiveSelf() != show) _draw_target_obj->SetActive(show);
}

}  // namespace dravik
