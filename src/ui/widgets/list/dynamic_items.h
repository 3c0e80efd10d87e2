#pragma once

#include "ui/widgets/list/list.h"
#include "ui/widgets/list/range2.h"
#include "ui/widgets/list/size_list.h"

namespace dravik {

/// The working part of a dynamic `List`. It keeps items for just the run of elements that the viewport shows, and
/// widens the layout group's padding by the room of the others. Positions count from the content's left or top edge.
class DynamicItems final : public Object {
 public:
  /// Begins to follow the scroll view, until `Detach`.
  DynamicItems(List& list, Weak<ScrollRect> scroll_rect);
  void Detach();

  const Array<Value>& elements() const { return _data_list; }
  /// Lets `change` edit the elements, then brings the items up to date. With `refill`, the filler draws every item
  /// anew, since the elements themselves may have changed; else only the items of elements new to the view are drawn,
  /// and the others keep their content and size.
  void ChangeData(const std::function<void(Array<Value>&)>& change, bool refill);
  /// The same as a change that adds the elements at the end, in time that does not grow with the elements before.
  void Append(const Array<Value>& elements);
  /// Once the list has freed its children: drops the elements and the selection too.
  void Forget();
  Weak<SceneObject> FindItem(const Value& data) const;

  /// It includes the elements that have no item.
  const Array<Value>& Selection();
  void Select(const Value& data, bool select, bool clear_others);
  void SetSelection(Array<Value> selection);

  void MoveToItem(Value data, bool align_center, bool play_anim);
  /// To the content's end, which stays the target while the rows that come into view there are measured.
  void MoveToEnd(bool last, bool play_anim);

  const Weak<HorizontalOrVerticalLayoutGroup>& layoutGroup() const { return _layout_group; }
  const RectOffset& rawPadding() const { return _raw_padding; }

 private:
  struct DynItem {
    std::string ToString() const { return Format("DynItem(go:{0}, data:{1}, size:{2})", go, data.ToString(), size); }

    Weak<SceneObject> go;
    Weak<Toggle> toggle;
    Value data;
    /// Of its element; -1 once that is gone.
    int index = -1;
    /// Along the axis, when it was made.
    float size = 0;
  };

  /// An item whose element is gone draws the element that now stands in its place, when no other item has that
  /// place: a list drawn anew with elements of a new reply keeps its items instead of freeing and taking them again.
  /// `places` holds the old place of each such item, in their order.
  void TakeLostPlaces(const Array<int>& places);
  void OnScrollChange() { Update(false, false); }
  void Update(bool data_changed, bool refill);
  /// The measured sizes of the elements that stayed at the start and at the end, as appends and trims keep them.
  void KeepSizes(const Array<Value>& before);
  void UpdateSizes();
  bool CreateFirstVisibleItem();
  void ExpandItems(int first, bool refill);
  void KeepScrollPos(float moved);
  /// Makes room for the elements before `first` and from `end` on, and lays the items out.
  void RebuildLayout(int first, int end);

  DynItem AllocItem(int index);
  void Fill(const DynItem& item);
  void FreeItems();

  int Axis() const;
  Range2 ViewRange() const;
  Range2 RangeOf(const DynItem& item) const;
  /// The room that the elements before that index take, with their spacing.
  double LengthBefore(int index) const;

  void SaveSelection();
  void RestoreSelection();
  void StopMoveTo();
  Bounds GetMoveToBounds();
  Bounds EstimateBounds(int index) const;

  Weak<List> _list;
  Weak<ScrollRect> _scroll_rect;
  Weak<HorizontalOrVerticalLayoutGroup> _layout_group;
  RectOffset _raw_padding;

  Array<Value> _data_list;
  SizeList _size_list;
  Array<Value> _sel_list;
  /// The list's children, in the order of their elements.
  Array<DynItem> _item_list;
  /// Empty between updates: the room in which an update lays out the next `_item_list`.
  Array<DynItem> _spare_items;
  /// The element that is being scrolled to, or -1.
  int _move_to_index = -1;
};

}  // namespace dravik
