/*
 * Measures two costs: whole host frames over a canvas on which nothing changes, and the layout of
 * one rich-text string. The frame benchmark opens its own offscreen host, fills a canvas with
 * grids and closes everything again, so its argument sets don't share a scene.
 */
#include "bench/support/allocations.h"
#include "platform/host/host.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "tests/platform/render/stage.h"

namespace dravik {
namespace {

/// Unchanged frames of 500 interleaved images and texts for each grid; the second argument turns rasterising on.
void StillCanvasFrame(benchmark::State& state) {
  Host::Open({.display = HostOptions::Display::kOffscreen, .fixed_step = 0.02});
  Graphics::SetRasterising(state.range(1) != 0);
  const auto canvas = stage::AddCanvas(stage::AddCamera());
  for (int i = 0; i < state.range(0); ++i) stage::AddLabelledGrid(canvas);
  // The first frame over the new grids runs before the draw calls are read and the allocations
  // counted.
  Host::RunFrame();

  const int64_t calls_before = Graphics::DrawCallCount();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) Host::RunFrame();
  }
  // kAvgIterations divides the difference by the iterations: 300 calls over 100 frames are
  // reported as 3.
  state.counters["draws"] = {static_cast<double>(Graphics::DrawCallCount() - calls_before),
                             benchmark::Counter::kAvgIterations};
  Scene::DestroyEverything();
  Host::Close();
}
BENCHMARK(StillCanvasFrame)->Args({1, 1})->Args({4, 1})->Args({4, 0})->UseRealTime()->Unit(benchmark::kMicrosecond);

void LayOutRichText(benchmark::State& state) {
  const GlyphSettings settings{.font = Font::Default(), .font_size = 28, .rich_text = true};
  GlyphGenerator generator;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    generator.Invalidate();
    generator.Populate(u"Deals <color=#f95757>250%</color> damage to the target and <b>stuns</b> it.", settings);
  }
}
BENCHMARK(LayOutRichText);

}  // namespace
}  // namespace dravik
