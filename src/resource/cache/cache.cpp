/*
 * Keeps the registry of caches and runs their upkeep: a routine visits them in turn, while the
 * free functions go through all of them at once. `Init` creates the component whose start launches
 * that routine.
 */
#include "resource/cache/cache.h"

#include "core/app/app_utils.h"
#include "core/time/app_time.h"
#include "util/scene/scene_object_utils.h"

namespace dravik::CacheManager2 {
namespace {

constexpr float kCycleSeconds = 10;
constexpr int kPauseMs = 1000;

Array<Ref<ICache>> g_list;

/// One cache a second, so that no frame pays for all of them.
Routine OptimizeForever() {
  while (true) {
    const float time_next = AppTime::time + kCycleSeconds;
    for (const Ref<ICache>& cache : g_list) {
      Guarded([&] { cache->Optimize(); });
      co_yield kPauseMs;
    }
    // Rounds are timed from their start: four caches take about 4 seconds, which leaves a wait of
    // about 6. Twelve take longer than the cycle, so the remainder is negative and the minimum of
    // one second applies.
    co_yield std::max(kPauseMs, RoundToInt((time_next - AppTime::time) * 1000));
  }
}

class CacheManager2 : public Component {
  void OnStart() override { StartRoutine(OptimizeForever()); }
};

}  // namespace

void Init() {
  SceneObjectUtils::CreateManager<CacheManager2>();
  AppUtils::ClearCacheEvent.AddLisenter(&Clear);
}

void AddCache(Ref<ICache> cache) { g_list.push_back(std::move(cache)); }

const Array<Ref<ICache>>& GetAllCaches() { return g_list; }

void ForgetAll() { g_list.clear(); }

void Optimize() {
  for (const Ref<ICache>& cache : g_list) cache->Optimize();
}

void Reset() {
  for (const Ref<ICache>& cache : g_list) cache->ResetCounter();
}

void Clear() {
  for (const Ref<ICache>& cache : g_list) cache->Clear();
}

}  // namespace dravik::CacheManager2
