#include "ui/common/geometry/draw_line_helper.h"

namespace dravik {

REGISTER_COMPONENT(DrawLineHelper);

void DrawLineHelper::OnUpdate() {
  constexpr double difference = 0.00001;
  if (!pa || !pb) return;
  const Weak<RectTransform> line = rectTransform();
  const Vector3 way = pb->Position() - pa->Position();
  line->SetPosition(pa->Position());
  line->SetLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * kRadToDeg});

  // In the line's own units, which are pixels only on a screen of the design's size.
  const float length = glm::length(Vector2(line->PointToLocal(pb->Position())));
  const float thickness = line->Size().y;
  if (std::abs(length - oldWidth) > difference || std::abs(thickness - oldheight) > difference) {
    oldWidth = length;
    oldheight = thickness;
    OnChange(this);
  }
  line->SetSize({oldWidth, oldheight});
}

}  // namespace dravik
