#pragma once

#include "platform/font/glyph_generator.h"

namespace dravik {

struct GuiStyle {
  int font_size = 14;
  Color text_color = Color::White();
  Color background;
  TextAnchor alignment = TextAnchor::MiddleLeft;
  bool word_wrap = false;
  float padding = 3;
  Vector2 content_offset;
};

struct GuiSkin {
  static constexpr Color kPanel{0.1F, 0.1F, 0.12F, 0.85F};
  static constexpr Color kControl{0.27F, 0.29F, 0.34F};

  Ref<Font> font;  ///< Null for the default font.
  GuiStyle label{.alignment = TextAnchor::UpperLeft, .word_wrap = true};
  GuiStyle box{.background = kPanel, .alignment = TextAnchor::UpperCenter};
  GuiStyle button{.background = kControl, .alignment = TextAnchor::MiddleCenter};
  GuiStyle toggle;
  GuiStyle text_field{.background = Color::Black()};
};

/// Immediate-mode widgets for developer screens, drawn over everything. Call them from `Component::OnGui`, once a
/// pass. Rectangles are in pixels from the upper left corner of the screen, or of the scroll view they are in.
namespace Gui {

/// A frame runs the callbacks once for the repaint, and before it once for the layout while any window asks for one
/// (`UseLayoutPass`): that pass draws nothing and takes no input, and the rows of `GuiLayout` measure themselves in
/// it, so that the repaint knows each row's size before its first widget.
enum class Pass { kLayout, kRepaint };
Pass CurrentPass();
/// Counts the passes, so that what lasts one pass can tell the next.
int64_t PassNumber();
/// Counted: the layout pass runs while more windows have switched it on than off.
void UseLayoutPass(bool on);
bool UsesLayoutPass();
/// Set by a widget whose value the user changed in this pass (a button pressed, a toggle flipped, a text edited); the
/// caller clears it at its start and reads it at its end.
bool& Changed();

/// A button, toggle or text field of the last repaint, where it lay on the screen (y down), for tests to find.
struct DrawnControl {
  std::string text;
  Rect rect;
};
const Array<DrawnControl>& LastDrawn();

/// The skin of the calls that follow. Every pass starts with the default one.
GuiSkin& Skin();
Vector2 Measure(std::string_view text, const GuiStyle& style);

void Label(const Rect& rect, std::string_view text, const GuiStyle& style = Skin().label);
void Box(const Rect& rect, std::string_view text = {}, const GuiStyle& style = Skin().box);
/// True in the frame in which it is released after being pressed.
bool Button(const Rect& rect, std::string_view text, const GuiStyle& style = Skin().button);
/// These return the value as the user left it.
bool Toggle(const Rect& rect, bool on, std::string_view text);
std::string TextField(const Rect& rect, std::string_view text);
Vector2 BeginScrollView(const Rect& rect, Vector2 scroll, Vector2 content_size);
void EndScrollView();

/// Hands out the rectangles of a row or a column, one after the other.
class Flow {
 public:
  enum class Direction { kRow, kColumn };

  explicit Flow(Direction direction, Vector2 start = {}) : _direction(direction), _next(start) {}

  Rect Next(Vector2 size);
  Rect Next(std::string_view text, const GuiStyle& style) { return Next(Measure(text, style)); }

 private:
  Direction _direction;
  Vector2 _next;
};

/// The column down from the screen's corner that widgets without a place of their own share in a pass.
Flow& DefaultFlow();

}  // namespace Gui
}  // namespace dravik
