#pragma once

#include "platform/render/textures/texture.h"

namespace dravik {

/// Small textures that are drawn near one another, such as the faces on a row of cards, would take a draw call each.
/// The page copies each of them into a cell of one texture, with a rim of its edge texels around it so that smooth
/// sampling at its edges finds what clamping would, and their pieces then share the page's calls. The copies are
/// written to the device alone: a software rasteriser keeps its textures in this process's memory, where a picture of
/// the page would hold its 4 MB a second time. The page starts with four cells, 1 MB, which home's few small textures
/// fit, and grows to its full size before the frame after one in which a fifth found no cell.
class SharedPage {
 public:
  static constexpr int kFirstSide = 512;
  static constexpr int kSide = 1024;
  static constexpr int kCellSide = 256;
  /// A cell goes to another texture only when its own has not been drawn for this many frames, so that a screen with
  /// more small textures than cells does not copy them over one another in every frame.
  static constexpr int kKeptFrames = 120;

  /// Where a texture's copy lies: on `page`, at texture coordinates scaled by `transform.xy` and offset by `zw`.
  struct Place {
    Texture* page;
    Vector4 transform;
  };

  /// The one page that all drawing shares.
  static SharedPage& Shared();

  /// A smooth, clamped image that fits into a cell with its rim.
  static bool Takes(const Texture& texture);
  /// The place of a texture that `Takes`, in a cell that it takes now if need be, for a piece drawn in this frame.
  /// None while every cell holds another texture drawn lately. The copy is brought up to date while rasterising.
  Optional<Place> PlaceOf(ImageTexture& texture);

 private:
  struct Cell {
    Weak<ImageTexture> texture;
    int last_frame = 0;
    /// The texture's version that the page holds, if any.
    Optional<uint32_t> copied;
  };

  class Page;

  int CellFor(ImageTexture& texture);
  void Copy(ImageTexture& texture, int cell);
  int CellsPerRow() const;

  /// Its memory on the device is taken at the first copy, so that a run that never rasterises does not hold it.
  Ref<Page> _page;
  /// The frame in which a texture found no cell on a page that can grow. The pieces of that frame may still point
  /// into the page, so it is replaced by a larger one only in a later frame.
  Optional<int> _full_in_frame;
  std::array<Cell, (kSide / kCellSide) * (kSide / kCellSide)> _cells;
};

}  // namespace dravik
