#pragma once

#include "platform/scene/component.h"
#include "platform/scene/spatial.h"

namespace dravik {

/// What stays the same when an object gets another parent.
enum class Keep { kLocal, kWorld };

/// An object's position, rotation and scale relative to its parent. It is the object's first component.
class Transform : public Component {
 public:
  Vector3 LocalPosition() const { return _position; }
  virtual void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return _rotation; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalEulerAngles() const { return EulerFromRotation(_rotation); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(RotationFromEuler(degrees)); }
  Vector3 LocalScale() const { return _scale; }
  void SetLocalScale(Vector3 scale);
  /// Position zero, no rotation, scale one.
  void ResetLocal();

  // In the world.
  Vector3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return EulerFromRotation(Rotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(RotationFromEuler(degrees)); }
  /// The product of the scales up to the root; exact only where no rotation lies between uneven scales.
  Vector3 WorldScale() const;
  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }
  Vector3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vector3 point, Vector3 up = kUp);
  /// Turns about its own axes.
  void Rotate(Vector3 degrees) { SetLocalRotation(_rotation * RotationFromEuler(degrees)); }

  /// Cached until this transform or an ancestor changes.
  const Matrix4& LocalToWorld() const {
    if (_stale) UpdateMatrix();
    return _local_to_world;
  }
  /// An axis with scale 0 maps to 0, so the result is always finite.
  Matrix4 WorldToLocal() const;
  Vector3 PointToWorld(Vector3 point) const { return TransformPoint(LocalToWorld(), point); }
  Vector3 PointToLocal(Vector3 point) const { return TransformPoint(WorldToLocal(), point); }
  /// Differs from its last value whenever the matrix or the rectangle may have changed.
  uint32_t Version() const {
    if (_stale) UpdateMatrix();
    return _version;
  }

  // The object's place in the tree, in terms of transforms; see `SceneObject`.
  Weak<Transform> Parent() const;
  void SetParent(const Weak<Transform>& parent, Keep keep);
  Weak<Transform> Root() const;
  int ChildCount() const;
  Weak<Transform> Child(int index) const;
  Weak<Transform> Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  bool IsChildOf(const Weak<Transform>& ancestor) const;

  void CopyStateFrom(const Component& original, const CloneMap& clones) override;
  bool ReadProperty(std::string_view property, const Value& value) override;
  bool AnimateProperty(std::string_view property, float value) override;

 protected:
  Transform* ParentTransform() const;
  void Invalidate();

 private:
  friend class SceneObject;

  void UpdateMatrix() const;

  Vector3 _position;
  Quaternion _rotation;
  Vector3 _scale{1};
  /// The angles that a clip last wrote: a rotation alone cannot tell 100 degrees about x from its twin.
  Vector3 _animated_angles;
  mutable Matrix4 _local_to_world;
  mutable uint32_t _version = 0;
  /// The descendants of a stale transform are stale too.
  mutable bool _stale = true;
};

}  // namespace dravik
