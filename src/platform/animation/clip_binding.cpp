/*
 * Ties a clip's tracks to components in one tree and writes the curves' values into them. The
 * constructor looks up the targets and skips missing ones; `Apply` then evaluates the curves,
 * writes the values and notifies the animated components. Targets are held weakly, so a holder
 * asks `IsCurrent` before `Apply` and builds a new binding when it says no.
 */
#include "platform/animation/clip_binding.h"

namespace dravik {
namespace {

/// By its class, or by a base class that has a field table.
bool IsOfKind(const Component& component, std::string_view kind) {
  for (const RecordType* type = &component.Type(); type; type = type->Base()) {
    if (type->Name() == kind) return true;
  }
  return component.TypeName() == kind;
}

Weak<Component> FindTarget(const SceneObject& root, const AnimationClip::Track& track) {
  const Weak<SceneObject> object = root.Find(track.path);
  if (!object) return nullptr;
  if (track.component.empty()) return object->transform();
  return object->Components().Find([&](const Ref<Component>& own) { return IsOfKind(*own, track.component); });
}

const FieldInfo* FindNumberField(const Component& component, const PropertyName& property) {
  const FieldInfo* field = component.Type().FindField(property.base);
  if (!field || field->type->presence != Presence::kAlways) return nullptr;
  // "color.a" needs a list of floats that has an index 3, whereas a single number takes no suffix.
  // The comparison with `kDouble` rests on the order of `FieldKind`.
  const bool fits = field->type->kind == FieldKind::kFloats
                        ? field->Get(component).AsList()->HasIndex(property.index)
                        : field->type->kind <= FieldKind::kDouble && property.index < 0;
  return fits ? field : nullptr;
}

bool IsOn(float value) { return value >= 0.5F; }

}  // namespace

ClipBinding::ClipBinding(Ref<const AnimationClip> clip, SceneObject& root) : _clip(std::move(clip)) {
  for (int i = 0; i < _clip->Tracks().size(); ++i) {
    const AnimationClip::Track& track = _clip->Tracks()[i];
    const Weak<Component> component = FindTarget(root, track);
    if (!component) continue;
    const PropertyName property(track.property);
    _targets.push_back({i, component, FindNumberField(*component, property), property.index});
    // Listed once however many tracks drive it, so `OnAnimated` runs once per `Apply`.
    if (!track.component.empty() && !_animated.Contains(component)) _animated.push_back(component);
  }
}

bool ClipBinding::IsCurrent() const {
  if (_structure_version == SceneObject::StructureVersion()) return true;
  // After a structure change the binding still holds if each track had found a target and none has
  // gone.
  return _targets.size() == _clip->Tracks().size() &&
         !_targets.Any([](const Target& target) { return !target.component; });
}

void ClipBinding::Apply(float time) const {
  // All values are written before the first `OnAnimated`, so a component sees its new values
  // together.
  for (const Target& target : _targets) {
    if (const Ref<Component> component = target.component) Write(target, *component, time);
  }
  for (const Weak<Component>& component : _animated) {
    if (component) component->OnAnimated();
  }
}

void ClipBinding::Write(const Target& target, Component& component, float time) const {
  const AnimationClip::Track& track = _clip->Tracks()[target.track];
  const float value = track.curve.Evaluate(time);
  if (track.component.empty() && track.property == "active") return component.OwningObject().SetActive(IsOn(value));
  if (track.property == "enabled") return component.set_enabled(IsOn(value));
  // The field is only a fallback for a property that `AnimateProperty` does not take.
  if (component.AnimateProperty(track.property, value) || !target.field) return;
  if (target.index >= 0) {
    // An index of 0 or more implies a list of floats, as `FindNumberField` checked, so the value
    // goes straight into the array.
    static_cast<float*>(target.field->In(component))[target.index] = value;
  } else {
    target.field->Set(component, target.field->type->kind == FieldKind::kBool ? Value(IsOn(value)) : Value(value));
  }
}

}  // namespace dravik
