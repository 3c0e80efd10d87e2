#pragma once

#include "base/records/record_tables.h"
#include "ui/widgets/core/ui_behaviour.h"

namespace dravik {

/// Finds the objects of its domain that lie under a pointer.
class BaseRaycaster : public UIBehaviour {
 public:
  /// Appends its hits.
  virtual void Raycast(const PointerEventData& pointer, Array<RaycastResult>& results) = 0;
  /// Null for an overlay canvas.
  virtual Weak<Camera> eventCamera() const = 0;
  /// The hits of a smaller priority come first.
  virtual int priority() const { return std::numeric_limits<int>::max(); }
  virtual void set_priority(int priority) {}

  /// Without it, its hits neither take the pointer nor hide what lies behind them.
  bool can_input = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

namespace RaycasterManager {

/// The active raycasters, in the order they were enabled.
const Array<Weak<BaseRaycaster>>& GetRaycasters();

}  // namespace RaycasterManager

/// Which colliders in front of a canvas keep the pointer from it.
NAMED_ENUM(BlockingObjects, None = 0, TwoD = 1, ThreeD = 2, All = 3);

/// Hits the graphics of the canvas on its object. Its record is empty.
class GraphicRaycaster : public BaseRaycaster {
 public:
  RECORD(GraphicRaycaster, BaseRaycaster);
  MEMBER(bool, ignoreReversedGraphics, true);
  MEMBER(BlockingObjects, blockingObjects);
  MEMBER(int32_t, blockingMask, kAllLayers);

  void Raycast(const PointerEventData& pointer, Array<RaycastResult>& results) override;
  Weak<Camera> eventCamera() const override;
  int priority() const override { return _priority; }
  void set_priority(int priority) override { _priority = priority; }

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override {}
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override {}
  void Clear() override;

 private:
  static constexpr int kUnassignedPriority = -1;

  const Weak<Canvas>& OwnCanvas() const;
  float BlockingDistance(const Weak<Camera>& camera, const Ray& ray) const;

  int _priority = kUnassignedPriority;
  mutable Weak<Canvas> _canvas;
};

/// Hits the colliders that the camera on its object sees.
class PhysicsRaycaster : public BaseRaycaster {
 public:
  RECORD(PhysicsRaycaster, BaseRaycaster);
  MEMBER(int32_t, eventMask, kAllLayers);

  void Raycast(const PointerEventData& pointer, Array<RaycastResult>& results) override;
  Weak<Camera> eventCamera() const override;
  int depth() const;
  int32_t finalEventMask() const;

 protected:
  /// A camera is no UI object, so there is no state to bind to.
  void OnCreate() override {}
};

/// Hits the flat colliders that the camera on its object sees, in the order they were enabled.
class Physics2DRaycaster final : public PhysicsRaycaster {
 public:
  RECORD(Physics2DRaycaster, PhysicsRaycaster);

  void Raycast(const PointerEventData& pointer, Array<RaycastResult>& results) override;
};

}  // namespace dravik

// The field table of this record is built once, in raycasters.cpp.
// clang-format off
#define DRAVIK_RAYCASTERS_RECORDS(R) \
  R(dravik::GraphicRaycaster)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_RAYCASTERS_RECORDS);
