/*
 * Builds scene objects, moves them between parents and scenes, works out which are active and
 * takes them apart. Owning references run downward, from a scene's roots or a parent's children,
 * while the pointers up to parent, scene and object are raw and must be cleared when a link ends.
 * A change first sets links and activity flags for the whole subtree, and only then calls
 * components through a `Recipients` round. Those callbacks may change the tree again, so code
 * after a round has to look at the state afresh. The transform is attached first and stays at
 * index 0, which the rounds rely on to skip it.
 */
#include "platform/scene/scene_object.h"

#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace dravik {
namespace {

int g_last_id = 0;
uint32_t g_structure_version = 1;

/// Grows by doubling, and takes an object's components with one test of its room, where a vector's appends tested
/// it for each.
struct RecipientStack {
  /// Room for `count` more at the end, which the caller fills.
  Component** Extend(size_t count) {
    // `size` never exceeds `capacity`, so the unsigned difference cannot wrap.
    if (capacity - size < count) Grow(count);
    Component** const end = items.get() + size;
    size += count;
    return end;
  }
  [[gnu::noinline]] void Grow(size_t count) {
    // The second term covers an empty stack and large objects: from 0 with 3 to add the capacity
    // becomes 3, then with 1 more it becomes max(6, 4) = 6.
    capacity = std::max(2 * capacity, size + count);
    auto grown = std::make_unique_for_overwrite<Component*[]>(capacity);
    std::copy_n(items.get(), size, grown.get());
    items = std::move(grown);
  }

  std::unique_ptr<Component*[]> items;
  size_t size = 0;
  size_t capacity = 0;
};

/// The components that a round of callbacks goes to, fixed beforehand because callbacks change the tree. Nested
/// rounds share one stack, so a round allocates nothing. A component that loses its last reference during the
/// round lives on until the round ends, retired, so the stack needs no counted references.
class Recipients {
 public:
  Recipients() : _first(stack.size) {}
  Recipients(const Recipients&) = delete;
  Recipients& operator=(const Recipients&) = delete;
  // Trims back to where this round began, so rounds must end in the reverse order of their
  // beginning, as local variables do.
  ~Recipients() { stack.size = _first; }

  /// The transform has no callbacks.
  void Add(const SceneObject& object) {
    const std::span<const Ref<Component>> components = object.Components().span();
    // Also covers the empty list of a retired object, for which `size() - 1` below would wrap
    // round.
    if (components.size() <= 1) return;
    Component** out = stack.Extend(components.size() - 1);
    for (const Ref<Component>& component : components.subspan(1)) *out++ = component.get();
  }
  void AddTree(const SceneObject& object, bool include_inactive) {
    // The object itself goes in untested, before its children; only the children are filtered,
    // each with all that is below it.
    Add(object);
    for (const Ref<SceneObject>& child : object.Children().span()) {
      if (include_inactive || child->IsActiveSelf()) AddTree(*child, include_inactive);
    }
  }

  // Indexed at each step: a nested round may move the stack.
  template <class Call>
  void ForEach(Call call) const {
    // The end is read once. Nested rounds push above it and trim back, so the entries of this
    // round keep their indices.
    for (size_t i = _first, end = stack.size; i < end; ++i) {
      Component& component = *stack.items[i];
      // Tested at the moment of the call, because an earlier callback of the same round may have
      // removed this component.
      if (!component.IsRetired()) Guarded([&] { call(component); });
    }
  }

 private:
  static constinit inline RecipientStack stack;

  // Ends after the stack is trimmed: deleting what the round released may begin rounds of its own.
  DeferredRelease _keep;
  size_t _first;
};

/// Where a transform stands in the world, to be put back there under another parent.
struct WorldPose {
  explicit WorldPose(const SceneObject& object)
      : position(object.OwnTransform().Position()),
        rotation(object.OwnTransform().Rotation()),
        scale(object.OwnTransform().WorldScale()),
        size(object.OwnRectTransform() ? object.OwnRectTransform()->Size() : Vector2()) {}

  void Restore(const SceneObject& object) const {
    Transform& transform = object.OwnTransform();
    const Vector3 outer = object.ParentObject() ? object.ParentObject()->OwnTransform().WorldScale() : Vector3(1);
    Vector3 local_scale = transform.LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under a parent scaled by 2 gives a local 3. Where the parent's scale is
      // 0 no local value could restore it, so that axis keeps what it had.
      if (outer[axis] != 0) local_scale[axis] = scale[axis] / outer[axis];
    }
    transform.SetLocalScale(local_scale);
    transform.SetRotation(rotation);
    transform.SetPosition(position);
    if (RectTransform* rect = object.OwnRectTransform()) rect->SetSize(size);
  }

  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
  Vector2 size;
};

Weak<SceneObject> Place(const Ref<SceneObject>& object, const Weak<SceneObject>& parent) {
  if (!parent) {
    Scene::Active()->Adopt(object);
    return object;
  }
  object->layer = parent->layer;
  object->SetParent(parent, Keep::kLocal);
  return object;
}

}  // namespace

Ref<SceneObject> SceneObject::Make(std::string_view name, ComponentFactory transform) {
  const auto object = New<SceneObject>();
  object->name = name;
  // Counts up before use, so the first object gets 1 and 0 stays free.
  object->_id = ++g_last_id;
  object->Attach(transform);
  return object;
}

Weak<SceneObject> SceneObject::Create(std::string_view name, const Weak<SceneObject>& parent) {
  return Place(CreateDetached(name), parent);
}

Weak<SceneObject> SceneObject::CreateRect(std::string_view name, const Weak<SceneObject>& parent) {
  return Place(Make(name, detail::MakeComponent<RectTransform>), parent);
}

Ref<SceneObject> SceneObject::CreateDetached(std::string_view name) {
  return Make(name, detail::MakeComponent<Transform>);
}

// Serves objects that go with their last reference, such as detached ones. After `DestroyNow` both
// lists are already empty.
SceneObject::~SceneObject() { RetireTree(); }

uint32_t SceneObject::StructureVersion() { return g_structure_version; }
void SceneObject::NoteStructureChange() { ++g_structure_version; }

Transform& SceneObject::OwnTransform() const {
  if (!_transform) ThrowNull("Transform");
  return *_transform;
}

// Components

Component* detail::AttachComponent(SceneObject& object, ComponentFactory factory) {
  if (object.IsRetired()) ThrowNull("SceneObject");
  const Ref<Component> component = object.Attach(factory);
  component->Refresh();
  // `Refresh` can run callbacks that remove the component again, which is why a reference is held
  // across it and null may come back.
  return component->IsRetired() ? nullptr : component.get();
}

Component* SceneObject::Attach(ComponentFactory factory) {
  const Ref<Component> component = factory();
  component->_factory = factory;
  component->_object = this;
  NoteStructureChange();
  if (const Ref<Transform> transform = As<Transform>(component)) {
    const Ref<RectTransform> rect = As<RectTransform>(transform);
    // An object has one transform. A `RectTransform` takes the place of a plain one; in the other
    // cases the existing transform is returned and the new component is let go.
    if (_transform) return rect && !_rect_transform ? ReplaceTransform(rect) : _transform;
    _transform = transform.get();
    _rect_transform = rect.get();
  }
  _components.push_back(component);
  return component.get();
}

Component* SceneObject::ReplaceTransform(const Ref<RectTransform>& rect) {
  // Overwriting slot 0 drops the object's reference, and the old transform is still needed for its
  // local values.
  const Ref<Transform> plain = _transform;
  plain->Invalidate();
  _components[0] = rect;
  _transform = _rect_transform = rect.get();
  rect->SetLocalPosition(plain->LocalPosition());
  rect->SetLocalRotation(plain->LocalRotation());
  rect->SetLocalScale(plain->LocalScale());
  // Comes after the setters, so that the old transform's version is the one that stands in the
  // end.
  rect->_version = plain->_version;
  plain->_object = nullptr;
  plain->Retire();
  rect->PlaceChildren();
  return rect.get();
}

void SceneObject::Remove(Component& component) {
  if (&component == _transform) throw UsageError("A transform goes only with its object");
  // The list's reference goes before the last uses of the component. Its destroy callbacks run
  // while it is still attached, so they can reach the object.
  const Ref<Component> pin = &component;
  component.RunDestroyCallbacks();
  _components.Remove(pin);
  component._object = nullptr;
  component.Retire();
  NoteStructureChange();
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
  bool known = false;
  Recipients recipients;
  recipients.Add(*this);
  // `|=` does not short-circuit, so the components after one that knew the method get the message
  // too.
  recipients.ForEach([&](Component& component) { known |= component.OnMessage(method, argument); });
  return known;
}

void SceneObject::Notify(void (Component::*notice)()) {
  // A transform alone has no callbacks.
  if (_components.size() <= 1) return;
  Recipients recipients;
  recipients.Add(*this);
  recipients.ForEach(std::mem_fn(notice));
}

void SceneObject::NotifyTree(void (Component::*notice)()) {
  Recipients recipients;
  recipients.AddTree(*this, true);
  recipients.ForEach(std::mem_fn(notice));
}

void SceneObject::NotifyEnabled(void (Component::*notice)()) {
  Recipients recipients;
  recipients.Add(*this);
  recipients.ForEach([notice](Component& component) {
    // Asked just before each call, so a component that an earlier one disabled in this round is
    // passed over.
    if (component.IsActiveAndEnabled()) (component.*notice)();
  });
}

// Activity

void SceneObject::SetActive(bool active) {
  if (std::exchange(_active_self, active) == active) return;
  // Counts even under an inactive parent, where the flag changes but no callback follows.
  NoteStructureChange();
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  if (UpdateActiveFlags()) RefreshComponents();
}

bool SceneObject::UpdateActiveFlags() {
  const bool active = _active_self && !_dying && (_parent ? _parent->_active_in_hierarchy : _scene != nullptr);
  // Children depend on this flag alone, so an unchanged one ends the walk. With A > B > C and B
  // switched off itself, switching off A changes A, stops at B and never visits C.
  if (std::exchange(_active_in_hierarchy, active) == active) return false;
  for (const Ref<SceneObject>& child : _children.span()) child->UpdateActiveFlags();
  return true;
}

void SceneObject::RefreshComponents() {
  Recipients recipients;
  // Children switched off themselves were inactive before and still are, so their trees have
  // nothing to refresh. The object itself is included even when it was just switched off, to get
  // its disabling.
  recipients.AddTree(*this, false);
  recipients.ForEach([](Component& component) { component.Refresh(); });
}

// The tree

Array<Ref<SceneObject>>* SceneObject::Siblings() const {
  return _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

void SceneObject::Link(SceneObject* parent, Scene* scene) {
  _parent = parent;
  _scene = parent ? nullptr : scene;
  // Needs a parent or a scene, since a detached root has no sibling list. The entry made here is
  // the owning reference.
  Siblings()->push_back(this);
  _transform->Invalidate();
  NoteStructureChange();
}

void SceneObject::ReleaseChildRoom() {
  if (_children.empty()) _children = {};
}

void SceneObject::Unlink() {
  // This may drop the last owning reference, so callers hold one of their own. Activity flags are
  // left for them to update.
  if (auto* siblings = Siblings()) siblings->RemoveAt(SiblingIndex());
  _parent = nullptr;
  _scene = nullptr;
  NoteStructureChange();
}

void SceneObject::SetParent(const Weak<SceneObject>& parent, Keep keep) {
  // The same parent leaves the order as it is, and a root given null stays in its scene.
  if (parent.get() == _parent) return;
  const SceneObject* root = this;
  while (root->_parent) root = root->_parent;
  // Matters for a null parent: the object becomes a root of the scene its tree is in, or of the
  // active one if the tree is detached or its scene has ended.
  Scene* const scene = root->_scene && !root->_scene->IsRetired() ? root->_scene : nullptr;
  Move(parent, scene ? Ref<Scene>(scene) : Ref<Scene>(Scene::Active()), keep);
}

void SceneObject::Move(const Ref<SceneObject>& parent, const Ref<Scene>& scene, Keep keep) {
  const Ref<SceneObject> pin = this;
  // Keeps the old parent in memory whatever the callbacks let go of.
  const DeferredRelease keep_memory;
  // False when a root only passes to another scene; then no parent notices go out and no pose is
  // needed.
  const bool changes_parent = parent.get() != _parent;
  const auto refuse_cycle = [&] {
    for (const SceneObject* above = parent.get(); above; above = above->_parent) {
      if (above == this) throw UsageError(Format("\"{0}\" cannot go under its own tree", name));
    }
  };
  refuse_cycle();
  if (changes_parent && !_dying) NotifyTree(&Component::OnBeforeParentChanged);
  if (_dying || (parent && parent->IsRetired())) return;
  // Asked again because the callbacks just run may have moved the new parent into this tree.
  refuse_cycle();

  SceneObject* const old_parent = _parent;
  Optional<WorldPose> pose;
  // Must be read before unlinking, while the world values still come from the old parent.
  if (keep == Keep::kWorld && changes_parent) pose = WorldPose(*this);
  Unlink();
  Link(parent.get(), scene.get());
  // Sets flags only. The matching callbacks wait until the transform stands in its new place.
  const bool activity_changed = UpdateActiveFlags();
  if (_rect_transform) _rect_transform->Place();
  if (pose && !_dying) pose->Restore(*this);

  // Before the enable callbacks, so that those find the caches of the new place.
  if (changes_parent) NotifyTree(&Component::OnParentChanged);
  if (activity_changed) RefreshComponents();
  if (old_parent) old_parent->Notify(&Component::OnChildrenChanged);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::KeepAcrossScenes() { Scene::Persistent()->Adopt(this); }

Weak<SceneObject> SceneObject::Root() const {
  SceneObject* root = &OwningObject();
  while (root->_parent) root = root->_parent;
  return root;
}

Weak<Scene> SceneObject::GetScene() const { return _parent ? _parent->GetScene() : _scene; }

Weak<SceneObject> SceneObject::Find(std::string_view path) const {
  if (path.empty()) return &OwningObject();
  const size_t separator = path.find('/');
  const std::string_view first = path.substr(0, separator);
  if (first == "..") {
    // ".." alone gives the parent, null for a root, and "../b" goes on from there to a sibling b.
    if (!_parent || separator == path.npos) return _parent;
    return _parent->Find(path.substr(separator + 1));
  }
  for (const Ref<SceneObject>& child : _children.span()) {
    if (child->name != first) continue;
    if (separator == path.npos) return child;
    // Names may repeat among siblings: if the first "a" has no "b", the search for "a/b" goes on
    // to the next "a".
    if (Weak<SceneObject> found = child->Find(path.substr(separator + 1))) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  const auto* siblings = Siblings();
  if (!siblings) return 0;
  // From the end, where new objects are and where trees are taken apart.
  int index = siblings->size() - 1;
  while ((*siblings)[index].get() != this) --index;
  return index;
}

void SceneObject::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings) return;
  const int from = SiblingIndex();
  const int to = siblings->HasIndex(index) ? index : siblings->size() - 1;
  if (from == to) return;
  // The removed reference passes straight into the insertion, so the object stays owned. Moving a
  // from 0 to 2 in [a, b, c, d] gives [b, c, a, d], so `to` is the final index.
  siblings->Insert(to, siblings->RemoveAt(from));
  NoteStructureChange();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsChildOf(const Weak<SceneObject>& ancestor) const {
  const SceneObject* object = this;
  while (object && object != ancestor.get()) object = object->_parent;
  // A null ancestor gives false, as the walk then ends past the root.
  return object != nullptr;
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + name : name; }

// The end

void SceneObject::ExpireReferences() {
  ExpireWeakRefs();
  // Children are not touched; weak references to them go on.
  for (const Ref<Component>& component : _components.span()) component->ExpireWeakRefs();
}

// The queue holds a reference, and the object stays active until then. Queued twice, it is
// destroyed once, since `DestroyNow` returns at once the second time.
void SceneObject::DestroyLater() { Scheduler::DestroyLater(this); }

void SceneObject::DestroyNow() {
  if (std::exchange(_dying, true)) return;
  const Ref<SceneObject> pin = this;
  // With `_dying` set the whole tree counts as inactive, so disable callbacks come before the
  // destroy callbacks and while the tree is still linked.
  RefreshActivity();
  RunDestroyCallbacks();
  const Ref<SceneObject> parent = _parent;
  Unlink();
  RetireTree();
  if (parent && !parent->_dying) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::RunDestroyCallbacks() {
  // From here `Move` refuses this object. Children are marked only when their own turn comes, so a
  // callback of the parent can still move them away.
  _dying = true;
  {
    // The block ends this round before the children begin theirs.
    Recipients recipients;
    recipients.Add(*this);
    recipients.ForEach([](Component& component) { component.RunDestroyCallbacks(); });
  }
  // A callback may still move a child out of the tree, and so save it.
  for (const Ref<SceneObject>& child : Array(_children)) {
    // The loop walks a copy, as callbacks may change the list. A child that has moved elsewhere no
    // longer points here and is skipped.
    if (child->_parent == this) child->RunDestroyCallbacks();
  }
}

void SceneObject::RetireTree() {
  _dying = true;
  Retire();
  _transform = _rect_transform = nullptr;
  for (const Ref<SceneObject>& child : std::exchange(_children, {})) {
    // Someone else may still hold the child, and its raw pointer would outlive this object.
    child->_parent = nullptr;
    child->RetireTree();
  }
  for (const Ref<Component>& component : std::exchange(_components, {})) {
    // For an object that went without `DestroyNow` this is the first call; otherwise it also
    // reaches components added during the destroy callbacks.
    component->RunDestroyCallbacks();
    component->_object = nullptr;
    component->Retire();
  }
}

}  // namespace dravik
