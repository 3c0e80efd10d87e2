/*
 * Works out where UI nodes and drawn text lie on the screen, and answers layout questions from
 * that. Points of a node's space go through its transform and its canvas's event camera, and the
 * box around the results is the screen rectangle. The checks for clipping build on those
 * rectangles, while the check for sorting compares canvas orders alone.
 */
#include "tests/support/screen_rects.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "ui/text/text.h"
#include "ui/widgets/mask/rect_mask_2d.h"

namespace dravik {
namespace {

// Allowed on each side separately.
constexpr float kRoundingPixels = 1;

/// The rectangle around the points of a node's space, on the screen.
Rect OnScreen(const SceneObject& node, std::span<const Vector3> points) {
  // With no points the limits below would never be narrowed, and the box would come out inside
  // out.
  if (points.empty()) return {};
  const Weak<Camera> camera = node.GetComponentInParent<Canvas>()->EventCamera();
  const Transform& transform = *node.transform();
  // Starts from the opposite extremes, so that the first point replaces both: (3, 7) and then (5,
  // 2) give the box from (3, 2) to (5, 7).
  Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
  for (const Vector3& point : points) {
    const Vector2 pixel = WorldToScreenPoint(camera, transform.PointToWorld(point));
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return Rect::FromMinMax(min, max);
}

}  // namespace

Rect ScreenRect(const SceneObject& node) {
  const Rect local = node.rectTransform()->LocalRect();
  // Two opposite corners are enough as long as the node is not rotated on the screen.
  const std::array<Vector3, 2> corners{Vector3(local.min(), 0), Vector3(local.max(), 0)};
  return OnScreen(node, corners);
}

Rect DrawnRect(Text& label) {
  std::vector<Vector3> points;
  // Uses the vertices that the renderer holds at this moment, so a text changed since they were
  // made still gives its old rectangle.
  for (const Vertex& vertex : label.canvasRenderer().vertices()) points.push_back(vertex.position);
  return OnScreen(label.OwningObject(), points);
}

Rect WholeScreen() { return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

std::vector<std::string> CanvasesSortedAboveTheirWindow(const SceneObject& window) {
  const int own = window.GetComponentInParent<Canvas>()->EffectiveSortingOrder();
  std::vector<std::string> above;
  for (const Weak<Canvas>& canvas : window.GetComponentsInChildren<Canvas>(true)) {
    // A canvas that does not override the sorting is passed over, whatever its own order says.
    // With a window at 100, an overriding canvas at 101 is listed and one at 100 is not.
    if (canvas->override_sorting && canvas->sorting_order > own) above.push_back(canvas->OwningObject().name);
  }
  return above;
}

// With an outer side from 100 to 200, an inner one from 99.5 to 201 lies within, and one that
// reaches 201.5 does not.
bool LiesWithin(const Rect& inner, const Rect& outer) {
  return inner.xMin() >= outer.xMin() - kRoundingPixels && inner.xMax() <= outer.xMax() + kRoundingPixels &&
         inner.yMin() >= outer.yMin() - kRoundingPixels && inner.yMax() <= outer.yMax() + kRoundingPixels;
}

bool UncutByMasks(const SceneObject& node) {
  const Rect rect = ScreenRect(node);
  // Begins at the parent, so a mask on the node itself does not count, and goes up to the root,
  // since each enabled mask on the way can cut by itself.
  for (const SceneObject* above = node.ParentObject(); above; above = above->ParentObject()) {
    const Weak<RectMask2D> mask = above->GetComponent<RectMask2D>();
    if (mask && mask->enabled() && !LiesWithin(rect, ScreenRect(*above))) return false;
  }
  return true;
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << Format("({0}, {1})-({2}, {3})", rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
}

}  // namespace dravik
