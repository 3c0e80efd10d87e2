#pragma once

#include "platform/render/materials/material.h"
#include "platform/render/textures/render_texture.h"

namespace dravik {

/// Drawing in screen space, with the origin at the lower left.
namespace GLUtils {

/// A logo is drawn small, in the upper right corner.
void DrawFullScreen(const Ref<Texture>& texture, bool is_logo);
void DrawFullScreen(const Ref<Material>& material, bool is_logo);
void DrawRect(float x, float y, float width, float height, const Ref<Material>& material);
void Clear(const Ref<RenderTexture>& target, bool clear_depth, bool clear_color, const Color& color);
inline void ApplyMask(const Ref<RenderTexture>& target, const Ref<Texture>& mask) {}
void ReadPixels(const Ref<ImageTexture>& dst, const Ref<RenderTexture>& src);

}  // namespace GLUtils

namespace ScreenUtils0 {

inline constexpr int MAX_SIZE = 1920;

/// Limits the screen's longer side to `max_size` pixels, or with 0 to `MAX_SIZE`.
void OptimizeResolution(int max_size);

}  // namespace ScreenUtils0
}  // namespace dravik
