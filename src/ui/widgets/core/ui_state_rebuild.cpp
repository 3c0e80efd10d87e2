/*
 * Collects the states whose layout or graphic changed into two batches, and measures and places
 * them when asked to rebuild. Layout is queued by layout root, graphics by state. A state is dirty
 * while its stored number equals its batch's count, so taking a batch, which raises the count,
 * outdates the old marks without visiting the states. A layout handles one axis at a time: sizes
 * are gathered from the children upwards, then applied from the top down, both over a cached list
 * of children. `RebuildSelfLayout` does this at once instead of waiting for the batch.
 */
#include "platform/canvas/canvas.h"
#include "ui/layout/layout_calculate.h"
#include "ui/layout/layout_element.h"
#include "ui/layout/layout_group.h"
#include "ui/text/text.h"
#include "ui/widgets/core/canvas_update_registry.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/light/light_builder.h"
#include "util/math/vector_utils.h"

namespace dravik {
namespace {

using VectorUtils::CheckedAxis;

constexpr int kSizeFromParent = 4;

struct Batch {
  UIState::StateList states;
  // Starts at 1 so that a mark of 0 can mean "in no batch".
  int count = 1;
};

Batch g_layout_batch;
Batch g_graphic_batch;
UIState::StateList g_taken;
int g_children_layout_count = 1;
bool g_is_rebuild_layout_self = false;
const UIState* g_laid_out_root = nullptr;

// Both batches share `g_taken`, so the result holds only until the next call for either. The swap
// leaves the batch an empty list, and states marked while the caller walks the result wait there
// for the next call.
const UIState::StateList& Take(Batch& batch) {
  g_taken.clear();
  if (batch.states.empty()) return g_taken;
  std::swap(g_taken, batch.states);
  ++batch.count;
  return g_taken;
}

template <class T>
bool IsOn(const Ref<T>& component) {
  return component && component->enabled() && !component->IsRetired();
}

/// Alphabetical; of names that differ only in case, the lower one first.
bool NameBefore(const Weak<UIState>& a, const Weak<UIState>& b) {
  const auto order = ToLower(a->name()) <=> ToLower(b->name());
  // Lower-case ASCII letters have the greater codes, hence the reversed test: "item" > "Item", so
  // "item" comes first.
  return order != 0 ? order < 0 : a->name() > b->name();
}

}  // namespace

const UIState::StateList& UIState::GetLayoutRebuildList() {
  // Makes `GetChildrenLayout` rebuild its lists for the coming pass; with nothing queued they can
  // stay.
  if (!g_layout_batch.states.empty()) ++g_children_layout_count;
  return Take(g_layout_batch);
}

const UIState::StateList& UIState::GetGraphicRebuildList() { return Take(g_graphic_batch); }
bool UIState::IsLayoutDirty() const { return _layout_rebuild_count == g_layout_batch.count; }
bool UIState::IsGraphicDirty() const { return _graphic_rebuild_count == g_graphic_batch.count; }
bool UIState::IsRebuildLayoutSelf() { return g_is_rebuild_layout_self; }

void UIState::SetLayoutDirty() {
  // The sizes a running layout sets would otherwise queue its own root again.
  if (!CanvasUpdateRegistry::IsRebuildingLayout) MarkLayout();
}

// A root that another root's layout resized, through the anchors of the nodes between them, lays its children out
// again in a further pass of the same frame. The root being laid out places its own children.
void UIState::MarkResized() {
  if (CanvasUpdateRegistry::IsRebuildingLayout && IsLayoutRoot() && g_laid_out_root != this) MarkLayout();
  else SetLayoutDirty();
}

void UIState::MarkLayout() {
  if (!_enabled || !_layout_root || LightBuilder::IsBuilding) return;
  if (!IsLayoutDirty() && graphic) graphic->OnSetDirty();
  // Even for a node that is marked already: `RebuildSelfLayout` may have taken its root out of the batch since.
  if (!_layout_root->IsLayoutDirty()) {
    _layout_root->_layout_rebuild_count = g_layout_batch.count;
    g_layout_batch.states.push_back(_layout_root);
  }
  // Set last: for a state that is its own root, an earlier mark would make the test above take it
  // for queued, and it would never enter the batch.
  _layout_rebuild_count = g_layout_batch.count;
}

void UIState::SetGraphicDrity(int flags) {
  if (!_has_init || !_enabled) return;
  // Flags add up even when the state is already queued, so a single rebuild covers all the
  // changes.
  _graphic_dirty_flags |= flags;
  if (IsGraphicDirty()) return;
  if (graphic) graphic->OnSetDirty();
  _graphic_rebuild_count = g_graphic_batch.count;
  g_graphic_batch.states.push_back(this);
}

void UIState::SetAllDirty() {
  SetLayoutDirty();
  SetGraphicDrity(kGraphicDirty);
}

void UIState::RebuildGraphic() {
  if (!_has_init || !_enabled || !IsOn(graphic) || !_first_canvas) return;
  Text::defaultPixelsPerUnit = _first_canvas->scale_factor();
  // The flags are cleared before `Rebuild` starts, so any raised during it are kept for the next
  // batch.
  graphic->Rebuild(std::exchange(_graphic_dirty_flags, 0));
}

void UIState::RebuildSelfLayout(bool force) {
  if (!force && !IsLayoutDirty()) return;
  // The children of any node below may have changed since the last batch.
  ++g_children_layout_count;
  const ScopedValue outside_cycle(g_is_rebuild_layout_self, true);
  // Makes `RebuildLayout` skip this state if it is still in a list. Done on exit, it also drops a
  // mark gained during the layout.
  const ScopeExit leave_batch([this] { _layout_rebuild_count = 0; });
  RebuildLayoutNow();
}

void UIState::RebuildLayout() {
  // `IsLayoutDirty` would not do here, because taking the batch raised the count: a root marked
  // with 5 now faces 6. A mark below 1 means `RebuildSelfLayout` has already done the work.
  if (!_has_init || !_enabled || !IsLayoutRoot() || _layout_rebuild_count < 1) return;
  const ScopedValue laying_out(g_laid_out_root, this);
  RebuildLayoutNow();
}

void UIState::RebuildLayoutNow() {
  // Widths are applied before heights are measured, so a height can depend on the new width.
  for (const int axis : {0, 1}) {
    CalculateLayout(axis);
    SetLayout(axis);
  }
  if (DebugLayout) TraceLayout(DumpLayout());
}

void UIState::CalculateLayout(int axis) {
  for (const Weak<UIState> child : GetChildrenLayout()) {
    if (child) child->CalculateLayout(axis);
  }
  if (IsOn(calculate)) calculate->CalculateChildrenLayout(axis);
  CalculateSelfLayout(axis);
}

void UIState::CalculateSelfLayout(int axis) {
  // Negative means that no group gave a size; `ContentSize` accepts 0 as an answer.
  float best = -1;
  float flexible = 0;
  if (IsOn(group)) group->CalculateLayout(axis, best, flexible);
  float size = ContentSize(axis, best);
  if (IsOn(element)) {
    flexible = axis == 0 ? element->GetFlexibleWidth(flexible) : element->GetFlexibleHeight(flexible);
    if (flexible > 0) size = 0;
    size = axis == 0 ? element->GetBestWidth(size) : element->GetBestHeight(size);
  }
  _best_size[axis] = size;
  _flexible_size[axis] = flexible;
  if (IsOn(calculate)) calculate->CalculateSelfLayout(axis);
}

float UIState::ContentSize(int axis, float group_size) const {
  // Value 1 turns content sizing on for x and 2 for y; `kSizeFromParent` only changes the source
  // for those axes. With 5, x follows the parent and y keeps the rect's own size; with 4 alone,
  // both keep it.
  const int use = ToInt(useContentSize_);
  if ((use & (1 << axis)) == 0) {
    const RectTransform* rect = OwningObject().OwnRectTransform();
    return rect ? rect->Size()[axis] : 0;
  }
  if ((use & kSizeFromParent) == 0) {
    if (group_size >= 0) return group_size;
    return IsOn(graphic) ? graphic->GetBestSize(axis) : 0;
  }
  if (!_parent) return 0;
  const float padding = IsOn(_parent->group) ? _parent->group->PaddingAlong(axis) : 0;
  // A parent 300 wide with 20 of padding gives 280. This is the parent's size from before the
  // current pass applies this axis.
  return _parent->rectTransform()->Size()[axis] - padding;
}

void UIState::SetLayout(int axis) {
  RectTransform* rect = OwningObject().OwnRectTransform();
  // Only the state where the layout starts sizes itself here; those below are left to their
  // parents' groups.
  if (rect && rect->Size()[axis] != _best_size[axis]) rect->SetSize(axis, _best_size[axis]);
  SetChildrenLayout(axis);
}

void UIState::SetChildrenLayout(int axis) {
  if (!IsOn(group)) return;
  group->SetChildrenLayout(axis);
  for (const Weak<UIState> child : GetChildrenLayout()) {
    if (child) child->SetChildrenLayout(axis);
  }
}

const UIState::StateList& UIState::GetChildrenLayout() {
  // `exchange` stores the current count and returns the old one, so the list is rebuilt at most
  // once per count, on first use.
  if (std::exchange(_children_layout_count, g_children_layout_count) != g_children_layout_count) CacheChildrenLayout();
  return _children_layout;
}

void UIState::CacheChildrenLayout() {
  _children_layout.clear();
  // The empty list also ends the walks down the tree at a state without a group.
  if (!IsOn(group)) return;
  for (const Ref<SceneObject>& object : OwningObject().Children().span()) {
    UIState* child = StateOf(object.get());
    if (child && child->_enabled && !child->ignoreLayout_) _children_layout.push_back(child);
  }
  if (SortByName) _children_layout.Sort(NameBefore);
}

float UIState::GetBestSize(int axis) const { return _best_size[CheckedAxis(axis)]; }
// Lasts until the next `CalculateSelfLayout` for this axis, and does not mark the layout dirty.
void UIState::SetBestSize(int axis, float size) { _best_size[CheckedAxis(axis)] = size; }
float UIState::GetFlexibleSize(int axis) const { return _flexible_size[CheckedAxis(axis)]; }

std::string UIState::DumpLayout() {
  std::string text = Format("DumpLayout, name:{0}, root:{1}\n", name(), _layout_root ? _layout_root->name() : "");
  DumpLayout(text, "");
  return text;
}

void UIState::DumpLayout(std::string& text, const std::string& indent) {
  text += Format("{0}name:{1}\n", indent, name());
  for (const Weak<UIState> child : GetChildrenLayout()) {
    if (child) child->DumpLayout(text, indent + "  ");
  }
}

void UIState::TraceLayout(std::string_view message) const {
  HostLog::Info(Format("{0}, name:{1}, count:{2}/{3}, is_root:{4}, _has_init:{5}, _enabled:{6}, stack:{7}", message,
                       name(), _layout_rebuild_count, g_layout_batch.count, IsLayoutRoot(), _has_init, _enabled,
                       Error("").StackTrace()));
}

}  // namespace dravik
