#pragma once

#include "platform/scene/component.h"

namespace dravik {

class Mesh;

/// In editor mode, draws the normals, tangents and bounds of its object's mesh over the main camera's picture.
class MeshProfile final : public Component {
 public:
  RECORD(MeshProfile, Component);
  MEMBER(bool, DrawNormals, true);
  MEMBER(bool, DrawTangents);
  /// Only together with normals or tangents.
  MEMBER(bool, DrawBounds);
  /// The length of the drawn vectors, in the mesh's units.
  MEMBER(float, Size, 0.05F);

  /// Null when the object draws none.
  Ref<Mesh> GetMesh() const;
  void DrawGizmos() const;

 private:
  void OnGui() override;
};

}  // namespace dravik
