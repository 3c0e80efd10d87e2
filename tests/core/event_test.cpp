/*
 * Tests how MyEvent treats its listeners and how the helpers call actions that are absent, throw
 * or add themselves again. Listener is the receiver and also the owner the event asks, through
 * IsAlive and CanReceive, whether to call.
 */
#include "core/event/event_utils.h"
#include "core/event/my_event.h"
#include "core/time/app_time.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

struct Listener : Object, IMyEventHandler {
  void Hear(int amount) { heard += amount; }
  bool IsAlive() const override { return alive; }
  bool CanReceive() const override { return receiving; }

  int heard = 0;
  bool alive = true;
  bool receiving = true;
};

TEST(MyEvent, DropsDeadAndFinishedOwnersAndSkipsPausedOnes) {
  MyEvent<int> event;
  const auto paused = New<Listener>();
  const auto finished = New<Listener>();
  // The third listener is held by this list alone and dies with it; the event keeps no owner
  // alive, so the count ends at 1.
  for (const auto& owner : {paused, finished, New<Listener>()}) event.AddLisenter(owner, &Listener::Hear);
  paused->receiving = false;
  finished->alive = false;
  event.Invoke(1);
  paused->receiving = true;
  event.Invoke(10);
  EXPECT_EQ(paused->heard, 10);
  EXPECT_EQ(finished->heard, 0);
  EXPECT_EQ(event.ListenerCount(), 1);
}

TEST(MyEvent, RunsOverASnapshotAndSurvivesAThrow) {
  MyEvent<int> event;
  const auto removed = New<Listener>();
  const auto added = New<Listener>();
  event.AddLisenter(Unowned([&] {
    event.RemoveLisenter(removed, &Listener::Hear);
    event.AddLisenter(added, &Listener::Hear);
    throw UsageError("bad listener");
  }));
  event.AddLisenter(removed, &Listener::Hear);
  event.AddLisenter(removed, &Listener::Hear);
  const ExpectedErrors errors;
  event.Invoke(1);
  event.Invoke(10);
  // Both entries were in the first snapshot, so it still heard 1 twice after its removal. That one
  // removal drops the two together, hence no 10.
  EXPECT_EQ(removed->heard, 2);
  EXPECT_EQ(added->heard, 10);
  EXPECT_EQ(errors.Count(), 2);
}

TEST(MyEvent, WaitEndsAtAnInvocationOrItsTimeout) {
  MyEvent<> event;
  Routine endless = event.Wait(0);
  Routine timed = event.Wait(2);
  EXPECT_TRUE(endless.Advance() && timed.Advance());
  AppTime::time = 2;
  // Wait(0) has no timeout, while Wait(2) is over once the time stands at 2.
  EXPECT_TRUE(endless.Advance());
  EXPECT_FALSE(timed.Advance());
  event.Invoke();
  EXPECT_FALSE(endless.Advance());
}

TEST(EventUtils, SkipsAnAbsentActionAndEmptiesTheListBeforeItsCalls) {
  const ExpectedErrors errors;
  EventUtils::SafeInvoke(Action<int>(), 1);
  EXPECT_EQ(errors.Count(), 0);
  SafeCall::Invoke(Action<>());
  EXPECT_EQ(errors.Count(), 1);

  Multicast<> actions;
  EventUtils::ForEachInvokeAndClear(actions);
  std::string trace;
  Action<> again;
  again = Unowned([&] {
    trace += "again ";
    actions.Add(again);
  });
  actions.Add([] { throw Error("failed"); });
  actions.Add(again);
  // The list is emptied before its calls, so again adds itself for the next round and does not run
  // twice in this one.
  EventUtils::ForEachInvokeAndClear(actions);
  EXPECT_EQ(trace, "again ");
  EXPECT_EQ(errors.Count(), 2);
  EventUtils::ForEachInvokeAndClear(actions);
  EXPECT_EQ(trace, "again again ");
}
}  // namespace
}  // namespace dravik
