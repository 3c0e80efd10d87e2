/*
 * Cuts the quads of a graphic to a horizontal range and moves their texture coordinates along, so
 * the visible part keeps its scale. `SetValues` stores the range and requests a redraw;
 * `ModifyVertices` turns it into x limits and applies them quad by quad.
 */
#include "ui/widgets/effects/clip_slider.h"

#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"

namespace dravik {
namespace {

/// Keeps the part of one quad that lies between `min_x` and `max_x`.
void CutQuad(std::span<Vector3> corners, std::span<Vector2> uvs, float min_x, float max_x) {
  const float left = corners[0].x;
  const float right = corners[2].x;
  if (left >= min_x && right <= max_x) return;
  if (left >= max_x || right <= min_x) {
    // Collapsing the quad to a point hides it while keeping four vertices per quad, on which the
    // loop in `ModifyVertices` relies.
    corners[1] = corners[2] = corners[3] = corners[0];
    return;
  }
  // Both cuts measure from the uncut quad. Corners 0 and 3 are its bottom edge, 1 and 2 its top.
  for (const auto& [from, to] : {std::pair(0, 3), std::pair(1, 2)}) {
    const float u_left = uvs[from].x;
    const float u_right = uvs[to].x;
    // A quad from x 0 to 100 with u 0 to 1, cut to 20 and 70, gets u 0.2 and 0.7. Zero-width quads
    // have returned above, so `InverseLerp` has a real span to divide by.
    corners[from].x = std::max(left, min_x);
    corners[to].x = std::min(right, max_x);
    for (const int corner : {from, to})
      uvs[corner].x = Lerp(u_left, u_right, InverseLerp(left, right, corners[corner].x));
  }
}

}  // namespace

REGISTER_UI_COMPONENT(20, ClipSlider);

void ClipSlider::SetValues(float left, float right) {
  if (left == left_ && right == right_) return;
  left_ = left;
  right_ = right;
  SetGraphicDirty();
}

void ClipSlider::ModifyVertices(VertexHelper& vh) {
  const int start = vh.graphicVertexId();
  const int end = vh.currentVertexCount();
  // A reversed range becomes an empty one: 0.5 and 0.2 are treated as 0.5 and 0.5.
  const float right = std::max(left_, right_);
  if (end - start < 4 || (left_ <= 0 && right >= 1)) return;
  if (left_ >= 1 || right <= 0) return vh.ClearCurrent();

  const std::span<Vector3> positions = vh.GetPosList().span();
  // The width runs from the first quad's left edge to the last quad's right edge, `end - 2` being
  // its top right corner. Both limits are taken before the loop, which moves these very vertices.
  // For x from -100 to 100, the range 0.25 to 0.75 gives -50 and 50.
  const float min_x = Lerp(positions[start].x, positions[end - 2].x, left_);
  const float max_x = Lerp(positions[start].x, positions[end - 2].x, right);
  for (int quad = start; quad + 4 <= end; quad += 4) {
    CutQuad(positions.subspan(quad, 4), vh.GetUVList().span().subspan(quad, 4), min_x, max_x);
  }
}

void ClipSlider::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, left_, right_);
}

void ClipSlider::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, left_, right_);
}

}  // namespace dravik
