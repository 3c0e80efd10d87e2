/*
 * Draws immediate-mode widgets and answers their clicks and keys while the callbacks run, keeping
 * no object for a widget. A hook in the host's GUI stage notes where the mouse went down, then
 * runs the callbacks in one or two passes, each with a fresh skin, flow and stack of views. A
 * widget maps its rectangle through the top view to the screen; only in the repaint does it draw,
 * act on input and get noted for the tests. Rectangles have y down until they are drawn, when they
 * are flipped.
 */
#include "platform/gui/gui.h"

#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"

namespace dravik::Gui {
namespace {

constexpr float kFlowGap = 4;
constexpr float kPixelsPerWheelNotch = 40;
constexpr Color kPressedTint{0.7F, 0.7F, 0.7F};
constexpr Color kCheckedColor{0.35F, 0.8F, 0.45F};

/// The screen, or a scroll view within it. Both are in screen pixels, y down.
struct View {
  Vector2 origin;
  Rect clip;
};

GuiSkin g_skin;
Flow g_flow(Flow::Direction::kColumn);
// The innermost view is last. RunPass puts the screen's view at the bottom and EndScrollView
// leaves it there, so a widget in a pass can rely on back().
Array<View> g_views;
/// Widgets have no identity: the one under the last press is the active one.
Optional<Vector2> g_last_press;
// Set by the first widget that takes the release in a pass, so that of two overlapping ones only
// the one called first reacts.
bool g_click_taken = false;
Pass g_pass = Pass::kRepaint;
int64_t g_pass_number = 0;
int g_layout_requests = 0;
bool g_changed = false;
Array<DrawnControl> g_drawn;
Array<DrawnControl> g_last_drawn;

bool IsRepaint() { return g_pass == Pass::kRepaint; }

Vector2 Pointer() { return {Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y}; }

Rect OnScreen(const Rect& rect) {
  const Vector2 corner = g_views.back().origin + rect.min();
  return {corner.x, corner.y, rect.width, rect.height};
}

// Between y down and y up: on a screen 600 high, a rectangle at y 10 with height 20 gets 600 - 30
// = 570 as its lower edge.
Rect Flipped(const Rect& rect) { return {rect.x, Screen::Size().y - rect.yMax(), rect.width, rect.height}; }

bool Covers(const Rect& rect, Vector2 point) {
  return OnScreen(rect).Contains(point) && g_views.back().clip.Contains(point);
}

// Compares the press with where the widget lies now. The press is kept after the release, so a
// text field stays focused until the next press lands elsewhere.
bool IsActive(const Rect& rect) { return g_last_press && Covers(rect, *g_last_press); }

// The exchange must stay last: a widget that fails an earlier test would otherwise use up the
// click.
bool IsClicked(const Rect& rect) {
  return IsRepaint() && Input::WasReleased(MouseButton::kLeft) && IsActive(rect) && Covers(rect, Pointer()) &&
         !std::exchange(g_click_taken, true);
}

void Remember(const Rect& rect, std::string_view text) {
  if (!IsRepaint()) return;
  const Rect area = OnScreen(rect);
  const Rect& clip = g_views.back().clip;
  // The part within the clip. The outer max keeps the size from going negative: with a clip from 0
  // to 100 and a widget from 120 to 150, both edges become 120 and the width 0.
  const Vector2 corner = glm::max(area.min(), clip.min());
  g_drawn.push_back({std::string(text), Rect::FromMinMax(corner, glm::max(corner, glm::min(area.max(), clip.max())))});
}

Ref<Font> SkinFont() { return g_skin.font ? g_skin.font : Font::Default(); }

void Draw(const GeometryBuffer& geometry, Texture* texture) {
  Graphics::DrawGeometry(geometry.View(), *SkinFont()->material(), texture, Flipped(g_views.back().clip));
}

void Fill(const Rect& rect, const Color& color) {
  if (color.a <= 0 || !IsRepaint() || !Graphics::IsRasterising()) return;
  GeometryBuffer geometry;
  geometry.AddQuad(Flipped(OnScreen(rect)), kUnitRect, color);
  Draw(geometry, ImageTexture::White().get());
}

// The generator is shared, so the result holds only until the next call. Without a box nothing
// wraps.
const GlyphGenerator& LayOut(std::string_view text, const GuiStyle& style, Optional<Vector2> box) {
  static GlyphGenerator generator;
  const bool wrap = box && style.word_wrap;
  generator.Populate(ToUtf16(text),
                     {.font = SkinFont(),
                      .color = style.text_color,
                      .font_size = style.font_size,
                      .extents = box.value_or_default(),
                      .anchor = style.alignment,
                      .horizontal_overflow = wrap ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow});
  return generator;
}

void Write(const Rect& rect, std::string_view text, const GuiStyle& style) {
  if (text.empty() || !IsRepaint() || !Graphics::IsRasterising()) return;
  const Vector2 inset = Vector2(style.padding) + style.content_offset;
  const Vector2 size = rect.size() - 2 * style.padding;
  const Rect area = Flipped(OnScreen({rect.x + inset.x, rect.y + inset.y, size.x, size.y}));
  GeometryBuffer geometry;
  for (Vertex vertex : LayOut(text, style, size).vertices()) {
    // The area's corner is rounded to a whole pixel, wherever the layout or a scroll has put it.
    vertex.position += Vector3(glm::round(area.min()), 0);
    geometry.vertices.push_back(vertex);
    if (geometry.vertices.size() % 4 == 0) geometry.CloseQuad();
  }
  Draw(geometry, nullptr);
}

// Applies the frame's key events in order, always at the end of the text. Characters below the
// space are dropped.
std::string Edited(std::string_view text) {
  std::u16string units = ToUtf16(text);
  for (const KeyEvent& event : Input::KeyEvents()) {
    if (event.key == Key::kBackspace) {
      units = ToUtf16(Utf16Substring(ToUtf8(units), 0, static_cast<int>(units.size()) - 1));
    } else if (event.control && event.key == Key{'v'}) {
      units += ToUtf16(Input::Clipboard());
    } else if (event.character >= u' ') {
      units += event.character;
    }
  }
  return ToUtf8(units);
}

// The number changes before the callbacks run, which is how GuiLayout notices a new pass. The
// fresh stack of views also drops a scroll view that a callback left open.
void RunPass(Pass pass) {
  g_pass = pass;
  ++g_pass_number;
  g_skin = {};
  g_flow = Flow(Flow::Direction::kColumn);
  g_views.clear();
  g_views.push_back({{}, Screen::SafeArea()});
  g_click_taken = false;
  Host::RunGuiCallbacks();
}

void RunPasses() {
  // Noted before either pass, so that both agree on the active widget.
  if (Input::WasPressed(MouseButton::kLeft)) g_last_press = Pointer();
  if (g_layout_requests > 0) RunPass(Pass::kLayout);
  // After the swap of the last frame this holds an older list, which has to go before the repaint
  // fills it.
  g_drawn.clear();
  RunPass(Pass::kRepaint);
  std::swap(g_drawn, g_last_drawn);
}

[[maybe_unused]] const bool g_hooked = Host::AddHook(Host::Stage::kGui, RunPasses);

}  // namespace

Pass CurrentPass() { return g_pass; }

int64_t PassNumber() { return g_pass_number; }

void UseLayoutPass(bool on) { g_layout_requests = std::max(g_layout_requests + (on ? 1 : -1), 0); }

bool UsesLayoutPass() { return g_layout_requests > 0; }

bool& Changed() { return g_changed; }

const Array<DrawnControl>& LastDrawn() { return g_last_drawn; }

GuiSkin& Skin() { return g_skin; }

Vector2 Measure(std::string_view text, const GuiStyle& style) {
  // A text of 40.2 by 15.5 with padding 3 measures 41 + 6 = 47 by 16 + 6 = 22.
  return glm::ceil(LayOut(text, style, std::nullopt).size()) + 2 * style.padding;
}

void Label(const Rect& rect, std::string_view text, const GuiStyle& style) { Write(rect, text, style); }

void Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
  Fill(rect, style.background);
  Write(rect, text, style);
}

bool Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
  // The button keeps its pressed look when the pointer is dragged off it, but the click below
  // needs the pointer back on it.
  const bool held = Input::IsHeld(MouseButton::kLeft) && IsActive(rect);
  Fill(rect, held ? style.background * kPressedTint : style.background);
  Write(rect, text, style);
  Remember(rect, text);
  const bool clicked = IsClicked(rect);
  g_changed |= clicked;
  return clicked;
}

bool Toggle(const Rect& rect, bool on, std::string_view text) {
  const GuiStyle& style = g_skin.toggle;
  // The box is a square of the font's size, but no taller than the widget. With font size 14 in a
  // rectangle of 200 by 20 it is 14 wide and the text gets the other 186.
  const float side = std::min(rect.height, static_cast<float>(style.font_size));
  Fill({rect.x, rect.center().y - side / 2, side, side}, on ? kCheckedColor : GuiSkin::kControl);
  Write({rect.x + side, rect.y, rect.width - side, rect.height}, text, style);
  Remember(rect, text);
  const bool flipped = IsClicked(rect);
  g_changed |= flipped;
  return on != flipped;
}

std::string TextField(const Rect& rect, std::string_view text) {
  // The layout pass leaves the keys to the repaint, which would otherwise see them twice.
  const bool focused = IsActive(rect) && IsRepaint();
  if (focused) Input::SetTextEntry(true, Flipped(OnScreen(rect)).min());
  std::string result = focused ? Edited(text) : std::string(text);
  g_changed |= result != text;
  // The bar marks the focus on the screen only; the returned text is without it.
  Box(rect, focused ? result + "|" : result, g_skin.text_field);
  Remember(rect, text);
  return result;
}

Vector2 BeginScrollView(const Rect& rect, Vector2 scroll, Vector2 content_size) {
  if (IsRepaint() && Covers(rect, Pointer())) scroll -= Input::WheelDelta() * kPixelsPerWheelNotch;
  // Content 300 high in a view of 200 scrolls from 0 to 100; content that fits stays at 0.
  scroll = glm::clamp(scroll, Vector2(), glm::max(content_size - rect.size(), Vector2()));
  const Rect area = OnScreen(rect);
  const Rect outer = g_views.back().clip;
  const Vector2 corner = glm::max(area.min(), outer.min());
  // Moving the origin back by the scroll brings the content at that offset to the view's corner.
  // The clip is cut to the outer one, so a nested view cannot draw outside its parent.
  g_views.push_back(
      {area.min() - scroll, Rect::FromMinMax(corner, glm::max(corner, glm::min(area.max(), outer.max())))});
  return scroll;
}

void EndScrollView() {
  if (g_views.size() > 1) g_views.pop_back();
}

Rect Flow::Next(Vector2 size) {
  const Rect rect{_next.x, _next.y, size.x, size.y};
  const int axis = _direction == Direction::kRow ? 0 : 1;
  // Only the flow's own axis moves on: in a column, two widgets 20 high lie at 0 and 24.
  _next[axis] += size[axis] + kFlowGap;
  return rect;
}

Flow& DefaultFlow() { return g_flow; }

}  // namespace dravik::Gui
