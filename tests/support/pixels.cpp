#include "tests/support/pixels.h"

namespace dravik {
namespace {

bool IsNear(Color32 a, Color32 b, int tolerance) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= tolerance;
}

MATCHER_P2(NearColor, color, tolerance, "is nearly " + testing::PrintToString(color)) {
  return IsNear(arg, color, tolerance);
}

}  // namespace

void SavePicture(const Picture& picture, std::string_view name) {
  const char* folder = std::getenv("DRAVIK_PICTURES");
  if (folder) Files::Write(Files::Path(folder) / Format("{0}.png", name), picture.EncodeToPng());
}

bool WantsPictures() { return std::getenv("DRAVIK_PICTURES") != nullptr; }

testing::Matcher<Color32> IsColor(Color32 color, int tolerance) { return NearColor(color, tolerance); }

int CountPixels(const Picture& picture, const Rect& area, Color32 color, int tolerance) {
  int count = 0;
  for (int y = CeilToInt(area.y); y < area.yMax(); ++y) {
    for (int x = CeilToInt(area.x); x < area.xMax(); ++x) count += IsNear(picture.At(x, y), color, tolerance);
  }
  return count;
}

void PrintTo(const Color32& color, std::ostream* out) {
  *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace dravik
