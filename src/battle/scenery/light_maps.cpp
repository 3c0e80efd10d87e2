/*
 * Captures which part of which light map each model uses at each view angle, and gives it back to
 * models placed later. RefreshLightMap fills one list per angle from the loaded scene; SetLightMap
 * picks the list and matches renderers by the id in their names. Both reach the lists through
 * EntriesAt, which ties an angle's number to its member.
 */
#include "battle/scenery/light_maps.h"

#include "core/log/log.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace dravik {

REGISTER_COMPONENT(ItemLightMapInfo);
REGISTER_COMPONENT(LightmapDataBehaviour);
REGISTER_COMPONENT(BuildingPostionInfo);

ItemLightMapInfo::Entries* ItemLightMapInfo::EntriesAt(LightMapAngleType type) {
  // The order must follow the values of LightMapAngleType, since the number is the index: angle_15
  // is 5 and finds LightMap_Angle_15. A new angle needs its list at the same place.
  const Array<Entries*> lists{&LightMap_Angle0,   &LightMap_Angle15,  &LightMap_Angle30,
                              &LightMap_Angle60,  &LightMap_Angle90,  &LightMap_Angle_15,
                              &LightMap_Angle_30, &LightMap_Angle_60, &LightMap_Angle_90};
  return lists.HasIndex(ToInt(type)) ? lists[ToInt(type)] : nullptr;
}

void ItemLightMapInfo::SetLightMap(const Weak<SceneObject>& go, LightMapAngleType type, int32_t start_index) {
  const Entries* entries = EntriesAt(type);
  if (!entries) return;
  for (const Weak<MeshRenderer>& renderer : go->GetComponentsInChildren<MeshRenderer>()) {
    // A name that is not a number gives an empty result, which equals no id, so that renderer
    // keeps its light.
    const Optional<int32_t> res_id = TryParse<int32_t>(renderer->name());
    const auto entry = entries->Find([&](const auto& candidate) { return res_id == candidate->res_id; });
    if (!entry) continue;
    // Stored indices count from the start of LightMaps: entry 2 with a start_index of 4 becomes 6
    // in the scene.
    renderer->lightmap_index = entry->lightmapIndex + start_index;
    renderer->lightmap_scale_offset = entry->lightmapScaleOffset;
  }
}

void ItemLightMapInfo::RefreshLightMap() {
  LightMaps.clear();
  // Copied in the scene's order, so that the indices captured below also hold for LightMaps.
  for (const LightmapData& light : Renderer::lightmaps) LightMaps.push_back(light.lightmapColor);
  for (const EnumInfo::Member& angle : DescribeEnum(LightMapAngleType{}).Members()) {
    Entries& entries = *EntriesAt(static_cast<LightMapAngleType>(angle.value));
    // Cleared before the group is sought, so an angle without a group ends up empty and does not
    // keep old entries.
    entries.clear();
    const Weak<SceneObject> group = Scene::FindObject(angle.name);
    if (!group) {
      Log::LogError("找不到类型节点 {0}", angle.name);
      continue;
    }
    for (const Weak<MeshRenderer>& renderer : group->GetComponentsInChildren<MeshRenderer>()) {
      // Only the part before the first space is read, so "607003 (1)" still counts as 607003.
      const Optional<int32_t> res_id = TryParse<int32_t>(Split(renderer->name(), ' ')[0]);
      if (!res_id) continue;
      const auto entry = entries.emplace_back(New<ItemLightmapData>());
      entry->res_id = *res_id;
      entry->lightmapIndex = renderer->lightmap_index;
      entry->lightmapScaleOffset = renderer->lightmap_scale_offset;
    }
  }
}

}  // namespace dravik
