#pragma once

#include "platform/gui/gui.h"
#include "util/math/rect_offset.h"

namespace dravik {

/// Scales the immediate GUI from a design size to the real screen.
namespace GUIScale {

void SetOriSize(int ori_width, int ori_height);
int OriScreenWidth();
int OriScreenHeight();
Vector2 OriScreenSize();
float GlobalScale();

float Scale(float value);
// These round to the nearest pixel.
int Scale(int value);
Vector2 Scale(Vector2 size);
Vector2 Scale(int width, int height);
Vector2 Scale(const Texture& texture);
/// Integers separated by commas. Throws `FormatError`.
std::string Scale(std::string_view values);
// These round outward.
RectOffset Scale(const RectOffset& margins);
Rect Scale(const Rect& rect);

}  // namespace GUIScale

namespace SkinUtils {

/// Makes the current skin one whose fonts follow `GUIScale`.
void SetupSkin();
inline GuiSkin Clone(const GuiSkin& skin) { return skin; }
void ScaleFontSize(GuiSkin& skin);
void ForeachStyle(GuiSkin& skin, const std::function<void(std::string_view name, GuiStyle& style)>& callback);

}  // namespace SkinUtils

/// A text with a black shadow of one pixel. It keeps the scale of its first drawing.
class ShadowLabel {
 public:
  explicit ShadowLabel(int font_size) : _font_size(font_size) {}

  /// Centred on `position`; returns the text's size.
  Vector2 Draw(Vector2 position, std::string_view text);
  /// As the next element of the default flow.
  void Draw(std::string_view text);

 private:
  const GuiStyle& Style();
  void DrawIn(const Rect& rect, std::string_view text);

  int _font_size;
  Optional<GuiStyle> _style_label;
};

}  // namespace dravik
