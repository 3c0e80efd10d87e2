#pragma once

#include "ui/widgets/core/ui_behaviour.h"
#include "ui/widgets/list/item_data.h"
#include "util/math/rect_offset.h"

namespace dravik {

class DynamicItems;
class HorizontalOrVerticalLayoutGroup;
struct IItemCache;
class KeptItems;
class ListAnim;
class ScrollRect;
class Toggle;
class ToggleGroup;

/// Shows one item, built from a template of its UI tree, for each element of a data list:
///
///     list->UpdateItems(heroes, {this, &HeroPanel::FillRow});  // void FillRow(Weak<SceneObject> row, Ref<Hero> hero)
///
/// A static list makes all its items at once, and finds them by the data that the filler attaches. A dynamic one
/// makes only those that its scroll view shows, and attaches the data itself. Elements are compared by value.
/// An operation of the other mode, or a selection in a list without toggles, throws `UsageError`.
class List : public UIBehaviour {
 public:
  using Filler = Action<Weak<SceneObject>, const Value&>;

  RECORD(List, UIBehaviour);
  MEMBER(bool, isDynamic_);
  /// The name of the sub-tree that items are built from. When the list is saved, that is its first child.
  MEMBER(std::string, item_proto_id);

  /// Whether a change of the data kind plays the `ListAnim`.
  static inline bool enable_fly_anim = true;
  /// Supplies the items of lists that come from no UI tree. The first child of such a list is its template.
  static inline IItemCache* item_cache = nullptr;

  List();
  ~List() override;

  bool isDynamic() const { return isDynamic_; }
  /// Only before the list's first use.
  void set_isDynamic(bool dynamic);

  /// The filler must fill the whole item, which may have been used before. An absent list counts as empty.
  template <class Elements>
  void UpdateItems(const Elements& list, Action<Weak<SceneObject>, ItemData::ElementOf<Elements>> filler,
                   int data_type = 1) {
    Bind(ItemData::WrapAll(list), ItemData::Untyped(std::move(filler)), data_type);
  }
  /// Shows `count` items of the template's one look, for a list that only counts, such as a row of stars. The filler,
  /// if any, draws each item alike.
  void UpdateCount(int count, Action<Weak<SceneObject>> filler = {});
  /// Drops the data, the selection and the filler too.
  void RemoveAllItems();
  /// From now on the items that the list frees wait in `kept`, built, for its next items. A list of a UI tree only.
  void KeepFreedItems(const Ref<KeptItems>& kept);
  /// Runs the filler again, with the data attached to each item.
  void RepaintItems();
  // These two give null when the element has no item.
  Weak<SceneObject> GetFirstItem();
  Weak<SceneObject> FindItemByData(const Value& data);
  /// Each side may stick out of the viewport by `error_rate` of the item's size.
  bool IsDataVisible(const Value& data, float error_rate);

  // Static lists.
  int ItemCount();
  Weak<SceneObject> GetItem(int index);
  /// The list's object must be active.
  Weak<SceneObject> AddItem();
  void RemoveItem(const Weak<SceneObject>& item);
  void RemoveItem(int index) { RemoveItem(GetItem(index)); }

  // Dynamic lists. An append or a removal draws only the items of elements that come into view: the others keep
  // their content, size and place on screen, so a reader scrolled elsewhere stays there. `UpdateItems` draws all anew.
  template <class Elements>
  void AppendItems(const Elements& list, bool append_last = true) {
    Append(ItemData::WrapAll(list), append_last);
  }
  void AppendItem(Value data, bool append_last = true) { Append({std::move(data)}, append_last); }
  void RemoveItem(const Value& data);
  const Array<Value>& GetInnerDataList() const;
  int GetDataIndex(const Value& data) const { return GetInnerDataList().IndexOf(data); }
  // Null or absent for a static list.
  Weak<HorizontalOrVerticalLayoutGroup> layoutGroup();
  Weak<ScrollRect> scrollRect();
  /// The layout group's padding without the room for the elements that have no item.
  Optional<RectOffset> GetRawPadding();

  // Lists whose items are toggles.
  void SelectItemByData(const Value& data, bool select = true, bool clear_others = true);
  void SelectAll();
  void SelectNothing();
  Value GetFirstSelectedData();
  Array<Value> GetSelectedDataList();
  bool HasSelection();

  void MoveToFirst(bool play_anim);
  void MoveToLast(bool play_anim);
  void MoveToItem(const Value& data, bool align_center, bool play_anim);
  void MoveToFirstSelectedItem(bool align_center, bool play_anim);

  /// For the tree's writer: a list without a template is reported and taken off its object.
  void DropIfUnsavable();
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

  /// A dynamic list without a selection selects its first element, if its toggle group wants one.
  bool selectDefault = true;

 protected:
  void OnDestroy() override { Clear(); }

 private:
  friend class DynamicItems;

  void Init();
  void TakeFirstChildAsTemplate();
  void RequireStatic();
  void RequireToggles();
  /// Of a dynamic list that has a filler.
  Ref<DynamicItems> BoundItems() const;
  void Bind(Array<Value> elements, Filler filler, int data_type);
  void UpdateStaticItems(const Array<Value>& elements);
  void Append(Array<Value> elements, bool append_last);
  void MoveToEnd(bool last, bool play_anim);

  Weak<SceneObject> AllocItem();
  void FreeItem(const Weak<SceneObject>& item);
  void FreeChildren();

  Ref<IItemCreator> _item_creator;
  /// The template, where there is no item creator.
  Weak<SceneObject> _item0;
  Vector2 _item0_size;
  bool _has_toggle = false;
  bool _has_init = false;
  int _alloc_count = 0;
  int _data_type = 0;
  Filler _update_handler;
  Weak<ListAnim> _list_anim;
  Weak<ToggleGroup> _group;
  Weak<ScrollRect> _sr;
  /// Present once a dynamic list is initialised.
  Ref<DynamicItems> _dynamic;
};

}  // namespace dravik
