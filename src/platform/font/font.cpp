/*
 * Answers glyph requests from a table keyed by character, size and style, and on a miss draws the
 * glyph through a FontFace and copies it into the atlas. When the atlas is full, it is emptied and
 * the shared rebuild count rises. GetGlyph compares that count to decide whether to raise the
 * event, and GlyphGenerator compares it to see whether its results still hold. Face and atlas are
 * made on first use.
 */
#include "platform/font/font.h"

#include "platform/font/glyph_atlas.h"

namespace dravik {
namespace {

/// Line height per pixel of font size. The same for every face, so that fallback glyphs share the base line.
constexpr float kLineHeightRate = 1.2F;

int g_rebuild_count = 0;
int64_t g_glyphs_drawn = 0;

// The size must not be negative, or its sign bits would spill into the character's half; GetGlyph
// clamps it first. Bold 'A' at 16 pixels has 65 in the low half: 16 << 2 | 1.
uint64_t GlyphKey(char32_t character, int pixel_size, FontStyle style) {
  return uint64_t{character} << 32 | pixel_size << 2 | (ToInt(style) & 3);
}

}  // namespace

REGISTER_ASSET(Font);
const bool g_default_registered =
    BuiltinAssets::Register("Default Font", []() -> Ref<Asset> { return Font::Default(); });

Font::Font() = default;
Font::~Font() = default;

Ref<Font> Font::Default() {
  static const Ref<Font> font = [] {
    const auto made = New<Font>();
    made->name = "default";
    return made;
  }();
  return font;
}

Multicast<Ref<Font>>& Font::TextureRebuilt() {
  static Multicast<Ref<Font>> event;
  return event;
}

int Font::RebuildCount() { return g_rebuild_count; }

int64_t Font::GlyphsDrawn() { return g_glyphs_drawn; }

int Font::LineHeight(int pixel_size) { return RoundToInt(pixel_size * kLineHeightRate); }

Ref<Texture> Font::texture() { return &Atlas(); }

Ref<Material> Font::material() {
  if (!_material) {
    _material = New<Material>(Shader::Find("UI/Default"));
    _material->name = name;
    // Stays right after a rebuild, which refills the same atlas object instead of replacing it.
    _material->main_texture = texture();
  }
  return _material;
}

bool Font::HasCharacter(char32_t character) { return Face().Has(character) || FontFace::FallbackFor(character); }

Glyph Font::GetGlyph(char32_t character, int pixel_size, FontStyle style) {
  pixel_size = Clamp(pixel_size, 1, kMaxPixelSize);
  const uint64_t key = GlyphKey(character, pixel_size, style);
  if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;

  const int rebuilds_before = g_rebuild_count;
  const Glyph glyph = AddGlyph(character, pixel_size, style);
  // Stored only after AddGlyph, since a rebuild in there clears the table. Blanks are kept too.
  _glyphs.emplace(key, glyph);
  ++g_glyphs_drawn;
  // Last, since the listeners may ask for glyphs themselves.
  if (g_rebuild_count != rebuilds_before) TextureRebuilt().InvokeGuarded(this);
  return glyph;
}

Glyph Font::AddGlyph(char32_t character, int pixel_size, FontStyle style) {
  // If no face has the character, the font's own face draws its "missing" glyph.
  FontFace* face = Face().Has(character) ? &Face() : FontFace::FallbackFor(character);
  const GlyphImage image = (face ? *face : Face()).Draw(character, pixel_size, style);
  if (image.width == 0 || image.height == 0) return {image.advance};

  Optional<Rect> place = Atlas().Add(image);
  if (!place) {
    // Draws nothing, so the image's pixels are still valid for the second attempt.
    RebuildTexture();
    place = _atlas->Add(image);
  }
  if (!place) return {image.advance};

  // With left 2, top 10 and height 12, the corner is (1, -3): the rim lies outside the image on
  // each side.
  const Vector2 corner(image.left - GlyphAtlas::kRim, image.top - image.height - GlyphAtlas::kRim);
  return {image.advance, Rect::FromMinMax(corner, corner + place->size()),
          Rect::FromMinMax(place->min() / _atlas->size(), place->max() / _atlas->size())};
}

void Font::RebuildTexture() {
  _glyphs.clear();
  _atlas->StartAfresh();
  ++g_rebuild_count;
}

void Font::OnLoaded() {
  // Opens the face now, so that a bad file throws on loading and not at the first glyph.
  if (!file.empty()) Face();
}

FontFace& Font::Face() {
  if (file.empty()) return FontFace::Default();
  // The face reads `file` in place, so those bytes must stay put as long as it exists.
  if (!_face) _face = std::make_unique<FontFace>(file);
  return *_face;
}

GlyphAtlas& Font::Atlas() {
  if (!_atlas) {
    _atlas = New<GlyphAtlas>();
    _atlas->name = "Font Texture";
  }
  return *_atlas;
}

}  // namespace dravik
