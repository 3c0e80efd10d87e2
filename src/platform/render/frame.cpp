// What is drawn in a frame, and in which order.

#include "platform/canvas/canvas_pass.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/render/device/draw_list.h"
#include "platform/render/graphics.h"
#include "platform/render/renderers/renderer.h"

namespace dravik {
namespace {

Weak<Camera> g_current_camera;

/// So few things before a camera are sorted at once, for less than the order of the last time takes to try.
constexpr size_t kFewDrawn = 8;

/// A renderer or a canvas before one camera, with what orders it among the others.
struct Drawn {
  Renderer* renderer;
  Canvas* canvas;
  bool is_transparent;
  int sorting_order;
  int queue;
  /// Opaque things first and from the front, since they hide others; the rest from the back.
  float depth;
  size_t arrival;

  auto Key() const { return std::tuple(is_transparent, sorting_order, queue, depth, arrival); }
};

void Collect(Camera& camera, std::vector<Drawn>& all) {
  const Transform& eye = camera.OwningObject().OwnTransform();
  const Vector3 origin = eye.Position();
  const Vector3 forward = eye.Forward();
  const auto add = [&](Renderer* renderer, Canvas* canvas, int order, int queue, Vector3 position) {
    const float distance = glm::dot(position - origin, forward);
    const bool is_transparent = queue > kLastOpaqueQueue;
    if (!std::isnan(distance))
      all.push_back(
          {renderer, canvas, is_transparent, order, queue, is_transparent ? -distance : distance, all.size()});
  };

  all.clear();
  for (Canvas* canvas : Canvas::All()) {
    if (!CanvasPass::IsDrawnBy(*canvas, &camera)) continue;
    add(nullptr, canvas, canvas->sorting_order, kTransparentQueue, canvas->OwningObject().OwnTransform().Position());
  }
  for (Renderer* renderer : Renderer::All()) {
    if (!camera.Sees(renderer->OwningObject().layer)) continue;
    add(renderer, nullptr, renderer->sorting_order, renderer->RenderQueue(), renderer->SortingPoint());
  }
  // The keys compared in place: a projection that made them took about as long again, for every pair. Each key is
  // unique by its arrival, so the order of the last time, where it is sorted still, is the one that a sort makes.
  const auto before = [](const Drawn& a, const Drawn& b) { return a.Key() < b.Key(); };
  std::vector<uint32_t>& order = camera.DrawnOrder();
  if (order.size() == all.size() && all.size() > kFewDrawn) {
    static std::vector<Drawn> tried;
    tried.clear();
    for (const uint32_t place : order) tried.push_back(all[place]);
    if (std::ranges::is_sorted(tried, before)) return all.swap(tried);
  }
  std::ranges::sort(all, before);
  order.clear();
  for (const Drawn& drawn : all) order.push_back(static_cast<uint32_t>(drawn.arrival));
}

void DrawView(Camera& camera) {
  const auto viewport = Gpu::PixelBox::Around(camera.PixelRect());
  if (viewport.IsEmpty()) return;
  if (camera.clear_mode != CameraClear::Nothing) Gpu::ClearDepth();
  if (camera.clear_mode < CameraClear::Depth && Graphics::IsRasterising())
    Gpu::ClearColor(viewport, camera.background_color);

  static std::vector<Drawn> all;
  Collect(camera, all);
  DrawList& list = camera.ViewList();
  list.Begin(camera.ProjectionMatrix() * camera.ViewMatrix(), viewport);
  for (const Drawn& drawn : all) {
    Guarded([&] { drawn.renderer ? drawn.renderer->Draw(list, camera) : CanvasPass::Draw(*drawn.canvas, list); });
  }
  list.Flush();
}

void DrawOverlays() {
  static std::vector<Canvas*> overlays;
  overlays.clear();
  for (Canvas* canvas : Canvas::All()) {
    if (!CanvasPass::IsDrawnBy(*canvas, nullptr)) continue;
    overlays.insert(std::ranges::upper_bound(overlays, canvas->sorting_order, {}, &Canvas::sorting_order), canvas);
  }
  // Its own list, kept from frame to frame as each camera's is.
  static DrawList list;
  list.BeginInPixels();
  for (Canvas* canvas : overlays) Guarded([&] { CanvasPass::Draw(*canvas, list); });
  list.Flush();
}

void RenderCameras() {
  // Those that draw into textures come first, so that the screen shows this frame's pictures.
  const auto key = [](const Weak<Camera>& camera) { return std::pair(!camera->target_texture, camera->depth); };
  static std::vector<Weak<Camera>> stack;
  stack.clear();
  for (Camera* camera : Camera::All()) {
    stack.insert(std::ranges::upper_bound(stack, key(camera), {}, key), camera);
  }
  for (const Weak<Camera>& camera : stack) {
    if (camera && camera->IsActiveAndEnabled()) Guarded([&] { camera->Render(); });
  }
}

void RenderFrame() {
  CanvasPass::AssignDepths();
  Graphics::SetActiveTarget(nullptr);
  Graphics::Clear(true, true, Color::Black());
  RenderCameras();
  if (Graphics::IsDrawing()) DrawOverlays();
}

const bool g_hooked = Host::AddHook(Host::Stage::kBeforeRender, &Canvas::ForceUpdateCanvases) &&
                      Host::AddHook(Host::Stage::kRender, &RenderFrame);

}  // namespace

void Graphics::DrawFrame() { RenderFrame(); }

Weak<Camera> Camera::Current() { return g_current_camera; }

Camera::Camera() = default;
Camera::~Camera() = default;

DrawList& Camera::ViewList() {
  if (!_view_list) _view_list = std::make_unique<DrawList>();
  return *_view_list;
}

void Camera::Render() {
  const Weak<Camera> self = this;
  const ScopedValue current(g_current_camera, self);
  OwningObject().NotifyEnabled(&Component::OnPreCull);
  if (!self) return;
  const Graphics::TargetScope target(target_texture);
  OwningObject().NotifyEnabled(&Component::OnPreRender);
  if (!self) return;
  if (Graphics::IsDrawing()) DrawView(*this);
  OwningObject().NotifyEnabled(&Component::OnPostRender);
}

}  // namespace dravik
