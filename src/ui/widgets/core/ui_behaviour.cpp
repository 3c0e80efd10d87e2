/*
 * Ties a widget to the state of its object and hands its requests on to it. Binding stores a bare
 * pointer to the state, which holds the widget in turn. Dirty marks and layout requests then go
 * through that pointer and are dropped while it is null, whereas the accessors built on `OwnState`
 * throw. Events do not need the state: they go to the static multicast and to a listener found
 * through the parents.
 */
#include "ui/widgets/core/ui_behaviour.h"

#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/graphic/graphic.h"

namespace dravik {

void UIBehaviour::InitState(UIState* state) {
  if (_state) return;
  if (!state) {
    const Weak<UIState> own = GetComponent<UIState>();
    own->CheckInit();
    // A state's first check binds all the widgets that its object has by then.
    if (_state) return;
    // The state was checked before this widget joined it, so the widget binds alone, and the state
    // then refreshes the objects below if it is a mask or a layout group.
    InitState(own.get());
    return own->OnWidgetAdded(*this);
  }
  _state = state;
  state->AddBehaviour(this);
  OnInitState();
}

Weak<UIState> UIBehaviour::state() const { return _state; }

UIState& UIBehaviour::OwnState() const {
  if (!_state) ThrowNull(TypeNameOf<UIState>());
  return *_state;
}

RectTransform& UIBehaviour::OwnRect() const {
  RectTransform* rect = OwningObject().OwnRectTransform();
  if (!rect) ThrowNull(TypeNameOf<RectTransform>());
  return *rect;
}

const Value& UIBehaviour::data() const { return OwnState().data; }
void UIBehaviour::set_data(Value data) { OwnState().data = std::move(data); }
Weak<Canvas> UIBehaviour::canvas() const { return _state ? _state->firstCanvas() : nullptr; }
Weak<Graphic> UIBehaviour::graphic() const { return OwnState().graphic; }
bool UIBehaviour::IsLayoutRoot() const { return OwnState().IsLayoutRoot(); }

void UIBehaviour::SetAllDirty() {
  if (_state) _state->SetAllDirty();
}

void UIBehaviour::SetLayoutDirty() {
  if (_state) _state->SetLayoutDirty();
}

void UIBehaviour::SetGraphicDirty() {
  if (_state) _state->SetGraphicDrity(kGraphicDirty);
}

void UIBehaviour::SetVerticesDirty() {
  if (_state) _state->SetGraphicDrity(kVerticesDirty);
}

void UIBehaviour::SetMaterialDirty() {
  if (_state) _state->SetGraphicDrity(kMaterialDirty);
}

void UIBehaviour::RebuildSelfLayout(bool force) {
  if (_state) _state->RebuildSelfLayout(force);
}

void UIBehaviour::FireBroadcastEvent(std::string_view type, const Ref<UIEventData>& data) {
  // An earlier handler of the same input may have destroyed the widget.
  if (IsRetired()) return;
  // A handler may drop the last other reference, so this one keeps the widget alive until the
  // listener has returned.
  const Ref<UIBehaviour> pin = this;
  // Looked up before the handlers run, since they may move the widget; the weak reference skips a
  // listener that they destroyed.
  const Weak<IUIEventListener> listener = GetComponentInParent<IUIEventListener>(true);
  BordcastEvent.Invoke(*this, type, data);
  if (listener) listener->HandleEvent(*this, type, data);
}

void UIBehaviour::FirePointerEvent(std::string_view type, const Ref<PointerEventData>& pointer) {
  const Ref<UIEventData>& data = GetUIEventData();
  data->pointerEventData = pointer;
  FireBroadcastEvent(type, data);
}

// Each call clears the same object, so what a receiver reads from it lasts only until the next
// call.
const Ref<UIEventData>& UIBehaviour::GetUIEventData() {
  static const Ref<UIEventData> shared = New<UIEventData>();
  shared->Reset();
  return shared;
}

void UIBehaviour::Save(IResourceSaverEx& saver, BinaryWriter& writer) const { WriteFields(writer, enabled()); }

void UIBehaviour::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  set_enabled((ReadField<uint8_t>(reader) & 1) != 0);
}

void UIBehaviour::WriteDebugLine(std::string_view message) const {
  HostLog::Info(Format("{0}, {1}, stack:{2}", TypeName(), message, Error("").StackTrace()));
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_UI_BEHAVIOUR_RECORDS);
