/*
 * Creates render textures, saves textures as JPEG, keeps released render textures for reuse and
 * joins images into one row. `ReleaseTemporary` puts a texture into the cache with an expiry time,
 * `GetTemporary` takes a matching one out or makes a new one, and `Update` has to be called
 * regularly to destroy those whose time is up.
 */
#include "util/graphics/render_texture_utils.h"

#include "platform/host/clock.h"
#include "platform/render/graphics.h"

namespace dravik {
namespace {

constexpr int kJpegQuality = 100;
constexpr float kSweepInterval = 1;

struct CachedTexture {
  std::string key;
  Ref<RenderTexture> texture;
  float expire;
};

Array<CachedTexture> g_cached;
float g_next_sweep = 0;

int SideOf(int side, float scale, bool pow_of_two) {
  const auto bits = static_cast<uint32_t>(std::max(side, 1));
  if (pow_of_two && !std::has_single_bit(bits)) side = static_cast<int>(std::bit_ceil(bits / 2));
  // Scaling comes last, so the result need not be a power of two: 512 with a scale of 0.3 gives
  // 153. A scale outside the range between 0 and 1 changes nothing.
  return scale > 0 && scale < 1 ? TruncToInt(static_cast<float>(side) * scale) : side;
}

}  // namespace

Ref<RenderTexture> RenderTextureUtils::Create(std::string_view name, int width, int height, bool truecolor, float scale,
                                              bool pow_of_two) {
  const auto texture = New<RenderTexture>(SideOf(width, scale, pow_of_two), SideOf(height, scale, pow_of_two),
                                          GetSupportedDepth(), GetSupportedFormat(truecolor));
  texture->name = name;
  return texture;
}

bool RenderTextureUtils::SaveTextureToJPG(const Ref<Texture>& texture, const Files::Path& path) {
  // Pixels are read back from a render target, so other textures are first copied into one; the
  // copy needs no depth buffer.
  const auto copy = New<RenderTexture>(texture->width(), texture->height(), 0);
  Graphics::Blit(texture, copy);
  return SaveRenderTextureToJPG(copy, path);
}

bool RenderTextureUtils::SaveRenderTextureToJPG(const Ref<RenderTexture>& texture, const Files::Path& path) {
  const Graphics::TargetScope target(texture);
  Files::Write(path, Graphics::ReadPixels().EncodeToJpeg(kJpegQuality));
  return true;
}

std::string RenderTextureCache::GetKey(int width, int height, int depth, RenderTextureFormat format) {
  return Format("{0}_{1}_{2}", width, height, format);
}

Ref<RenderTexture> RenderTextureCache::FindTemporary(std::string_view key) {
  const int index = g_cached.FindIndex([&](const CachedTexture& cached) { return cached.key == key; });
  // Takes the entry out of the cache, so that the next request cannot receive the same texture.
  return index < 0 ? nullptr : g_cached.RemoveAt(index).texture;
}

Ref<RenderTexture> RenderTextureCache::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
  const Ref<RenderTexture> cached = FindTemporary(GetKey(width, height, depth, format));
  // A retired match has already left the cache and is dropped here in favour of a new texture.
  return cached && !cached->IsRetired() ? cached : New<RenderTexture>(width, height, depth, format);
}

void RenderTextureCache::ReleaseTemporary(const Ref<RenderTexture>& texture) {
  if (!texture) return;
  const std::string key = GetKey(texture->width(), texture->height(), texture->depth_bits(), texture->format());
  // The cache holds a reference from here on. A texture must be released once per use: a second
  // entry for it could hand it to two users.
  g_cached.push_back({key, texture, HostClock::Time() + DELAY_DESTROY});
}

void RenderTextureCache::Update() {
  const float now = HostClock::Time();
  // Sweeps run at least a second apart, so an entry can outlast its expiry time by about that
  // long.
  if (now < g_next_sweep) return;
  g_next_sweep = now + kSweepInterval;
  g_cached.RemoveIf([now](const CachedTexture& cached) {
    if (now >= cached.expire) cached.texture->DestroyNow();
    return now >= cached.expire;
  });
}

Ref<ImageTexture> TextureTools::PackTexturesOneLine(const Array<Ref<ImageTexture>>& textures) {
  int width = 0;
  int height = 0;
  for (const auto& texture : textures) {
    width += texture->width();
    height = std::max(height, texture->height());
  }
  Picture line(width, height);
  // Images stand side by side without gaps, each starting at y = 0. Sizes of 64 x 16 and 32 x 48
  // give a picture of 96 x 48, with the second image at x = 64.
  for (int x = 0; const auto& texture : textures) {
    line.Paste(texture->picture(), x, 0);
    x += texture->width();
  }
  return New<ImageTexture>(std::move(line));
}

}  // namespace dravik
