/*
 * Gives each bound element an item from a shared pool and changes which items are on. Bind matches
 * new elements with the items already there and hands each to Append, which turns to
 * TakePooledItem when no item was kept. The selection has no field of its own in the list: queries
 * ask the items whether they are on, and the setters switch them. Of the selecting methods,
 * SelectItem is the one that raises events, and it does so for clicks.
 */
#include "ui/widgets/light/light_list.h"

#include "core/pool/component_pool.h"
#include "ui/framework/rect_ext.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/light/light_list_anim.h"

namespace dravik {
namespace {

// Makes bare items only. The template, pivot, layer and owner depend on the list that borrows the
// item, so TakePooledItem sets them at each loan.
class ItemPool final : public ComponentPool<LightItem> {
  Weak<LightItem> OnCreateNew() override {
    const Weak<SceneObject> object = SceneObject::CreateRect("item", GetRoot());
    object->AddComponent<UIState>();
    Weak<LightItem> item = object->AddComponent<LightItem>();
    item->InitState();
    return item;
  }
};

ItemPool g_item_pool;

// For numbers and booleans this is false even when the values agree: after binding 1, 2, 3,
// RepaintItem(2) repaints nothing, and binding the same numbers again reuses no item.
bool Shows(const Weak<LightItem>& item, const Value& data) {
  return !data.IsNumber() && !data.IsBool() && item->data() == data;
}

bool IsOn(const Weak<LightItem>& item) { return item->isOn(); }

}  // namespace

REGISTER_UI_COMPONENT(59, LightList);

void LightList::Bind(const Array<Value>& elements, const LightGraphic::Filler& filler) {
  Array<Weak<LightItem>> unused = std::exchange(_item_list, {});
  _item_list.reserve(elements.size());
  for (const Value& element : elements) {
    // A matched item leaves the unused ones at once, so a duplicate element can't claim it again.
    // With items A, B, C and new elements C, A, D, the items of C and A are kept and reordered, D
    // gets one from the pool, and B is released below.
    const int kept = unused.FindIndex([&](const Weak<LightItem>& item) { return item && Shows(item, element); });
    Append(filler, element, kept < 0 ? nullptr : unused.RemoveAt(kept));
  }
  g_item_pool.ReleaseRange(unused);
  if (const Weak<LightListAnim> anim = GetComponent<LightListAnim>()) anim->PlayAnim();
}

Weak<LightItem> LightList::Append(const LightGraphic::Filler& filler, Value data, Weak<LightItem> item) {
  if (!item) item = TakePooledItem();
  // ItemCount is still the count before this item, so it is the item's own index: the first is
  // "item 0" and goes to sibling index 0. The item must be pushed only after both uses.
  item->OwningObject().name = Format("item {0}", ItemCount());
  item->Show(filler, std::move(data));
  rect_ext::SetSiblingIndexIfNeed(item, ItemCount());
  _item_list.push_back(item);
  return item;
}

// Bind doesn't come here for a kept item, so a new item_prefab reaches only the items taken after
// it was set.
Weak<LightItem> LightList::TakePooledItem() {
  Weak<LightItem> item = g_item_pool.Get();
  item->Init(this);
  item->prefab = item_prefab;
  // The template is drawn around its own pivot.
  if (item_prefab) item->rectTransform()->SetPivot(item_prefab->rectTransform()->Pivot());
  item->OwningObject().layer = OwningObject().layer;
  item->OwningObject().SetParent(sceneObject(), Keep::kLocal);
  return item;
}

void LightList::RemoveAllItems() { g_item_pool.ReleaseRange(_item_list); }

void LightList::RepaintItems() {
  for (const Weak<LightItem> item : _item_list) item->SetGraphicDirty();
}

void LightList::RepaintItem(const Value& data) {
  for (const Weak<LightItem> item : _item_list) {
    if (Shows(item, data)) item->SetGraphicDirty();
  }
}

Weak<LightItem> LightList::FindItemByData(const Value& data) const {
  return _item_list.Find([&](const Weak<LightItem>& item) { return Shows(item, data); });
}

Weak<LightItem> LightList::GetSelectedItem() const { return _item_list.Find(IsOn); }
Value LightList::GetSelectedItemData() const { return GetSelectedItem() ? GetSelectedItem()->data() : Value(); }
int LightList::GetSelectedIndex() const { return _item_list.FindIndex(IsOn); }
int LightList::GetSelectedItemCount() const { return _item_list.Where(IsOn).size(); }

void LightList::SelectAll(bool value) {
  for (const Weak<LightItem> item : _item_list) item->SetDirect(value);
}

void LightList::SelectItemByData(const Value& data, bool clear_others) {
  // When others are cleared, data that no item shows leaves everything off. Otherwise such data
  // changes nothing.
  if (!allowMultiSelect || clear_others) {
    for (const Weak<LightItem> item : _item_list) item->SetDirect(Shows(item, data));
  } else if (const Weak<LightItem> item = FindItemByData(data)) {
    item->SetDirect(true);
  }
}

void LightList::SelectItemByIndex(int index, bool clear_others) {
  const bool keeps_others = allowMultiSelect && !clear_others;
  for (int i = 0; i < ItemCount(); ++i) {
    // An index outside the list, such as -1, matches no item: it clears the selection, or does
    // nothing if the others are kept.
    if (i == index || !keeps_others) _item_list[i]->SetDirect(i == index);
  }
}

void LightList::SelectItem(const Weak<LightItem>& item, bool value, bool is_click) {
  // Receivers of the events run foreign code that may drop the list, so it is held until the
  // method ends.
  const Ref<LightList> pin = this;
  // In single selection the item that is on can't be switched off unless allowSwitchOff is set.
  // This comes before the events, so such a click goes unreported.
  if (!allowMultiSelect && !value && !allowSwitchOff && item->isOn()) return;
  // Asked before any item changes, so a refusal needs no undoing.
  if (is_click && !FireItemEvent(UIEvent::PreChange, item)) return;
  for (const Weak<LightItem> other : _item_list) {
    if (other == item || !allowMultiSelect) other->SetDirect(other == item && value);
  }
  if (is_click) FireItemEvent(UIEvent::Change, item);
}

// A receiver refuses by setting canceled on the event object it was given, which is read once the
// broadcast returns.
bool LightList::FireItemEvent(std::string_view type, const Weak<LightItem>& item) {
  const Ref<UIEventData>& event = GetUIEventData();
  event->item = item;
  FireBroadcastEvent(type, event);
  return !event->canceled;
}

void LightList::DebugCheckItemList() { _item_list = GetComponentsInChildren<LightItem>(true); }

// Load has to read in this same order: base, template, then the two flags.
void LightList::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  LightGraphic::WriteTemplate(saver, item_prefab);
  WriteFields(writer, allowSwitchOff, allowMultiSelect);
}

void LightList::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  item_prefab = LightGraphic::ReadTemplate(loader);
  ReadFields(reader, allowSwitchOff, allowMultiSelect);
}

}  // namespace dravik
