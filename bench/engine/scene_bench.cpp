/*
 * Measures what a tree of scene objects costs a frame, and what cloning and destroying one costs.
 * MakeTree builds the tree for both, and each benchmark destroys its root at the end.
 */
#include "bench/support/allocations.h"
#include "platform/host/host.h"
#include "platform/scene/scene.h"

namespace dravik {
namespace {

struct Idle : Component {};

struct Ticking : Component {
  void OnUpdate() override { benchmark::DoNotOptimize(OwningObject().OwnTransform().LocalToWorld()); }
};

/// Rows of twenty objects, each with a `T`.
template <class T>
Weak<SceneObject> MakeTree(int64_t count) {
  constexpr int kRowLength = 20;
  const auto root = SceneObject::CreateRect("root");
  Weak<SceneObject> row;
  for (int i = 0; i < count; ++i) {
    // Object 0 hangs from the root and becomes the row that holds 1 to 19; object 20 starts the
    // next. 2000 objects make 100 rows, and the root itself gets no `T`.
    const auto object = SceneObject::CreateRect("node", i % kRowLength == 0 ? root : row);
    if (i % kRowLength == 0) row = object;
    object->AddComponent<T>();
  }
  return root;
}

/// Arguments: the number of objects, and whether they are active.
template <class T>
void UnchangedFrame(benchmark::State& state) {
  const auto root = MakeTree<T>(state.range(0));
  root->SetActive(state.range(1) != 0);
  for (int warm_up = 0; warm_up < 3; ++warm_up) Host::RunFrame();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) Host::RunFrame();
  }
  root->DestroyNow();
}
BENCHMARK(UnchangedFrame<Idle>)->Args({0, 1})->Args({2000, 1});
BENCHMARK(UnchangedFrame<Ticking>)->Args({2000, 1})->Args({2000, 0});

void CloneAndDestroy(benchmark::State& state) {
  const auto root = MakeTree<Idle>(state.range(0));
  for (auto _ : state) {
    root->Clone()->DestroyLater();
    // The clone is only marked for destruction, so a frame runs in each pass to keep clones from
    // piling up.
    Host::RunFrame();
  }
  root->DestroyNow();
}
BENCHMARK(CloneAndDestroy)->Arg(200);

}  // namespace
}  // namespace dravik
