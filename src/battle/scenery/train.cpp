/*
 * Makes a train battle seem to travel by moving a parent object and carrying its parts from one
 * end to the other. The landscape scrolls every frame in an endless routine, while the cars move
 * only when EventColumnMove fires. Both add up the distance covered and shift one part whenever a
 * full length has passed.
 */
#include "battle/scenery/train.h"

#include "platform/host/clock.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

void ShiftForward(const Weak<SceneObject>& object, float distance) {
  const Weak<Transform> transform = object->transform();
  transform->SetLocalPosition(transform->LocalPosition() + kForward * distance);
}

}  // namespace

REGISTER_COMPONENT(CarBgBehavior);
REGISTER_COMPONENT(CarRootBehavior);

void CarBgBehavior::FillSecondSegment() const {
  // The second segment must begin one length ahead before the scrolling starts, or the leaps below
  // would leave a gap.
  SceneNode2->transform()->SetLocalPosition(kForward * Distance);
  // A clone keeps its placement and its light map.
  for (const Ref<SceneObject>& child : SceneNode->Children()) child->Clone(SceneNode2);
}

Routine CarBgBehavior::Moveing() {
  FillSecondSegment();
  const Weak<Transform> root = SceneNode->transform()->Parent();
  float total_moved = 0;
  bool next_move_node1 = true;
  while (true) {
    const float step = Speed * HostClock::DeltaTime();
    root->SetPosition(root->Position() - kForward * step);
    total_moved += std::abs(step);
    if (total_moved >= Distance) {
      // With a Distance of 500 the segments start at 0 and 500. After 500 units the first goes to
      // 1000, after 500 more the second goes to 1500, each landing just ahead of the other.
      ShiftForward(next_move_node1 ? SceneNode : SceneNode2, 2 * Distance);
      next_move_node1 = !next_move_node1;
      // Subtracting instead of zeroing keeps the overshoot, so the leaps do not drift from the
      // true distance.
      total_moved -= Distance;
    }
    co_yield 0;
  }
}

void CarRootBehavior::OnEnable() {
  // Spacing and parent are taken once, from the cars' first placement. Enabling again must not
  // measure cars already taken round, nor add the listener twice.
  if (!_car_list.empty()) return;
  _car_list = {Car1, Car2, Car3};
  _car_distance = Car1->transform()->LocalPosition().z - Car2->transform()->LocalPosition().z;
  _root = Car1->transform()->Parent();
  EventColumnMove.Add(this, &CarRootBehavior::OnColumnMove);
}

Routine CarRootBehavior::Move(float distance, float duration) {
  const Vector3 start = _root->Position();
  for (TweenUtils::Progress progress(duration, false, nullptr);;) {
    _root->SetPosition(progress.Step(start, start - kForward * distance));
    if (progress.Done()) break;
    co_yield 0;
  }
  // Counted by size, so the sign of the distance does not matter. At most one car is taken round
  // per move.
  _total_moved += std::abs(distance);
  if (_total_moved < _car_distance) co_return;
  // With cars at 20, 0 and -20 the spacing is 20, so the first goes from 20 to -40, one spacing
  // behind the last.
  ShiftForward(_car_list[_next_move_index], -static_cast<float>(_car_list.size()) * _car_distance);
  _next_move_index = (_next_move_index + 1) % _car_list.size();
  _total_moved -= _car_distance;
}

}  // namespace dravik
