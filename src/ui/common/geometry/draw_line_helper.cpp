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

  // In the line's own units, in which its size is set and its owners draw along it: the screen's pixels would make
  // the line reach past `pb` or fall short of it on any screen not of the design's size.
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
