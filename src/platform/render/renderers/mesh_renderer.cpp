/*
 * Adds one draw list entry for each sub-mesh, with its material and any light map. The bounds are
 * taken from the same vertices that are drawn.
 */
#include "platform/render/renderers/mesh_renderer.h"

#include "platform/render/device/draw_list.h"

namespace dravik {

REGISTER_COMPONENT(MeshRenderer);

Bounds MeshRenderer::WorldBounds() {
  // `SubMesh(0)` would throw without a sub-mesh. One is enough, as its view holds the vertices of
  // the whole mesh; with none, the bounds shrink to the object's origin.
  const bool has_geometry = mesh && !mesh->sub_meshes.empty();
  return BoundsOf(has_geometry ? mesh->SubMesh(0).vertices : std::span<const Vertex>(), LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list, const Camera& camera) {
  if (!mesh) return;
  // An index outside the list, such as -1, means no light map. Without a colour map the direction
  // map is not used either.
  const LightmapData* light = lightmaps.HasIndex(lightmap_index) ? &lightmaps[lightmap_index] : nullptr;
  Texture* light_map = light ? light->lightmapColor.get() : nullptr;
  Texture* light_direction =
      light_map && lightmapsMode == LightmapsMode::CombinedDirectional ? light->lightmapDir.get() : nullptr;
  // The direction needs the surface's normals, one a vertex.
  if (light_direction && mesh->normals.size() < mesh->positions.size()) light_direction = nullptr;
  for (int i = 0; i < mesh->sub_meshes.size(); ++i) {
    // A null entry counts as a missing one and falls back as well.
    const Ref<Material> material = materials.HasIndex(i) && materials[i] ? materials[i] : shared_material();
    list.Add({.geometry = mesh->SubMesh(i),
              .material = material.get(),
              .light_map = light_map,
              .light_transform = lightmap_scale_offset,
              .light_direction = light_direction,
              .normals = light_direction ? mesh->normals.span() : std::span<const Vector3>()},
             LocalToWorld());
  }
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_MESH_RENDERER_RECORDS);
