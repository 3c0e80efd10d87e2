/*
 * Holds pixels bottom row first and converts at the edges, since image files and stb work from the
 * top row down. Decoding flips the rows after loading; both encoders flip a copy, so the picture
 * itself stays as it was. Coordinates are checked in one place, which At and Paste go through.
 */
#include "platform/render/textures/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace dravik {
namespace {

constexpr int kChannels = 4;
static_assert(sizeof(Color32) == kChannels);

// stb may hand over a file in many pieces, so each is added at the end.
void AppendTo(void* bytes, void* data, int size) {
  auto& out = *static_cast<Bytes*>(bytes);
  out.insert(out.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

/// Files hold their top row first.
Picture TopDown(Picture picture) {
  if (picture.pixels().empty()) throw UsageError("An empty picture cannot be encoded");
  picture.FlipVertically();
  return picture;
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill) : _width(width), _height(height) {
  // The check comes before the allocation. A side of 0 passes and gives a picture without pixels,
  // which the encoders refuse.
  if (std::min(width, height) < 0 || std::max(width, height) > kMaxSide) {
    throw RangeError(Format("A picture cannot be {0} x {1} pixels", width, height));
  }
  _pixels.assign(static_cast<size_t>(width) * height, fill);
}

Picture Picture::Decode(ByteView file) {
  const int size = static_cast<int>(std::min<size_t>(file.size(), std::numeric_limits<int>::max()));
  int width = 0;
  int height = 0;
  // The size is read from the header first, so an oversized picture is refused before its pixels
  // are unpacked.
  if (!stbi_info_from_memory(file.data(), size, &width, &height, nullptr) || std::max(width, height) > kMaxSide) {
    throw FormatError("Not a picture, or too large a one");
  }
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(file.data(), size, &width, &height, nullptr, kChannels), stbi_image_free);
  if (!decoded) throw FormatError("The picture is damaged");

  Picture picture(width, height);
  std::memcpy(picture._pixels.data(), decoded.get(), picture.pixels().size_bytes());
  picture.FlipVertically();
  return picture;
}

void Picture::Paste(const Picture& source, int x, int y) {
  const int left = std::max(x, 0);
  // The sum is taken in 64 bits so that a far offset cannot overflow. A source 4 wide at x = -1 in
  // a picture 10 wide gives left 0 and right 3, and its columns 1 to 3 are copied.
  const int right = std::min<int64_t>(int64_t{x} + source._width, _width);
  const int top = std::min<int64_t>(int64_t{y} + source._height, _height);
  for (int row = std::max(y, 0); row < top && left < right; ++row) {
    std::copy_n(&source._pixels[source.IndexOf(left - x, row - y)], right - left, &At(left, row));
  }
}

void Picture::FlipVertically() {
  const auto row = [&](int y) { return _pixels.begin() + static_cast<ptrdiff_t>(y) * _width; };
  // With five rows, 0 swaps with 4 and 1 with 3; the middle row stays.
  for (int y = 0; y < _height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(_height - 1 - y));
}

Bytes Picture::EncodeToPng() const {
  Bytes file;
  stbi_write_png_to_func(AppendTo, &file, _width, _height, kChannels, TopDown(*this)._pixels.data(), 0);
  return file;
}

Bytes Picture::EncodeToJpeg(int quality) const {
  Bytes file;
  stbi_write_jpg_to_func(AppendTo, &file, _width, _height, kChannels, TopDown(*this)._pixels.data(), quality);
  return file;
}

size_t Picture::IndexOf(int x, int y) const {
  if (x < 0 || x >= _width) ThrowBadIndex(x, _width);
  if (y < 0 || y >= _height) ThrowBadIndex(y, _height);
  return static_cast<size_t>(y) * _width + x;
}

}  // namespace dravik
