#include "platform/render/device/shared_page.h"

#include <GLES3/gl3.h>

#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "platform/render/graphics.h"

namespace dravik {

/// Only what has been written is ever sampled: a cell's texture and its rim. So the rest of the page is left undefined.
/// When the device has lost the page, the next frame that draws from it copies its cells anew first, so the idle pass
/// may free it as it frees the textures that keep their pixels.
class SharedPage::Page final : public Texture {
 public:
  explicit Page(int side) : _side(side) { name = "Shared page"; }

  int width() const override { return _side; }
  int height() const override { return _side; }

  /// Writes the pixels with their lower left corner at (x, y).
  void Write(const Picture& pixels, int x, int y) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.pixels().data());
  }

 private:
  void Upload(bool is_new) override {
    if (is_new) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _side, _side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  bool KeepsItsPixels() const override { return true; }

  int _side;
};

SharedPage& SharedPage::Shared() {
  static SharedPage page;
  return page;
}

// The page goes with the context, so that a host opened again starts with four cells, as the first one did.
const bool g_hooked = Host::AddCloseHook([] { SharedPage::Shared() = {}; });

bool SharedPage::Takes(const Texture& texture) {
  // `ImageTexture` is final, so the cast is an exact test of the type, one comparison where the type's names were
  // compared as strings; its size is read through the cast, without a call.
  const auto* const image = dynamic_cast<const ImageTexture*>(&texture);
  return image && image->filter == TextureFilter::Linear && image->wrap == TextureWrap::Clamp && image->width() >= 1 &&
         image->height() >= 1 && std::max(image->width(), image->height()) <= kCellSide - 2;
}

Optional<SharedPage::Place> SharedPage::PlaceOf(ImageTexture& texture) {
  const int index = CellFor(texture);
  if (index < 0) return {};
  Cell& cell = _cells[index];
  cell.last_frame = HostClock::FrameCount();
  if (Graphics::IsRasterising()) {
    if (!_page->IsOnDevice()) {
      for (Cell& each : _cells) each.copied.reset();
    }
    if (cell.copied != texture.version()) Copy(texture, index);
  }

  const float column = index % CellsPerRow() * kCellSide + 1;
  const float row = index / CellsPerRow() * kCellSide + 1;
  return Place{_page.get(),
               Vector4(texture.width(), texture.height(), column, row) / static_cast<float>(_page->width())};
}

int SharedPage::CellsPerRow() const { return _page->width() / kCellSide; }

int SharedPage::CellFor(ImageTexture& texture) {
  const int frame = HostClock::FrameCount();
  if (!_page || (_full_in_frame && frame != *_full_in_frame)) {
    // A new page is not on the device, so its cells are copied anew, each where it lies on the larger page.
    _page = New<Page>(_page ? kSide : kFirstSide);
    _full_in_frame.reset();
  }
  int free = -1;
  for (int i = 0; i < CellsPerRow() * CellsPerRow(); ++i) {
    const Cell& cell = _cells[i];
    if (cell.texture.get() == &texture) return i;
    const bool is_free = !cell.texture || HostClock::FrameCount() - cell.last_frame > kKeptFrames;
    if (is_free && (free < 0 || (_cells[free].texture && !cell.texture))) free = i;
  }
  if (free < 0) {
    if (_page->width() < kSide) _full_in_frame = frame;
    return -1;
  }
  _cells[free] = {.texture = Weak<ImageTexture>(&texture)};
  return free;
}

void SharedPage::Copy(ImageTexture& texture, int cell) {
  const Picture picture = texture.CopyOfPicture();
  const int width = picture.width();
  const int height = picture.height();
  // The rim repeats the edge texels, the corners included.
  Picture framed(width + 2, height + 2);
  framed.Paste(picture, 1, 1);
  for (int y = -1; y <= height; ++y) {
    const int from = Clamp(y, 0, height - 1);
    framed.At(0, y + 1) = picture.At(0, from);
    framed.At(width + 1, y + 1) = picture.At(width - 1, from);
  }
  for (int x = 0; x < width; ++x) {
    framed.At(x + 1, 0) = picture.At(x, 0);
    framed.At(x + 1, height + 1) = picture.At(x, height - 1);
  }
  _page->Write(framed, cell % CellsPerRow() * kCellSide, cell / CellsPerRow() * kCellSide);
  _cells[cell].copied = texture.version();
}

}  // namespace dravik
