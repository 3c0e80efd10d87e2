/*
 * Plays UI tweens step by step and checks what they write at the start, on the way, at the end and
 * when stopped. A test hands a routine to a Task, whose Start runs it up to its first wait, and
 * Play then pairs each Step with an Update. Starting another routine on the same task cuts the
 * running one short, so tweens that must overlap get tasks of their own. What a tween leaves
 * behind when cut short depends on the function, and several tests pin that down.
 */
#include "core/task/task.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/host/clock.h"
#include "platform/scene/scene_object.h"
#include "tests/support/frames.h"
#include "ui/text/text.h"
#include "ui/widgets/core/ui_state.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

class Tween : public FrameTest {
 protected:
  /// Steps the task as the frame hub would.
  void Play(double seconds) {
    // Rounding to the nearest count keeps a quotient just under a whole number from losing a step.
    for (int i = 0; i < RoundToInt(seconds / kStep); ++i) {
      Step();
      _task->Update();
    }
  }

  static Weak<Text> Labelled() {
    const auto label = SceneObject::CreateRect("label");
    label->AddComponent<UIState>();
    return label->AddComponent<Text>();
  }

  const Ref<Task> _task = New<Task>(false);
  const Weak<RectTransform> _rect = SceneObject::CreateRect("target")->rectTransform();
};

TEST_F(Tween, AMoveLandsWhenItIsCutShortButTheOlderOneDoesNot) {
  _task->Start(TweenUtils0::MovePos(_rect, {100, 0}, 1, false, nullptr));
  Play(0.5);
  // This Start ends the older move, which leaves x at 50 instead of jumping to its end at 100. The
  // newer one is cut short by its inactive target and still writes (0, 80) on the next update.
  _task->Start(TweenUtils::MovePos(_rect, Vector2(0, 80), 1, false, nullptr));
  EXPECT_NEAR(_rect->AnchoredPosition().x, 50, 0.01);
  _rect->sceneObject()->SetActive(false);
  Play(kStep);
  EXPECT_TRUE(_task->IsDone());
  EXPECT_EQ(_rect->AnchoredPosition(), Vector2(0, 80));
}

TEST_F(Tween, AnOvershootingEaseEndsEarlyOnTheEndValue) {
  _task->Start(TweenUtils::Scale(_rect, Vector2(0), Vector2(2), 1, false, easing::Back::easeOut));
  // The back ease passes 1 before 0.4 s, and the tween ends at that point, so the scale stops at 2
  // without overshooting. The two-dimensional scale leaves z at 0.
  Play(0.4);
  EXPECT_TRUE(_task->IsDone());
  EXPECT_EQ(_rect->LocalScale(), Vector3(2, 2, 0));
}

TEST_F(Tween, OnlyTheRealClockRunsAtTimeScaleZero) {
  // This tween has to run on real time, as scaled time would slow down along with the scale it
  // lowers. PlayScale runs on scaled time, so at scale 0 it stays at its start value of 3.
  _task->Start(TweenUtils0::ChangeTimeScale(0, 0.2F, nullptr));
  Play(0.3);
  EXPECT_EQ(HostClock::TimeScale(), 0);
  _task->Start(TweenUtils::PlayScale(_rect, 3, 5, 0.1F, nullptr));
  Play(0.3);
  EXPECT_EQ(_rect->LocalScale(), Vector3(3));
}

TEST_F(Tween, AShakeWithoutDurationGivesTheFrameBackAndEndsWithItsTarget) {
  // With a duration of 0 the routine still has to wait for a frame, or Start would not return. The
  // target is gone by the next update, which must end the task rather than touch it.
  _task->Start(TweenUtils::Shake(_rect, 10, 0, nullptr, false, nullptr));
  _rect->sceneObject()->DestroyNow();
  Play(kStep);
  EXPECT_TRUE(_task->IsDone());
}

TEST_F(Tween, StoppedHalfWayTheLandingOnesWriteTheirEndsAndTheOthersStayPut) {
  const auto text = Labelled();
  const auto grown = SceneObject::CreateRect("grown")->transform();
  const auto pulsed = SceneObject::CreateRect("pulsed")->transform();
  const auto shaken = SceneObject::CreateRect("shaken")->transform();
  const auto faded = SceneObject::CreateRect("faded")->AddComponent<CanvasRenderer>();
  Array<Ref<Task>> tasks;
  const auto start = [&](Routine routine) {
    // Each routine gets its own task, because a second Start on a shared one would stop the first.
    tasks.push_back(New<Task>(false));
    tasks.back()->Start(std::move(routine));
  };
  start(TweenUtils::MovePos(_rect, Vector2(0, 80), 1, false, nullptr));
  start(TweenUtils::ChangeTextNumber(text, 0, 10, "x", 1, false, nullptr));
  start(TweenUtils::PlayScale(grown, 1, 3, 1, nullptr));
  start(TweenUtils::PlaySin(pulsed, 2, 1));
  start(TweenUtils::Shake(shaken, 10, 1, nullptr, false, nullptr));
  start(TweenUtils::ChangeAlpha(faded, 0, 1, 1, false, nullptr));
  EXPECT_EQ(text->text(), "x0");
  // The shake begins at -10 degrees. Adding 360 before fmod gives 350 whether the angle is read as
  // -10 or as 350.
  EXPECT_NEAR(std::fmod(shaken->LocalEulerAngles().z + 360, 360), 350, 1e-3);
  // 24 steps come to about half of the one-second tweens. Step doesn't stand in for updating these
  // tasks, so each is updated by hand.
  for (int i = 0; i < 24; ++i) {
    Step();
    for (const auto& task : tasks) task->Update();
  }
  EXPECT_EQ(text->text(), "x5");
  const float alpha = faded->alpha();
  EXPECT_NEAR(alpha, 0.5, 0.03);
  // Stop makes the move, the number and PlayScale write their end values, while PlaySin and Shake
  // go back to the resting scale and angle. ChangeAlpha writes nothing more, so the alpha is
  // compared with the one read just before.
  for (const auto& task : tasks) task->Stop();
  EXPECT_EQ(_rect->AnchoredPosition(), Vector2(0, 80));
  EXPECT_EQ(text->text(), "x10");
  EXPECT_EQ(grown->LocalScale(), Vector3(3));
  EXPECT_EQ(pulsed->LocalScale(), Vector3(1));
  EXPECT_EQ(shaken->LocalEulerAngles(), Vector3());
  EXPECT_EQ(faded->alpha(), alpha);
}

TEST_F(Tween, ACountDownShowsItsStartUntilATenthHasPassed) {
  const auto text = Labelled();
  _task->Start(TweenUtils::ChangeTextNumber(text, 10, 0, "", 1, false, nullptr));
  Play(0.06);
  // An even count would be near 9.4 here and near 8.4 after the next Play, yet 10 and 9 are shown.
  // Rounding to the nearest number would fail both checks.
  EXPECT_EQ(text->text(), "10");
  Play(0.1);
  EXPECT_EQ(text->text(), "9");
  text->OwningObject().SetActive(false);
  Play(kStep);
  EXPECT_TRUE(_task->IsDone());
  EXPECT_EQ(text->text(), "0");
}

TEST_F(Tween, WhatAnEffectLeavesAndWhatItAdds) {
  _rect->SetAnchoredPosition({5, 6});
  _task->Start(TweenUtils::ScaleAndMoveby(_rect, {}, Vector2(0.5F), 0, false, nullptr));
  // A duration of 0 finishes inside Start, with no Play needed.
  EXPECT_TRUE(_task->IsDone());
  EXPECT_EQ(_rect->LocalScale(), Vector3(1, 1, 0));
  _rect->SetAnchoredPosition({7, 8});
  _task->Start(TweenUtils::ScaleAndMoveby(_rect, {}, Vector2(0.5F), 1, false, nullptr));
  Play(0.5);
  // The move is relative to where the target stands when the tween starts, so an empty offset
  // keeps (7, 8).
  EXPECT_EQ(_rect->AnchoredPosition(), Vector2(7, 8));

  _rect->SetLocalScale(Vector3(2));
  _task->Start(TweenUtils::EffectInSameTime(_rect, {}, 1, false, nullptr));
  Play(1.1);
  EXPECT_TRUE(_task->IsDone());
  EXPECT_EQ(_rect->LocalScale(), Vector3(2, 2, 0));
  EXPECT_EQ(_rect->AnchoredPosition(), Vector2(7, 8));
  // Empty settings must not add a CanvasGroup. This also shows that the one found below was added
  // by ChangeAlpha.
  EXPECT_FALSE(_rect->GetComponent<CanvasGroup>());

  _task->Start(TweenUtils::ChangeAlpha(_rect->sceneObject(), 1, 0.25F, 0, false, nullptr));
  EXPECT_TRUE(_task->IsDone());
  ASSERT_TRUE(_rect->GetComponent<CanvasGroup>());
  EXPECT_EQ(_rect->GetComponent<CanvasGroup>()->alpha, 0.25F);
}

TEST_F(Tween, ABlinkRisesForHalfItsPeriodAndRatesStopAtTheirBounds) {
  const auto renderer = SceneObject::CreateRect("blink")->AddComponent<CanvasRenderer>();
  _task->Start(TweenUtils::FlashCanvasRender(renderer, 2));
  EXPECT_EQ(renderer->alpha(), 0);
  // With a period of 2 s the alpha climbs from 0 to 1 in the first second, so it is 0.5 here and
  // back at 0 after 2 s. The blink repeats, so the task isn't done.
  Play(0.5);
  EXPECT_NEAR(renderer->alpha(), 0.5, 1e-3);
  Play(1.5);
  EXPECT_NEAR(renderer->alpha(), 0, 1e-3);
  EXPECT_FALSE(_task->IsDone());

  float rate = 0.99F;
  // The result tells whether the bound was reached. One step takes 0.99 past 1 and is clamped to
  // exactly 1; the step down stays above 0 and gives false.
  EXPECT_TRUE(TweenUtils::AddRate(rate, true, 1));
  EXPECT_EQ(rate, 1);
  EXPECT_FALSE(TweenUtils::AddRate(rate, -0.5F));
  EXPECT_LT(rate, 1);
  float value = 3;
  EXPECT_TRUE(TweenUtils::NearValue(value, 3, 0.1F, 1));
  EXPECT_EQ(value, 3);
  EXPECT_FALSE(TweenUtils::NearValue(value, 4, 0.1F, 1));
  EXPECT_NEAR(value, 3.1, 1e-6);
}

TEST_F(Tween, ADropFallsWithTheSpeedOfTheStepBefore) {
  const float top = _rect->Position().y;
  // This step gives Start a frame time to work with. Start uses up the first of the two steps at
  // speed 0, so y stays put and the speed becomes 8 * kStep. The next step falls by that speed
  // times kStep and completes the duration.
  Step();
  _task->Start(TweenUtils0::PlayDrop(_rect, 8, 2 * kStep));
  EXPECT_EQ(_rect->Position().y, top);
  Play(kStep);
  EXPECT_NEAR(_rect->Position().y, top - kStep * 8 * kStep, 1e-5);
  EXPECT_TRUE(_task->IsDone());
}

}  // namespace
}  // namespace dravik
