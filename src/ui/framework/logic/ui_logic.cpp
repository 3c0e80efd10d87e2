/*
 * Keeps a registry of logics and binds each to the object tree in two steps. `Bind1` takes the
 * target object and goes straight on to `Bind2` unless a loader has to supply the content first;
 * `Bind2` connects the listener and then binds the children. `UnBind2` and `Unbind1` take the
 * steps back, and the state moves between unbound, target and subtree accordingly. Showing and
 * hiding raise one shared flag, which `LateUpdate` tells as a single event.
 */
#include "ui/framework/logic/ui_logic.h"

#include "core/time/app_time.h"
#include "ui/framework/logic/ui_logic_loader.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/widgets/events/ui_event_listener.h"

namespace dravik {
namespace {

/// Seconds.
constexpr float kPruneInterval = 100;

/// In the order of construction.
Array<Weak<UILogic>> g_all_logics;
// The time from which `LateUpdate` next sweeps the dead entries out of the registry.
float g_time_prune = 0;
bool g_visible_changed = false;

}  // namespace

// The registry and the frame

void UILogic::OnConstructed() {
  // The entry is weak, so the registry keeps no logic alive. It is made before `PostConstruct`,
  // where `GetAllLogics` therefore finds this logic already.
  g_all_logics.push_back(this);
  UpdateFlags();
  PostConstruct();
}

// Taken at each call, not once a frame: a logic made earlier in the frame is found at once.
Array<Ref<UILogic>> UILogic::GetAllLogics() {
  // Strong references, so a caller may close panels while it walks the list without a logic dying
  // under it.
  Array<Ref<UILogic>> live;
  for (const Weak<UILogic>& logic : g_all_logics.span()) {
    if (logic) live.push_back(logic);
  }
  return live;
}

void UILogic::ForgetAll() {
  g_all_logics.clear();
  g_time_prune = 0;
  g_visible_changed = false;
}

void UILogic::ShowTips(const Value& tips) { ShowTipsEvent.Invoke(tips); }

void UILogic::LateUpdate() {
  // The flag is reset before the event goes out, so a change made by a listener is told by the
  // next call.
  if (std::exchange(g_visible_changed, false)) VisibleChangeEvent.InvokeGuarded();
  if (AppTime::time < g_time_prune) return;
  g_time_prune = AppTime::time + kPruneInterval;
  // The sweep only keeps the list from growing: `GetAllLogics` passes over dead entries anyway.
  g_all_logics.RemoveIf([](const Weak<UILogic>& logic) { return !logic; });
}

void UILogic::PostShow() {
  g_visible_changed = true;
  UpdateFlags();
  AttachShownListeners();
}

void UILogic::PostHide() {
  g_visible_changed = true;
  DetachShownListeners();
  // Tasks and delayed calls end with the showing; what the next showing needs has to be started
  // again.
  StopTasks();
  _StopDelayCall();
}

void UILogic::PostUpdate() { UpdateTasks(); }

// Binding

void UILogic::Bind1(const Weak<SceneObject>& go) {
  if (_bind_state != BindState::kUnbound) throw UsageError(Format("already bind! this:{0}", TypeName()));
  _go1 = go;
  _bind_state = BindState::kTarget;
  // Visibility asked for before there was an object is applied now. If none was asked for, the
  // object keeps its own flag.
  if (_init_visible.has_value()) go->SetActive(*_init_visible);
  // A root, or a target that already has children, is its own content, so both steps run now. Only
  // an empty target of a child logic waits for the loader.
  if (!_parent || go->ChildCount() > 0) return Bind2(go);
  _loader = go->GetOrAddComponent<UILogicLoader>();
  _loader->Init(this);
}

void UILogic::Bind2(const Weak<SceneObject>& go) {
  if (_bind_state != BindState::kTarget) throw UsageError(Format("already bind!, this:{0}", TypeName()));
  _go2 = go;
  _bind_state = BindState::kSubtree;
  _listener = go->GetOrAddComponent<UIEventListener>();
  // This may run hooks at once, so `_go2`, the state and `_listener`, which the hooks and
  // `UnBind2` rely on, are set before it.
  _listener->SetHandler(this);
  // The hooks that run on the way may close the panel, and free `go` with it.
  if (_go2 && _go2 != _go1) {
    if (_go2->Parent() != _go1) _go2->SetParent(_go1, Keep::kLocal);
    // Content apart from the target is switched on itself, so that the target's flag alone decides
    // whether it is seen.
    _go2->SetActive(true);
  }
  BindChildren();
}

void UILogic::BindChildren() {
  for (const Ref<UILogic> child : _children) BindChild(*child);
}

void UILogic::BindChild(UILogic& child) {
  // One that `OnInit` has just added is bound already.
  if (!_go2 || child._bind_state != BindState::kUnbound) return;
  child._is_fast_ui = _is_fast_ui;
  // A hidden target is bound as well. One that is not found is not logged, and the child stays
  // unbound, to be tried again by the next `BindChildren`.
  if (const Weak<SceneObject> target = FindChild(child._go_id, false, false)) child.Bind1(target);
}

void UILogic::UnbindChildren() {
  for (const Ref<UILogic> child : _children) child->Unbind1();
}

void UILogic::UnBind2() {
  if (_bind_state != BindState::kSubtree) return;
  // Clearing the handler or stopping the tasks may drop the last reference to this logic; the pin
  // keeps it alive to the end of the call.
  const Ref<UILogic> pin = this;
  // The state changes first, so that a nested call from a hook returns at the test above instead
  // of unbinding twice.
  _bind_state = BindState::kTarget;
  UnbindChildren();
  if (_listener) _listener->SetHandler(nullptr);
  // A routine keeps its logic alive, and `PostHide` has not run if the logic never showed or its `OnHide` threw.
  StopTasks();
  _StopDelayCall();
  _go2 = nullptr;
  _listener = nullptr;
  if (_loader) _loader->Unload();
}

void UILogic::Unbind1() {
  const Ref<UILogic> pin = this;
  UnBind2();
  // Ends here for a logic that was not bound, and for one that a hook has fully unbound during
  // `UnBind2`.
  if (_bind_state != BindState::kTarget) return;
  _bind_state = BindState::kUnbound;
  _go1 = nullptr;
  // The member is emptied before `Clear`, so anything that the loader calls back finds no loader
  // here.
  if (const Weak<UILogicLoader> loader = std::exchange(_loader, nullptr)) loader->Clear();
}

void UILogic::OnLoader_Hide() {
  // Only the content goes: the state falls back to target, from which `Bind2` may run again.
  if (_destroy_when_hide) UnBind2();
}

Weak<SceneObject> UILogic::BuildByName(std::string_view name, const Weak<UIState>& parent) {
  // The request climbs from parent to parent until a class overrides this; a root that does not
  // gives null.
  return _parent ? _parent->BuildByName(name, parent) : nullptr;
}

// The tree of logics

void UILogic::Adopt(const Ref<UILogic>& child, std::string_view go_id) {
  // `GetPanel` looks for the panel only at the root, so a panel must not sit below another logic.
  if (As<MyPanel2>(child)) throw UsageError(Format("MyPanel 不可以作为孩子, type:{0}", child->TypeName()));
  child->_go_id = go_id;
  child->_parent = this;
  _children.push_back(child);
  // Does nothing while this logic has no content yet; `BindChildren` then binds the child once
  // `Bind2` runs.
  BindChild(*child);
}

Weak<UILogic> UILogic::GetRootLogic() const { return _parent ? _parent->GetRootLogic() : const_cast<UILogic*>(this); }

Weak<MyPanel2> UILogic::GetPanel() const { return As<MyPanel2>(GetRootLogic()); }

void UILogic::ForeachLogic(const std::function<void(UILogic&)>& visit) {
  visit(*this);
  for (const Ref<UILogic> child : _children) child->ForeachLogic(visit);
}

Ref<UILogic> UILogic::FindLogic(std::string_view class_name) {
  // An empty name matches the logic that is asked. The search goes deep first, so a match far down
  // in the first child wins over the second child itself.
  if (class_name.empty() || class_name == TypeName()) return this;
  for (const Ref<UILogic> child : _children) {
    if (Ref<UILogic> found = child->FindLogic(class_name)) return found;
  }
  return nullptr;
}

Ref<UILogic> UILogic::FindLogic(const Weak<SceneObject>& go) {
  for (const SceneObject* node = go.get(); node; node = node->ParentObject()) {
    const Weak<UIEventListener> listener = node->GetComponent<UIEventListener>();
    // The nearest logic at or above the object wins; a listener whose handler is no `UILogic` is
    // passed over.
    if (Ref<UILogic> logic = listener ? As<UILogic>(listener->GetHandler()) : nullptr) return logic;
  }
  return nullptr;
}

Ref<UILogic> UILogic::FindFromRoot(bool (*test)(const Ref<UILogic>&)) const {
  Array<Ref<UILogic>> queue{GetRootLogic()};
  for (const Ref<UILogic> logic : queue) {
    if (test(logic)) return logic;
    // The queue grows while it is walked: the root, then its children, then theirs, so the
    // shallowest match wins. The loop relies on `Array` allowing this; a `std::vector` would not.
    queue.Append(logic->_children);
  }
  return nullptr;
}

// Visibility

bool UILogic::LocalVisible() const { return _go1 ? _go1->IsActiveSelf() : _init_visible.value_or(false); }

void UILogic::SetLocalVisible(bool visible) {
  // Remembered even when an object is bound: `LocalVisible` then answers from the object, but a
  // later `Bind1` applies this value to the next one.
  _init_visible = visible;
  if (_go1) _go1->SetActive(visible);
}

bool UILogic::IsTopActive() const { return Visible() && UIManager::IsTopActive(GetPanel()); }

bool UILogic::IsCanvasEnabled() const {
  const Weak<MyPanel2> panel = Visible() ? GetPanel() : nullptr;
  return panel && panel->info() && panel->info()->IsDrawn();
}

}  // namespace dravik
