/*
 * Tests and measures rectangles, and places a menu beside another rectangle by trying candidate
 * corners against `Contains`.
 */
#include "util/scene/rect_utils.h"

namespace dravik::RectUtils {

bool Contains(const Rect& border, const Rect& inner) {
  return border.xMin() <= inner.xMin() && inner.xMax() <= border.xMax() && border.yMin() <= inner.yMin() &&
         inner.yMax() <= border.yMax();
}

float Distance(const Rect& rc, float x, float y) {
  return std::max({0.0F, rc.xMin() - x, x - rc.xMax(), rc.yMin() - y, y - rc.yMax()});
}

Vector2 GetDropDownRect(const Rect& border, const Rect& menu, const Rect& align, std::string_view align_order) {
  const float left = align.x - menu.width;
  const float centred = align.center().x - menu.width / 2;
  const float below = align.y - menu.height;
  const float above = align.yMax();
  const std::pair<char, Vector2> places[] = {
      {'a', {align.x, below}},      {'b', {centred, below}},
      {'c', {align.xMax(), below}}, {'d', {align.x, above}},
      {'e', {centred, above}},      {'f', {align.xMax(), above}},
      {'g', {left, below}},         {'i', {left, align.y + menu.height}},
  };
  // The caller's order ranks the places, not the table's. A letter without a place, such as 'h',
  // is passed over.
  for (const char wanted : align_order) {
    for (const auto& [letter, corner] : places) {
      if (letter == wanted && Contains(border, {corner.x, corner.y, menu.width, menu.height})) return corner;
    }
  }
  return {};
}

}  // namespace dravik::RectUtils
