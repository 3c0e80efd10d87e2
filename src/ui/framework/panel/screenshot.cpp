/*
 * Keeps one reduced picture of the screen, shared and counted among its users. A first claim, or
 * one of another kind than the last, renders the cameras into it again; the texture object is
 * reused, so earlier users then see the new picture too.
 */
#include "ui/framework/panel/screenshot.h"

#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "ui/framework/panel/ui_chain.h"
#include "util/graphics/render_texture_utils.h"

namespace dravik {
namespace {

/// Of the screen's size: the picture only shows dimmed, behind a panel.
constexpr float kScale = 0.6F;

Ref<RenderTexture> g_texture;
ScreenshotType g_cap_type = ScreenshotType::Scene;
int g_ref_count = 0;

Array<Ref<Camera>> CamerasToCapture() {
  Array<Ref<Camera>> cameras;
  for (Camera* camera : Camera::All()) {
    const bool wanted = g_cap_type == ScreenshotType::SceneOrUI || UIChain::RootCamera() != camera;
    // A camera that already draws into a texture is left out, as it does not draw to the screen.
    if (wanted && !camera->target_texture) cameras.push_back(camera);
  }
  cameras.Sort([](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
  return cameras;
}

}  // namespace

Ref<RenderTexture> Screenshot::GetTexture() {
  if (_state == State::None) {
    _state = State::Used;
    AddRef(_type);
  }
  return g_texture;
}

void Screenshot::Release() {
  // Only a held claim is given back, and only once, so repeated calls cannot lower the count for
  // other users.
  if (_state != State::Used) return;
  _state = State::Released;
  DecRef();
}

void Screenshot::ResetAndCapture() {
  g_ref_count = 0;
  _state = State::None;
  CaptureScreen();
}

void Screenshot::AddRef(ScreenshotType type) {
  if (std::exchange(g_cap_type, type) != type || g_ref_count == 0) CaptureScreen();
  ++g_ref_count;
}

// A claim from before a reset may still be given back.
void Screenshot::DecRef() { g_ref_count = std::max(g_ref_count - 1, 0); }

void Screenshot::CaptureScreen() {
  if (!g_texture)
    g_texture = RenderTextureUtils::Create("Screenshot", Screen::Width(), Screen::Height(), true, kScale, false);
  const Graphics::TargetScope target(g_texture);
  Graphics::Clear(true, true, Color::Black());
  for (const Ref<Camera> camera : CamerasToCapture()) {
    // Each camera gets its own target back right after rendering, before the next one starts.
    const ScopedValue redirected(camera->target_texture, g_texture);
    camera->Render();
  }
}

}  // namespace dravik
