#include "util/gui/gui_scale.h"

#include "platform/host/screen.h"

namespace dravik {
namespace {

constexpr int kSkinFontSize = 24;
constexpr float kShadowPadding = 2;

Vector2 g_design_size(1920, 1080);
float g_scale = 1;

}  // namespace

void GUIScale::SetOriSize(int ori_width, int ori_height) {
  g_design_size = {ori_width, ori_height};
  const Vector2 ratio = Screen::Size() / g_design_size;
  g_scale = std::min(ratio.x, ratio.y);
}

int GUIScale::OriScreenWidth() { return TruncToInt(g_design_size.x); }

int GUIScale::OriScreenHeight() { return TruncToInt(g_design_size.y); }

Vector2 GUIScale::OriScreenSize() { return g_design_size; }

float GUIScale::GlobalScale() { return g_scale; }

float GUIScale::Scale(float value) { return value * g_scale; }

int GUIScale::Scale(int value) { return RoundToInt(static_cast<float>(value) * g_scale); }

Vector2 GUIScale::Scale(Vector2 size) { return glm::roundEven(size * g_scale); }

Vector2 GUIScale::Scale(int width, int height) { return Scale(Vector2(width, height)); }

Vector2 GUIScale::Scale(const Texture& texture) { return Scale(texture.size()); }

std::string GUIScale::Scale(std::string_view values) {
  Array<int> scaled;
  for (const std::string& piece : Split(values, ',')) scaled.push_back(Scale(Parse<int32_t>(piece)));
  return Join(scaled, ",");
}

RectOffset GUIScale::Scale(const RectOffset& margins) {
  const auto scaled = [](int side) { return static_cast<float>(side) * g_scale; };
  return {FloorToInt(scaled(margins.left)), CeilToInt(scaled(margins.right)), FloorToInt(scaled(margins.top)),
          CeilToInt(scaled(margins.bottom))};
}

Rect GUIScale::Scale(const Rect& rect) {
  return {std::floor(Scale(rect.x)), std::floor(Scale(rect.y)), std::ceil(Scale(rect.width)),
          std::ceil(Scale(rect.height))};
}

// The skin is the client's own, so it is scaled where it stands rather than copied: every call sets each style's size
// from the scale of now, which is all that a copy rebuilt on each change of scale would hold.
void SkinUtils::SetupSkin() { ScaleFontSize(Gui::Skin()); }

void SkinUtils::ScaleFontSize(GuiSkin& skin) {
  ForeachStyle(skin, [](std::string_view, GuiStyle& style) { style.font_size = GUIScale::Scale(kSkinFontSize); });
}

void SkinUtils::ForeachStyle(GuiSkin& skin, const std::function<void(std::string_view, GuiStyle&)>& callback) {
  callback("label", skin.label);
  callback("box", skin.box);
  callback("button", skin.button);
  callback("toggle", skin.toggle);
  callback("text_field", skin.text_field);
}

Vector2 ShadowLabel::Draw(Vector2 position, std::string_view text) {
  const Vector2 size = Gui::Measure(text, Style());
  DrawIn(Rect::FromMinMax(position - size / 2.0F, position + size / 2.0F), text);
  return size;
}

void ShadowLabel::Draw(std::string_view text) { DrawIn(Gui::DefaultFlow().Next(text, Style()), text); }

const GuiStyle& ShadowLabel::Style() {
  if (!_style_label) {
    _style_label = Gui::Skin().label;
    _style_label->font_size = GUIScale::Scale(_font_size);
    _style_label->word_wrap = true;
    _style_label->padding = kShadowPadding;
  }
  return *_style_label;
}

void ShadowLabel::DrawIn(const Rect& rect, std::string_view text) {
  GuiStyle shadow = Style();
  shadow.content_offset = {1, 1};
  shadow.text_color = Color::Black();
  Gui::Label(rect, text, shadow);
  Gui::Label(rect, text, Style());
}

}  // namespace dravik
