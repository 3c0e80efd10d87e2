#include "platform/scene/transform.h"

#include "platform/animation/animation_clip.h"
#include "platform/bundle/field_reader.h"
#include "platform/scene/scene_object.h"

namespace dravik {
namespace {

Weak<Transform> TransformOf(const Weak<SceneObject>& object) { return object ? object->transform() : nullptr; }
Weak<SceneObject> ObjectOf(const Weak<Transform>& transform) { return transform ? transform->sceneObject() : nullptr; }

Vector3 WithAxis(Vector3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
  if (std::exchange(_position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  if (rotation == _rotation) return;
  _rotation = glm::normalize(rotation);
  Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (std::exchange(_scale, scale) != scale) Invalidate();
}

void Transform::ResetLocal() {
  SetLocalPosition({});
  SetLocalRotation({});
  SetLocalScale(Vector3(1));
}

void Transform::SetPosition(Vector3 position) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

Quaternion Transform::Rotation() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quaternion rotation) {
  const Transform* parent = ParentTransform();
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->WorldScale() * _scale : _scale;
}

void Transform::LookAt(Vector3 point, Vector3 up) {
  const Vector3 direction = Normalized(point - Position());
  if (direction != Vector3()) SetRotation(LookRotation(direction, up));
}

Transform* Transform::ParentTransform() const {
  const SceneObject* parent = OwningObject().ParentObject();
  return parent ? &parent->OwnTransform() : nullptr;
}

void Transform::Invalidate() {
  if (std::exchange(_stale, true)) return;
  for (const Ref<SceneObject>& child : OwningObject().Children().span()) child->OwnTransform().Invalidate();
}

void Transform::UpdateMatrix() const {
  Matrix4 local = glm::mat4_cast(_rotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
  local[3] = Vector4(_position, 1);
  const Transform* parent = ParentTransform();
  _local_to_world = parent ? parent->LocalToWorld() * local : local;
  _stale = false;
  ++_version;
}

Matrix4 Transform::WorldToLocal() const {
  glm::mat3 unscale;
  for (int axis = 0; axis < 3; ++axis) unscale[axis][axis] = _scale[axis] != 0 ? 1 / _scale[axis] : 0;
  const glm::mat3 linear = unscale * glm::mat3_cast(glm::conjugate(_rotation));
  Matrix4 inverse(linear);
  inverse[3] = Vector4(linear * -_position, 1);
  const Transform* parent = ParentTransform();
  return parent ? inverse * parent->WorldToLocal() : inverse;
}

Weak<Transform> Transform::Parent() const { return ParentTransform(); }
void Transform::SetParent(const Weak<Transform>& parent, Keep keep) {
  OwningObject().SetParent(ObjectOf(parent), keep);
}
Weak<Transform> Transform::Root() const { return TransformOf(OwningObject().Root()); }
int Transform::ChildCount() const { return OwningObject().ChildCount(); }
Weak<Transform> Transform::Child(int index) const { return OwningObject().Children()[index]->transform(); }
Weak<Transform> Transform::Find(std::string_view path) const { return TransformOf(OwningObject().Find(path)); }
int Transform::SiblingIndex() const { return OwningObject().SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { OwningObject().SetSiblingIndex(index); }
bool Transform::IsChildOf(const Weak<Transform>& ancestor) const {
  return OwningObject().IsChildOf(ObjectOf(ancestor));
}

void Transform::CopyStateFrom(const Component& original, const CloneMap& clones) {
  const auto& from = static_cast<const Transform&>(original);
  _position = from._position;
  _rotation = from._rotation;
  _scale = from._scale;
  Invalidate();
}

bool Transform::ReadProperty(std::string_view property, const Value& value) {
  if (property == "position") {
    SetLocalPosition(FieldReader::ReadPlain<Vector3>(value));
  } else if (property == "rotation") {
    SetLocalRotation(FieldReader::ReadPlain<Quaternion>(value));
  } else if (property == "scale" && value.IsNumber()) {
    SetLocalScale(Vector3(value.To<float>()));
  } else if (property == "scale") {
    const auto scale = FieldReader::ReadPlain<Vector3>(value);
    SetLocalScale(value.AsList().size() == 2 ? WithAxis(scale, 2, 1) : scale);
  } else {
    return false;
  }
  return true;
}

bool Transform::AnimateProperty(std::string_view property, float value) {
  const auto [base, axis] = PropertyName(property);
  if (axis < 0 || axis > 2) return false;
  if (base == "position") {
    SetLocalPosition(WithAxis(_position, axis, value));
  } else if (base == "scale") {
    SetLocalScale(WithAxis(_scale, axis, value));
  } else if (base == "rotation") {
    const bool turned_since = !Approximately(std::abs(glm::dot(RotationFromEuler(_animated_angles), _rotation)), 1);
    _animated_angles = WithAxis(turned_since ? LocalEulerAngles() : _animated_angles, axis, value);
    SetLocalEulerAngles(_animated_angles);
  } else {
    return false;
  }
  return true;
}

}  // namespace dravik
