/*
 * Fills a list of items from data in one of two modes behind the same calls. A static list has one
 * child per element, and the children and their toggles are its whole state; a dynamic one hands
 * the work to `DynamicItems`, which calls back for making, freeing and filling items. `Init` runs
 * on first use and settles the mode, the toggle group and the scroll view. `Bind` then supplies
 * the filler, without which a dynamic list refuses later edits of its elements.
 */
#include "ui/widgets/list/list.h"

#include "core/log/log.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/ui_root.h"
#include "ui/widgets/list/dynamic_items.h"
#include "ui/widgets/list/kept_items.h"
#include "ui/widgets/list/list_anim.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

constexpr const char* kNeedsDynamic = "需要设置为动态列表";

}  // namespace

REGISTER_UI_COMPONENT(25, List);

List::List() = default;
List::~List() = default;

// `Init` creates `_dynamic` according to this flag, so it cannot change afterwards.
void List::set_isDynamic(bool dynamic) {
  if (_has_init) throw UsageError("List 已经初始化, 不能改变是否动态!");
  isDynamic_ = dynamic;
}

void List::Init() {
  if (_has_init) return;
  // A list that was loaded has a creator and needs no template from its children.
  if (!_item_creator && item_cache && !_item0) TakeFirstChildAsTemplate();
  _list_anim = GetComponent<ListAnim>();
  _group = _has_toggle ? GetComponentInParent<ToggleGroup>(true) : nullptr;
  _sr = GetComponentInParent<ScrollRect>(true);
  if (isDynamic_) _dynamic = New<DynamicItems>(*this, _sr);
  // `DynamicItems` keeps the selection itself, including elements without items, which the group
  // cannot see.
  if (isDynamic_ && _group) _group->saveMode = SelectionSaveMode::None;
  _has_init = true;
}

void List::TakeFirstChildAsTemplate() {
  _item0 = OwningObject().Child(0);
  // The template is measured while active and still under the list. That size later serves as the
  // estimate for elements that have not been measured.
  _item0->SetActive(true);
  _item0_size = _item0->rectTransform()->Size();
  _has_toggle = static_cast<bool>(_item0->GetComponent<Toggle>());
  _item0->SetActive(false);
  // Every child counts as an item, so the template waits outside.
  _item0->SetParent(nullptr, Keep::kLocal);
  _item0->KeepAcrossScenes();
}

void List::RequireStatic() {
  Init();
  if (isDynamic_) throw UsageError("不能设置为动态列表");
}

void List::RequireToggles() {
  Init();
  if (!_has_toggle) throw UsageError("需要在 item 中添加 Toggle 组件");
}

// The filler is set by `Bind`, which runs `Init` first, so once it is there `_dynamic` exists too.
// After `RemoveAllItems` the list must be bound again.
Ref<DynamicItems> List::BoundItems() const {
  if (!isDynamic_) throw UsageError(kNeedsDynamic);
  if (!_update_handler) throw UsageError("必须首先调用 UpdateItems");
  return _dynamic;
}

Weak<SceneObject> List::AllocItem() {
  Weak<SceneObject> item =
      _item0 ? item_cache->Alloc(*this, _item0)->sceneObject() : _item_creator->CreateItem(item_proto_id, state());
  item->name = Format("{0} {1}", item_proto_id, _alloc_count++);
  if (item->ParentObject() != &OwningObject()) item->SetParent(sceneObject(), Keep::kLocal);
  if (_has_toggle) {
    if (const Ref<Toggle> toggle = StateOf(item.get())->toggle) {
      // The toggle is reset before it joins the group, so that a reused item does not bring an
      // earlier choice along.
      toggle->SetDirect(false, false);
      toggle->set_group(_group);
    } else {
      Log::LogError("AllocItem, 在 item 上找不到 toggle! proto_id:{0}", item_proto_id);
    }
  }
  item->SetActive(true);
  return item;
}

void List::FreeItem(const Weak<SceneObject>& item) {
  const UIState* item_state = StateOf(item.get());
  if (const Ref<Toggle> toggle = _has_toggle && item_state ? item_state->toggle : nullptr) {
    // It leaves the group before it is turned off, so that freeing a row does not count as the
    // group's deselection.
    toggle->set_group(nullptr);
    toggle->set_isOn(false);
  }
  // `_item0` decides here just as in `AllocItem`, so an item returns to where it came from.
  if (_item0) item_cache->Free(*this, item);
  else _item_creator->FreeItem(item);
}

void List::FreeChildren() {
  if (_list_anim) _list_anim->StopAinm();
  const SceneObject& object = OwningObject();
  // From the last child back, since freeing may take a child out and shift the indices of those
  // behind it.
  for (int i = object.ChildCount() - 1; i >= 0; --i) FreeItem(object.Child(i));
}

void List::Bind(Array<Value> elements, Filler filler, int data_type) {
  Init();
  // The filler must be in place before the elements change, since the update already draws with
  // it.
  _update_handler = std::move(filler);
  if (_list_anim) _list_anim->StopAinm();
  // The animation plays only when the kind of data differs from the last bind: binding type 1
  // twice in a row plays it at most the first time. `_data_type` is not updated while
  // `enable_fly_anim` is off.
  const bool is_new_kind = enable_fly_anim && std::exchange(_data_type, data_type) != data_type;
  // A new filler may draw the same elements differently, hence the refill. The local reference
  // keeps the object alive should a filler clear the list.
  if (const Ref<DynamicItems> items = _dynamic)
    items->ChangeData([&](Array<Value>& data) { data = std::move(elements); }, true);
  else UpdateStaticItems(elements);
  if (is_new_kind && _list_anim) _list_anim->PlayAnim();
}

void List::UpdateStaticItems(const Array<Value>& elements) {
  // Saved before the children go, since `FreeItem` turns their toggles off.
  if (_group) _group->SaveSelection();
  FreeChildren();
  // A copy, so that a filler which binds or clears the list does not replace the function that is
  // running.
  const Filler filler = _update_handler;
  for (const Value& element : elements) filler(AddItem(), element);
  if (_group) _group->RestoreSelection();
}

void List::UpdateCount(int count, Action<Weak<SceneObject>> filler) {
  Array<Value> rows;
  // The row numbers serve as data, so that a dynamic list can tell its rows apart: a count of 3
  // gives 0, 1, 2, and a count of zero or less empties the list.
  for (int row = 0; row < count; ++row) rows.push_back(row);
  Bind(std::move(rows), [filler = std::move(filler)](Weak<SceneObject> item, const Value&) { filler(item); }, 1);
}

void List::RemoveAllItems() {
  if (!_has_init) return;
  // The children are freed before `Forget`, which only drops the records of them.
  FreeChildren();
  if (_dynamic) _dynamic->Forget();
  _update_handler = nullptr;
}

void List::KeepFreedItems(const Ref<KeptItems>& kept) {
  if (!_item_creator) throw UsageError("KeepFreedItems, the list builds no items of a tree");
  // `kept` takes over the present creator before it replaces it here. Items that are already out
  // also go to `kept` once they are freed.
  kept->Serve(_item_creator);
  _item_creator = kept;
}

void List::RepaintItems() {
  if (!_update_handler) return Log::LogError("RepaintItems, lost handler!");
  // In a dynamic list this reaches only the items that exist; other elements are drawn when they
  // come into view. Sizes and padding are not updated.
  for (const Ref<SceneObject> child : OwningObject().Children()) {
    // A copy, since the filler attaches the data anew.
    if (const UIState* child_state = StateOf(child.get())) _update_handler(child, Value(child_state->data));
  }
}

Weak<SceneObject> List::GetFirstItem() {
  Init();
  // Null also when the first element is scrolled away and has no item.
  if (_dynamic) return _dynamic->elements().empty() ? nullptr : _dynamic->FindItem(_dynamic->elements()[0]);
  return ItemCount() > 0 ? GetItem(0) : nullptr;
}

Weak<SceneObject> List::FindItemByData(const Value& data) {
  Init();
  if (_dynamic) return _dynamic->FindItem(data);
  return OwningObject().Children().Find([&](const Ref<SceneObject>& child) {
    const UIState* child_state = StateOf(child.get());
    return child_state && child_state->data == data;
  });
}

// An element without an item counts as not visible.
bool List::IsDataVisible(const Value& data, float error_rate) {
  const Weak<SceneObject> item = FindItemByData(data);
  return item && _sr->IsTargetVisible(item, error_rate);
}

int List::ItemCount() {
  RequireStatic();
  return OwningObject().ChildCount();
}

Weak<SceneObject> List::GetItem(int index) {
  if (index >= ItemCount() || index < 0) throw RangeError("index out of bounds!");
  return OwningObject().Child(index);
}

Weak<SceneObject> List::AddItem() {
  RequireStatic();
  if (!OwningObject().IsActiveSelf()) throw UsageError("List 必须处理可见状态才能添加 Item");
  return AllocItem();
}

void List::RemoveItem(const Weak<SceneObject>& item) {
  RequireStatic();
  // Destroyed instead of passed to `FreeItem`, so it is not kept for reuse.
  if (item) item->DestroyNow();
}

void List::Append(Array<Value> elements, bool append_last) {
  if (append_last) return BoundItems()->Append(elements);
  // Puts the new elements in front: with 3, 4 in the list and 1, 2 given, the swap leaves 1, 2 in
  // `data`, and 3, 4 are then added behind. Existing items are not redrawn.
  BoundItems()->ChangeData([&](Array<Value>& data) {
    std::swap(data, elements);
    data.Append(elements);
  }, false);
}

void List::RemoveItem(const Value& data) {
  BoundItems()->ChangeData([&](Array<Value>& elements) { elements.Remove(data); }, false);
}

const Array<Value>& List::GetInnerDataList() const {
  // Returned before `Init` has run, since this const method does not start it.
  static const Array<Value> none;
  if (!isDynamic_) throw UsageError(kNeedsDynamic);
  return _dynamic ? _dynamic->elements() : none;
}

Weak<HorizontalOrVerticalLayoutGroup> List::layoutGroup() {
  Init();
  return _dynamic ? _dynamic->layoutGroup() : nullptr;
}

// Null for a static list, even one that stands in a scroll view.
Weak<ScrollRect> List::scrollRect() {
  Init();
  return _dynamic ? _sr : nullptr;
}

Optional<RectOffset> List::GetRawPadding() {
  Init();
  if (!_dynamic) return std::nullopt;
  return _dynamic->rawPadding();
}

void List::SelectItemByData(const Value& data, bool select, bool clear_others) {
  RequireToggles();
  if (_dynamic) return _dynamic->Select(data, select, clear_others);
  // The others are cleared even if no item has the data.
  if (clear_others) _group->SetAllTogglesOff();
  if (const Weak<SceneObject> item = FindItemByData(data)) item->GetComponent<Toggle>()->set_isOn(select);
}

void List::SelectAll() {
  RequireToggles();
  // Selects by data, so that elements out of view are included.
  if (_dynamic) _dynamic->SetSelection(_dynamic->elements());
  else _group->SetAllTogglesOn();
}

void List::SelectNothing() {
  RequireToggles();
  if (_dynamic) _dynamic->SetSelection({});
  else _group->SetAllTogglesOff();
}

Array<Value> List::GetSelectedDataList() {
  RequireToggles();
  if (_dynamic) return _dynamic->Selection();
  Array<Value> selection;
  for (const Weak<Toggle> toggle : _group->GetSelectedItemList()) selection.push_back(toggle->data());
  return selection;
}

// The first in the selection's own order, not the list's: in a dynamic list with multiple
// selection, selecting 5 and then 2 gives 5. An empty selection gives a none value, which
// `MoveToFirstSelectedItem` checks for.
Value List::GetFirstSelectedData() {
  const Array<Value> selection = GetSelectedDataList();
  return selection.empty() ? Value() : selection[0];
}

bool List::HasSelection() { return !GetSelectedDataList().empty(); }

void List::MoveToFirst(bool play_anim) { MoveToEnd(false, play_anim); }
void List::MoveToLast(bool play_anim) { MoveToEnd(true, play_anim); }

void List::MoveToEnd(bool last, bool play_anim) {
  Init();
  const int count = _dynamic ? _dynamic->elements().size() : ItemCount();
  if (count == 0) return;
  // The target is the content's end and not an item, since the outermost element may have none.
  if (_dynamic) return _dynamic->MoveToEnd(last, play_anim);
  _sr->MoveToTarget(GetItem(last ? count - 1 : 0), false, play_anim);
}

void List::MoveToItem(const Value& data, bool align_center, bool play_anim) {
  Init();
  if (_dynamic) _dynamic->MoveToItem(data, align_center, play_anim);
  else if (const Weak<SceneObject> item = FindItemByData(data)) _sr->MoveToTarget(item, align_center, play_anim);
}

void List::MoveToFirstSelectedItem(bool align_center, bool play_anim) {
  const Value selected = GetFirstSelectedData();
  if (!selected.IsNone()) MoveToItem(selected, align_center, play_anim);
}

// `Save` reads the first child without a check, so a list without children is destroyed
// beforehand. The caller must not use it afterwards.
void List::DropIfUnsavable() {
  if (OwningObject().ChildCount() > 0) return;
  Log::LogError("List.Save, no children! list:{0}, root:{1}", name(), OwningObject().Root()->name);
  if (const Weak<ListSlideAnim> slide = GetComponent<ListSlideAnim>()) slide->DestroyNow();
  DestroyNow();
}

void List::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  const Weak<SceneObject> item0 = OwningObject().Child(0);
  const Weak<Toggle> toggle = item0->GetComponent<Toggle>();
  // `Load` reads these fields in the same order, and the group follows only when the toggle flag
  // is set; a change here needs the same one there.
  WriteFields(writer, isDynamic_, item_proto_id, item0->rectTransform()->Size(), static_cast<bool>(toggle));
  if (toggle) saver.WriteComponent(toggle->group());
}

void List::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, isDynamic_, item_proto_id, _item0_size, _has_toggle);
  if (_has_toggle) _group = loader.ReadComponentAs<ToggleGroup>();
  // Lets the next use run `Init` again with the loaded fields; `Clear` does not reset this.
  _has_init = false;
  _item_creator = loader.ItemCreator();
}

void List::Clear() {
  // Detached explicitly, since another reference may keep the object alive while the scroll view
  // still calls it.
  if (const Ref<DynamicItems> items = std::exchange(_dynamic, nullptr)) items->Detach();
  // The template lives outside the list, so it would not go with the children.
  if (const Weak<SceneObject> item0 = std::exchange(_item0, nullptr)) item0->DestroyLater();
  _item_creator = nullptr;
  _group = nullptr;
  _sr = nullptr;
  _update_handler = nullptr;
  selectDefault = false;
  _data_type = 0;
}

}  // namespace dravik
