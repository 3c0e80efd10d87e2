#pragma once

#include "platform/canvas/canvas.h"

namespace dravik {

class DrawList;

/// The walks over the canvases' trees that a frame makes.
class CanvasPass {
 public:
  /// Gives the root canvases their render order and every shown canvas renderer its depth.
  static void AssignDepths();
  /// How often `AssignDepths` has run.
  static int64_t Count();

  /// Whether the canvas is sorted on its own in this camera's view; a null camera stands for the overlay.
  static bool IsDrawnBy(const Canvas& canvas, const Camera* camera);
  /// Adds its renderers, without those of nested canvases that are sorted on their own.
  static void Draw(const Canvas& canvas, DrawList& list);

 private:
  static void AssignDepths(const SceneObject& object, int& next_depth);
};

}  // namespace dravik
