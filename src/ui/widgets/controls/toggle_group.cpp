/*
 * Keeps toggles in sibling order and applies the selection rules to them. A member's change
 * arrives in SetToggleValue, which asks PreChange, turns the others off in single selection,
 * applies the value with SetDirect and reports through FireChange. SetDirect does not call back
 * into the group, so this does not recurse. The last selection goes into a map shared by all
 * groups on disable, and is looked up there at InitComps stage 2.
 */
#include "ui/widgets/controls/toggle_group.h"

#include "ui/framework/rect_ext.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/core/record_io.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

/// Remembered selections by the group's path.
OrderedMap<std::string, std::string> g_selections;

// Needs a live toggle, so callers go through GetAllToggles first, which drops the dead ones.
bool IsOn(const Weak<Toggle>& toggle) { return toggle->isOn(); }

}  // namespace

REGISTER_UI_COMPONENT(19, ToggleGroup);

// Returns the live list, pruned in place. A loop that runs handlers must iterate over a copy, as
// SetAllToggles does, because they may change the membership.
const Array<Weak<Toggle>>& ToggleGroup::GetAllToggles() const {
  _toggles.RemoveIf([](const Weak<Toggle>& toggle) { return !toggle; });
  return _toggles;
}

void ToggleGroup::RegisterToggle(const Weak<Toggle>& toggle) {
  if (GetAllToggles().Contains(toggle)) return;
  const int sibling = toggle->OwningObject().SiblingIndex();
  // Finds the first member that lies after the new one. With members at siblings 0, 2 and 5, a
  // toggle at 3 goes in before the one at 5; with no later member it is appended.
  const int later =
      _toggles.FindIndex([&](const Weak<Toggle>& member) { return member->OwningObject().SiblingIndex() > sibling; });
  _toggles.Insert(later < 0 ? _toggles.size() : later, toggle);
}

void ToggleGroup::SetToggleValue(Weak<Toggle> toggle, bool value, bool is_click) {
  const Ref<ToggleGroup> pin = this;
  // The membership test also rejects null, so it must precede the dereference. A frozen group
  // refuses before any listener is asked.
  if (!ValidateToggleIsInGroup(toggle) || !canChange || !FirePreChange(*this, *toggle, is_click)) return;
  if (value && !allowMultiSelect) {
    // The others go off before the new one goes on, so handlers do not find both on through this
    // change. The list is a copy, and its entries are tested because an earlier handler may have
    // destroyed them.
    for (const Weak<Toggle> other : GetSelectedItemList()) {
      if (other && other != toggle) other->SetDirect(false, false);
    }
  }
  if (toggle) toggle->SetDirect(value, is_click);
  if (!toggle) return;
  if (!allowMultiSelect) {
    _last_sel_index = GetAllToggles().IndexOf(toggle);
    _last_sel_name = toggle->name();
  }
  FireChange(toggle, is_click);
}

void ToggleGroup::FireChange(const Weak<Toggle>& toggle, bool is_click) {
  const Weak<ToggleGroup> this_use = this;
  // Both fields are set before the handlers run, since they are meant to be read there.
  ChangeFromClick = is_click;
  ++ChangeCount;
  onChanged.Invoke();
  if (!is_click || !this_use) return;
  const Ref<UIEventData>& data = GetUIEventData();
  data->item = toggle;
  FireBroadcastEvent(UIEvent::Change, data);
}

// Bypasses canChange and PreChange, and reports the whole as a single change without a toggle. The
// remembered last selection stays as it was.
void ToggleGroup::SetAllToggles(bool value) {
  for (const Weak<Toggle> toggle : Array(GetAllToggles())) {
    if (toggle) toggle->SetDirect(value, false);
  }
  FireChange(nullptr, false);
}

int ToggleGroup::IndexOfName(std::string_view name) const {
  return GetAllToggles().FindIndex([&](const Weak<Toggle>& toggle) { return toggle->name() == name; });
}

void ToggleGroup::SelectItemById(std::string_view id) { SelectItemByIndex(IndexOfName(id)); }

void ToggleGroup::SelectItemByIndex(int index) {
  // The range check also prunes the list, so the index refers to live members. Selecting one that
  // is already on changes nothing.
  if (GetAllToggles().HasIndex(index)) _toggles[index]->Set(true, false);
}

Weak<Toggle> ToggleGroup::GetSelectedItem() const { return GetAllToggles().Find(IsOn); }
int ToggleGroup::GetSelectedItemIndex() const { return GetAllToggles().FindIndex(IsOn); }
std::string ToggleGroup::GetSelectedItemId() const { return HasSelection() ? GetSelectedItem()->name() : ""; }
Value ToggleGroup::GetSelectedItemData() const { return HasSelection() ? GetSelectedItem()->data() : Value(); }
Array<Weak<Toggle>> ToggleGroup::GetSelectedItemList() const { return GetAllToggles().Where(IsOn); }

Array<int> ToggleGroup::GetSelectedIndexList() const {
  Array<int> indices;
  for (int i = 0, count = ToggleCount(); i < count; ++i) {
    if (IsOn(_toggles[i])) indices.push_back(i);
  }
  return indices;
}

void ToggleGroup::OnDisable() {
  SaveSelection();
  UIBehaviour::OnDisable();
}

void ToggleGroup::SaveSelection() {
  // A negative index means that no selection has been recorded since Clear, and an earlier entry
  // in the map is then left alone.
  if (saveMode == SelectionSaveMode::None || _last_sel_index < 0) return;
  g_selections.Set(rect_ext::GetUniKeyByPath(sceneObject()),
                   saveMode == SelectionSaveMode::ByIndex ? ToText(_last_sel_index) : _last_sel_name);
}

void ToggleGroup::RestoreSelection() {
  // Members that are already on take precedence over the remembered selection.
  if (saveMode == SelectionSaveMode::None || HasSelection()) return;
  const std::string key = rect_ext::GetUniKeyByPath(sceneObject());
  int index = -1;
  if (const std::string* saved = g_selections.Find(key)) {
    index = saveMode == SelectionSaveMode::ByIndex ? ConvertUtils::ToInt(*saved, 0) : IndexOfName(*saved);
  }
  if (GetAllToggles().HasIndex(index)) {
    // An entry is used up when restored. The saved text lies in the map, so it must be evaluated
    // before this removal.
    g_selections.Remove(key);
    SelectItemByIndex(index);
  } else if (NeedSelectDefault()) {
    SelectItemByIndex(0);
  }
}

void ToggleGroup::ClearSelectionHistory() { g_selections.clear(); }

void ToggleGroup::InitComps(int stage) {
  if (stage != 2) return;
  // Listeners run before the restore, so toggles they add or switch on are taken into account.
  FireBroadcastEvent(UIEvent::InitComp);
  RestoreSelection();
}

void ToggleGroup::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, selectDefault, allowSwitchOff, allowMultiSelect, canChange, saveMode);
}

void ToggleGroup::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, selectDefault, allowSwitchOff, allowMultiSelect, canChange, saveMode);
}

void ToggleGroup::Clear() {
  selectDefault = false;
  _toggles.clear();
  _last_sel_name.clear();
  // Keeps SaveSelection from storing a selection made before the clearing.
  _last_sel_index = -1;
  onChanged.Clear();
}

}  // namespace dravik
