/*
 * Moves a node along a cubic Bezier, with the straight distance between its ends setting the
 * duration, so flights keep a like pace whatever their length.
 */
#include "battle/screen/screen_flight.h"

#include "battle/director/battle_tuning.h"
#include "platform/scene/rect_transform.h"
#include "util/tween/tween_utils.h"

namespace dravik::ScreenFlight {

using fight::BattleTuning;

Vector2 CalculateCubicBezierPoint(float t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Routine Fly(Weak<RectTransform> node, Vector2 start, Vector2 control, Vector2 end) {
  TweenUtils::Progress progress(glm::distance(start, end) / BattleTuning::add_mp_bezir_speed, false, nullptr);
  while (true) {
    // Placed before the check for the end, so that the last step still puts the node there.
    node->SetAnchoredPosition(CalculateCubicBezierPoint(progress.Step(), start, control, control, end));
    if (progress.Done()) co_return;
    co_yield 0;
  }
}

Routine Swing(Weak<RectTransform> node, Vector2 start, Vector2 end) {
  // Factors per axis: from 0 to 100, a factor of 1.5 puts the control point at -50.
  const Vector2 reach(BattleTuning::add_mp_bezir_x_param, BattleTuning::add_mp_bezir_y_param);
  return Fly(std::move(node), start, end + (start - end) * reach, end);
}

}  // namespace dravik::ScreenFlight
