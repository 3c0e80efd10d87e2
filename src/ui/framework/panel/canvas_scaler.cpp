/*
 * Fits the canvas to the screen at every update, so a change of screen size is followed too.
 */
#include "ui/framework/panel/canvas_scaler.h"

#include "platform/canvas/canvas.h"
#include "platform/host/screen.h"
#include "ui/widgets/core/find_exactly.h"

namespace dravik {

void CanvasScaler::set_referenceResolution(Vector2 size) {
  _reference = size;
  Apply();
}

void CanvasScaler::Apply() {
  Canvas* canvas = FindExactly<Canvas>(OwningObject());
  if (!canvas || _reference.x <= 0 || _reference.y <= 0) return;
  const Vector2 ratio = Screen::Size() / _reference;
  // Reference 640x960 on a 1280x1440 screen gives ratios 2 and 1.5; 1.5 is taken, so the full
  // height fits.
  const float scale = std::min(ratio.x, ratio.y);
  if (scale > 0 && scale != canvas->scale_factor()) canvas->set_scale_factor(scale);
}

}  // namespace dravik
