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
  /// Asks the memory for what drawing reads of the renderer next, its sub-meshes' ends and its materials.
  static void PrefetchLists(const CanvasRenderer& renderer);

 private:
  /// The canvas's steps, made again if the structure of the tree changed since.
  static const std::vector<Canvas::WalkStep>& WalkOf(const Canvas& canvas);
  static void AddSteps(const SceneObject& object, int32_t group_above, std::vector<Canvas::WalkStep>& steps);
};

}  // namespace dravik
