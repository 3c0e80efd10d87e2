/*
 * Counts dirty nodes by putting a counting handler in place of the canvas's usual rebuild for some
 * frames, then puts the usual one back.
 */
#include "bench/support/rebuilds.h"

#include "platform/canvas/canvas.h"
#include "platform/host/host.h"
#include "ui/widgets/core/canvas_update_registry.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {

double MarkedPerFrame(const Weak<UIState>& canvas, int frames, const std::function<void()>& change) {
  // Static because the handler is a plain function pointer and can capture nothing; both are set
  // anew on each call.
  static Weak<UIState> g_canvas;
  static int g_marked = 0;
  g_canvas = canvas;
  g_marked = 0;
  constexpr auto counting_update = +[] {
    // Counted before the update below handles the marks; a node with both marks counts once.
    for (const Weak<UIState> node : g_canvas->GetComponentsInChildren<UIState>())
      g_marked += node->IsGraphicDirty() || node->IsLayoutDirty() ? 1 : 0;
    CanvasUpdateRegistry::PerformUpdate();
  };
  Canvas::WillRender().Remove(&CanvasUpdateRegistry::PerformUpdate);
  Canvas::WillRender().Add(counting_update);
  for (int i = 0; i < frames; ++i) {
    change();
    Host::RunFrame();
  }
  Canvas::WillRender().Remove(counting_update);
  Canvas::WillRender().Add(&CanvasUpdateRegistry::PerformUpdate);
  return static_cast<double>(g_marked) / frames;
}

}  // namespace dravik
