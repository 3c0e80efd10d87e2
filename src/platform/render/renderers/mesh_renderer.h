#pragma once

#include "base/records/record_tables.h"
#include "platform/render/mesh.h"
#include "platform/render/renderers/renderer.h"

namespace dravik {

/// Draws each sub-mesh of a mesh with the material of the same index, or with the first where there is none.
class MeshRenderer final : public Renderer {
 public:
  RECORD(MeshRenderer, Renderer);
  MEMBER(Ref<Mesh>, mesh);

  Bounds WorldBounds() override;
  void Draw(DrawList& list, const Camera& camera) override;
};

}  // namespace dravik

// The field table of this record is built once, in mesh_renderer.cpp.
// clang-format off
#define DRAVIK_MESH_RENDERER_RECORDS(R) \
  R(dravik::MeshRenderer)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_MESH_RENDERER_RECORDS);
