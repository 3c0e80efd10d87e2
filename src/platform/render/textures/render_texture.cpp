/*
 * Adds a framebuffer, and a depth buffer if asked for, to a texture whose content is drawn on the
 * device. Both are made on the first call of Framebuffer, after Bind has created the texture. They
 * are freed together with it and made again on the next call.
 */
#include "platform/render/textures/render_texture.h"

#include <GLES3/gl3.h>

namespace dravik {

RenderTexture::RenderTexture(int width, int height, int depth_bits, RenderTextureFormat format)
    : _width(Clamp(width, 1, Picture::kMaxSide)),
      _height(Clamp(height, 1, Picture::kMaxSide)),
      _depth_bits(depth_bits),
      _format(format) {}

RenderTexture::~RenderTexture() { FreeOnDevice(); }

uint32_t RenderTexture::Framebuffer() {
  if (_framebuffer != 0 && IsOnDevice()) return _framebuffer;
  // Bind comes first: it drops names left from a lost context and gives the texture storage to
  // attach.
  Bind();
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle(), 0);
  if (_depth_bits > 0) {
    glGenRenderbuffers(1, &_depth_buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth_buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth_buffer);
  }
  return _framebuffer;
}

void RenderTexture::Upload(bool is_new) {
  const Picture transparent(_width, _height);
  glTexImage2D(GL_TEXTURE_2D, 0, _format == RenderTextureFormat::ARGB4444 ? GL_RGBA4 : GL_RGBA8, _width, _height, 0,
               GL_RGBA, GL_UNSIGNED_BYTE, transparent.pixels().data());
}

void RenderTexture::FreeOnDevice() {
  if (_framebuffer != 0 && IsOnDevice()) {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_depth_buffer);
  }
  _framebuffer = _depth_buffer = 0;
  // This comes last because it clears the context that the check above compares.
  Texture::FreeOnDevice();
}

}  // namespace dravik
