/*
 * Turns a list of points into a flat band. Each point gives two vertices, half a width to either
 * side, and each pair is joined to the one before it by two triangles. `WorldPoint` clamps its
 * index, so the end points can ask for neighbours that do not exist.
 */
#include "platform/render/renderers/line_renderer.h"

#include "platform/render/camera.h"
#include "platform/render/device/draw_list.h"

namespace dravik {

REGISTER_COMPONENT(LineRenderer);

Bounds LineRenderer::WorldBounds() {
  Bounds bounds{WorldPoint(0)};
  for (int i = 1; i < positions.size(); ++i) bounds.Enclose(WorldPoint(i));
  bounds.size += width_multiplier * std::max(start_width, end_width);
  return bounds;
}

Vector3 LineRenderer::SortingPoint() const { return (WorldPoint(0) + WorldPoint(positions.size())) / 2.0F; }

void LineRenderer::Draw(DrawList& list, const Camera& camera) {
  if (positions.size() < 2) return;
  const Vector3 view = camera.OwningObject().OwnTransform().Forward();
  GeometryBuffer& band = Scratch();
  for (int i = 0; i < positions.size(); ++i) {
    // Runs from 0 to 1 by point count, not by distance: the third of five points is at 0.5. The
    // check for two points above keeps the divisor from being 0.
    const float along = static_cast<float>(i) / (positions.size() - 1);
    // The direction runs from the previous point to the next, which turns the band gradually at a
    // bend. At either end it is that of the single adjoining segment.
    const Vector3 across = Normalized(glm::cross(view, WorldPoint(i + 1) - WorldPoint(i - 1)));
    const Vector3 half = across * (width_multiplier * Lerp(start_width, end_width, along) / 2);
    const Color32 color = Lerp(start_color, end_color, along);
    band.vertices.push_back({WorldPoint(i) - half, color, {along, 0}});
    band.vertices.push_back({WorldPoint(i) + half, color, {along, 1}});
    const int32_t at = 2 * i;
    // Point 1 has `at` = 2 and adds the triangles 0, 1, 3 and 0, 3, 2.
    if (i > 0) band.indices.insert(band.indices.end(), {at - 2, at - 1, at + 1, at - 2, at + 1, at});
  }
  list.Add({band.View(), shared_material().get()}, Matrix4());
}

Vector3 LineRenderer::WorldPoint(int index) const {
  const Vector3 point = positions.empty() ? Vector3() : positions[Clamp(index, 0, positions.size() - 1)];
  return use_world_space ? point : TransformPoint(LocalToWorld(), point);
}

}  // namespace dravik
