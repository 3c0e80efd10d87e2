#pragma once

#include "platform/render/textures/texture.h"

namespace dravik {

NAMED_ENUM(RenderTextureFormat, ARGB32, ARGB4444);

/// A texture that cameras and `Graphics` draw into. It takes memory on the device from its first use.
class RenderTexture final : public Texture {
 public:
  /// Sides below 1 become 1. Any `depth_bits` above 0 gives it a depth buffer.
  RenderTexture(int width, int height, int depth_bits = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32);
  ~RenderTexture() override;

  int width() const override { return _width; }
  int height() const override { return _height; }
  int depth_bits() const { return _depth_bits; }
  RenderTextureFormat format() const { return _format; }

  /// Frees the device's memory; the next use finds the texture transparent.
  void Release() { FreeOnDevice(); }
  /// The device's name for it as a drawing target.
  uint32_t Framebuffer();

 private:
  void Upload(bool is_new) override;
  void FreeOnDevice() override;

  int _width;
  int _height;
  int _depth_bits;
  RenderTextureFormat _format;
  uint32_t _framebuffer = 0;
  uint32_t _depth_buffer = 0;
};

}  // namespace dravik
