/*
 * Holds a string with its font settings and turns them, when needed, into a displayed text, a line
 * layout and vertices. The setters only store and mark; the displayed text is computed at its next
 * reading, which also drops the old layout. Text with faces or links goes through a render child,
 * and other text bypasses it, which also settles whether the widget takes pointer hits. The layout
 * belongs to a wrapper that reads its settings back from this class.
 */
#include "ui/text/text.h"

#include "platform/canvas/canvas.h"
#include "ui/framework/rect_ext.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/text/rich/rich_text_render.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {
namespace {

constexpr int kMinAdjustedSize = 10;
constexpr int kMaxAdjustedSize = 100;
/// The characters of layout that a pooled text keeps room for: a label's or a line's.
constexpr int kKeptRoom = 64;

void Adjust(GlyphSettings& settings, const FontAdjust& adjust) {
  if (adjust.blod) settings.font_style = static_cast<FontStyle>(ToInt(settings.font_style) | ToInt(FontStyle::Bold));
  // Without an addition the size is not clamped either: a size of 8 stays 8, but with an addition
  // of 1 it becomes 10, the lower bound.
  if (adjust.add_font_size == 0) return;
  settings.font_size = Clamp(settings.font_size + adjust.add_font_size, kMinAdjustedSize, kMaxAdjustedSize);
}

/// The quick test also passes a colour such as "#123456", which needs no render object.
bool NeedsRender(std::string_view text) {
  if (!RichTextParser::HasFaceOrLinks(text)) return false;
  return RichTextParser::ParseTagList(text).Any([](const TagInfo& tag) { return tag.type != TagType::Text; });
}

}  // namespace

REGISTER_UI_COMPONENT(15, Text);

// Constructor and destructor are defined here because the wrapper's class is only declared in the
// header, and the owning pointer needs it complete to delete it.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string_view text) {
  // Owns the shortened string while `text` is a view of it, so it has to live until the copy into
  // `text_`.
  std::string cut;
  // No character takes fewer bytes than units.
  if (text.size() > kMaxLength) text = cut = Utf16Substring(text, 0, kMaxLength);
  // Setting the same text again costs one comparison and keeps the layout.
  if (text == text_) return;
  text_ = text;
  _display_valid = false;
  SetAllDirty();
}

const std::string& Text::RememberedFormat() {
  // Only the first call takes the text as the format. By the next one `text_` holds a filled-in
  // result, whose placeholders are gone. `Clear` forgets the format.
  if (!_format) _format = text_;
  return *_format;
}

const std::u16string& Text::DisplayText() {
  if (!_display_valid) {
    ComputeDisplayText(_display_text);
    _display_valid = true;
    // The layout refers to characters by their index in the displayed text, so it cannot outlive
    // the old one.
    InvalidateTextGenerator();
  }
  return _display_text;
}

void Text::ComputeDisplayText(std::u16string& out) {
  // Without a tag or a face there is nothing to translate or to draw apart: the text goes into the buffer as it is,
  // so that a countdown writes its seconds without allocating.
  if (!supportRichText_ || (text_.find('<') == std::string::npos && !RichTextParser::HasFaceOrLinks(text_))) {
    // An earlier text may have left a render behind, with faces that this one does not have.
    SwitchRenderOff();
    return AssignUtf16(out, text_);
  }
  // Style names are resolved first, so that the parser and the font both see plain hexadecimal
  // colours.
  const std::string translated = TextStyleUtils::TranslateRichTextColorId(text_);
  const bool needs_render = NeedsRender(translated);
  // With `keep_render` the child has to exist already. If it does not, the text is shown without
  // it, its face and link markup left in as written.
  if (needs_render && !_render) _render = RichTextRender::GetOrCreate(*this, !keep_render);
  if (!needs_render || !_render) {
    SwitchRenderOff();
    return AssignUtf16(out, translated);
  }
  _render->Parse(translated, faceSize_);
  // Faces alone take no hits; it needs a link.
  _raycast_type = _render->HasLink() ? RaycastType::Default : RaycastType::Never;
  out = _render->DisplayText();
}

void Text::SwitchRenderOff() {
  _raycast_type = RaycastType::Never;
  if (!_render) return;
  // A permanent child is only emptied. One that the text made is destroyed, and the next text with
  // faces or links makes another.
  if (keep_render) _render->Clear();
  else _render->sceneObject()->DestroyNow();
}

bool Text::HasValidRender() const { return _render && _render->Valid(); }

Ref<RichTextInfo> Text::richTextInfo() {
  // Called for its effect: it brings the render up to date, without which the info could be that
  // of the previous text.
  DisplayText();
  return _render ? _render->info() : nullptr;
}

void Text::SetStyleId(int id) {
  // The same id again does nothing, even if the colour was changed by hand in between.
  if (SetProperty(styleId_, id)) ApplyStyle();
}

void Text::ApplyStyle() {
  if (styleId_ != 0) set_color(TextStyleUtils::GetColor(styleId_));
  if (sizeId != TextSizeId::Custom) set_fontSize(TextStyleUtils::GetSize(sizeId));
}

void Text::SetFaceSize(int size) {
  if (!SetProperty(faceSize_, size)) return;
  // The size is written into the displayed text as a tag around the faces, so the text itself has
  // to be computed again, not just its layout.
  _display_valid = false;
  SetAllDirty();
}

void Text::set_font(Ref<Font> font) {
  if (SetProperty(font_, std::move(font))) SetAllDirty();
}

void Text::set_fontSize(int size) {
  if (SetProperty(fontSize_, size)) SetAllDirty();
}

void Text::set_fontStyle(FontStyle style) {
  if (SetProperty(fontStyle_, style)) SetAllDirty();
}

void Text::set_supportRichText(bool support) {
  if (!SetProperty(supportRichText_, support)) return;
  // The switch decides whether markup is translated and parsed at all.
  _display_valid = false;
  SetAllDirty();
}

void Text::set_resizeTextForBestFit(bool resize) {
  if (SetProperty(resizeTextForBestFit_, resize)) SetAllDirty();
}

void Text::set_resizeTextMinSize(int size) {
  if (SetProperty(resizeTextMinSize_, size)) SetAllDirty();
}

void Text::set_resizeTextMaxSize(int size) {
  if (SetProperty(resizeTextMaxSize_, size)) SetAllDirty();
}

void Text::set_alignment(TextAnchor alignment) {
  if (SetProperty(alignment_, alignment)) SetAllDirty();
}

void Text::set_lineSpacing(float spacing) {
  if (SetProperty(lineSpacing_, spacing)) SetAllDirty();
}

FontData Text::fontData() const {
  return {
      font_,      fontSize_,        fontStyle_,          resizeTextForBestFit_, resizeTextMinSize_, resizeTextMaxSize_,
      alignment_, supportRichText_, horizontalOverflow_, verticalOverflow_,     lineSpacing_};
}

void Text::set_fontData(const FontData& data) {
  if (data == fontData()) return;
  font_ = data.font;
  fontSize_ = data.font_size;
  fontStyle_ = data.font_style;
  resizeTextForBestFit_ = data.best_fit;
  resizeTextMinSize_ = data.min_size;
  resizeTextMaxSize_ = data.max_size;
  alignment_ = data.alignment;
  horizontalOverflow_ = data.horizontal_overflow;
  verticalOverflow_ = data.vertical_overflow;
  lineSpacing_ = data.line_spacing;
  // This one goes through its setter, as a change of it also outdates the displayed text. The
  // other fields touch only the layout, which the call below marks.
  set_supportRichText(data.rich_text);
  SetAllDirty();
}

// Every font here scales (`Font::dynamic`): none has a size of its own that would take the place of the text's, so
// the sizes always go to the glyphs and the scale is always the canvas's.
float Text::pixelsPerUnit() const {
  const Weak<Canvas> nearest = canvas();
  return nearest ? nearest->scale_factor() : defaultPixelsPerUnit;
}

GlyphSettings Text::GetGenerationSettings(Vector2 extents) const {
  GlyphSettings settings{.font = font_,
                         .color = color_,
                         .font_size = fontSize_,
                         .font_style = fontStyle_,
                         .rich_text = supportRichText_,
                         .scale_factor = pixelsPerUnit(),
                         .line_spacing = lineSpacing_,
                         .extents = extents,
                         .pivot = OwnRect().Pivot(),
                         .anchor = alignment_,
                         .horizontal_overflow = horizontalOverflow_,
                         .vertical_overflow = verticalOverflow_,
                         .best_fit = resizeTextForBestFit_ && EnableBestFit,
                         .best_fit_min_size = resizeTextMinSize_,
                         .best_fit_max_size = resizeTextMaxSize_};
  // The adjustment comes last and changes this copy alone, so `fontSize()` still gives the text's
  // own size.
  if (const FontAdjust* adjust = TextStyleUtils::GetFontAdjust(font_)) Adjust(settings, *adjust);
  return settings;
}

Vector2 Text::GetPixelAdjustedOffset() const {
  const Rect& rect = OwnRect().LocalRect();
  const Vector2 pivot = AnchorPivot(alignment_);
  // Centred alignments are snapped by the left or the upper edge. If the pixel adjustment moves a
  // left edge from 10.3 to 10, the offset is -0.3 in x.
  const Vector2 corner(pivot.x == 1 ? rect.xMax() : rect.xMin(), pivot.y == 0 ? rect.yMin() : rect.yMax());
  return PixelAdjustPoint(corner) - corner;
}

float Text::preferredWidth() { return LineLayout().GetPreferredWidth(); }
float Text::preferredHeight() { return LineLayout().GetPreferredHeight(); }

TextWrapper2& Text::LineLayout() {
  if (!_wrapper) _wrapper = std::make_unique<TextWrapper2>(*this);
  return *_wrapper;
}

void Text::InvalidateTextGenerator() {
  if (_wrapper) _wrapper->Invalidate();
}

void Text::ClearTextWrapper() { _wrapper.reset(); }

Optional<std::string> Text::TestHit(const PointerEventData& pointer) {
  const Optional<Vector2> point = rect_ext::GetLocalPos(pointer, OwnRect());
  if (!HasValidRender() || !point) return std::nullopt;
  // The font size serves as the line height by which a near miss is judged.
  return _render->TestHit(*point, static_cast<float>(fontSize_));
}

Optional<std::string> Text::TestHitValue(const PointerEventData& pointer) {
  // The position is not used, but the pointer must have one in this rectangle's space.
  if (!HasValidRender() || !rect_ext::GetLocalPos(pointer, OwnRect())) return std::nullopt;
  return _render->TestHitValue();
}

Ref<Texture> Text::mainTexture() const { return font_ ? font_->texture() : Graphic::mainTexture(); }

void Text::OnSetDirty() {
  MaskableGraphic::OnSetDirty();
  // Only a text that both wraps and truncates skips this; the size that any other asks for may
  // change with its content.
  if (!IsHorzWrap() || verticalOverflow_ == VerticalOverflow::Overflow) SetSizeDirty(true);
}

void Text::Rebuild(int flags) {
  MaskableGraphic::Rebuild(flags);
  // The faces and underlines get their rectangles while this text fills its vertices, so the
  // render has to be rebuilt after it.
  if (HasValidRender() && _render->has_init()) _render->Rebuild(kGraphicDirty);
}

void Text::UpdateGeometry() {
  if (font_) MaskableGraphic::UpdateGeometry();
}

void Text::OnFillVBO(VertexHelper& vh) {
  if (!font_) return;
  // Laying out glyphs can change the font's texture, which reports back to `OnFontTextureChanged`.
  // The flag keeps that report from clearing the layout that is being read.
  const ScopedValue filling(_is_filling, true);
  LineLayout().FillVBO(vh);
  SetSizeDirty(false);
}

void Text::OnFontTextureChanged(const Ref<Font>& font) {
  if (!_is_filling) InvalidateTextGenerator();
  // The vertices are marked even during a fill, since their texture coordinates may have changed.
  if (visible()) SetVerticesDirty();
}

void Text::OnEnable() {
  MaskableGraphic::OnEnable();
  FontChangeRegistry::Register(_font_node, *this);
}

void Text::OnDisable() {
  _font_node.Unregister();
  // From here on no font change is heard of, so a layout that was kept could refer to glyphs that
  // have moved in the texture.
  InvalidateTextGenerator();
  // The faces are on a child, which stays active when only this component is disabled.
  if (_render && _render->has_init()) _render->SetVerticesDirty();
  MaskableGraphic::OnDisable();
}

void Text::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  Graphic::Save(saver, writer);
  fontData().Save(saver, writer);
  // `Load` reads the same fields in the same order and widths, so the two must change together.
  // The face size has one byte, which ends at 255.
  WriteNarrow<uint16_t>(writer, styleId_);
  WriteFields(writer, sizeId);
  WriteNarrow<uint8_t>(writer, faceSize_);
  saver.WriteLang(text_);
}

void Text::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  Graphic::Load(loader, reader);
  FontData data = fontData();
  data.Load(loader, reader);
  set_fontData(data);
  styleId_ = ReadField<uint16_t>(reader);
  ReadFields(reader, sizeId);
  faceSize_ = ReadField<uint8_t>(reader);
  text_ = loader.ReadLang();
  // The text was assigned past `SetText`, so the flag has to be reset by hand.
  _display_valid = false;
  // Comes after the font data, as a named size replaces the size stored there.
  ApplyStyle();
}

void Text::Clear() {
  Graphic::Clear();
  // A pooled text goes on to others: it keeps the room of a short text, as most are, and lets a longer one's go, which
  // it would otherwise hold for the longest it ever showed.
  _display_text = {};
  _display_valid = false;
  _format.reset();
  // A wrapper with room for 64 characters stays and loses only its results; one with 65 is dropped
  // whole.
  if (_wrapper && _wrapper->Room() <= kKeptRoom) {
    _wrapper->ClearResults();
  } else {
    ClearTextWrapper();
  }
  SwitchRenderOff();
}

}  // namespace dravik
