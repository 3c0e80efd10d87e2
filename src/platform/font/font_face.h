#pragma once

#include "platform/font/font.h"

struct FT_FaceRec_;

namespace dravik {

class MappedFile;

/// A glyph's coverage, top row first. The pixels are valid until its face draws the next one.
struct GlyphImage {
  float advance = 0;
  /// Of the upper left pixel, from the pen.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int row_bytes = 0;
  const uint8_t* pixels = nullptr;
};

/// One font file, opened by FreeType.
class FontFace {
 public:
  /// `file` must outlive the face. Throws `FormatError`.
  explicit FontFace(ByteView file);
  /// The file is mapped, so that what it reads of the file goes back to the system's file cache with the program's
  /// code (`ResidentMemory`). Throws `IoError` and `FormatError`.
  explicit FontFace(const char* path);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  /// The face of fonts without a file of their own. Throws `IoError` when the machine has none.
  static FontFace& Default();
  /// The first of the machine's faces that has the character, or null.
  static FontFace* FallbackFor(char32_t character);

  bool Has(char32_t character) const;
  /// Empty when the glyph is damaged.
  GlyphImage Draw(char32_t character, int pixel_size, FontStyle style);

 private:
  std::unique_ptr<MappedFile> _file;
  FT_FaceRec_* _face = nullptr;
  int _pixel_size = 0;
};

}  // namespace dravik
