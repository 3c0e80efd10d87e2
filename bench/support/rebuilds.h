#pragma once

#include <functional>

#include "base/base.h"

namespace dravik {

class UIState;

/// The nodes under `canvas` that the rebuilds of so many more frames find marked, on average, with `change` made
/// before each. It is not part of the timing.
double MarkedPerFrame(const Weak<UIState>& canvas, int frames, const std::function<void()>& change = [] {});

}  // namespace dravik
