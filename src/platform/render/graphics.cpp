/*
 * Draws into the current target outside any camera, and reads pixels back from it. `Blit` goes
 * through `DrawQuad`, and that through `DrawGeometry`, which puts one entry into the shared draw
 * list and flushes it at once. The target is state that these calls share, so it has to be set
 * before drawing or reading.
 */
#include "platform/render/graphics.h"

#include "platform/host/host.h"
#include "platform/render/device/draw_list.h"

namespace dravik::Graphics {
namespace {

bool g_rasterising = true;
bool g_dry_drawing = false;

}  // namespace

void SetRasterising(bool rasterising) { g_rasterising = rasterising; }

bool IsRasterising() { return g_rasterising && Host::HasGraphics(); }

void SetDryDrawing(bool dry_drawing) { g_dry_drawing = dry_drawing; }

bool IsDrawing() { return g_dry_drawing || IsRasterising(); }

Ref<RenderTexture> ActiveTarget() { return Gpu::Target(); }

void SetActiveTarget(Ref<RenderTexture> target) { Gpu::SetTarget(std::move(target)); }

void Clear(bool depth, bool color, const Color& background) {
  if (!IsRasterising()) return;
  if (depth) Gpu::ClearDepth();
  if (color) Gpu::ClearColor(Gpu::TargetBox(), background);
}

void DrawQuad(Material& material, const Rect& area, const Rect& uv) {
  // The next call refills this buffer, so a view of it must not be kept beyond the draw.
  static GeometryBuffer quad;
  const Vector2 size = Gpu::TargetBox().ToRect().size();
  quad.Clear();
  // On a target of 800 x 600, an area from (0.5, 0) to (1, 1) becomes pixels (400, 0) to (800,
  // 600).
  quad.AddQuad(Rect::FromMinMax(area.min() * size, area.max() * size), uv, Color::White());
  DrawGeometry(quad.View(), material);
}

void DrawGeometry(GeometryView geometry, Material& material, Texture* texture, const Optional<Rect>& clip) {
  if (!IsRasterising()) return;
  DrawList& list = DrawList::Shared();
  list.BeginInPixels();
  list.Add({.geometry = geometry, .material = &material, .texture = texture, .clip = clip}, Matrix4());
  list.Flush();
}

void Blit(Ref<Texture> source, Ref<RenderTexture> target) {
  const auto material = New<Material>(Shader::Find("Unlit/Texture-Color"));
  material->main_texture = std::move(source);
  // The scope puts the previous target back on return, also when drawing throws. The material
  // above uses an opaque shader, so the source replaces pixels instead of blending with them.
  const TargetScope scope(std::move(target));
  DrawQuad(*material);
}

Picture ReadPixels() { return ReadPixels(Gpu::TargetBox().ToRect()); }

Picture ReadPixels(const Rect& area) {
  const auto box = Gpu::PixelBox::Around(area);
  if (!IsRasterising() || box.IsEmpty()) return {box.width, box.height};
  Picture picture = Gpu::ReadPixels(box);
  // The screen shows no transparency, whatever blending has left there.
  if (!Gpu::Target()) {
    for (Color32& pixel : picture.pixels()) pixel.a = 255;
  }
  return picture;
}

void Finish() {
  if (IsRasterising()) Gpu::Finish();
}

int64_t DrawCallCount() { return DrawList::AllDrawCalls(); }

}  // namespace dravik::Graphics
