#pragma once

#include "base/base.h"

/// The surface that the game draws on, in pixels, with the origin at the lower left.
namespace dravik::Screen {

int Width();
int Height();
inline Vector2 Size() { return {Width(), Height()}; }
/// The part that nothing covers: on a desktop, all of it.
inline Rect SafeArea() { return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())}; }
float Dpi();
/// Resizes the surface, and the window if there is one.
void SetResolution(int width, int height);

}  // namespace dravik::Screen
