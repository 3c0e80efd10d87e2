/*
 * Shows a long run of elements with items for only the part in view, and stands in for the rest
 * with padding. Changes of the elements and scrolls both end in `Update`, which takes an item
 * still in view as its anchor, or finds one from the sizes, then adds and frees items around it,
 * sets the padding and restores the toggles. `_size_list` runs parallel to `_data_list`, with the
 * template's size for elements not yet measured. The selection is kept by data, so it must be read
 * from the toggles before items are redrawn, reassigned or freed.
 */
#include "ui/widgets/list/dynamic_items.h"

#include "core/log/log.h"
#include "ui/framework/rect_ext.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/diagnostics/my_expception.h"

namespace dravik {
namespace {

/// When the first visible item moves by less than this, the content is not shifted after it.
constexpr float kLeastCorrection = 4;
constexpr int kLoggedFrames = 20;

}  // namespace

// The original padding must be read here, before `RebuildLayout` first widens it; afterwards it
// would include the room of hidden elements, which would then be added twice.
DynamicItems::DynamicItems(List& list, Weak<ScrollRect> scroll_rect)
    : _list(&list),
      _scroll_rect(std::move(scroll_rect)),
      _layout_group(list.GetComponent<HorizontalOrVerticalLayoutGroup>()),
      _raw_padding(_layout_group->padding()) {
  _scroll_rect->onValueChanged.Add(this, &DynamicItems::OnScrollChange);
}

// The scroll view's event refers to this object until then, so the owner calls this before it lets
// go.
void DynamicItems::Detach() {
  if (_scroll_rect) _scroll_rect->onValueChanged.Remove(this, &DynamicItems::OnScrollChange);
}

// Only the records of the items are dropped here; the items themselves must have been freed
// before.
void DynamicItems::Forget() {
  _item_list.clear();
  _data_list.clear();
  _sel_list.clear();
  // The room that the elements without items took goes with them, as an empty list's would.
  _layout_group->set_padding(_raw_padding);
  _layout_group->RebuildSelfLayout(true);
}

// Null when the element has no item at present, which is normal for one out of view. Among equal
// elements the first item wins.
Weak<SceneObject> DynamicItems::FindItem(const Value& data) const {
  return _item_list.Find([&](const DynItem& item) { return item.data == data; }).go;
}

void DynamicItems::ChangeData(const std::function<void(Array<Value>&)>& change, bool refill) {
  SaveSelection();
  const Array<Value> before = _data_list;
  change(_data_list);
  KeepSizes(before);
  _sel_list.RemoveIf([&](const Value& data) { return !_data_list.Contains(data); });
  Array<int> lost_places;
  for (DynItem& item : _item_list) {
    // An item whose place still holds its data skips the search. This matters for equal elements:
    // with A, A the second item would otherwise be sent to index 0.
    const bool is_in_place = _data_list.HasIndex(item.index) && _data_list[item.index] == item.data;
    if (is_in_place) continue;
    const int place = item.index;
    item.index = _data_list.IndexOf(item.data);
    if (item.index < 0) lost_places.push_back(place);
  }
  if (refill) TakeLostPlaces(lost_places);
  // A running move aims at an index, which may now belong to another element.
  StopMoveTo();
  Update(true, refill);
}

void DynamicItems::TakeLostPlaces(const Array<int>& places) {
  int next = 0;
  for (DynItem& item : _item_list) {
    if (item.index >= 0) continue;
    // `next` advances even when the place turns out to be taken, so that `places` stays in step
    // with the items that lost their element.
    const int place = places[next++];
    // When A, B, C becomes A, X, C, the item of B is left over from place 1. No other item has
    // that place, so it takes X, and `ExpandItems` fills it if it stays in use.
    const bool is_free = _data_list.HasIndex(place) &&
                         _item_list.FindIndex([&](const DynItem& other) { return other.index == place; }) < 0;
    if (!is_free) continue;
    item.index = place;
    item.data = _data_list[place];
    StateOf(item.go.get())->data = item.data;
  }
}

void DynamicItems::Append(const Array<Value>& elements) {
  SaveSelection();
  // The elements before keep their places, and so their items and measures.
  if (_size_list.size() == _data_list.size()) _size_list.Append(elements.size(), _list->_item0_size[Axis()]);
  // This follows the growth of `_size_list`, whose check compares both counts as they were before
  // the append.
  _data_list.Append(elements);
  StopMoveTo();
  Update(true, false);
}

void DynamicItems::Update(bool data_changed, bool refill) {
  if (_data_list.empty()) {
    if (!data_changed) return;
    FreeItems();
    _layout_group->set_padding(_raw_padding);
    return _layout_group->RebuildSelfLayout(true);
  }
  // After a change the caller has already saved the selection. Saving again would be wrong: an
  // item that took another element's place still has the old element's toggle state.
  if (!data_changed) SaveSelection();
  UpdateSizes();

  const Range2 view = ViewRange();
  const int visible =
      _item_list.FindIndex([&](const DynItem& item) { return item.index >= 0 && view.ContainsAny(RangeOf(item)); });
  if (visible >= 0) {
    // A copy, since `ExpandItems` replaces `_item_list`. It keeps this item in use, so its
    // position can be read again afterwards, and the difference is how far the layout moved it.
    const DynItem first = _item_list[visible];
    const float start = RangeOf(first).min;
    ExpandItems(visible, refill);
    KeepScrollPos(RangeOf(first).min - start);
  } else {
    // No usable item is in view, as after a long jump, so the sizes decide where to begin. If no
    // element falls in the view either, there are no toggles to restore.
    if (!CreateFirstVisibleItem()) return;
    // `AllocItem` has just filled this item, so it needs no refill.
    ExpandItems(0, false);
  }
  RestoreSelection();
}

void DynamicItems::KeepSizes(const Array<Value>& before) {
  // The measures go with their elements: only the runs of elements that stayed at either end keep theirs. A measure
  // left at its index would give the element that now stands there another one's size, as wrong as the template's.
  if (_size_list.size() != before.size()) return;
  // Both runs together stay within the shorter list, so no element counts twice. For A, B, C, D
  // turned into A, C, D, `first` is 1 and `last` is 2, and all three measures survive.
  const int kept = std::min(before.size(), _data_list.size());
  int first = 0;
  while (first < kept && before[first] == _data_list[first]) ++first;
  int last = 0;
  while (last < kept - first && before[before.size() - 1 - last] == _data_list[_data_list.size() - 1 - last]) ++last;
  _size_list.Change(first, last, _data_list.size(), _list->_item0_size[Axis()]);
}

void DynamicItems::UpdateSizes() {
  if (_size_list.size() != _data_list.size()) _size_list.Reset(_data_list.size(), _list->_item0_size[Axis()]);
  // Live items overwrite the estimates, so that the padding is right once they leave the view.
  for (const DynItem& item : _item_list) {
    if (item.index >= 0) _size_list.Set(item.index, item.go->rectTransform()->SizeDelta()[Axis()]);
  }
}

bool DynamicItems::CreateFirstVisibleItem() {
  const Range2 view = ViewRange();
  FreeItems();
  const int lead = Axis() == 0 ? _raw_padding.left : _raw_padding.top;
  const int count = _data_list.size();
  int index = 0;
  // Finds the first element whose end lies past the view's start. With a lead of 10, five elements
  // of 50 without spacing and a view from 120, the ends are 60, 110, 160 and so on, which gives
  // index 2. `middle` stays below `end`, so the search ends.
  for (int end = count; index < end;) {
    const int middle = std::midpoint(index, end);
    if (lead + LengthBefore(middle + 1) > view.min) end = middle;
    else index = middle + 1;
  }

  if (index == count || lead + LengthBefore(index) >= view.max) {
    // The whole length goes into the leading padding, so the content keeps its extent with no
    // items.
    RebuildLayout(count, count);
    return false;
  }
  _item_list.push_back(AllocItem(index));
  RebuildLayout(index, index + 1);
  return true;
}

void DynamicItems::ExpandItems(int first, bool refill) {
  const Range2 view = ViewRange();
  // The new list is laid out in the room that the one before the last left, so that a scroll frame allocates none.
  Array<DynItem> previous = std::exchange(_item_list, std::move(_spare_items));
  _item_list.clear();
  _item_list.push_back(previous.RemoveAt(first));
  const int first_index = _item_list[0].index;
  const Range2 first_range = RangeOf(_item_list[0]);
  if (refill) Fill(_item_list[0]);

  // Reuses the item that already shows this data, else makes one. A reused item leaves `previous`,
  // so two equal elements never share one.
  const auto item_for = [&](int index) {
    const int kept = previous.FindIndex([&](const DynItem& item) { return item.data == _data_list[index]; });
    if (kept < 0) return AllocItem(index);
    DynItem item = previous.RemoveAt(kept);
    item.index = index;
    if (refill) Fill(item);
    return item;
  };
  // The gap is the part of the view not yet covered on this side. With 50 to cover, spacing 10 and
  // items of 30, it goes 50, 10, -30, so two items are added.
  float gap = first_range.min - view.min;
  for (int index = first_index - 1; index >= 0 && gap > 0; --index) {
    _item_list.Insert(0, item_for(index));
    gap -= _layout_group->spacing() + _item_list.front().size;
  }
  gap = view.max - first_range.max;
  for (int index = first_index + 1; index < _data_list.size() && gap > 0; ++index) {
    _item_list.push_back(item_for(index));
    gap -= _layout_group->spacing() + _item_list.back().size;
  }

  // What neither direction claimed is freed only now, since an item may be wanted on either side.
  for (const DynItem& item : previous) _list->FreeItem(item.go);
  previous.clear();
  _spare_items = std::move(previous);
  for (int i = 0; i < _item_list.size(); ++i) rect_ext::SetSiblingIndexIfNeed(_item_list[i].go, i);
  RebuildLayout(_item_list.front().index, _item_list.back().index + 1);
}

void DynamicItems::KeepScrollPos(float moved) {
  // Within the content: at its start, a row taken out before the first in view lets the others move up.
  const Range2 view = ViewRange();
  // The corrected position stays inside the content unless the view was already outside it. With
  // the view at 30 and a move of -80, the target -50 is clamped to 0, and the correction becomes
  // -30.
  const float end = std::max(view.min, _scroll_rect->content->Size()[Axis()] - view.Range());
  moved = std::clamp(view.min + moved, std::min(view.min, 0.0F), end) - view.min;
  if (std::abs(moved) < kLeastCorrection) return;
  _scroll_rect->CorrectScrollPos(Axis() == 0 ? Vector2(-moved, 0) : Vector2(0, moved));
}

void DynamicItems::RebuildLayout(int first, int end) {
  RectOffset padding = _raw_padding;
  // Each hidden element brings its spacing along, so the layout group itself only spaces the items
  // that exist. Rounding up keeps the padding from falling short.
  const double after = LengthBefore(_data_list.size()) - LengthBefore(end);
  rect_ext::Extend(padding, CeilToInt(LengthBefore(first)), CeilToInt(after), Axis() == 0);
  _layout_group->set_padding(padding);
  _layout_group->RebuildSelfLayout(true);
}

DynamicItems::DynItem DynamicItems::AllocItem(int index) {
  DynItem item{.go = _list->AllocItem(), .data = _data_list[index], .index = index};
  const Weak<UIState> state = StateOf(item.go.get());
  if (_list->_has_toggle) item.toggle = state->toggle;
  // The order counts: the filler sets the content, the layout follows from it, and only then is
  // the size worth reading.
  Fill(item);
  state->data = item.data;
  state->RebuildSelfLayout(true);
  item.size = item.go->rectTransform()->Size()[Axis()];
  return item;
}

void DynamicItems::Fill(const DynItem& item) {
  // A filler that fails on one element is logged, and the remaining items are still drawn.
  try {
    _list->_update_handler(item.go, item.data);
  } catch (const std::exception& error) {
    Log::LogError("_DynUpdateItem, error:{0}, stack:{1}", Describe(error),
                  MyExpception::GetFramesDesc(0, kLoggedFrames, false));
  }
}

void DynamicItems::FreeItems() {
  _list->FreeChildren();
  _item_list.clear();
}

int DynamicItems::Axis() const { return _layout_group->MainAxis(); }

Range2 DynamicItems::ViewRange() const {
  return Range2::FromRect(_scroll_rect->GetViewRectInContent(), Axis() == 0, true);
}

Range2 DynamicItems::RangeOf(const DynItem& item) const {
  return Range2::FromRect(rect_ext::GetRectInParent(*item.go->rectTransform()), Axis() == 0, true);
}

// Counts one spacing per element: three elements of 40 with spacing 5 take 135.
double DynamicItems::LengthBefore(int index) const {
  return _size_list.SumBefore(index) + static_cast<double>(_layout_group->spacing()) * index;
}

void DynamicItems::SaveSelection() {
  const Weak<ToggleGroup>& group = _list->_group;
  // With single selection, a toggle that is on replaces the remembered element. If none is on, the
  // selected element may just be out of view, so it is kept.
  if (group && !group->allowMultiSelect && group->AnyTogglesOn()) _sel_list.clear();
  for (const DynItem& item : _item_list) {
    if (!item.toggle) continue;
    if (!item.toggle->isOn()) _sel_list.Remove(item.data);
    else if (!_sel_list.Contains(item.data)) _sel_list.push_back(item.data);
  }
}

void DynamicItems::RestoreSelection() {
  const bool wants_default = _list->selectDefault && _list->_group && _list->_group->NeedSelectDefault();
  // The default is the first element, which is remembered even when it has no item.
  if (wants_default && _sel_list.empty() && !_data_list.empty()) _sel_list.push_back(_data_list[0]);
  for (const DynItem& item : _item_list) {
    if (item.toggle) item.toggle->set_isOn(_sel_list.Contains(item.data));
  }
}

const Array<Value>& DynamicItems::Selection() {
  SaveSelection();
  return _sel_list;
}

void DynamicItems::Select(const Value& data, bool select, bool clear_others) {
  // The player's clicks since the last update are only on the toggles yet.
  SaveSelection();
  if (clear_others) _sel_list.clear();
  if (!select) _sel_list.Remove(data);
  else if (!_sel_list.Contains(data)) _sel_list.push_back(data);
  RestoreSelection();
}

// The toggles are not read first, since the new selection replaces theirs. An empty one may still
// receive the default in `RestoreSelection`.
void DynamicItems::SetSelection(Array<Value> selection) {
  _sel_list = std::move(selection);
  RestoreSelection();
}

void DynamicItems::MoveToItem(Value data, bool align_center, bool play_anim) {
  StopMoveTo();
  // Set after `StopMoveTo`, which resets it. For unknown data it is -1, and `GetMoveToBounds` then
  // stops the move.
  _move_to_index = _data_list.IndexOf(data);
  _scroll_rect->MoveToTarget({this, &DynamicItems::GetMoveToBounds}, align_center, play_anim);
}

void DynamicItems::MoveToEnd(bool last, bool play_anim) {
  StopMoveTo();
  if (last) _scroll_rect->MoveToLast(play_anim);
  else _scroll_rect->MoveToFirst(play_anim);
}

void DynamicItems::StopMoveTo() {
  _move_to_index = -1;
  _scroll_rect->StopMoveTo();
}

Bounds DynamicItems::GetMoveToBounds() {
  if (!_data_list.HasIndex(_move_to_index) || _item_list.empty()) {
    StopMoveTo();
    return {};
  }
  const Weak<SceneObject> item = FindItem(_data_list[_move_to_index]);
  return item ? _scroll_rect->GetBounds(item->rectTransform()) : EstimateBounds(_move_to_index);
}

Bounds DynamicItems::EstimateBounds(int index) const {
  // From an item that exists, so that neither the padding nor the viewport's pivot matters.
  const DynItem& known = _item_list.front();
  Bounds bounds = _scroll_rect->GetBounds(known.go->rectTransform());
  // With sizes of 40, spacing 5, the known item at 10 and the target at 13, `length` is 45 and
  // `ahead` is 135 + 22.5 = 157.5. A target before the known item gives a negative distance.
  // Vertically it is subtracted, as y grows upwards.
  const float length = _layout_group->spacing() + _size_list[index];
  const float ahead = static_cast<float>(LengthBefore(index) - LengthBefore(known.index)) + length / 2;
  bounds.center[Axis()] = Axis() == 0 ? bounds.min().x + ahead : bounds.max().y - ahead;
  bounds.size[Axis()] = length;
  return bounds;
}

}  // namespace dravik
