/*
 * Draws over the whole screen or a pixel rectangle, clears and reads render targets, and caps the
 * resolution. The texture overload puts its texture into a shared material and calls the material
 * overload, which sends a logo through `DrawRect`.
 */
#include "util/graphics/gl_utils.h"

#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/render/graphics.h"
#include "util/graphics/shader_manager.h"

namespace dravik {
namespace {

constexpr float kLogoMargin = 20;
constexpr float kLogoSide = 128;

}  // namespace

void GLUtils::DrawFullScreen(const Ref<Texture>& texture, bool is_logo) {
  if (!texture) return;
  // Made at the first use and kept; each call replaces its texture.
  static Ref<Material> material;
  if (!material) material = ShaderManager::CreateMaterial("velk/Set Texture");
  material->SetTexture("_MainTex", texture);
  DrawFullScreen(material, is_logo);
}

void GLUtils::DrawFullScreen(const Ref<Material>& material, bool is_logo) {
  if (!is_logo) return Graphics::DrawQuad(*material);
  // On a 1920 x 1080 screen the logo's lower left corner is at (1772, 932).
  const Vector2 corner = Screen::Size() - (kLogoMargin + kLogoSide);
  DrawRect(corner.x, corner.y, kLogoSide, kLogoSide, material);
}

void GLUtils::DrawRect(float x, float y, float width, float height, const Ref<Material>& material) {
  const Vector2 screen = Screen::Size();
  // Pixels become fractions of the screen: x = 480 of 1920 is 0.25.
  Graphics::DrawQuad(*material, {x / screen.x, y / screen.y, width / screen.x, height / screen.y});
}

void GLUtils::Clear(const Ref<RenderTexture>& target, bool clear_depth, bool clear_color, const Color& color) {
  // Must be a named variable: a temporary would end before the clear.
  const Graphics::TargetScope scope(target);
  Graphics::Clear(clear_depth, clear_color, color);
}

void GLUtils::ReadPixels(const Ref<ImageTexture>& dst, const Ref<RenderTexture>& src) {
  const Graphics::TargetScope scope(src);
  dst->Edit().Paste(Graphics::ReadPixels(), 0, 0);
}

void ScreenUtils0::OptimizeResolution(int max_size) {
  const auto limit = static_cast<float>(max_size == 0 ? MAX_SIZE : max_size);
  const Vector2 size = Screen::Size();
  const float longer = std::max(size.x, size.y);
  if (Host::IsEditor() || longer < limit) return;
  // One factor for both sides keeps the proportions, apart from rounding: 2560 x 1440 with a limit
  // of 1920 becomes 1920 x 1080.
  const Vector2 capped = glm::roundEven(limit / longer * size);
  HostLog::Info(Format("SetResolution, {0}x{1} => {2}x{3}", size.x, size.y, capped.x, capped.y));
  Screen::SetResolution(TruncToInt(capped.x), TruncToInt(capped.y));
}

}  // namespace dravik
