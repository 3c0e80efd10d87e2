#include <benchmark/benchmark.h>
#include <unistd.h>

#include "sandbox/client_process.h"

namespace dravik {
namespace {

/// The program's main-thread CPU time from its launch to the first scene, with everything downloaded before.
void WarmStart(benchmark::State& state) {
  const Files::Path data = std::filesystem::temp_directory_path() / Format("dravik_bench_{0}", getpid());
  const sandbox::Sandbox sandbox;
  const auto start = [&] {
    sandbox::ClientProcess client(sandbox, data);
    client.WaitForPhase("first_enter_scene");
    return client.MainThreadCpuSeconds();
  };
  state.counters["cold_seconds"] = start();
  for (auto _ : state) state.SetIterationTime(start());
  std::filesystem::remove_all(data);
}
BENCHMARK(WarmStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
