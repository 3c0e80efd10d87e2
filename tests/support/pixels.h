#pragma once

#include "platform/render/textures/picture.h"
#include "tests/support/frames.h"

namespace dravik {

class Text;

/// A fixture whose frames are really drawn.
class PixelTest : public FrameTest {
 public:
  PixelTest() : FrameTest(HostOptions::Display::kOffscreen) {}
};

inline Picture CaptureFrame() { return sandbox::FrameDriver::CaptureFrame(); }

/// Writes NAME.png into the folder that the environment variable DRAVIK_PICTURES names, if it is set.
void SavePicture(const Picture& picture, std::string_view name);
/// Whether DRAVIK_PICTURES is set.
bool WantsPictures();

/// Matches a pixel whose channels are all within `tolerance` of the colour's.
testing::Matcher<Color32> IsColor(Color32 color, int tolerance = 3);
/// How many pixels of the area are nearly of the colour.
int CountPixels(const Picture& picture, const Rect& area, Color32 color, int tolerance = 3);
/// The ink that the windows' outlined texts are edged with.
inline constexpr Color32 kInk{20, 15, 36, 255};
/// The brown that the names of gold buttons are edged with.
inline constexpr Color32 kBrownRim{110, 52, 8, 255};
/// How many pixels among the text's glyphs, as the frame shows them now, are nearly of the colour.
int CountPixelsInText(Text& label, Color32 color, int tolerance = 3);
/// The brightest channel among the pixels of the area that lie outside the rectangles, and how many such pixels there
/// are: what shows of a window's part beside the window over it.
std::pair<int, int> BrightestOutside(const Picture& picture, const Rect& area, std::initializer_list<Rect> outside);

/// The share of the area's pixels, given from the screen's lower left, that differ between the two pictures.
double ShareChanged(const Picture& one, const Picture& other, const Rect& area);

void PrintTo(const Color32& color, std::ostream* out);

}  // namespace dravik
