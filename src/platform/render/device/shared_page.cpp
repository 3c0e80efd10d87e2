#include "platform/render/device/shared_page.h"

#include "platform/host/clock.h"
#include "platform/render/graphics.h"

namespace dravik {

SharedPage& SharedPage::Shared() {
  static SharedPage page;
  return page;
}

bool SharedPage::Takes(const Texture& texture) {
  return typeid(texture) == typeid(ImageTexture) && texture.filter == TextureFilter::Linear &&
         texture.wrap == TextureWrap::Clamp && texture.width() >= 1 && texture.height() >= 1 &&
         std::max(texture.width(), texture.height()) <= kCellSide - 2;
}

Optional<SharedPage::Place> SharedPage::PlaceOf(ImageTexture& texture) {
  const int index = CellFor(texture);
  if (index < 0) return {};
  Cell& cell = _cells[index];
  cell.last_frame = HostClock::FrameCount();
  if (Graphics::IsRasterising() && cell.copied != texture.version()) Copy(texture, index);

  const float column = index % kCellsPerRow * kCellSide + 1;
  const float row = index / kCellsPerRow * kCellSide + 1;
  return Place{_page.get(), Vector4(texture.width(), texture.height(), column, row) / static_cast<float>(kSide)};
}

int SharedPage::CellFor(ImageTexture& texture) {
  if (!_page) {
    _page = New<ImageTexture>();
    _page->name = "Shared page";
  }
  int free = -1;
  for (int i = 0; i < std::ssize(_cells); ++i) {
    const Cell& cell = _cells[i];
    if (cell.texture.get() == &texture) return i;
    const bool is_free = !cell.texture || HostClock::FrameCount() - cell.last_frame > kKeptFrames;
    if (is_free && (free < 0 || (_cells[free].texture && !cell.texture))) free = i;
  }
  if (free < 0) return -1;
  _cells[free] = {.texture = Weak<ImageTexture>(&texture)};
  return free;
}

void SharedPage::Copy(ImageTexture& texture, int cell) {
  Picture& page = _page->Edit();
  if (page.width() != kSide) page = Picture(kSide, kSide);
  const Picture& picture = texture.picture();
  const int left = cell % kCellsPerRow * kCellSide + 1;
  const int bottom = cell / kCellsPerRow * kCellSide + 1;
  page.Paste(picture, left, bottom);
  // The rim repeats the edge texels, the corners included.
  const int width = picture.width();
  const int height = picture.height();
  for (int y = -1; y <= height; ++y) {
    const int from = Clamp(y, 0, height - 1);
    page.At(left - 1, bottom + y) = picture.At(0, from);
    page.At(left + width, bottom + y) = picture.At(width - 1, from);
  }
  for (int x = 0; x < width; ++x) {
    page.At(left + x, bottom - 1) = picture.At(x, 0);
    page.At(left + x, bottom + height) = picture.At(x, height - 1);
  }
  _cells[cell].copied = texture.version();
}

}  // namespace dravik
