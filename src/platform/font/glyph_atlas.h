#pragma once

#include "platform/font/font_face.h"

namespace dravik {

/// A font's texture: one byte of coverage a pixel, filled in shelves from the bottom up.
class GlyphAtlas final : public Texture {
 public:
  /// The transparent rim within a glyph's rectangle, which lets filtering fade its edge.
  static constexpr int kRim = 1;

  int width() const override { return _side; }
  int height() const override { return _side; }

  /// The glyph's rectangle in pixels, with its rim; absent when there is no room.
  Optional<Rect> Add(const GlyphImage& image);
  /// Empties it, and doubles its sides unless it is at its largest.
  void StartAfresh();

 private:
  struct Shelf {
    int y;
    int height;
    int used_width;
  };

  static constexpr int kFirstSide = 1024;
  static constexpr int kLargestSide = 2048;

  Shelf* FindShelf(int width, int height);
  void Upload(bool is_new) override;
  bool KeepsItsPixels() const override { return true; }

  int _side = kFirstSide;
  Bytes _coverage = Bytes(kFirstSide * kFirstSide);
  std::vector<Shelf> _shelves;
  int _uploaded_side = 0;
  int _changed_from_row = 0;
  int _changed_to_row = 0;
};

}  // namespace dravik
