#include "tests/support/test.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  // No test may touch the player's own saved data.
  for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
    setenv(folder, (dravik::TestFolder() / folder).c_str(), /*overwrite=*/1);
  }
  dravik::WatchLoggedErrors();
  dravik::StartEachTestAfresh();
  return RUN_ALL_TESTS();
}
