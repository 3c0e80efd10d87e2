/*
 * Times host frames while looping effects play, inside a host opened without a display and closed
 * again by the same benchmark.
 */
#include "bench/support/allocations.h"
#include "core/module/base_mm.h"
#include "platform/host/host.h"
#include "resource/managers/effects/partical_manager.h"

namespace dravik {
namespace {

/// A frame in which that many effects play on.
void SweepEffects(benchmark::State& state) {
  Host::Open({.display = HostOptions::Display::kNone, .fixed_step = 0.02});
  BaseMM::partical = SceneObject::Create()->AddComponent<ParticalManager>();
  // With 300 effects, each of the 20 ids plays 15 times.
  for (int i = 0; i < state.range(0); ++i) BaseMM::partical->PlayLoopEffect(i % 20, Vector3());
  // The first frame after the start is left out of the count.
  Host::RunFrame();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) Host::RunFrame();
  }
  // The cache is cleared and a frame run while the manager still lives, and the manager goes
  // before the host closes.
  BaseMM::partical->ClearCache();
  Host::RunFrame();
  BaseMM::partical->sceneObject()->DestroyNow();
  Host::Close();
}
BENCHMARK(SweepEffects)->Arg(300);

}  // namespace
}  // namespace dravik
