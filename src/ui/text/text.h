#pragma once

#include "ui/text/font_change_registry.h"
#include "ui/text/font_data.h"
#include "ui/text/text_owner.h"
#include "ui/text/text_style_utils.h"
#include "ui/widgets/graphic/maskable_graphic.h"

namespace dravik {

class RichTextInfo;
class RichTextRender;
class TextWrapper2;

/// Draws one string in one font. As rich text it may hold the tags b, i, size and color, faces ("#007") and links
/// ("<link id=7>go</link>"); a text with a link takes pointer hits.
class Text : public MaskableGraphic, public IFontChangeReceiver, public ITextOwner {
 public:
  RECORD(Text, MaskableGraphic);
  MEMBER(Ref<Font>, font_);
  MEMBER(int32_t, fontSize_, 14);
  MEMBER(FontStyle, fontStyle_);
  /// Shrinks until it fits the height, if `EnableBestFit` is set and the vertical overflow is `Truncate`.
  MEMBER(bool, resizeTextForBestFit_);
  MEMBER(int32_t, resizeTextMinSize_, 10);
  MEMBER(int32_t, resizeTextMaxSize_, 40);
  MEMBER(TextAnchor, alignment_);
  MEMBER(bool, supportRichText_);
  MEMBER(HorizontalOverflow, horizontalOverflow_, HorizontalOverflow::Overflow);
  MEMBER(VerticalOverflow, verticalOverflow_, VerticalOverflow::Overflow);
  MEMBER(float, lineSpacing_, 1);
  /// Unless they are 0, these two replace the colour and the font size when the record is loaded.
  MEMBER(int32_t, styleId_);
  MEMBER(TextSizeId, sizeId);
  /// The font size of faces; with 0 they take that of their surroundings.
  MEMBER(int32_t, faceSize_);
  MEMBER(std::string, text_);
  /// The object that draws faces and links is a permanent child, which the text neither creates nor destroys.
  MEMBER(bool, keep_render);

  /// In UTF-16 units.
  static constexpr int kMaxLength = 3072;
  /// Texts may shrink to fit. It depends on the language.
  static inline bool EnableBestFit = false;
  /// The scale factor of the canvas whose graphic is being rebuilt.
  static inline float defaultPixelsPerUnit = 1;

  Text();
  ~Text() override;

  const std::string& text() const override { return text_; }
  void set_text(std::string_view text) override { SetText(text); }
  /// Cuts it at `kMaxLength`.
  void SetText(std::string_view text);
  /// Fills the arguments into the text that the widget had at the first such call.
  void SetTextByArgs(const auto&... args) { SetText(Format(RememberedFormat(), args...)); }
  void SetTextByArgList(std::span<const FormatArg> args) { SetText(FormatList(RememberedFormat(), args)); }
  /// What is laid out: style names are resolved, link tags are gone, and each face is one placeholder.
  const std::u16string& DisplayText();
  /// Null unless the text has faces or links.
  Ref<RichTextInfo> richTextInfo();

  int StyleId() const { return styleId_; }
  void SetStyleId(int id);
  void SetStyleId(TextStyleId id) { SetStyleId(ToInt(id)); }
  int FaceSize() const { return faceSize_; }
  void SetFaceSize(int size);

  const Ref<Font>& font() const { return font_; }
  void set_font(Ref<Font> font);
  int fontSize() const { return fontSize_; }
  void set_fontSize(int size);
  FontStyle fontStyle() const { return fontStyle_; }
  void set_fontStyle(FontStyle style);
  bool supportRichText() const { return supportRichText_; }
  void set_supportRichText(bool support);
  bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
  void set_resizeTextForBestFit(bool resize);
  int resizeTextMinSize() const { return resizeTextMinSize_; }
  void set_resizeTextMinSize(int size);
  int resizeTextMaxSize() const { return resizeTextMaxSize_; }
  void set_resizeTextMaxSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor alignment);
  float lineSpacing() const { return lineSpacing_; }
  void set_lineSpacing(float spacing);
  FontData fontData() const;
  void set_fontData(const FontData& data);
  bool IsHorzWrap() const { return horizontalOverflow_ == HorizontalOverflow::Wrap; }

  float pixelsPerUnit() const;
  GlyphSettings GetGenerationSettings(Vector2 extents) const;
  /// What moves the corner that the text is aligned to onto a whole pixel.
  Vector2 GetPixelAdjustedOffset() const;
  /// Of the widest line before breaking, and of all lines at the present width.
  float preferredWidth();
  float preferredHeight();
  float GetBestSize(int axis) override { return axis == 0 ? preferredWidth() : preferredHeight(); }
  TextWrapper2& LineLayout();
  void InvalidateTextGenerator();
  void ClearTextWrapper();

  /// The id of the link under or near the pointer.
  Optional<std::string> TestHit(const PointerEventData& pointer);
  /// The text of the first link, wherever the pointer is.
  Optional<std::string> TestHitValue(const PointerEventData& pointer);

  RaycastType raycastType() const override { return _raycast_type; }
  Ref<Texture> mainTexture() const override;
  void OnSetDirty() override;
  void Rebuild(int flags) override;
  void OnFontTextureChanged(const Ref<Font>& font) override;
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

 protected:
  void UpdateGeometry() override;
  void OnFillVBO(VertexHelper& vh) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const std::string& RememberedFormat();
  void ApplyStyle();
  void ComputeDisplayText(std::u16string& out);
  void SwitchRenderOff();
  bool HasValidRender() const;

  /// Kept from text to text, for its memory.
  std::u16string _display_text;
  bool _display_valid = false;
  Optional<std::string> _format;
  std::unique_ptr<TextWrapper2> _wrapper;
  Weak<RichTextRender> _render;
  RaycastType _raycast_type = RaycastType::Never;
  bool _is_filling = false;
  FontChangeRegistry::Node _font_node;
};

}  // namespace dravik
