#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

class Text;

/// The screens that the game is looked at on: 9:16, 9:19.5 and 3:4, at the smallest size of each.
inline constexpr std::array<std::pair<int, int>, 3> kScreenShapes{{{540, 960}, {540, 1170}, {720, 960}}};

/// The rectangle that a UI node covers on the screen, in pixels.
Rect ScreenRect(const SceneObject& node);
/// The rectangle that a text's glyphs cover on the screen as they are drawn now, in pixels; empty when it draws
/// nothing.
Rect DrawnRect(Text& label);
/// The whole screen, in pixels.
Rect WholeScreen();
/// Whether the first rectangle lies within the second, give or take a pixel for rounding.
bool LiesWithin(const Rect& inner, const Rect& outer);
/// Whether no clip mask above the node, such as a list's, cuts any of it off.
bool UncutByMasks(const SceneObject& node);

/// The canvases within a window, active or not, that sort above the window's own and so draw over every window shown
/// over it, by name.
std::vector<std::string> CanvasesSortedAboveTheirWindow(const SceneObject& window);

void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace dravik
