#include <benchmark/benchmark.h>
#include <unistd.h>

#include "sandbox/client_process.h"

namespace dravik {
namespace {

/// The program's main-thread CPU time from its launch to home, with everything downloaded before.
void WarmStart(benchmark::State& state) {
  const Files::Path data = std::filesystem::temp_directory_path() / Format("dravik_bench_{0}", getpid());
  sandbox::Sandbox sandbox;
  sandbox.game.RecordRequests();
  const auto start = [&] {
    sandbox::ClientProcess client(sandbox, data);
    client.WaitForSceneEntry();
    return client.MainThreadCpuSeconds();
  };
  state.counters["cold_seconds"] = start();
  for (auto _ : state) state.SetIterationTime(start());
  std::filesystem::remove_all(data);
}
BENCHMARK(WarmStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// What the program holds at home, twenty seconds after it arrived, on a screen of 64 x 64 and of 540 x 960: in all, in
/// its own memory, in files mapped, most of them the software rasteriser's libraries, and in those libraries, its
/// compiler and its driver. By then the textures that home does not draw have left the device, even on a loaded
/// machine, where the game's time runs behind the clock.
void HomeResident(benchmark::State& state) {
  const Files::Path data = std::filesystem::temp_directory_path() / Format("dravik_bench_home_{0}", getpid());
  sandbox::Sandbox sandbox;
  sandbox.game.RecordRequests();
  sandbox::ClientProcess(sandbox, data).WaitForSceneEntry();
  for (auto _ : state) {
    for (const std::string_view size : {"64x64", "540x960"}) {
      sandbox::ClientProcess client(sandbox, data, size);
      client.WaitForSceneEntry();
      std::this_thread::sleep_for(std::chrono::seconds(20));
      for (const std::string_view key : {"VmRSS", "RssAnon", "RssFile"}) {
        state.counters[Format("{0}_{1}_mb", key, size)] = client.StatusMegabytes(key);
      }
      state.counters[Format("Rasteriser_libraries_{0}_mb", size)] =
          client.MappedMegabytes({"/libLLVM", "/dri/", "/libgallium"});
    }
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(HomeResident)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
