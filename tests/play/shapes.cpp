/*
 * Takes the screen's shape from the environment and puts the screen's current sides in each
 * picture's name, so that pictures of different shapes don't share a name.
 */
#include "tests/play/shapes.h"

#include <cstdlib>

#include "base/math/numbers.h"
#include "base/text/text.h"
#include "platform/host/screen.h"
#include "tests/play/play.h"

namespace dravik {

void TakeThePicturesShape() {
  const char* size = std::getenv("DRAVIK_PICTURE_SIZE");
  if (!size) return;
  // Width comes first: "720x960" splits into 720 and 960.
  const auto sides = Split(size, 'x');
  Screen::SetResolution(Parse<int>(sides[0]), Parse<int>(sides[1]));
}

void PictureOfTheScreen(std::string_view name) {
  if (!WantsPictures()) return;
  sandbox::ClientDriver::RunFor(0.5);
  PlayTest::Screenshot(Format("{0}_{1}x{2}", name, Screen::Width(), Screen::Height()));
}

}  // namespace dravik
