/*
 * Times the core's small building blocks: a pass of the task runner over waiting coroutines, an
 * event with eight listeners, and a look-up by id. The look-ups run the same id sequence over
 * SafeDictionary and std::unordered_map, so that their difference is that of the containers.
 */
#include "bench/support/allocations.h"
#include "core/event/my_event.h"
#include "core/task/task.h"
#include "util/collections/safe_dictionary.h"

namespace dravik {
namespace {

// Has no end, so the runner holds the same number of tasks in every measured pass.
Routine Repeat(int wait) {
  while (true) co_yield wait;
}

/// Arguments: the number of tasks, and the wait of each.
void RunnerPass(benchmark::State& state) {
  TaskRunner runner;
  for (int i = 0; i < state.range(0); ++i) runner.Run(Repeat(static_cast<int>(state.range(1))));
  // One pass goes ahead of the counter, which then covers the later passes alone.
  runner.Update();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) runner.Update();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The first pair has 10,000 tasks that wait; the others wait 0, at growing numbers of tasks.
BENCHMARK(RunnerPass)->Args({10'000, 1000})->Args({100, 0})->Args({1'000, 0})->Args({10'000, 0})->Args({100'000, 0});

struct Row : Object {
  void Hear(int amount) { total += amount; }
  int total = 0;
};

void InvokeEightListeners(benchmark::State& state) {
  MyEvent<int> event;
  const auto row = New<Row>();
  for (int i = 0; i < 8; ++i) event.AddLisenter(row, &Row::Hear);
  const AllocationCounter allocations(state);
  for (auto _ : state) event.Invoke(1);
}
BENCHMARK(InvokeEightListeners);

constexpr int kRows = 4096;

// The ids run 0, 1, 6, 31, 156, 781, 3906, 3147: with these factors the sequence visits all 4096
// ids before it repeats, in an order that jumps about the table. The remainder keeps each id below
// kRows, so every look-up finds a row.
void LookUpRows(benchmark::State& state, auto find) {
  uint32_t id = 0;
  for (auto _ : state) {
    id = (id * 5 + 1) % kRows;
    benchmark::DoNotOptimize(find(static_cast<int32_t>(id)));
  }
}

void SafeDictionaryLookUp(benchmark::State& state) {
  SafeDictionary<int32_t, Row> rows;
  for (int id = 0; id < kRows; ++id) rows.Set(id, New<Row>());
  LookUpRows(state, [&](int32_t id) { return rows[id]->total; });
}
BENCHMARK(SafeDictionaryLookUp);

void UnorderedMapLookUp(benchmark::State& state) {
  // Each row is a separate heap object, reached through a pointer.
  std::unordered_map<int32_t, std::unique_ptr<Row>> rows;
  for (int id = 0; id < kRows; ++id) rows[id] = std::make_unique<Row>();
  LookUpRows(state, [&](int32_t id) { return rows.at(id)->total; });
}
BENCHMARK(UnorderedMapLookUp);

}  // namespace
}  // namespace dravik
