#pragma once

#include "base/base.h"

namespace dravik {

class LightGraphic;
class SceneObject;
struct PressInfo;

/// Bakes a light graphic's template into its renderer. Elements with the same layer, texture and material share a
/// batch, and batches are drawn in the order of their first elements: overlapping elements need layers to keep theirs.
namespace LightBuilder {

/// The outermost graphic is at depth 1; one nested this deep is left out.
inline constexpr int MAX_DEPTH = 20;

/// Layout marks are ignored while this is set.
inline bool IsBuilding = false;

struct Result {
  bool has_text = false;
  bool has_button = false;
  /// Of the template's root after layout, in whole units.
  Vector2 size;
};

/// A press that has just begun learns which button it is on. Exceptions are reported, not thrown.
Result Rebuild(LightGraphic& graphic, PressInfo* press);
/// The object of the graphic that is being built.
const Weak<SceneObject>& CurrentObject();

}  // namespace LightBuilder
}  // namespace dravik
