/*
 * Keeps textures on the device in step with their content in memory. Bind is the way in: it
 * creates the device's copy if the current context has none, applies changed sampling, and calls
 * Upload for new or changed content. Copies are listed so that a pass at the end of the frame can
 * free those left unused. An image may stay deflated in memory until its pixels are read or
 * edited, and uploading alone does not unpack it for good.
 */
#include "platform/render/textures/texture.h"

#include <GLES3/gl3.h>
#include <malloc.h>
#include <zlib.h>

#include "platform/bundle/field_reader.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "platform/render/device/gpu.h"

namespace dravik {
namespace {

struct ImageDescription : Record {
  RECORD(ImageDescription);
  MEMBER(TextureFilter, filter);
  MEMBER(TextureWrap, wrap);
  MEMBER(Bytes, file);
  MEMBER(int32_t, width);
  MEMBER(int32_t, height);
  MEMBER(Bytes, deflated);
};

/// The textures that have a copy on the device, or had one in a context that has gone.
std::vector<Texture*> g_listed;
constexpr float kIdleScanSeconds = 1;

}  // namespace

REGISTER_ASSET(ImageTexture);
const bool g_white_registered = BuiltinAssets::Register("White", []() -> Ref<Asset> { return ImageTexture::White(); });

// The derived part is already gone here, so a subclass with device objects of its own must free
// them in its own destructor.
Texture::~Texture() { Texture::FreeOnDevice(); }

void Texture::Bind() {
  const bool is_new = !IsOnDevice();
  if (is_new) {
    // After a lost context this forgets the old sampling, so that the new name gets its
    // parameters, and takes the texture off the list, so that it is not entered twice.
    FreeOnDevice();
    glGenTextures(1, &_handle);
    _context = Gpu::ContextId();
    g_listed.push_back(this);
    _listed = true;
  }
  _last_bound = HostClock::UnscaledTime();
  glBindTexture(GL_TEXTURE_2D, _handle);

  if (_sampling != std::pair(filter, wrap)) {
    _sampling = std::pair(filter, wrap);
    for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
      glTexParameteri(GL_TEXTURE_2D, direction, filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }
  // The exchange stands first so that the flag is cleared for a new texture too; otherwise the
  // next Bind would upload the same content again.
  if (std::exchange(_changed, false) || is_new) Upload(is_new);
}

bool Texture::IsOnDevice() const { return _context == Gpu::ContextId(); }

void Texture::FreeOnDevice() {
  // A name from a lost context is not deleted, because in the current one that number may belong
  // to another texture.
  if (IsOnDevice()) glDeleteTextures(1, &_handle);
  _context = 0;
  _sampling.reset();
  if (std::exchange(_listed, false)) std::erase(g_listed, this);
}

void Texture::FreeIdle() {
  static float last_scan = 0;
  const float now = HostClock::UnscaledTime();
  // The absolute value keeps the scans going if the clock jumps back.
  if (std::abs(now - last_scan) < kIdleScanSeconds) return;
  last_scan = now;
  bool freed = false;
  // Freeing takes the texture out of the list, so the walk runs backwards and the entries still to
  // come keep their places.
  for (size_t i = g_listed.size(); i-- > 0;) {
    Texture& texture = *g_listed[i];
    // A texture last bound at 10 s goes in the first scan after 15 s. One that cannot restore its
    // pixels stays, however long it is idle.
    if (texture.KeepsItsPixels() && now - texture._last_bound > kIdleSeconds) {
      texture.FreeOnDevice();
      freed = true;
    }
  }
#ifdef __GLIBC__
  // A software rasteriser keeps its textures in this process's heap, where freed pages stay unless given back.
  if (freed) malloc_trim(0);
#endif
}

const bool g_idle_hooked = Host::AddHook(Host::Stage::kEnd, &Texture::FreeIdle);

ImageTexture::ImageTexture(Picture picture) : _picture(std::move(picture)) {}

Ref<ImageTexture> ImageTexture::White() {
  static const Ref<ImageTexture> texture = [] {
    const auto made = New<ImageTexture>(1, 1, Color::White());
    made->name = "White";
    made->filter = TextureFilter::Nearest;
    return made;
  }();
  return texture;
}

// The rows are packed in the picture's own order, bottom first, so loading needs neither decoding
// nor a flip.
Value ImageTexture::Describe(const Picture& picture) {
  const std::span<const Color32> pixels = picture.pixels();
  // Here size is the room for the worst case; compress2 replaces it with the length actually used,
  // to which the string is then cut.
  uLongf size = compressBound(pixels.size_bytes());
  std::string deflated(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(pixels.data()),
                pixels.size_bytes(), Z_BEST_SPEED) != Z_OK) {
    throw IoError("There is no memory to compress a texture");
  }
  deflated.resize(size);
  return Value::TableOf({{"width", picture.width()}, {"height", picture.height()}, {"deflated", std::move(deflated)}});
}

void ImageTexture::Read(const Value& description, FieldReader& reader) {
  ImageDescription image;
  reader.Fill(image, description);
  filter = image.filter;
  wrap = image.wrap;
  // A file takes precedence, and its own size counts; width and height matter only for deflated
  // pixels.
  if (!image.file.empty()) {
    _picture = Picture::Decode(image.file);
    return;
  }
  if (image.deflated.empty() || std::min(image.width, image.height) < 1 ||
      std::max(image.width, image.height) > Picture::kMaxSide) {
    throw FormatError("A texture needs a file, or its size and pixels");
  }
  _deflated = std::move(image.deflated);
  _deflated_width = image.width;
  _deflated_height = image.height;
}

Picture ImageTexture::Inflate() {
  Picture inflated(_deflated_width, _deflated_height);
  const std::span<Color32> pixels = inflated.pixels();
  uLongf size = pixels.size_bytes();
  // Too few pixels count as damage as well, even if the stream itself is sound.
  if (uncompress(reinterpret_cast<Bytef*>(pixels.data()), &size, _deflated.data(), _deflated.size()) != Z_OK ||
      size != pixels.size_bytes()) {
    // Reported once: the texture stays transparent.
    _picture = Picture(_deflated_width, _deflated_height);
    _deflated = {};
    throw FormatError(Format("The pixels of texture {0} are damaged", name));
  }
  return inflated;
}

const Picture& ImageTexture::picture() {
  if (_deflated.empty()) return _picture;
  _picture = Inflate();
  _deflated = {};
  return _picture;
}

Picture ImageTexture::CopyOfPicture() { return _deflated.empty() ? _picture : Inflate(); }

Picture& ImageTexture::Edit() {
  // Unpacking must come before the edit: while deflated pixels remain, Upload and the size are
  // taken from them, and a change to the picture would not show.
  picture();
  MarkChanged();
  return _picture;
}

void ImageTexture::Upload(bool is_new) {
  // The device keeps a copy of its own, so pixels that nothing has read yet are inflated for it alone.
  const Picture inflated = _deflated.empty() ? Picture() : Inflate();
  const Picture& source = _deflated.empty() ? _picture : inflated;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, source.pixels().data());
}

}  // namespace dravik
