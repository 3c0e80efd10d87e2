#include "bench/support/allocations.h"
#include "platform/host/host.h"
#include "platform/scene/scene.h"
#include "tests/support/widget_stage.h"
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
    UIHelper::s_runtime_loader = New<widget_stage::StandInLoader>();
    widget_stage::AddEventSystem();
    canvas = widget_stage::AddCanvas()->GetComponent<UIState>();
    const auto screen = widget_stage::AddNode(nullptr, "screen", {0, 0, 540, 960});
    for (int y = 0; y < 100; ++y) {
      const auto row = widget_stage::AddNode(screen, "row", {0, 9.0F * y, 540, 9});
      for (int x = 0; x < 4; ++x) widget_stage::AddWidget(row, "cell", {130.0F * x, 0, 120, 9});
    }
    tree = UIHelper::Load(WriteUITree({{"screen", screen}}));
    screen->DestroyNow();
  }
  ~Stage() {
    Scene::DestroyEverything();
    Host::Close();
  }

  Weak<SceneObject> Show() const {
    Weak<SceneObject> root = UIHelper::Build(tree, "", canvas);
    root->SetActive(true);
    CanvasUpdateRegistry::PerformUpdate();
    return root;
  }

  Weak<UIState> canvas;
  Ref<UITree> tree;
};

void StillScreenFrame(benchmark::State& state) {
  const Stage stage;
  stage.Show();
  InputQueue::MoveMouse({200, 400});
  for (int i = 0; i < 3; ++i) Host::RunFrame();
  const AllocationCounter allocations(state);
  for (auto _ : state) Host::RunFrame();
}
BENCHMARK(StillScreenFrame)->Unit(benchmark::kMicrosecond);

void BuildAndFreeScreen(benchmark::State& state) {
  const Stage stage;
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
  root->Children().back()->Children().back()->name = "last";
  mygui_ext::FindChild(root, "last");
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(mygui_ext::FindChild(root, "last").get());
}
BENCHMARK(FindTheLastNode)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
