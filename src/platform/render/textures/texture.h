#pragma once

#include "platform/bundle/asset.h"
#include "platform/render/textures/picture.h"

namespace dravik {

NAMED_ENUM(TextureFilter, Linear, Nearest);
NAMED_ENUM(TextureWrap, Clamp, Repeat);

/// Anything that a material can sample.
class Texture : public Asset {
 public:
  RECORD(Texture, Asset);
  MEMBER(TextureFilter, filter);
  MEMBER(TextureWrap, wrap);

  ~Texture() override;

  virtual int width() const = 0;
  virtual int height() const = 0;
  Vector2 size() const { return {width(), height()}; }

  /// Binds it to the active texture unit, bringing the device's copy up to date first.
  void Bind();
  /// Counts the changes of its content, so that copies of it can tell when they are out of date.
  uint32_t version() const { return _version; }

  /// A device's copy that no frame has drawn for this long is freed, if the texture can make it again.
  static constexpr float kIdleSeconds = 5;
  /// The host's pass at every frame's end: the atlases of hidden windows and of scenes left need no device memory.
  static void FreeIdle();
  /// The device of the current context holds a copy.
  bool IsOnDevice() const;

 protected:
  /// Defines the content of the bound texture. `is_new` is false when only a part may have changed.
  virtual void Upload(bool is_new) = 0;
  void MarkChanged() {
    _changed = true;
    ++_version;
  }
  virtual void FreeOnDevice();
  uint32_t handle() const { return _handle; }
  /// Whether `Upload(true)` defines the whole content from what the texture keeps in memory. What was drawn into a
  /// texture lives on the device alone.
  virtual bool KeepsItsPixels() const { return false; }

 private:
  void OnDestroy() override { FreeOnDevice(); }

  int _context = 0;
  /// In the list of textures on the device, which `FreeIdle` goes through.
  bool _listed = false;
  float _last_bound = 0;
  uint32_t _handle = 0;
  bool _changed = false;
  uint32_t _version = 0;
  Optional<std::pair<TextureFilter, TextureWrap>> _sampling;
};

/// A texture whose pixels are in memory, where they can be read and written. A bundle describes it by
/// `Describe`, or as `{ file = <the bytes of a PNG or JPEG file> }`; `filter` and `wrap` may be added to both.
class ImageTexture final : public Texture {
 public:
  RECORD(ImageTexture, Texture);

  ImageTexture() = default;
  explicit ImageTexture(Picture picture);
  ImageTexture(int width, int height, Color32 fill = {}) : ImageTexture(Picture(width, height, fill)) {}
  /// One white pixel, shared by all: the built-in asset "White".
  static Ref<ImageTexture> White();
  /// The description of a texture for a bundle, in the form that loads fastest.
  static Value Describe(const Picture& picture);

  int width() const override { return _deflated.empty() ? _picture.width() : _deflated_width; }
  int height() const override { return _deflated.empty() ? _picture.height() : _deflated_height; }

  const Picture& picture();
  /// A copy of the pixels, for a caller that keeps none of them: packed pixels stay packed.
  Picture CopyOfPicture();
  /// The pixels, to be changed before the texture is next drawn.
  Picture& Edit();

  void Read(const Value& description, FieldReader& reader) override;

 private:
  void Upload(bool is_new) override;
  bool KeepsItsPixels() const override { return true; }
  Picture Inflate();

  Picture _picture;
  /// The deflated pixels, until something reads them; the device's copy is made from them.
  Bytes _deflated;
  int _deflated_width = 0;
  int _deflated_height = 0;
};

}  // namespace dravik
