#include "ui/widgets/core/canvas_update_registry.h"

#include "platform/canvas/canvas.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/mask/rect_mask_2d.h"

namespace dravik::CanvasUpdateRegistry {
namespace {

/// A layout that resizes a node resizes what stretches with it, and the roots among those are laid out in the next
/// pass. What is still marked after this many passes waits for the next frame.
constexpr int kLayoutPasses = 6;
/// A rebuild may mark other graphics. What is still marked after this many passes waits for the next frame.
constexpr int kGraphicPasses = 3;

void Serve(const UIState::StateList& batch, bool& is_rebuilding, void (UIState::*rebuild)()) {
  const ScopedValue serving(is_rebuilding, true);
  for (const Ref<UIState> state : batch) {
    // The batch is not served again, so one broken widget must not leave all the others undrawn.
    if (state) Guarded([&] { (state.get()->*rebuild)(); });
  }
}

[[maybe_unused]] const bool g_hooked = (Canvas::WillRender().Add(&PerformUpdate), true);

}  // namespace

void PerformUpdate() {
  Graphic::UpdateFades();
  for (int pass = 0; pass < kLayoutPasses; ++pass) {
    Serve(UIState::GetLayoutRebuildList(), IsRebuildingLayout, &UIState::RebuildLayout);
  }
  ClipperRegistry::Cull();
  for (int pass = 0; pass < kGraphicPasses; ++pass) {
    Serve(UIState::GetGraphicRebuildList(), IsRebuildingGraphics, &UIState::RebuildGraphic);
  }
}

}  // namespace dravik::CanvasUpdateRegistry
