#pragma once

#include "platform/render/textures/render_texture.h"

namespace dravik {

namespace RenderTextureUtils {

inline int GetSupportedDepth() { return 24; }
/// OpenGL ES 3.0 renders into both formats.
inline RenderTextureFormat GetSupportedFormat(bool truecolor) {
  return truecolor ? RenderTextureFormat::ARGB32 : RenderTextureFormat::ARGB4444;
}
/// Only a scale between 0 and 1 applies. `pow_of_two` rounds each side down to about a power of two.
Ref<RenderTexture> Create(std::string_view name, int width, int height, bool truecolor, float scale, bool pow_of_two);
/// These throw `IoError`.
bool SaveTextureToJPG(const Ref<Texture>& texture, const Files::Path& path);
bool SaveRenderTextureToJPG(const Ref<RenderTexture>& texture, const Files::Path& path);

}  // namespace RenderTextureUtils

/// Keeps released render textures for a while, to hand them out again.
namespace RenderTextureCache {

inline constexpr float DELAY_DESTROY = 3;  ///< Scaled seconds.

std::string GetKey(int width, int height, int depth, RenderTextureFormat format);
/// Takes the texture out of the cache; null when there is none.
Ref<RenderTexture> FindTemporary(std::string_view key);
Ref<RenderTexture> GetTemporary(int width, int height, int depth, RenderTextureFormat format);
void ReleaseTemporary(const Ref<RenderTexture>& texture);
/// Destroys what has expired. Whoever uses the cache calls it regularly.
void Update();

}  // namespace RenderTextureCache

namespace TextureTools {

/// The textures side by side, aligned at the bottom.
Ref<ImageTexture> PackTexturesOneLine(const Array<Ref<ImageTexture>>& textures);

}  // namespace TextureTools
}  // namespace dravik
