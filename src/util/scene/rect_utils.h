#pragma once

#include "base/base.h"

namespace dravik::RectUtils {

/// Edges that touch count as inside.
bool Contains(const Rect& border, const Rect& inner);
/// How far the point lies outside, on the axis where that is farther.
float Distance(const Rect& rc, float x, float y);

/// The lower left corner for a menu beside `align`: the first place of `align_order` that lies within the border,
/// or (0, 0) when none does.
///
///     a b c   below: left edges aligned, centred, to the right
///     d e f   the same above
///     g i     to the left: below, or raised by the menu's height
Vector2 GetDropDownRect(const Rect& border, const Rect& menu, const Rect& align, std::string_view align_order);

}  // namespace dravik::RectUtils
