#pragma once

#include "base/base.h"

namespace dravik {

/// Where a text lies in its box. Apart from the glyphs, for the many files that only name an alignment.
NAMED_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);

/// x: 0 left, 0.5 centre, 1 right; y: 1 upper, 0.5 middle, 0 lower.
Vector2 AnchorPivot(TextAnchor anchor);

}  // namespace dravik
