/*
 * Drives Task, its runners and TaskUtils through routines that leave their steps in g_trace. A
 * routine yields a wait in milliseconds, or Task::Call to run another on top of itself; handlers
 * given to SetLeave run when its frame ends or is stopped. Run takes a task to its first wait at
 * once, and later steps come from UpdateAll or a runner's Update. TakeTrace empties the trace as
 * it reads it, so a check sees only what happened since the last one.
 */
#include "core/task/task.h"

#include "core/task/task_runners.h"
#include "sandbox/player/frame_driver.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

std::string g_trace;

void Mark(std::string_view step) { g_trace += g_trace.empty() ? std::string(step) : " " + std::string(step); }
std::string TakeTrace() { return std::exchange(g_trace, {}); }
Action<> Marker(std::string step) {
  return [step] { Mark(step); };
}

Routine Waiter(std::string name, int wait) {
  Task::SetLeave(Marker("~" + name));
  Mark(name);
  co_yield wait;
}

// It marks nothing on entry, so a trace with ~a but without a resumed shows that it was stopped
// while its callee ran.
Routine Caller(std::string name, Routine callee) {
  Task::SetLeave(Marker("~" + name));
  co_yield Task::Call(std::move(callee));
  Mark(name + " resumed");
}

TEST(Task, CallerResumesInTheUpdateAfterItsCalleeEnds) {
  Task::Run(Caller("a", Waiter("b", 500)));
  EXPECT_EQ(TakeTrace(), "b");
  Task::UpdateAll(499);
  EXPECT_EQ(TakeTrace(), "");
  Task::UpdateAll(500);
  EXPECT_EQ(TakeTrace(), "~b");
  // The callee left at 500, but its caller does not go on in that same update.
  Task::UpdateAll(501);
  EXPECT_EQ(TakeTrace(), "a resumed ~a");
}

TEST(Task, StopLeavesInnermostFirstThenFinishesOnce) {
  TaskRunner runner;
  const auto task = runner.Run(Caller("a", Caller("b", Waiter("c", 1))));
  task->SetFinish([] { Mark("finish"); });
  task->Stop();
  // A second stop does nothing, as the leave handlers and the finish have already run.
  task->Stop();
  EXPECT_EQ(TakeTrace(), "c ~c ~b ~a finish");
  EXPECT_TRUE(runner.IsDone());
}

Routine FailWithASubTask() {
  Task::RunSubTask(Waiter("sub", 1000));
  // The throw cuts off the later handler of this frame but not the caller's ~a; with the bad step
  // itself that makes two errors.
  Task::SetLeave([] { throw UsageError("bad handler"); });
  Task::SetLeave(Marker("skipped"));
  co_yield 0;
  throw UsageError("bad step");
}

TEST(Task, AnErrorStopsTheWholeTaskWithItsSubTasks) {
  const ExpectedErrors errors;
  Task::Run(Caller("a", FailWithASubTask()));
  Task::UpdateAll(1);
  EXPECT_EQ(TakeTrace(), "sub ~sub ~a");
  EXPECT_EQ(errors.Count(), 2);
}

Routine RestartOwnTask() {
  const std::string local = "a local that is too long for a short string";
  Task::SetLeave(Marker("~old"));
  // Start replaces the stack while this step is still running, so the old frame and its local must
  // live until the step ends. The yield below is never resumed.
  Task::CurrentTask()->Start(Waiter("new", 5));
  Mark(local.substr(0, 7));
  co_yield 0;
  Mark("never");
}

TEST(Task, ARoutineMayRestartItsOwnTaskAndFinishItsStep) {
  Task::Run(RestartOwnTask());
  Task::UpdateAll(1);
  Task::UpdateAll(5);
  EXPECT_EQ(TakeTrace(), "~old new a local ~new");
}

Routine Recurse(int depth) {
  if (depth > 1) co_yield Task::Call(Recurse(depth - 1));
}

// A depth of 1000 is allowed. At 1001 the error is logged and the task is over when Run returns.
TEST(Task, AThousandNestedCallsFitAndMoreAreAnError) {
  GameTask::Run(Recurse(1000));
  const ExpectedErrors errors;
  EXPECT_TRUE(GameTask::Run(Recurse(1001))->IsDone());
  EXPECT_TRUE(errors.Has("检测到死循环!"));
}

Routine Return(int value) { co_return Task::SetRetVal(value); }

Routine ReadReturnValues() {
  co_yield Task::Call(Return(7));
  Mark(Task::GetRetVal().ToString());
  // This callee sets no value, so the 7 of the earlier call must be gone.
  co_yield Task::Call(Recurse(1));
  Mark(ToText(Task::HasRetValue()));
}

TEST(Task, ReturnValuesReachTheCallerAndAreClearedByTheNextCall) {
  Task::Run(ReadReturnValues());
  Task::UpdateAll(1);
  Task::UpdateAll(2);
  EXPECT_EQ(TakeTrace(), "7 False");
}

Routine CallFromMarkedFrame() {
  Task::SetUData(4);
  co_yield Task::Call(Waiter("b", 9));
}

TEST(Task, InterruptAndSavedStacksFindFramesByTheirBits) {
  const auto task = GameTask::Run(CallFromMarkedFrame());
  const CheckHandler marked = [](uint32_t udata) { return udata == 4; };
  const Task::SavedStack saved = task->RemoveStack(marked);
  EXPECT_TRUE(task->IsDone());
  task->RestoreStack(saved);
  // A saved stack serves for one restore.
  EXPECT_THROW(task->RestoreStack(saved), UsageError);
  // The marked frame stays and c takes the place of b above it, so the bits 4 are still found
  // afterwards.
  task->Interrupt(Waiter("c", 9), marked);
  EXPECT_EQ(TakeTrace(), "b ~b c");
  EXPECT_TRUE(task->CheckUMask(4));
  task->Stop();
  TakeTrace();
}

Routine MarkedFrame(Value data, uint32_t udata, Routine callee) {
  Task::SetData(std::move(data));
  Task::SetUData(udata);
  co_yield Task::Call(std::move(callee));
}

TEST(Task, FramesDataAndBitsComeTopFirstInOneSharedList) {
  const auto outer = GameTask::Run(MarkedFrame(1, 0, MarkedFrame(Value(), 2, MarkedFrame(3, 8, Waiter("a", 9)))));
  const auto other = GameTask::Run(MarkedFrame("other", 16, Waiter("b", 9)));
  const Array<Value>& datas = outer->GetDatas();
  // Read from the top, with the frame that has no data left out, as the one with 0 is from the
  // bits. The same list shows other's data after the next call, so a caller must copy what it
  // wants to keep.
  EXPECT_EQ(datas, (Array<Value>{3, 1}));
  EXPECT_EQ(outer->GetUDatas(), (Array<uint32_t>{8, 2}));
  EXPECT_EQ(&other->GetDatas(), &datas);
  EXPECT_EQ(datas, Array<Value>{"other"});
  EXPECT_EQ(other->GetUDatas(), Array<uint32_t>{16});
  outer->Stop();
  other->Stop();
  TakeTrace();
}

TEST(Task, KeyedDelaysRestartAndNextCallsWaitAFrameEach) {
  Task::DelayCall("key", 1000, Marker("first"));
  Task::NextCall([] { Task::NextCall(Marker("next")); });
  Task::UpdateAll(100);
  // The same key starts over from clock 100, so second is due at 1100 and first is dropped. The
  // inner NextCall waits for the update after the one that made it.
  Task::DelayCall("key", 1000, Marker("second"));
  Task::DelayCall("other", 1, Marker("cancelled"));
  Task::DelayCallCancel("other");
  EXPECT_EQ(TakeTrace(), "");
  Task::UpdateAll(1099);
  EXPECT_EQ(TakeTrace(), "next");
  Task::UpdateAll(1100);
  EXPECT_EQ(TakeTrace(), "second");
}

Routine YieldOnce(Value wait) {
  Mark("run");
  co_yield wait;
  Mark("resumed");
}

TEST(Task, AWaitCountsOnlyWholeNumbersAndNeverLessThanNothing) {
  // The wait that a step hands back, and the first clock after the yield at which the routine goes on.
  const std::pair<Value, int32_t> cases[] = {{Value("250"), 250}, {Value(-5), 0},    {Value(), 0},
                                             {Value("soon"), 0},  {Value("2.5"), 0}, {Value(0), 0}};
  for (const auto& [wait, due] : cases) {
    SCOPED_TRACE(wait.ToString());
    Task::UpdateAll(10'000);
    Task::Run(YieldOnce(wait));
    // For 250 the update at 10249 comes too early. The waits that count as 0 end in the first
    // update, though the clock has not moved.
    if (due > 0) {
      Task::UpdateAll(10'000 + due - 1);
      EXPECT_EQ(TakeTrace(), "run");
    }
    Task::UpdateAll(10'000 + due);
    EXPECT_EQ(TakeTrace(), due > 0 ? "resumed" : "run resumed");
  }
}

TEST(Task, TheClockGoesOnByTheWholeMillisecondsOfEachFrame) {
  const sandbox::FrameDriver frames;
  Task::UpdateAll(1000);
  Task::Run(YieldOnce(Value(33)));
  // Frames of 16.9 ms move the clock on by 16 each, so 33 ms are over only in the third.
  for (int frame = 1; frame <= 3; ++frame) {
    frames.StepOf(0.0169);
    Task::UpdateAll();
    EXPECT_EQ(TakeTrace(), frame == 1 ? "run" : frame == 3 ? "resumed" : "") << frame;
  }
}

Routine StartAnother(TaskRunner& runner) {
  co_yield 0;
  runner.Run(YieldOnce(Value()));
}

Routine EndAtOnce() {
  Mark("once");
  co_return;
}

TEST(Task, ARunnerCountsATaskEndedAtItsStartUntilItsNextPassAndStepsANewOneFromTheNext) {
  TaskRunner runner;
  runner.Run(EndAtOnce());
  runner.Run(StartAnother(runner));
  EXPECT_EQ(TakeTrace(), "once");
  EXPECT_EQ(runner.RunningCount(), 2);
  // This pass drops the ended task and finishes StartAnother. The new task ran at its start but is
  // not stepped again until the next pass, so it alone is counted.
  runner.Update();
  EXPECT_EQ(TakeTrace(), "run");
  EXPECT_EQ(runner.RunningCount(), 1);
  runner.Update();
  EXPECT_EQ(TakeTrace(), "resumed");
  EXPECT_TRUE(runner.IsDone());
}

Routine StopItself() {
  Task::SetLeave(Marker("~a"));
  // Runs ~a now and forgets it, so the stop below runs ~b alone.
  Task::InvokeLeave();
  Task::SetLeave(Marker("~b"));
  // Stopping does not cut the step short: the routine goes on to its yield and is then not
  // resumed.
  Task::StopCurrent();
  Mark("rest of the step");
  co_yield 0;
  Mark("never");
}

Routine SubTaskOutsideARunner() {
  Task::SetLeave(Marker("~outer"));
  Task::RunSubTask(YieldOnce(Value()));
  co_yield 0;
}

TEST(Task, AFrameLeavesOnceAndATaskMayStopItselfOrBeStoppedForWantingARunner) {
  const Ref<Task> task = GameTask::Run(StopItself());
  EXPECT_EQ(TakeTrace(), "~a ~b rest of the step");
  EXPECT_TRUE(task->IsDone());
  GameTask::Update();
  EXPECT_EQ(TakeTrace(), "");

  const ExpectedErrors errors;
  // Made without a runner, the task has nowhere to put a sub task; the error ends it and runs its
  // leave handler.
  const auto alone = New<Task>(false);
  alone->Start(SubTaskOutsideARunner());
  EXPECT_TRUE(errors.Has("RunSubTask, 必须存在 runner"));
  EXPECT_EQ(TakeTrace(), "~outer");
  EXPECT_TRUE(alone->IsDone());
}

TEST(TaskRunners, AGroupReplacesByNameAndASceneStopDropsItsNextCalls) {
  TaskGroup group;
  group.AddTask("fade", Waiter("a", 5));
  // The same name stops the old task before the new one starts, hence ~a ahead of b.
  group.AddTask("fade", Waiter("b", 5));
  group.Stop();
  SceneTask::Run(Waiter("c", 5));
  SceneTask::NextCall(Marker("dropped"));
  SceneTask::Stop();
  SceneTask::Update();
  EXPECT_EQ(TakeTrace(), "a ~a b ~b c ~c");
}

TEST(TaskRunners, AGroupKeepsItsNamesAcrossAStopAndStopsNoNameItLacks) {
  TaskGroup group;
  const Ref<Task> first = group.AddTask("fade", Waiter("a", 5));
  group.Stop("other");
  EXPECT_FALSE(group.GetTask("other", false));
  EXPECT_TRUE(first->IsRunning());
  group.Stop();
  // The group reuses the task object of a name, so a reference kept from before the stop now means
  // the new routine.
  EXPECT_EQ(group.AddTask("fade", Waiter("b", 5)), first);
  group.Stop();
  EXPECT_EQ(TakeTrace(), "a ~a b ~b");
}

TEST(TaskRunners, AWaitOfNoTimeAsksNothingAndOneWithoutAConditionIsAnError) {
  int asked = 0;
  // No time means an end at once, without asking. With 10 the condition is asked at the start and
  // again at the update, where the second answer ends the wait early.
  const Ref<Task> none = GameTask::Run(TaskUtils::Wait(0, Unowned([&] { return ++asked > 0; })));
  EXPECT_TRUE(none->IsDone());
  EXPECT_EQ(asked, 0);

  const Ref<Task> waiting = GameTask::Run(TaskUtils::Wait(10, Unowned([&] { return ++asked > 1; })));
  EXPECT_EQ(asked, 1);
  GameTask::Update();
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(waiting->IsDone());

  const ExpectedErrors errors;
  EXPECT_TRUE(GameTask::Run(TaskUtils::Wait(10, {}))->IsDone());
  EXPECT_TRUE(errors.Has("there is no condition to wait for"));
}

}  // namespace
}  // namespace dravik
