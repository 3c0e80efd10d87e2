#pragma once

#include "ui/widgets/light/light_button.h"

namespace dravik {

/// A list whose items are single graphics, from a pool that all light lists share:
///
///     list->UpdateItems(rewards, {this, &BagPanel::FillSlot});  // void FillSlot(IUIRoot& ui, Ref<Reward> reward)
///
/// Elements are compared by identity, so a number never equals another. A change of the selection by a click can be
/// refused ("PreChange") and is reported ("Change").
class LightList : public UIBehaviour {
 public:
  RECORD(LightList, UIBehaviour);
  /// Saved by its name, so an empty stand-in will do for that.
  MEMBER(Weak<SceneObject>, item_prefab);
  MEMBER(bool, allowSwitchOff);
  MEMBER(bool, allowMultiSelect);

  /// An element that stays keeps its item, and with it its selection.
  template <class Elements>
  void UpdateItems(const Elements& list, UpdateUIHandlerOf<ItemData::ElementOf<Elements>> handler) {
    Bind(ItemData::WrapAll(list), ItemData::Untyped(std::move(handler)));
  }
  Weak<LightItem> AddItem(UpdateUIHandler handler) {
    return Append(LightGraphic::IgnoringData(std::move(handler)), {});
  }
  template <class T>
  Weak<LightItem> AddItem(std::type_identity_t<UpdateUIHandlerOf<T>> handler, const T& data) {
    return Append(ItemData::Untyped(std::move(handler)), ItemData::Wrap(data));
  }
  void RemoveAllItems();
  // The fillers run again at the next rebuild.
  void RepaintItems();
  void RepaintItem(const Value& data);

  int ItemCount() const { return _item_list.size(); }
  const Array<Weak<LightItem>>& ItemList() const { return _item_list; }
  Weak<LightItem> GetItemByIndex(int index) const { return _item_list[index]; }
  Weak<LightItem> FindItemByData(const Value& data) const;
  Weak<LightItem> GetItemByData(const Value& data) const { return FindItemByData(data); }

  // The first selected item: null, none or -1 when there is none.
  Weak<LightItem> GetSelectedItem() const;
  Value GetSelectedItemData() const;
  int GetSelectedIndex() const;
  int GetSelectedItemCount() const;
  // These three raise no events.
  void SelectAll(bool value);
  void SelectItemByData(const Value& data, bool clear_others = true);
  void SelectItemByIndex(int index, bool clear_others = true);
  void SelectItem(const Weak<LightItem>& item, bool value, bool is_click);

  /// Takes the items from the object's children again.
  void DebugCheckItemList();

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override { RemoveAllItems(); }

 private:
  void Bind(const Array<Value>& elements, const LightGraphic::Filler& filler);
  Weak<LightItem> Append(const LightGraphic::Filler& filler, Value data, Weak<LightItem> item = nullptr);
  Weak<LightItem> TakePooledItem();
  /// False when a receiver refused.
  bool FireItemEvent(std::string_view type, const Weak<LightItem>& item);

  Array<Weak<LightItem>> _item_list;
};

}  // namespace dravik
