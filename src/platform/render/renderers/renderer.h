#pragma once

#include "base/records/record_tables.h"
#include "platform/render/geometry_buffer.h"
#include "platform/render/materials/material.h"
#include "platform/scene/scene_object.h"

namespace dravik {

class Camera;
class DrawList;

NAMED_ENUM(ShadowCasting, Off, On, TwoSided, ShadowsOnly);
/// How the light-map table is read. Directional maps also store the main direction that the light came from, and a
/// surface takes more of it the more it faces that way; without them only the colour counts.
NAMED_ENUM(LightmapsMode, NonDirectional, CombinedDirectional);

/// An entry of the light-map table. The direction map holds a direction as colour (x, y, z scaled from -1..1 to
/// 0..1) and in its alpha how much of the light came from that direction.
struct LightmapData {
  Ref<Texture> lightmapColor;
  Ref<Texture> lightmapDir;
};

/// A component that cameras draw while it is enabled and its object's layer is in their mask.
class Renderer : public Component {
 public:
  RECORD(Renderer, Component);
  /// Shared with whatever else uses them.
  MEMBER(Array<Ref<Material>>, materials);
  /// Higher orders draw later, among renderers and canvases alike; within one order, the nearer.
  MEMBER(int32_t, sorting_order);
  /// The entry of `lightmaps` that multiplies the colour; one outside the table leaves the renderer unlit.
  MEMBER(int32_t, lightmap_index, -1);
  MEMBER(Vector4, lightmap_scale_offset, 1, 1, 0, 0);
  MEMBER(bool, receive_shadows);
  MEMBER(ShadowCasting, shadow_casting);

  /// The table that `lightmap_index` counts, and how it is read: direction maps count only in the directional mode.
  static inline Array<LightmapData> lightmaps;
  static inline LightmapsMode lightmapsMode = LightmapsMode::CombinedDirectional;

  /// The enabled renderers, in the order they were enabled.
  static std::span<Renderer* const> All();

  /// The first material; without one, the default that all such renderers share.
  const Ref<Material>& shared_material() const;
  void set_material(Ref<Material> material);
  /// The first material as this renderer's own copy, which is made on the first call.
  Ref<Material> material();

  /// The box around what it draws, in the world.
  virtual Bounds WorldBounds() = 0;

  int RenderQueue() const { return shared_material()->render_queue(); }
  virtual Vector3 SortingPoint() const { return OwningObject().OwnTransform().Position(); }
  virtual void Draw(DrawList& list, const Camera& camera) = 0;

  /// Clips drive "material._Color.a" and the like, and floats such as "material._Radius".
  bool AnimateProperty(std::string_view property, float value) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  const Matrix4& LocalToWorld() const { return OwningObject().OwnTransform().LocalToWorld(); }
  static Bounds BoundsOf(std::span<const Vertex> vertices, const Matrix4& to_world);
  /// An empty buffer for geometry that is generated as it is drawn.
  static GeometryBuffer& Scratch();

 private:
  Weak<Material> _own_material;
};

}  // namespace dravik

// The field table of this record is built once, in renderer.cpp.
// clang-format off
#define DRAVIK_RENDERER_RECORDS(R) \
  R(dravik::Renderer)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_RENDERER_RECORDS);
