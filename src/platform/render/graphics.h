#pragma once

#include "platform/render/geometry_buffer.h"
#include "platform/render/materials/material.h"
#include "platform/render/textures/render_texture.h"

/// Drawing outside cameras, and reading back. While the host runs without rasterising, nothing is drawn and every
/// picture read is transparent.
namespace dravik::Graphics {

/// Off, frames are not drawn even though the host has a context, which spares a run that needs few pictures.
void SetRasterising(bool rasterising);
bool IsRasterising();
/// On, a frame that is not rasterised is still collected, batched and counted, so that its cost can be measured.
void SetDryDrawing(bool dry_drawing);
/// Frames are batched into draw calls, be it only dry ones.
bool IsDrawing();

/// Draws the scene as it stands, as a frame's render stage does, without running the frame.
void DrawFrame();

/// Where the calls below draw and read; null is the screen. A camera sets its own target while it renders.
Ref<RenderTexture> ActiveTarget();
void SetActiveTarget(Ref<RenderTexture> target);

/// Makes a target active until the scope ends.
class [[nodiscard]] TargetScope {
 public:
  explicit TargetScope(Ref<RenderTexture> target) : _previous(ActiveTarget()) { SetActiveTarget(std::move(target)); }
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;
  ~TargetScope() { SetActiveTarget(_previous); }

 private:
  Ref<RenderTexture> _previous;
};

void Clear(bool depth, bool color, const Color& background);
/// `area` runs from 0 to 1 over the target, from its lower left corner.
void DrawQuad(Material& material, const Rect& area = kUnitRect, const Rect& uv = kUnitRect);
/// Positions and `clip` are in pixels of the target. A null `texture` leaves the material's own.
void DrawGeometry(GeometryView geometry, Material& material, Texture* texture = nullptr,
                  const Optional<Rect>& clip = {});
/// Replaces the target's pixels with the source, stretched over it.
void Blit(Ref<Texture> source, Ref<RenderTexture> target);

Picture ReadPixels();
/// `area` is in pixels.
Picture ReadPixels(const Rect& area);

/// Waits until everything asked of the rasteriser so far is in the target, as showing a frame would.
void Finish();

/// Draw calls since the start of the process.
int64_t DrawCallCount();

}  // namespace dravik::Graphics
