/*
 * Caches what an object lies under and passes the scene's notices on to its widgets. `CheckInit`
 * binds the widgets, then copies the nearest canvas, mask and layout root from the parent's state,
 * which is initialised first, so that later lookups need no walk up the tree. When the parent or a
 * canvas changes, the handlers refill these copies before the widgets hear of it. In pooled use,
 * `Load` reads the settings, enabling applies the canvas sorting and marks everything dirty, and
 * `Clear` empties the node but leaves its living widgets bound.
 */
#include "ui/widgets/core/ui_state.h"

#include "platform/canvas/canvas.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/layout/layout_calculate.h"
#include "ui/layout/layout_element.h"
#include "ui/layout/layout_group.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/core/find_exactly.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"
#include "ui/widgets/mask/rect_mask_2d.h"

namespace dravik {
namespace {

template <class T>
void DropIfDestroyed(Ref<T>& slot) {
  if (slot && slot->IsRetired()) slot = nullptr;
}

}  // namespace

REGISTER_UI_COMPONENT(11, UIState);

UIState* StateOf(const SceneObject* object) { return object ? FindExactly<UIState>(*object) : nullptr; }

UIState::UIState() = default;

UIState::~UIState() {
  // A widget may outlive the state through another reference, and its bare pointer must not
  // dangle.
  for (const Ref<UIBehaviour>& widget : _bhv_list.span()) widget->_state = nullptr;
}

void UIState::CheckInit() {
  // The flag is set before the loop, so a widget that calls back in while it binds does not start
  // the loop again.
  if (!std::exchange(_has_init, true)) {
    _canvas = FindExactly<Canvas>(OwningObject());
    for (const Ref<Component> component : OwningObject().Components()) {
      if (auto* widget = dynamic_cast<UIBehaviour*>(component.get())) widget->InitState(this);
    }
  }
  if (!_has_init_parent) InitParentCache();
}

void UIState::InitParentCache() {
  _has_init_parent = true;
  UIState* parent = StateOf(OwningObject().ParentObject());
  _parent = parent;
  // The parent must be complete first, because the lines below copy its cached values.
  if (parent) parent->CheckInit();

  _first_canvas = canvas();
  if (parent && !_first_canvas) _first_canvas = parent->_first_canvas;
  _first_mask = parent ? parent->mask2d : nullptr;
  if (parent && !_first_mask) _first_mask = parent->_first_mask;
  // Take a panel without a group, a list with one inside it, and an item in the list. The list is
  // its own root, as the panel has no group, and the item shares the list's root. An item that
  // ignores layout is its own root.
  const bool is_root = ignoreLayout_ || !parent || !parent->group;
  _layout_root = is_root ? Weak(this) : parent->_layout_root;
}

void UIState::ClearParentCache() {
  _has_init_parent = false;
  _parent = nullptr;
  _first_canvas = nullptr;
  _first_mask = nullptr;
  _layout_root = nullptr;
}

Weak<Canvas> UIState::canvas() const { return _canvas; }

// Jumps from canvas to canvas: the state above a nested canvas has already cached the next one up.
// Null if the chain ends before a root canvas.
Weak<Canvas> UIState::FindRootCanvas() const {
  Weak<Canvas> found = _first_canvas;
  while (found && !found->IsRoot()) {
    const UIState* above = StateOf(found->OwningObject().ParentObject());
    found = above ? above->_first_canvas : nullptr;
  }
  return found;
}

void UIState::OnWidgetAdded(const UIBehaviour& widget) {
  if (mask2d.get() != &widget && group.get() != &widget) return;
  // The objects below have cached that there is none.
  for (const Weak<UIState> below : GetComponentsInChildren<UIState>(true)) {
    // A state whose cache is still empty is left out, as it will see the new widget when it fills
    // the cache.
    if (below && below->_has_init_parent) below->InitParentCache();
  }
}

void UIState::Forward(void (UIBehaviour::*notice)()) {
  for (const Ref<UIBehaviour> widget : _bhv_list) {
    // The notice to an earlier widget may have destroyed this one.
    if (!widget->IsRetired()) (widget.get()->*notice)();
  }
}

void UIState::OnSizeChanged() {
  if (!_has_init_parent) return;
  Forward(&UIBehaviour::OnRectTransformDimensionsChange);
  MarkResized();
}

void UIState::OnBeforeParentChanged() {
  if (_has_init_parent) Forward(&UIBehaviour::OnBeforeTransformParentChanged);
}

void UIState::OnParentChanged() {
  if (!_has_init_parent) return;
  InitParentCache();
  Forward(&UIBehaviour::OnTransformParentChanged);
}

void UIState::OnCanvasChanged() {
  if (_has_init) _canvas = FindExactly<Canvas>(OwningObject());
  if (!_has_init_parent) return;
  InitParentCache();
  Forward(&UIBehaviour::OnSurroundingsChanged);
}

void UIState::OnEnable() {
  // Set before the marks below, which a disabled state would drop.
  _enabled = true;
  if (_canvas_sorting && canvas()) {
    _canvas->override_sorting = _canvas_sorting->override_sorting;
    _canvas->sorting_order = _canvas_sorting->order;
  }
  SetAllDirty();
}

void UIState::OverrideCanvasSorting(int32_t order) {
  _canvas_sorting = CanvasSorting{.override_sorting = true, .order = order};
  if (!canvas()) return;
  _canvas->override_sorting = true;
  _canvas->sorting_order = order;
}

void UIState::OnDisable() {
  // The group has to close the gap, and the widgets' own marks come too late if they follow the state.
  if (!IsLayoutRoot()) SetLayoutDirty();
  // Cleared last, so that the mark above still counts.
  _enabled = false;
}

void UIState::set_ignoreLayout(bool ignore) {
  if (SetProperty(ignoreLayout_, ignore)) SetLayoutDirty();
}

void UIState::set_useContentSize(UseContentSize use) {
  if (SetProperty(useContentSize_, use)) SetLayoutDirty();
}

void UIState::set_keepSide(KeepSide side) {
  if (SetProperty(keepSide_, side)) SetLayoutDirty();
}

void UIState::ClearTmpGo() {
  data = nullptr;
  tips = nullptr;
  // The list is emptied before the objects go, so an object added during their destruction lands
  // in a new list and is not lost.
  for (const Weak<SceneObject> object : std::exchange(_tmp_go_list, {})) {
    if (object) object->DestroyNow();
  }
}

void UIState::ClearTmpGo(const Weak<SceneObject>& root) {
  for (const Weak<UIState> state : root->GetComponentsInChildren<UIState>(true)) {
    // Destroying one state's temporary objects can take later states of this array with them.
    if (state) state->ClearTmpGo();
  }
}

void UIState::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  const Canvas* own = FindExactly<Canvas>(OwningObject());
  WriteFields(writer, ignoreLayout_, useContentSize_, keepSide_, own != nullptr);
  if (!own) return;
  // A stored sorting wins over the canvas's present values, which it may not have been applied to
  // yet.
  const CanvasSorting sorting = _canvas_sorting.value_or({own->override_sorting, own->sorting_order});
  WriteFields(writer, sorting.override_sorting, sorting.order);
}

void UIState::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  ReadFields(reader, ignoreLayout_, useContentSize_, keepSide_);
  // Forgets the sorting of the node's previous use, since a record without a canvas brings none to
  // replace it.
  _canvas_sorting.reset();
  if (ReadField<bool>(reader)) {
    CanvasSorting& sorting = _canvas_sorting.emplace();
    ReadFields(reader, sorting.override_sorting, sorting.order);
  }
  ++_id_count;
}

void UIState::Clear() {
  ClearParentCache();
  data = nullptr;
  tips = nullptr;
  _tmp_go_list.clear();
  SortByName = false;
  _children_layout.clear();
  _children_layout_count = 0;
  _layout_rebuild_count = 0;
  _graphic_rebuild_count = 0;
  DropDestroyedWidgets();
}

void UIState::DropDestroyedWidgets() {
  DropIfDestroyed(_canvas);
  const int dropped = _bhv_list.RemoveIf([](const Ref<UIBehaviour>& widget) {
    // Once out of the list the widget is beyond the destructor's reach, so its pointer is reset
    // here.
    if (widget->IsRetired()) widget->_state = nullptr;
    return widget->IsRetired();
  });
  // The slots below hold widgets from the list, so they need a check only if one was dropped; the
  // canvas is not in the list and is checked each time.
  if (dropped == 0) return;
  DropIfDestroyed(graphic);
  DropIfDestroyed(calculate);
  DropIfDestroyed(element);
  DropIfDestroyed(group);
  DropIfDestroyed(toggle);
  DropIfDestroyed(mask2d);
}

}  // namespace dravik
