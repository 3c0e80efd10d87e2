#pragma once

// The pictures of a play test, at the screen's shape that DRAVIK_PICTURE_SIZE names ("540x1170", "720x960"), or at
// 540 x 960: a test that draws when pictures are wanted takes that shape before it boots, and saves what it shows.

#include <string_view>

namespace dravik {

/// Sets the screen to the shape asked for; nothing when none is.
void TakeThePicturesShape();

/// When pictures are wanted, waits out a half second's fade and saves the screen as NAME_WIDTHxHEIGHT.png.
void PictureOfTheScreen(std::string_view name);

}  // namespace dravik
