#pragma once

#include "platform/gui/gui.h"

/// Widgets that find their own place: each goes after the last in the row or column that is open, and a row or column
/// gives back its rectangle at its end. Rows and columns are known by their order in the pass, and a box's background
/// takes the size that the row measured in the layout pass (`Gui::UseLayoutPass`) or else in the frame before.
namespace dravik::GuiLayout {

/// 0 is the content's own size.
struct Size {
  float width = 0;
  float height = 0;
};

/// With a style, the row is a box: its background under the widgets, its padding around them.
void BeginHorizontal(const GuiStyle* style = nullptr);
/// In the coordinates of what holds it: the screen (y down), or the scroll view's content.
Rect EndHorizontal();
void BeginVertical(const GuiStyle* style = nullptr);
Rect EndVertical();

void Label(std::string_view text, Size size = {});
bool Button(std::string_view text, Size size = {});
bool Toggle(bool on, std::string_view text, Size size = {});
std::string TextField(std::string_view text, Size size = {});
/// A view of that size onto a column, which scrolls by the wheel within what the column measured.
Vector2 BeginScrollView(Vector2 scroll, Size size, const GuiStyle* style = nullptr);
void EndScrollView();

}  // namespace dravik::GuiLayout
