#pragma once

#include "base/math/geometry.h"

namespace dravik {

/// The dim under a box that opens over the window that asks for it (a question, a result), darker than a window's:
/// that window is often about as large, and its ribbon and close button, which stand out from its frame, would show
/// beside the box's own.
inline constexpr Color kDeepDim{0, 0, 0, 0.88F};

}  // namespace dravik
