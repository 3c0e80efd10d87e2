#include "platform/render/renderers/mesh_renderer.h"

#include "platform/render/device/draw_list.h"

namespace dravik {

REGISTER_COMPONENT(MeshRenderer);

Bounds MeshRenderer::WorldBounds() {
  const bool has_geometry = mesh && !mesh->sub_meshes.empty();
  return BoundsOf(has_geometry ? mesh->SubMesh(0).vertices : std::span<const Vertex>(), LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list, const Camera& camera) {
  if (!mesh) return;
  Texture* light_map = lightmaps.HasIndex(lightmap_index) ? lightmaps[lightmap_index].get() : nullptr;
  for (int i = 0; i < mesh->sub_meshes.size(); ++i) {
    const Ref<Material> material = materials.HasIndex(i) && materials[i] ? materials[i] : shared_material();
    list.Add({.geometry = mesh->SubMesh(i),
              .material = material.get(),
              .light_map = light_map,
              .light_transform = lightmap_scale_offset},
             LocalToWorld());
  }
}

}  // namespace dravik
