#pragma once

#include "base/base.h"

namespace dravik {

class RectTransform;

/// The curved flights of orbs and icons between two screen points.
namespace ScreenFlight {

Vector2 CalculateCubicBezierPoint(float t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3);
/// Moves the anchored position along the curve whose two inner points are `control`.
Routine Fly(Weak<RectTransform> node, Vector2 start, Vector2 control, Vector2 end);
/// First swings away from the end, past the start, and then curves onto it.
Routine Swing(Weak<RectTransform> node, Vector2 start, Vector2 end);

}  // namespace ScreenFlight
}  // namespace dravik
