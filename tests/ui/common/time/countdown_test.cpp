/*
 * Checks the countdowns that write the time left into a label, both as single updates and as tasks
 * that run on with the server's clock. A run writes when it starts, then again when the shown
 * second changes, and ends once its moment has passed. Runs differ in what else ends them: a plain
 * or daily run stops with its label, one with a tail counts on without it, and a followed one
 * stops when the owner of its end is gone. The tests hold labels weakly and destroy them under a
 * running task to see this.
 */
#include "ui/common/time/countdown.h"

#include "core/task/task.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/core/ui_state.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using Countdowns = Panels;

// Returned as a weak handle, so a test can destroy the label and the handle does not keep it
// alive.
Weak<SceneObject> NewLabel() {
  const Weak<SceneObject> label = UIManager::CreateEmptyGo("label");
  label->AddComponent<UIState>();
  label->AddComponent<Text>();
  return label;
}

TEST_F(Countdowns, ALabelIsWrittenOncePerSecondDownToZeroAndTheRunEndsWhenTheMomentHasPassed) {
  const Weak<SceneObject> label = NewLabel();
  Array<int64_t> written;
  // Recording the seconds here counts the writes themselves, which the label's final text could
  // not show.
  const auto write = Unowned([&](std::string& out, int64_t seconds) {
    written.push_back(seconds);
    out = Format("{0} left", seconds);
  });
  const int64_t end = TimeUtils::GetServerTimeSec() + 3;
  const Ref<Task> task = New<Task>(true);
  task->Start(Countdown::Run(label, end, write, 100));
  // No frame has passed yet: starting the task already makes the first write.
  EXPECT_EQ(mygui_ext::GetText(label), "3 left");
  WaitUntil("the end", [&] { return task->IsDone(); });
  // The end itself still shows 0, and the run goes on until the clock is past it. This is why 0 is
  // among the written seconds.
  EXPECT_GT(TimeUtils::GetServerTimeSec(), end);
  // Thirty-odd steps wrote each shown number once.
  EXPECT_EQ(written, (Array<int64_t>{3, 2, 1, 0}));
  EXPECT_EQ(mygui_ext::GetText(label), "0 left");
}

TEST_F(Countdowns, ByDefaultTheLabelReadsAsADurationAndAPastMomentShowsZero) {
  const Weak<SceneObject> label = NewLabel();
  Countdown soon(label, TimeUtils::GetServerTimeSec() + 3725);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. No task is involved here: each Update writes
  // the label once.
  EXPECT_EQ(soon.Update(), 3725);
  EXPECT_EQ(mygui_ext::GetText(label), LangUtils::GetTimeStr(3725));
  Countdown past(label, TimeUtils::GetServerTimeSec() - 5);
  // The returned value keeps its sign, so a caller can tell how long ago the moment was, while the
  // label stops at zero.
  EXPECT_EQ(past.Update(), -5);
  EXPECT_EQ(mygui_ext::GetText(label), LangUtils::GetTimeStr(0));
  Countdown clock(label, TimeUtils::GetServerTimeSec() + 90'000, &Countdown::WriteClock);
  clock.Update();
  // 90'000 seconds are 25 hours, and the hours run on past 24 without turning into days.
  EXPECT_EQ(mygui_ext::GetText(label), "25:00:00");
}

TEST(CountdownWriters, TheClocksWithinAnHourShowHoursOnlyAboveIt) {
  // Both writers get the same string again and again, so each has to replace what the last one
  // left.
  std::string text;
  for (const auto& [seconds, shown] : std::initializer_list<std::pair<int64_t, std::string_view>>{
           {3600, "60:00"}, {3601, "01:00:01"}, {59, "00:59"}, {0, "00:00"}, {-5, "00:00"}, {90061, "25:01:01"}}) {
    Countdown::WriteClockWithinHour(text, seconds);
    EXPECT_EQ(text, shown) << seconds;
    Countdown::WriteBracketedClock(text, seconds);
    EXPECT_EQ(text, Format("({0})", shown)) << seconds;
  }
}

TEST_F(Countdowns, ARunWhoseLabelIsGoneEnds) {
  const Weak<SceneObject> label = NewLabel();
  const Ref<Task> task = New<Task>(true);
  // With 60 seconds to go, only the loss of the label can end the run within the 0.6 seconds
  // below.
  task->Start(Countdown::Run(label, TimeUtils::GetServerTimeSec() + 60));
  label->DestroyNow();
  RunFor(0.6);
  EXPECT_TRUE(task->IsDone());
}

/// Counts the calls of the tail that a run ends in.
struct Ender : Object {
  void End() { ++ends; }
  int ends = 0;
};

// A run with a tail counts on without its label, and calls the tail once, after the moment has passed.
TEST_F(Countdowns, ARunWithATailCallsItOnceTheMomentHasPassedEvenWithoutItsLabel) {
  for (const bool keep_label : {true, false}) {
    const Weak<SceneObject> label = NewLabel();
    const Ref<Ender> ender = New<Ender>();
    const int64_t end = TimeUtils::GetServerTimeSec() + 2;
    const Ref<Task> task = New<Task>(true);
    // The tail is given as an object and one of its methods. The test keeps its own reference, so
    // the count can be read after the run.
    task->Start(Countdown::Run(label, end, ender.get(), &Ender::End, 100));
    if (!keep_label) label->DestroyNow();
    RunFor(1);
    // Halfway through, neither the wait nor the missing label may have set off the tail.
    EXPECT_EQ(ender->ends, 0) << keep_label;
    WaitUntil("the end", [&] { return task->IsDone(); });
    EXPECT_GT(TimeUtils::GetServerTimeSec(), end) << keep_label;
    EXPECT_EQ(ender->ends, 1) << keep_label;
    // Without its label the run has no text to check, only the count.
    if (keep_label) EXPECT_EQ(mygui_ext::GetText(label), LangUtils::GetTimeStr(0));
  }
}

TEST_F(Countdowns, AFollowedEndThatMovesIsShownAtOnceAndTheRunEndsWhenItHasPassedOrIsGone) {
  const Weak<SceneObject> label = NewLabel();
  int64_t end = TimeUtils::GetServerTimeSec() + 100;
  const auto write = Unowned([](std::string& out, int64_t seconds) { out = Format("{0} left", seconds); });
  const Ref<Task> task = New<Task>(true);
  // The end is asked for through a function, so the run sees the changes made to the variable
  // below.
  task->Start(Countdown::Follow(label, Unowned([&] { return end; }), write, 100));
  // The number is read up to the blank, so "100 left" gives 100.
  const auto left = [&] { return std::stoi(mygui_ext::GetText(label)); };
  EXPECT_EQ(left(), 100);
  end += 50;
  WaitUntil("the later end", [&] { return left() > 100; });
  // 150 seconds less the one that may pass while waiting. Counting on from the old end would never
  // rise above 100.
  EXPECT_GE(left(), 149);
  end = TimeUtils::GetServerTimeSec() - 1;
  WaitUntil("the end", [&] { return task->IsDone(); });
  EXPECT_EQ(mygui_ext::GetText(label), "0 left");

  // An end read from a gone owner has passed.
  Ref<Ender> owner = New<Ender>();
  const Ref<Task> owned = New<Task>(true);
  // This end stays 60 seconds ahead at every reading, so the run could not finish by time. Only
  // dropping the owner, whose last reference is held here, ends it.
  owned->Start(Countdown::Follow(label, {owner.get(), [] { return TimeUtils::GetServerTimeSec() + 60; }}, write, 100));
  EXPECT_EQ(left(), 60);
  owner = nullptr;
  WaitUntil("the owner's end", [&] { return owned->IsDone(); });
}

TEST_F(Countdowns, ADailyRunCountsToEachMidnightOfTheServersDayBesideItsClock) {
  const Weak<SceneObject> parent = UIManager::CreateEmptyGo("box");
  const Weak<SceneObject> label = NewLabel();
  // The run is given only the label, so the clock it switches on has to be reached from there:
  // both are put under one parent before the start.
  label->SetParent(parent, Keep::kLocal);
  const Weak<SceneObject> clock = UIManager::CreateEmptyGo("icon_clock");
  clock->SetParent(parent, Keep::kLocal);
  // Switched off first, so that the check after the start proves the run turned it on.
  clock->SetActive(false);
  // A second and a half before a midnight of the server's day.
  constexpr int64_t kMidnightMs = 1'767'225'600'000;
  // The server's clock is set before the run starts, as the first text is written at once and
  // already counts to the midnight.
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), kMidnightMs - 1500, 0);
  TimeUtils::UpdateFrame();
  int days = 0;
  const Ref<Task> task = New<Task>(true);
  task->Start(Countdown::RunDaily(label, Unowned([&] { ++days; })));
  EXPECT_TRUE(clock->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(label), "00:00:01");
  WaitUntil("the midnight", [&] { return days == 1; });
  RunFor(0.6);
  // The next day is counted from its start.
  EXPECT_TRUE(mygui_ext::GetText(label).starts_with("23:59:5")) << mygui_ext::GetText(label);
  // The run has gone on past the midnight for a while and must not report the same one twice.
  EXPECT_EQ(days, 1);
  // A daily run is given no end and starts over each midnight, so it is stopped here by taking its
  // label away.
  label->DestroyNow();
  RunFor(0.6);
  EXPECT_TRUE(task->IsDone());
}

}  // namespace
}  // namespace dravik
