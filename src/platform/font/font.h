#pragma once

#include "platform/render/materials/material.h"

namespace dravik {

class FontFace;
class GlyphAtlas;

NAMED_ENUM(FontStyle, Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3);

/// One character at one size and style, in pixels.
struct Glyph {
  float advance = 0;
  /// From the pen on the base line; empty for a blank.
  Rect bounds;
  Rect uv;
};

/// A typeface that draws glyphs into its texture as texts ask for them. A character that it lacks comes from the
/// machine's fallback font, which has Chinese.
class Font final : public Asset {
 public:
  RECORD(Font, Asset);
  /// A TrueType or OpenType file. Without one, the font is the machine's default face.
  MEMBER(Bytes, file);
  /// The size of texts that give none.
  MEMBER(int32_t, font_size, 16);

  /// The part of a line's height that lies above the base line.
  static constexpr float kAscentRate = 0.8F;
  static constexpr int kMaxPixelSize = 500;

  Font();
  ~Font() override;
  /// The built-in asset "Default Font".
  static Ref<Font> Default();

  /// Raised when a font's texture has been started afresh: every glyph it gave out before is void.
  static Multicast<Ref<Font>>& TextureRebuilt();
  /// How often that has happened, for all fonts together.
  static int RebuildCount();
  /// How many glyphs all fonts together have drawn: each the first use of a character at a size and style, which
  /// keeps it and so allocates once.
  static int64_t GlyphsDrawn();

  /// Every font here scales; none is a fixed picture.
  bool dynamic() const { return true; }
  /// White, with the glyphs' coverage as alpha, so texts need no shader of their own.
  Ref<Texture> texture();
  /// "UI/Default" with that texture.
  Ref<Material> material();

  static int LineHeight(int pixel_size);
  bool HasCharacter(char32_t character);
  /// May rebuild the texture. Throws `FormatError` when `file` is not a font.
  Glyph GetGlyph(char32_t character, int pixel_size, FontStyle style);

 private:
  void OnLoaded() override;
  FontFace& Face();
  GlyphAtlas& Atlas();
  Glyph AddGlyph(char32_t character, int pixel_size, FontStyle style);
  void RebuildTexture();

  std::unique_ptr<FontFace> _face;
  Ref<GlyphAtlas> _atlas;
  Ref<Material> _material;
  std::unordered_map<uint64_t, Glyph> _glyphs;
};

}  // namespace dravik
