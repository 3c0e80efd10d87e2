/*
 * Appends quads to one growing vertex list and index list. Both `AddQuad` overloads push four
 * corners and end in `CloseQuad`, which joins the newest four vertices into two triangles.
 */
#include "platform/render/geometry_buffer.h"

namespace dravik {

void GeometryBuffer::Clear() {
  vertices.clear();
  indices.clear();
}

void GeometryBuffer::AddQuad(const std::array<Vector3, 4>& corners, const Rect& uv, Color32 color) {
  vertices.push_back({corners[0], color, uv.min()});
  vertices.push_back({corners[1], color, {uv.xMin(), uv.yMax()}});
  vertices.push_back({corners[2], color, uv.max()});
  vertices.push_back({corners[3], color, {uv.xMax(), uv.yMin()}});
  CloseQuad();
}

void GeometryBuffer::AddQuad(const Rect& rect, const Rect& uv, Color32 color) {
  AddQuad({Vector3(rect.min(), 0), Vector3(rect.xMin(), rect.yMax(), 0), Vector3(rect.max(), 0),
           Vector3(rect.xMax(), rect.yMin(), 0)},
          uv, color);
}

void GeometryBuffer::CloseQuad() {
  // Indices count from the start of the buffer: with 8 vertices in it, the last quad starts at 4
  // and gives 4, 5, 6 and 4, 6, 7. With fewer than four vertices `first` would be negative.
  const int32_t first = static_cast<int32_t>(vertices.size()) - 4;
  // Written in place: an insert of a list of six takes as long again, for every glyph and particle.
  const size_t at = indices.size();
  indices.resize(at + 6);
  int32_t* const quad = indices.data() + at;
  quad[0] = first;
  quad[1] = first + 1;
  quad[2] = first + 2;
  quad[3] = first;
  quad[4] = first + 2;
  quad[5] = first + 3;
}

}  // namespace dravik
