#include "core/task/task.h"
#include "platform/host/clock.h"
#include "platform/scene/scene_object.h"
#include "tests/support/frames.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

class Tween : public FrameTest {
 protected:
  /// Steps the task as the frame hub would.
  void Play(double seconds) {
    for (int i = 0; i < RoundToInt(seconds / kStep); ++i) {
      Step();
      _task->Update();
    }
  }

  const Ref<Task> _task = New<Task>(false);
  const Weak<RectTransform> _rect = SceneObject::CreateRect("target")->rectTransform();
};

TEST_F(Tween, AMoveLandsWhenItIsCutShortButTheOlderOneDoesNot) {
  _task->Start(TweenUtils0::MovePos(_rect, {100, 0}, 1, false, nullptr));
  Play(0.5);
  _task->Start(TweenUtils::MovePos(_rect, Vector2(0, 80), 1, false, nullptr));
  EXPECT_NEAR(_rect->AnchoredPosition().x, 50, 0.01);
  _rect->sceneObject()->SetActive(false);
  Play(kStep);
  EXPECT_TRUE(_task->IsDone());
  EXPECT_EQ(_rect->AnchoredPosition(), Vector2(0, 80));
}

TEST_F(Tween, AnOvershootingEaseEndsEarlyOnTheEndValue) {
  _task->Start(TweenUtils::Scale(_rect, Vector2(0), Vector2(2), 1, false, easing::Back::easeOut));
  Play(0.4);
  EXPECT_TRUE(_task->IsDone());
  EXPECT_EQ(_rect->LocalScale(), Vector3(2, 2, 0));
}

TEST_F(Tween, OnlyTheRealClockRunsAtTimeScaleZero) {
  _task->Start(TweenUtils0::ChangeTimeScale(0, 0.2F, nullptr));
  Play(0.3);
  EXPECT_EQ(HostClock::TimeScale(), 0);
  _task->Start(TweenUtils::PlayScale(_rect, 3, 5, 0.1F, nullptr));
  Play(0.3);
  EXPECT_EQ(_rect->LocalScale(), Vector3(3));
}

TEST_F(Tween, AShakeWithoutDurationGivesTheFrameBackAndEndsWithItsTarget) {
  _task->Start(TweenUtils::Shake(_rect, 10, 0, nullptr, false, nullptr));
  _rect->sceneObject()->DestroyNow();
  Play(kStep);
  EXPECT_TRUE(_task->IsDone());
}

}  // namespace
}  // namespace dravik
