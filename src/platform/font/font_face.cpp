/*
 * Opens fonts with FreeType and renders single characters as coverage. The machine's faces are
 * opened when first needed, then kept until the program ends, and fallback tries them in the order
 * of their list. Draw hands out FreeType's own bitmap instead of a copy, so a caller has to use
 * the pixels before the same face draws again, as Font does by copying them into its atlas.
 */
#include "platform/font/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "platform/host/resident_memory.h"

namespace dravik {
namespace {

/// A round Latin face, then one with Chinese, Japanese, Korean and Cyrillic, then one with symbols.
constexpr const char* kMachineFonts[] = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// FreeType gives advances and scaled outlines in 64ths of a pixel.
constexpr int kUnitsPerPixel = 64;
/// A bold stroke is wider by the font size over this.
constexpr int kBoldDivisor = 28;
// In 16.16 fixed point: 0x3600 is about 0.21, so a point 10 pixels above the base line moves right
// by 2.1, and the base line itself stays.
constexpr FT_Matrix kItalicShear{0x10000, 0x3600, 0, 0x10000};

FT_Library Library() {
  static const FT_Library library = [] {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw IoError("FreeType does not start");
    return opened;
  }();
  return library;
}

/// Null when that font is not installed.
FontFace* MachineFace(size_t index) {
  // An empty entry has not been looked up yet, while a null one is known to be missing, so the
  // disk is asked once for each font.
  static std::array<Optional<FontFace*>, std::size(kMachineFonts)> faces;
  if (!faces[index]) faces[index] = Files::Exists(kMachineFonts[index]) ? new FontFace(kMachineFonts[index]) : nullptr;
  return *faces[index];
}

}  // namespace

FontFace::FontFace(ByteView file) {
  if (FT_New_Memory_Face(Library(), file.data(), std::ssize(file), 0, &_face) != 0) throw FormatError("Not a font");
}

FontFace::FontFace(const char* path) : _file(std::make_unique<MappedFile>(path)) {
  const ByteView bytes = _file->Bytes();
  // Index 0 picks the first face of a collection such as the .ttc above.
  if (FT_New_Memory_Face(Library(), bytes.data(), std::ssize(bytes), 0, &_face) != 0) {
    throw FormatError(Format("{0} is not a font", path));
  }
}

// Runs before `_file` is destroyed, so FreeType lets go of the mapped bytes while they are still
// there.
FontFace::~FontFace() { FT_Done_Face(_face); }

FontFace& FontFace::Default() {
  FontFace* face = FallbackFor(U'A');
  if (!face) throw IoError(Format("No font is installed; {0} would do", kMachineFonts[0]));
  return *face;
}

FontFace* FontFace::FallbackFor(char32_t character) {
  for (size_t i = 0; i < std::size(kMachineFonts); ++i) {
    FontFace* face = MachineFace(i);
    if (face && face->Has(character)) return face;
  }
  return nullptr;
}

// Index 0 is the glyph for missing characters.
bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }

GlyphImage FontFace::Draw(char32_t character, int pixel_size, FontStyle style) {
  // The size is remembered only once FreeType has accepted it, so a refused one is tried again
  // next time.
  if (pixel_size != _pixel_size && FT_Set_Pixel_Sizes(_face, 0, pixel_size) != 0) return {};
  _pixel_size = pixel_size;
  // Embedded bitmaps are refused because the bold and italic steps below need an outline.
  if (FT_Load_Char(_face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

  const FT_GlyphSlot slot = _face->glyph;
  FT_Pos advance = slot->advance.x;
  if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) {
    // At 28 pixels this is 64, one whole pixel; at 16 it is 36, a little over half. Strokes grow
    // half as much vertically.
    const FT_Pos extra = pixel_size * kUnitsPerPixel / kBoldDivisor;
    FT_Outline_EmboldenXY(&slot->outline, extra, extra / 2);
    // Glyphs without an advance, such as combining marks, must not begin to move the pen.
    if (advance > 0) advance += extra;
  }
  if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) {
    FT_Outline_Transform(&slot->outline, &kItalicShear);
  }
  // Has to follow the outline changes, as the bitmap and its offsets are made from the outline
  // here.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

  // Whole pixels keep every glyph of a line equally sharp.
  return {.advance = std::round(static_cast<float>(advance) / kUnitsPerPixel),
          .left = slot->bitmap_left,
          .top = slot->bitmap_top,
          .width = static_cast<int>(slot->bitmap.width),
          .height = static_cast<int>(slot->bitmap.rows),
          .row_bytes = slot->bitmap.pitch,
          .pixels = slot->bitmap.buffer};
}

}  // namespace dravik
