/*
 * Places widgets one after another by keeping a stack of open groups, each adding up the space its
 * members use. A row or column starts where its parent's next widget would go; its end pops it,
 * stores its size and places it in the parent like a single widget. A scroll view has a given size
 * and is placed when it begins. The stored sizes outlast the pass and are found again by the order
 * in which groups begin, so a group that is added or left out shifts the sizes of those after it.
 */
#include "platform/gui/gui_layout.h"

namespace dravik::GuiLayout {
namespace {

constexpr float kGap = 4;
/// A text field without a text is as tall as one with a letter.
constexpr std::string_view kMeasuredLine = "Ag";

struct Group {
  bool is_row = false;
  /// Where the first widget goes.
  Vector2 inner;
  // From `inner` to the far edge of the widgets so far, with the gaps but without the padding.
  Vector2 used;
  float padding = 0;
  int count = 0;
  int index = 0;
  bool is_scroll_view = false;
};

Array<Group> g_groups;
/// What each group measured, by its order in the pass.
Array<Vector2> g_sizes;
int g_next_index = 0;
int64_t g_pass_of_groups = -1;

/// The root is a column at the screen's corner; each pass starts it afresh.
void StartPass() {
  g_groups.clear();
  g_groups.push_back({});
  g_next_index = 0;
  g_pass_of_groups = Gui::PassNumber();
}

// The first use in a new pass drops what the last one left open, so every entry point has to come
// through here before it touches the stack.
Group& Top() {
  if (g_pass_of_groups != Gui::PassNumber()) StartPass();
  return g_groups.back();
}

Vector2 NextCorner(const Group& group) {
  const float gap = group.count > 0 ? kGap : 0;
  return group.inner + (group.is_row ? Vector2(group.used.x + gap, 0) : Vector2(0, group.used.y + gap));
}

// Widgets of 50 by 20 and 80 by 20 in a column lie at y 0 and 24, and leave 80 by 44 used.
Rect Place(Vector2 size) {
  Group& group = Top();
  const Vector2 corner = NextCorner(group);
  const float gap = group.count++ > 0 ? kGap : 0;
  if (group.is_row) {
    group.used = {group.used.x + gap + size.x, std::max(group.used.y, size.y)};
  } else {
    group.used = {std::max(group.used.x, size.x), group.used.y + gap + size.y};
  }
  return {corner.x, corner.y, size.x, size.y};
}

Vector2 SizeOf(std::string_view text, const GuiStyle& style, Size size) {
  const Vector2 measured = Gui::Measure(text.empty() ? kMeasuredLine : text, style);
  return {size.width > 0 ? size.width : measured.x, size.height > 0 ? size.height : measured.y};
}

// Zero for a group that was never measured. The reference holds only until the list grows again.
Vector2& MeasuredSize(int index) {
  while (g_sizes.size() <= index) g_sizes.push_back({});
  return g_sizes[index];
}

void Begin(bool is_row, const GuiStyle* style) {
  // The corner is looked up but not yet taken. Until this group ends, widgets go into it and not
  // into the parent, so End's Place arrives at the same corner.
  const Vector2 corner = NextCorner(Top());
  const int index = g_next_index++;
  const float padding = style ? style->padding : 0;
  // The background has to be drawn before the widgets on it, and so takes the size stored earlier.
  if (style) Gui::Box({corner.x, corner.y, MeasuredSize(index).x, MeasuredSize(index).y}, {}, *style);
  g_groups.push_back({.is_row = is_row, .inner = corner + Vector2(padding), .padding = padding, .index = index});
}

Rect End() {
  Top();
  if (g_groups.size() < 2) throw UsageError("A row or column ends that has not begun");
  const Group group = g_groups.back();
  g_groups.pop_back();
  const Vector2 size = group.used + Vector2(2 * group.padding);
  MeasuredSize(group.index) = size;
  return Place(size);
}

}  // namespace

void BeginHorizontal(const GuiStyle* style) { Begin(true, style); }
Rect EndHorizontal() { return End(); }
void BeginVertical(const GuiStyle* style) { Begin(false, style); }
Rect EndVertical() { return End(); }

void Label(std::string_view text, Size size) {
  const GuiStyle& style = Gui::Skin().label;
  GuiStyle line = style;
  // SizeOf measures the text unwrapped, so it is drawn unwrapped too.
  line.word_wrap = false;
  Gui::Label(Place(SizeOf(text, line, size)), text, line);
}

bool Button(std::string_view text, Size size) {
  return Gui::Button(Place(SizeOf(text, Gui::Skin().button, size)), text);
}

bool Toggle(bool on, std::string_view text, Size size) {
  const GuiStyle& style = Gui::Skin().toggle;
  Vector2 measured = SizeOf(text, style, size);
  if (size.width <= 0) measured.x += static_cast<float>(style.font_size);  // The box before the text.
  return Gui::Toggle(Place(measured), on, text);
}

std::string TextField(std::string_view text, Size size) {
  return Gui::TextField(Place(SizeOf(text, Gui::Skin().text_field, size)), text);
}

Vector2 BeginScrollView(Vector2 scroll, Size size, const GuiStyle* style) {
  const Rect view = Place({size.width, size.height});
  if (style) Gui::Box(view, {}, *style);
  const int index = g_next_index++;
  const Vector2 scrolled = Gui::BeginScrollView(view, scroll, MeasuredSize(index));
  // The inner corner stays at zero, because Gui::BeginScrollView has moved the origin to the
  // content.
  g_groups.push_back({.index = index, .is_scroll_view = true});
  return scrolled;
}

void EndScrollView() {
  Top();
  if (g_groups.size() < 2 || !g_groups.back().is_scroll_view) throw UsageError("A scroll view ends that has not begun");
  MeasuredSize(g_groups.back().index) = g_groups.back().used;
  g_groups.pop_back();
  Gui::EndScrollView();
}

}  // namespace dravik::GuiLayout
