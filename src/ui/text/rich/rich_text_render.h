#pragma once

#include "ui/text/rich/rich_text_info.h"
#include "ui/widgets/graphic/maskable_graphic.h"

namespace dravik {

class Text;

/// Draws the faces and the link underlines of a `Text`, from a child of its object and one render layer above it.
class RichTextRender : public MaskableGraphic {
 public:
  static constexpr std::string_view kObjectName = "_rich_text_render";
  static inline Weak<IRichTextManager> manager;

  /// Null when the text has no such child and none is to be created.
  static Weak<RichTextRender> GetOrCreate(Text& text, bool create_new);

  void Parse(std::string_view text, int face_size);
  bool Valid() const { return static_cast<bool>(_info); }
  const Ref<RichTextInfo>& info() const { return _info; }
  bool HasLink() const { return _info && _info->HasLink(); }
  std::u16string DisplayText() const { return _info ? _info->DisplayText() : u""; }
  /// The id of the link at a point of the text's space.
  Optional<std::string> TestHit(Vector2 point, float line_height) const;
  /// The text of the first link.
  Optional<std::string> TestHitValue() const;

  float GetBestSize(int axis) override { return 0; }
  Ref<Texture> mainTexture() const override { return _main_texture; }
  /// Its own rectangle is a mere point, which says nothing of where the faces are.
  void UpdateCull(bool changed, const Optional<Rect>& clip) override {}
  void Clear() override;

 protected:
  void OnFillVBO(VertexHelper& vh) override;

 private:
  void OnLateUpdate() override;
  Vector2 TextOrigin() const;

  Weak<Text> _text;
  Ref<RichTextInfo> _info;
  Ref<Texture> _main_texture;
  /// The text's origin in this object's space, at the last fill.
  Vector2 _to_local;
};

}  // namespace dravik
