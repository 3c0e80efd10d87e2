/*
 * Times the widget layer on a host without a display: whole frames of still, changing and
 * scrolling content, and the building, freeing and searching of a screen. Each benchmark has its
 * own stage and finishes its setup before the allocation counter exists, so the setup is not
 * counted. The frame benchmarks add their nodes straight to the stage's canvas, while the other
 * two build copies of the tree that the stage loaded.
 */
#include "bench/support/allocations.h"
#include "bench/support/rebuilds.h"
#include "platform/canvas/canvas.h"
#include "platform/host/host.h"
#include "platform/scene/scene.h"
#include "tests/support/list_stage.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/tree/proto_cache.h"
#include "ui/framework/tree/ui_tree_writer.h"
#include "ui/widgets/core/canvas_update_registry.h"

namespace dravik {
namespace {

/// A host with a canvas, and the tree of a screen of 100 rows with four graphics each.
struct Stage {
  Stage() {
    Host::Open({.display = HostOptions::Display::kNone, .fixed_step = 0.02});
    canvas = widget_stage::AddStage();
    const auto screen = widget_stage::AddNode(nullptr, "screen", {0, 0, 540, 960});
    // One screen, 100 rows and 400 cells make 501 nodes.
    for (int y = 0; y < 100; ++y) {
      const auto row = widget_stage::AddNode(screen, "row", {0, 9.0F * y, 540, 9});
      for (int x = 0; x < 4; ++x) widget_stage::AddWidget(row, "cell", {130.0F * x, 0, 120, 9});
    }
    tree = UIHelper::Load(WriteUITree({{"screen", screen}}));
    // The tree now describes the screen, so the nodes it was written from can go.
    screen->DestroyNow();
  }
  ~Stage() {
    // The scene goes while the host is still open. The tree's reference is a member and is
    // released only after this body.
    Scene::DestroyEverything();
    Host::Close();
  }

  // The caller either frees the returned copy or leaves it to the stage's destructor.
  Weak<SceneObject> Show() const {
    Weak<SceneObject> root = UIHelper::Build(tree, "", canvas);
    root->SetActive(true);
    // The callers run no frame, so the pending canvas updates are done here.
    CanvasUpdateRegistry::PerformUpdate();
    return root;
  }

  Weak<UIState> canvas;
  Ref<UITree> tree;
};

/// 500 nodes: 100 rows of two images and two texts, under the mouse. Gives the last text.
Weak<Text> ShowRowsOfTexts(const Stage& stage) {
  Weak<Text> text;
  for (int y = 0; y < 100; ++y) {
    const auto row = widget_stage::AddNode(stage.canvas->sceneObject(), "row", {0, 9.0F * y, 540, 9});
    for (const float x : {0, 260}) {
      widget_stage::AddWidget(row, "icon", {x, 0, 120, 9});
      text = widget_stage::AddWidget<Text>(row, "label", {x + 130, 0, 120, 9});
      text->set_font(Font::Default());
      text->SetText(Format("Level {0}", y));
    }
  }
  InputQueue::MoveMouse({100, 400});
  // These frames take the first build of the nodes and the mouse move out of the measurement.
  for (int i = 0; i < 3; ++i) Host::RunFrame();
  return text;
}

/// "rebuilt" should be 0.
void StillScreenFrame(benchmark::State& state) {
  const Stage stage;
  ShowRowsOfTexts(stage);
  {
    // The block ends the allocation count before the rebuilds are measured.
    const AllocationCounter allocations(state);
    for (auto _ : state) Host::RunFrame();
  }
  state.counters["rebuilt"] = MarkedPerFrame(stage.canvas, 10);
}
BENCHMARK(StillScreenFrame)->Unit(benchmark::kMicrosecond);

/// It should cost a still frame and one text, and "rebuilt" should be 1.
void FrameWithOneChangedText(benchmark::State& state) {
  const Stage stage;
  const Weak<Text> text = ShowRowsOfTexts(stage);
  bool odd = false;
  // The last text starts as "Level 99" and then alternates from "Level 1", so no call sets the
  // text already shown.
  const auto change = [&] { text->SetText((odd = !odd) ? "Level 1" : "Level 2"); };
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) {
      change();
      Host::RunFrame();
    }
  }
  state.counters["rebuilt"] = MarkedPerFrame(stage.canvas, 10, change);
}
BENCHMARK(FrameWithOneChangedText)->Unit(benchmark::kMicrosecond);

/// Back and forth over the middle of the list. The time should hardly depend on its length.
void DynamicListScrollFrame(benchmark::State& state) {
  constexpr int kRowPitch = 50;
  constexpr int kSweepFrames = 100;
  const Stage stage;
  const int rows = static_cast<int>(state.range(0));
  const auto list = widget_stage::BuildList(stage.canvas->sceneObject(), {.dynamic = true, .area = {0, 0, 540, 960}});
  list->UpdateItems(widget_stage::Numbers(rows), [] {});
  const Weak<ScrollRect> view = list->scrollRect();
  // Declared last, it is destroyed before the list and the stage, whose teardown stays uncounted.
  const AllocationCounter allocations(state);
  for (int frame = 0; auto _ : state) {
    // This runs from 100 down to 0 and back in 200 frames. With 100 rows the content moves between
    // 3500 and 2500, 10 units a frame.
    const int swept = std::abs(frame++ % (2 * kSweepFrames) - kSweepFrames);
    view->SetContentAnchoredPosition({0, rows / 2 * kRowPitch + 10 * swept});
    Host::RunFrame();
  }
}
BENCHMARK(DynamicListScrollFrame)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void BuildAndFreeScreen(benchmark::State& state) {
  const Stage stage;
  // One build and free beforehand keeps first-time work out of the counts.
  UIHelper::Free(stage.Show());
  const int created = ProtoCacheManager::GetCounts().created;
  const AllocationCounter allocations(state);
  for (auto _ : state) UIHelper::Free(stage.Show());
  state.counters["created"] = ProtoCacheManager::GetCounts().created - created;
}
BENCHMARK(BuildAndFreeScreen)->Unit(benchmark::kMicrosecond);

void FindTheLastNode(benchmark::State& state) {
  const Stage stage;
  const Weak<SceneObject> root = stage.Show();
  // The other nodes are named "screen", "row" or "cell", so only the final cell matches.
  root->Children().back()->Children().back()->name = "last";
  mygui_ext::FindChild(root, "last");
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(mygui_ext::FindChild(root, "last").get());
}
BENCHMARK(FindTheLastNode)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
