#pragma once

#include "platform/render/textures/texture.h"
#include "platform/scene/scene_object.h"

/// Baked light for the models that are placed at run time.
namespace dravik {

/// The names are also those of the objects that group one angle's models when the light is captured.
NAMED_ENUM(LightMapAngleType, angle0, angle15, angle30, angle60, angle90, angle_15, angle_30, angle_60, angle_90);

/// Light maps, and for each view angle the part of them that each model uses. A model's object is named by its id.
class ItemLightMapInfo : public Component {
 public:
  struct ItemLightmapData : Record {
    RECORD(ItemLightmapData);
    MEMBER(int32_t, res_id);
    MEMBER(int32_t, lightmapIndex);  ///< Into `LightMaps`.
    MEMBER(Vector4, lightmapScaleOffset);
  };
  using Entries = Array<Ref<ItemLightmapData>>;

  RECORD(ItemLightMapInfo, Component);
  MEMBER(Array<Ref<Texture>>, LightMaps);
  MEMBER(Entries, LightMap_Angle0);
  MEMBER(Entries, LightMap_Angle15);
  MEMBER(Entries, LightMap_Angle30);
  MEMBER(Entries, LightMap_Angle60);
  MEMBER(Entries, LightMap_Angle90);
  MEMBER(Entries, LightMap_Angle_15);
  MEMBER(Entries, LightMap_Angle_30);
  MEMBER(Entries, LightMap_Angle_60);
  MEMBER(Entries, LightMap_Angle_90);

  /// `start_index` is where the caller has put `LightMaps` among the scene's.
  void SetLightMap(const Weak<SceneObject>& go, LightMapAngleType type, int32_t start_index);
  /// For the content's tools: takes everything from the loaded scene.
  void RefreshLightMap();

 private:
  /// Null for a number that is no angle.
  Entries* EntriesAt(LightMapAngleType type);
};

class LightmapDataBehaviour : public Component {
 public:
  RECORD(LightmapDataBehaviour, Component);
  MEMBER(Ref<Texture>, lightmapColor);
  MEMBER(Ref<Texture>, lightmapDir);
};

/// Describes a building plot of the town.
class BuildingPostionInfo : public Component {
 public:
  RECORD(BuildingPostionInfo, Component);
  MEMBER(Weak<ItemLightMapInfo>, _light_map_Info);
  MEMBER(int32_t, _light_map_index);
  MEMBER(LightMapAngleType, angle_type);
  MEMBER(int32_t, preview_res_id, 607003);
};

}  // namespace dravik
