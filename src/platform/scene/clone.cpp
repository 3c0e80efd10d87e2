/*
 * Clones a scene object with its components and children in passes. CopyTree first builds the
 * whole tree and records which copy stands for which original; only then are fields copied, so a
 * reference to any member of the tree can be redirected, even to one built later. The copy gets
 * its parent and scene after that, and its activity is refreshed once all is in place.
 */
#include "platform/scene/scene.h"

namespace dravik {
namespace {

void CopyFields(Record& to, const Record& from, const CloneMap& clones);

/// A nested record is part of its component; an asset or another component is only referred to.
Value CopyOfReference(const Ref<Object>& target, bool is_owned, const CloneMap& clones) {
  const Ref<Record> record = As<Record>(target);
  // Only an owned plain record is duplicated. Other references go through the map, which leads
  // from an original inside the tree to its copy.
  if (!is_owned || !record || As<Asset>(target) || As<Component>(target)) return clones.CopyOf(target.get());
  const Ref<Record> copy = record->Type().Create();
  CopyFields(*copy, *record, clones);
  return copy;
}

void CopyField(const FieldType& type, void* to, const void* from, const CloneMap& clones) {
  const void* payload = type.peek(from);
  // The new component may hold a default here, so an unset field has to be cleared and not just
  // skipped.
  if (!payload) return type.reset(to);
  switch (type.kind) {
    case FieldKind::kRecord:
    case FieldKind::kObject:
    case FieldKind::kWeak:
      return type.set(to, CopyOfReference(type.get(from).As<Object>(), type.kind == FieldKind::kRecord, clones));
    case FieldKind::kList:
    case FieldKind::kMap: {
      void* items = type.emplace(to);
      for (int i = 0; i < type.count(payload); ++i) {
        void* item = type.key ? type.find_or_add(items, type.key->get(type.key_at(payload, i))) : type.append(items);
        CopyField(*type.element, item, type.item_at(payload, i), clones);
      }
      return;
    }
    default: return type.copy(to, from);
  }
}

void CopyFields(Record& to, const Record& from, const CloneMap& clones) {
  for (const FieldInfo& field : from.Type().Fields()) CopyField(*field.type, field.In(to), field.In(from), clones);
}

}  // namespace

// What lies outside the cloned tree is not in the map, so the clone shares it with the original.
Object* CloneMap::CopyOf(Object* original) const {
  const auto found = _copies.find(original);
  return found == _copies.end() ? original : found->second;
}

Weak<SceneObject> SceneObject::Clone(const Weak<SceneObject>& parent) const {
  const Ref<SceneObject> copy = CopyDetached();
  copy->name += "(Clone)";
  // To its components this is the first place they have had, not a change of parent.
  copy->Link(parent.get(), Scene::Active().get());
  if (copy->_rect_transform) copy->_rect_transform->Place();
  copy->RefreshActivity();
  if (parent) parent->Notify(&Component::OnChildrenChanged);
  return copy;
}

Ref<SceneObject> SceneObject::CopyDetached() const {
  if (IsRetired()) ThrowNull("SceneObject");
  CloneMap clones;
  const Ref<SceneObject> root = CopyTree(clones);
  for (const auto& [original, copy] : clones._components) CopyFields(*copy, *original, clones);
  // A second loop, so that each component finds the fields of all the copies filled when it takes
  // over further state.
  for (const auto& [original, copy] : clones._components) copy->CopyStateFrom(*original, clones);
  return root;
}

Ref<SceneObject> SceneObject::CopyTree(CloneMap& clones) const {
  const Ref<SceneObject> copy = Make(name, _transform->_factory);
  copy->tag = tag;
  copy->layer = layer;
  copy->_active_self = _active_self;
  clones._copies[this] = copy.get();
  for (const Ref<Component>& original : _components) {
    // Make has already created the transform, so it is looked up and not attached a second time.
    Component* component = original == _transform ? copy->_transform : copy->Attach(original->_factory);
    // Set directly, because set_enabled would refresh the component before its fields are copied.
    component->_switched_on = original->_switched_on;
    clones._copies[original.get()] = component;
    clones._components.emplace_back(original, component);
  }
  for (const Ref<SceneObject>& child : _children) child->CopyTree(clones)->Link(copy.get(), nullptr);
  return copy;
}

}  // namespace dravik
