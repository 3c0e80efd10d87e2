/*
 * Compares drawn pixels with expected colours and boils areas of a picture down to numbers that a
 * test can check. The matcher and the pixel counts share one per-channel comparison, while the
 * comparison of two pictures sums the differences instead. Areas are float rectangles, and the
 * loops differ in how they round the edges.
 */
#include "tests/support/pixels.h"

#include "tests/support/screen_rects.h"

namespace dravik {
namespace {

// The worst channel decides, alpha included: with a tolerance of 3, (20, 15, 36, 255) is near (23,
// 15, 33, 255) but not near (24, 15, 36, 255).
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
  // Takes the whole coordinates from the lower edge up to, but not including, the upper one: an
  // area from 1.5 to 4 covers rows 2 and 3.
  for (int y = CeilToInt(area.y); y < area.yMax(); ++y) {
    for (int x = CeilToInt(area.x); x < area.xMax(); ++x) count += IsNear(picture.At(x, y), color, tolerance);
  }
  return count;
}

int CountPixelsInText(Text& label, Color32 color, int tolerance) {
  return CountPixels(CaptureFrame(), DrawnRect(label), color, tolerance);
}

std::pair<int, int> BrightestOutside(const Picture& picture, const Rect& area, std::initializer_list<Rect> outside) {
  int brightest = 0;
  int count = 0;
  // Rounds outwards, so that pixels which the area only touches count too, and clips to the
  // picture.
  for (int y = std::max(0, FloorToInt(area.yMin())); y < std::min(picture.height(), CeilToInt(area.yMax())); ++y) {
    for (int x = std::max(0, FloorToInt(area.xMin())); x < std::min(picture.width(), CeilToInt(area.xMax())); ++x) {
      // The pixel's centre decides whether a rectangle covers it.
      const Vector2 point(x + 0.5F, y + 0.5F);
      if (std::any_of(outside.begin(), outside.end(), [&](const Rect& r) { return r.Contains(point); })) continue;
      const Color32 pixel = picture.At(x, y);
      brightest = std::max({brightest, int{pixel.r}, int{pixel.g}, int{pixel.b}});
      ++count;
    }
  }
  // {0, 0} when no pixel is left; the count tells that from an area that is black.
  return {brightest, count};
}

double ShareChanged(const Picture& one, const Picture& other, const Rect& area) {
  int changed = 0;
  int all = 0;
  for (int y = FloorToInt(area.yMin()); y < TruncToInt(std::ceil(area.yMax())); ++y) {
    for (int x = FloorToInt(area.xMin()); x < TruncToInt(std::ceil(area.xMax())); ++x) {
      ++all;
      const Color32 a = one.At(x, y);
      const Color32 b = other.At(x, y);
      // Alpha is left out. Differences of 8, 8 and 8 add up to 24 and do not count; 8, 8 and 9 do.
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++changed;
    }
  }
  // An empty area counts as wholly changed, so that it cannot pass for an unchanged one.
  return all == 0 ? 1 : static_cast<double>(changed) / all;
}

void PrintTo(const Color32& color, std::ostream* out) {
  *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace dravik
