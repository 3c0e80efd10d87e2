#include "util/gui/debug_layout.h"

#include "platform/host/screen.h"

namespace dravik::imgui {
namespace {

float BlockOffset(float free_space, Align align) {
  if (free_space <= 0 || align == Align::Left) return 0;
  return align == Align::Center ? free_space / 2 : free_space;
}

}  // namespace

void Layout::RebuildLayout() {
  for (const int axis : {0, 1}) {
    CalcSize(axis);
    _pos[axis] = 0;
    SetChildrenPos(axis);
  }
}

void Layout::CalcSize(int axis) {
  _csize[axis] = CalcChildrenSize(axis);
  _size[axis] = settings.psize[axis] > 0 ? 0 : std::max(settings.bsize[axis], _csize[axis] + 2 * Gap());
}

float Layout::CalcChildrenSize(int axis) {
  const Array<Layout*> children = _target.GetLayoutChildren();
  if (children.empty()) return 0;
  float sum = 0;
  float largest = 0;
  for (Layout* child : children) {
    child->CalcSize(axis);
    sum += child->_size[axis];
    largest = std::max(largest, child->_size[axis]);
  }
  if (!IsGrid()) return axis == FlowAxis() ? sum + Gap() * static_cast<float>(children.size() - 1) : largest;

  _gsize[axis] = largest;
  const auto cells = static_cast<float>(axis == FlowAxis() ? Columns() : (children.size() - 1) / Columns() + 1);
  return cells * largest + Gap() * (cells - 1);
}

void Layout::SetChildrenPos(int axis) {
  const Array<Layout*> children = _target.GetLayoutChildren();
  const float available = _size[axis] - 2 * Gap();
  if (IsGrid()) {
    PlaceInGrid(children, axis, available);
  } else if (axis == FlowAxis()) {
    PlaceAlongFlow(children, axis, available);
  } else {
    PlaceAcrossFlow(children, axis, available);
  }
  for (Layout* child : children) child->SetChildrenPos(axis);
}

void Layout::PlaceAlongFlow(const Array<Layout*>& children, int axis, float available) {
  const float remaining = available - _csize[axis];
  float weights = 0;
  for (const Layout* child : children) weights += child->settings.psize[axis];
  for (Layout* child : children) {
    if (remaining <= 0 || child->settings.psize[axis] <= 0) continue;
    child->_size[axis] = remaining / std::max(weights, 1.0F) * child->settings.psize[axis];
    _csize[axis] += child->_size[axis];
  }

  float position = BlockOffset(available - _csize[axis], settings.align) + Gap();
  for (Layout* child : children) {
    child->_pos[axis] = position;
    position += child->_size[axis] + Gap();
  }
}

void Layout::PlaceAcrossFlow(const Array<Layout*>& children, int axis, float available) {
  for (Layout* child : children) {
    const float weight = child->settings.psize[axis];
    if (weight > 0 && available > 0) child->_size[axis] = std::min(weight, 1.0F) * available;
    child->_pos[axis] = BlockOffset(available - child->_size[axis], child->settings.anchor) + Gap();
  }
}

void Layout::PlaceInGrid(const Array<Layout*>& children, int axis, float available) {
  const float start = BlockOffset(available - _csize[axis], settings.align) + Gap();
  for (int i = 0; i < children.size(); ++i) {
    const int cell = axis == FlowAxis() ? i % Columns() : i / Columns();
    children[i]->_pos[axis] = start + static_cast<float>(cell) * (_gsize[axis] + Gap());
  }
}

void UIScale::SetReferenceResolution(int width, int height) {
  RefWidth = width;
  RefHeight = height;
  UpdateScale(true);
}

void UIScale::UpdateScale(bool force) {
  static Vector2 last_size;
  if (std::exchange(last_size, Screen::Size()) == Screen::Size() && !force) return;
  ++ChangeCount;
  HorzScale = last_size.x / static_cast<float>(RefWidth);
  VertScale = last_size.y / static_cast<float>(RefHeight);
  GlobalScale = std::min(HorzScale, VertScale);
}

Rect UIScale::Scale(const Rect& rect) { return Rect::FromMinMax(rect.min() * GlobalScale, rect.max() * GlobalScale); }

Vector2 UIScale::GetUnscaledFullScreenSize() { return Screen::Size() / GlobalScale; }

}  // namespace dravik::imgui
