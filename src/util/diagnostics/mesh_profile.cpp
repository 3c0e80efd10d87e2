/*
 * Projects mesh vectors and box edges to the screen, gathers them as thin quads in one buffer and
 * draws that buffer with a single call. `OnGui` starts this in editor mode; `DrawGizmos` checks
 * the switches, the mesh and the camera, and its `WireDrawing` lives for that one call.
 */
#include "util/diagnostics/mesh_profile.h"

#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderers/mesh_renderer.h"

namespace dravik {
namespace {

constexpr Color32 kNormalColor{0, 0, 255};
constexpr Color32 kTangentColor{0, 255, 255};
constexpr Color32 kBoundsColor{255, 255, 255};

/// Lines of the world as bands of two pixels on the screen.
class WireDrawing {
 public:
  explicit WireDrawing(Weak<Camera> camera) : _camera(std::move(camera)) {}

  void AddLine(Vector3 from, Vector3 to, Color32 color) {
    const Vector3 start = _camera->WorldToScreenPoint(from);
    const Vector3 end = _camera->WorldToScreenPoint(to);
    const Vector2 along = Vector2(end) - Vector2(start);
    // A line with an end at or behind the camera's plane is left out, not clipped. One whose ends
    // coincide on the screen has no direction, and normalizing it would divide by zero.
    if (start.z <= 0 || end.z <= 0 || along == Vector2()) return;
    // `along` turned by 90 degrees, one pixel long. From (0, 0) to (10, 0) it is (0, 1), so the
    // band runs from y = -1 to y = 1.
    const Vector2 side = glm::normalize(Vector2(-along.y, along.x));
    const auto corner = [](Vector2 point, Vector2 offset) { return Vector3(point + offset, 0); };
    _bands.AddQuad({corner(start, -side), corner(start, side), corner(end, side), corner(end, -side)}, kUnitRect,
                   color);
  }

  void AddBox(const Bounds& box, Color32 color) {
    // Bit n of a corner's number picks the far side of axis n.
    const auto corner = [&](int bits) { return box.min() + box.size * Vector3(bits & 1, bits >> 1 & 1, bits >> 2); };
    for (int bits = 0; bits < 8; ++bits) {
      // Of the 24 pairs of corner and axis, those with a clear bit remain, which gives each of the
      // 12 edges once. Corner 1 goes to corners 3 and 5.
      for (const int axis_bit : {1, 2, 4}) {
        if (!(bits & axis_bit)) AddLine(corner(bits), corner(bits | axis_bit), color);
      }
    }
  }

  void Draw() const {
    static const auto material = New<Material>(Shader::Find("UI/Default"));
    Graphics::DrawGeometry(_bands.View(), *material);
  }

 private:
  Weak<Camera> _camera;
  GeometryBuffer _bands;
};

}  // namespace

REGISTER_COMPONENT(MeshProfile);

Ref<Mesh> MeshProfile::GetMesh() const {
  const Weak<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  return renderer ? renderer->mesh : nullptr;
}

void MeshProfile::DrawGizmos() const {
  const Ref<Mesh> mesh = GetMesh();
  const Weak<Camera> camera = Camera::Main();
  if (!enabled() || Size <= 0 || !(DrawNormals || DrawTangents) || !mesh || !camera) return;

  WireDrawing wires(camera);
  const Transform& space = OwningObject().OwnTransform();
  // Vertices beyond the end of the shorter array are skipped.
  for (int i = 0; i < mesh->positions.size() && i < mesh->normals.size(); ++i) {
    const auto add_vector = [&](Vector3 direction, Color32 color) {
      const Vector3 vertex = mesh->positions[i];
      // The offset is added in mesh space, before the transform.
      wires.AddLine(space.PointToWorld(vertex), space.PointToWorld(vertex + Size * direction), color);
    };
    if (DrawNormals) add_vector(mesh->normals[i], kNormalColor);
    if (DrawTangents && mesh->tangents.HasIndex(i)) {
      // Draws the cross product of normal and tangent: (0, 0, 1) and (1, 0, 0) give (0, 1, 0).
      add_vector(glm::cross(mesh->normals[i], Vector3(mesh->tangents[i])), kTangentColor);
    }
  }
  // Relies on the renderer that `GetMesh` found above.
  if (DrawBounds) wires.AddBox(GetComponent<Renderer>()->WorldBounds(), kBoundsColor);
  wires.Draw();
}

void MeshProfile::OnGui() {
  if (Host::IsEditor()) DrawGizmos();
}

}  // namespace dravik
