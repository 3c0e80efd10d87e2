#pragma once

#include "base/base.h"

namespace dravik {

/// Pixels in memory. Rows run from the bottom up, and alpha is not premultiplied.
class Picture {
 public:
  static constexpr int kMaxSide = 8192;

  Picture() = default;
  /// Throws `RangeError` for a side that is negative or above `kMaxSide`.
  Picture(int width, int height, Color32 fill = {});
  /// Reads a PNG or JPEG file's bytes. Throws `FormatError`.
  static Picture Decode(ByteView file);

  int width() const { return _width; }
  int height() const { return _height; }
  /// Throws `RangeError` outside the picture.
  Color32& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
  Color32 At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
  std::span<Color32> pixels() { return _pixels; }
  std::span<const Color32> pixels() const { return _pixels; }

  /// Copies `source` with its lower left corner at (x, y); what falls outside is dropped.
  void Paste(const Picture& source, int x, int y);
  void FlipVertically();

  Bytes EncodeToPng() const;
  /// `quality` runs from 1 to 100.
  Bytes EncodeToJpeg(int quality) const;

 private:
  size_t IndexOf(int x, int y) const;

  int _width = 0;
  int _height = 0;
  std::vector<Color32> _pixels;
};

}  // namespace dravik
