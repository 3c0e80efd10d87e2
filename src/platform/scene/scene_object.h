#pragma once

#include "platform/scene/rect_transform.h"

namespace dravik {

class Scene;

/// A named node of a scene tree that carries components. Its parent or its scene owns it, and everyone else
/// holds a `Weak`, which ends when the object is destroyed.
class SceneObject final : public Object, public detail::ComponentLookups<SceneObject> {
 public:
  /// A new active object: the last child of `parent`, on its layer, or a root of the active scene.
  static Weak<SceneObject> Create(std::string_view name = "New Object", const Weak<SceneObject>& parent = nullptr);
  /// The same with a `RectTransform`.
  static Weak<SceneObject> CreateRect(std::string_view name, const Weak<SceneObject>& parent = nullptr);
  /// An object outside every scene, owned by the caller. Nothing in its tree is ever active in the hierarchy.
  static Ref<SceneObject> CreateDetached(std::string_view name);
  ~SceneObject() override;

  /// A deep copy named "name(Clone)" with the same local values. Its callbacks run once the whole copy stands.
  Weak<SceneObject> Clone(const Weak<SceneObject>& parent = nullptr) const;
  /// Destroys the whole tree, after the frame's late updates or at once.
  void DestroyLater();
  void DestroyNow();
  /// Makes it a root that no scene change destroys.
  void KeepAcrossScenes();
  /// Ends the weak references taken so far to it and its components, as it returns to a pool.
  void ExpireReferences();

  bool IsActiveSelf() const { return _active_self; }
  bool IsActiveInHierarchy() const { return _active_in_hierarchy; }
  /// The tree's create, enable and disable callbacks have run when this returns.
  void SetActive(bool active);

  Weak<Transform> transform() const { return _transform; }
  /// Null when the object has a plain transform.
  Weak<RectTransform> rectTransform() const { return _rect_transform; }

  Weak<SceneObject> Parent() const { return _parent; }
  /// It becomes the last child, or a root for null. Throws `UsageError` for a parent in its own tree.
  void SetParent(const Weak<SceneObject>& parent, Keep keep);
  Weak<SceneObject> Root() const;
  int ChildCount() const { return _children.size(); }
  Weak<SceneObject> Child(int index) const { return _children[index]; }
  /// Gives back the memory of the list of children, if it has none now: a pooled node goes on to other places in other
  /// trees, and would otherwise keep the room of the most children it ever had.
  void ReleaseChildRoom();
  /// A child by name, or a descendant by names joined with "/", active or not; "" is the object itself.
  Weak<SceneObject> Find(std::string_view path) const;
  int SiblingIndex() const;
  /// An index out of range means the last place.
  void SetSiblingIndex(int index);
  /// True for the object itself too.
  bool IsChildOf(const Weak<SceneObject>& ancestor) const;
  /// The names from the root down, joined with "/".
  std::string Path() const;
  /// Null for a detached tree.
  Weak<Scene> GetScene() const;

  using ComponentLookups::AddComponent;
  Weak<Component> AddComponent(ComponentFactory factory) { return detail::AttachComponent(*this, factory); }

  /// Offers the message to every component. False when none knew the method.
  bool SendMessage(std::string_view method, const Value& argument = {});
  /// Calls a notice such as `&Component::OnCanvasChanged` on the components: all, those of the whole tree, or
  /// the enabled ones.
  void Notify(void (Component::*notice)());
  void NotifyTree(void (Component::*notice)());
  void NotifyEnabled(void (Component::*notice)());

  // Direct views for walks that run every frame. Keep none of them.
  const Array<Ref<SceneObject>>& Children() const { return _children; }
  /// In the order they were added, the transform first.
  const Array<Ref<Component>>& Components() const { return _components; }
  SceneObject* ParentObject() const { return _parent; }
  Transform& OwnTransform() const;
  RectTransform* OwnRectTransform() const { return _rect_transform; }
  SceneObject& OwningObject() const { return const_cast<SceneObject&>(*this); }
  /// Changes whenever any object's parent, order, activity or components, or a component's enabled flag, change.
  static uint32_t StructureVersion();

  /// Never 0, and never used twice: the key for maps of objects.
  int Id() const { return _id; }
  std::string ToString() const override { return name; }

  std::string name;
  std::string tag = "Untagged";
  /// 0 to 31.
  int layer = 0;

 private:
  friend class Component;
  friend class Scene;
  friend Component* detail::AttachComponent(SceneObject& object, ComponentFactory factory);

  static Ref<SceneObject> Make(std::string_view name, ComponentFactory transform);
  static void NoteStructureChange();
  Component* Attach(ComponentFactory factory);
  Component* ReplaceTransform(const Ref<RectTransform>& rect);
  void Remove(Component& component);
  Array<Ref<SceneObject>>* Siblings() const;
  void Link(SceneObject* parent, Scene* scene);
  void Unlink();
  /// Under the parent, or without one among the roots of the scene.
  void Move(const Ref<SceneObject>& parent, const Ref<Scene>& scene, Keep keep);
  void RefreshActivity();
  bool UpdateActiveFlags();
  void RefreshComponents();
  void RunDestroyCallbacks();
  void RetireTree();
  Ref<SceneObject> CopyDetached() const;
  Ref<SceneObject> CopyTree(CloneMap& clones) const;

  SceneObject* _parent = nullptr;
  /// Of a root only.
  Scene* _scene = nullptr;
  Transform* _transform = nullptr;
  RectTransform* _rect_transform = nullptr;
  Array<Ref<SceneObject>> _children;
  Array<Ref<Component>> _components;
  int _id = 0;
  bool _active_self = true;
  bool _active_in_hierarchy = false;
  bool _dying = false;
};

/// Whether the mask has the layer's bit.
constexpr bool MaskHasLayer(int32_t mask, int layer) { return (static_cast<uint32_t>(mask) >> (layer & 31) & 1) != 0; }
inline constexpr int32_t kAllLayers = -1;

/// The copies made by one `Clone`, by their originals.
class CloneMap {
 public:
  /// The copy of an object or component of the cloned tree; anything else is returned as it is.
  template <class T>
  Weak<T> operator()(const Weak<T>& original) const {
    return dynamic_cast<T*>(CopyOf(original.object()));
  }
  Object* CopyOf(Object* original) const;

 private:
  friend class SceneObject;

  std::unordered_map<const Object*, Object*> _copies;
  Array<std::pair<Ref<Component>, Ref<Component>>> _components;
};

}  // namespace dravik
