#pragma once

#include "sandbox/player/frame_driver.h"
#include "tests/support/test.h"

namespace dravik {

/// A fixture that runs the real frame loop on a fixed step.
class FrameTest : public testing::Test, public sandbox::FrameDriver {
 public:
  using FrameDriver::FrameDriver;
};

}  // namespace dravik
