#pragma once

#include "platform/scene/scene_object.h"

/// What moves in a battle on a train. Forward is +z.
namespace dravik {

/// Scrolls the landscape for ever, as two segments that leapfrog.
class CarBgBehavior : public Component {
 public:
  RECORD(CarBgBehavior, Component);
  MEMBER(Weak<SceneObject>, SceneNode);
  MEMBER(Weak<SceneObject>, SceneNode2);  ///< Filled with copies of the first one's children.
  MEMBER(float, Distance, 500);           ///< The length of a segment.
  MEMBER(float, Speed, 20);

 private:
  void OnStart() override { StartRoutine(Moveing()); }
  void FillSecondSegment() const;
  Routine Moveing();
};

/// Moves the cars along with the enemies' columns, and takes the one that leaves the view to the other end.
class CarRootBehavior : public Component {
 public:
  RECORD(CarRootBehavior, Component);
  /// Front to back, under one parent.
  MEMBER(Weak<SceneObject>, Car1);
  MEMBER(Weak<SceneObject>, Car2);
  MEMBER(Weak<SceneObject>, Car3);

  /// The distance, and the seconds it takes.
  static inline Multicast<float, float> EventColumnMove;

 private:
  void OnEnable() override;
  void OnDestroy() override { EventColumnMove.Remove(this, &CarRootBehavior::OnColumnMove); }
  void OnColumnMove(float distance, float duration) { StartRoutine(Move(distance, duration)); }
  Routine Move(float distance, float duration);

  Weak<Transform> _root;
  Array<Weak<SceneObject>> _car_list;
  int _next_move_index = 0;
  float _car_distance = 0;
  float _total_moved = 0;  ///< Since the last car was taken round.
};

}  // namespace dravik
