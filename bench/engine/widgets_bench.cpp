#include "bench/support/allocations.h"
#include "bench/support/rebuilds.h"
#include "platform/canvas/canvas.h"
#include "platform/host/host.h"
#include "platform/render/device/draw_list.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "tests/support/list_stage.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/tree/proto_cache.h"
#include "ui/framework/tree/ui_tree_writer.h"
#include "ui/widgets/core/canvas_update_registry.h"

namespace dravik {
namespace {

// These screens are held against a well-known open C++ UI library in instructions counted under callgrind
// (docs/performance.md); a process here cannot count its own, so no share of that library's is printed.

/// The frames' draw calls since `before`, as the counter "draws".
void ReportDrawCalls(benchmark::State& state, int64_t before) {
  state.counters["draws"] = {static_cast<double>(Graphics::DrawCallCount() - before),
                             benchmark::Counter::kAvgIterations};
}

enum class Screen { kImages, kTextsAndImages };

/// Gives every text the project's one font, as the game's pool of fonts does for a name, where the tests' loader
/// makes a font for each text; the rest is blank.
class OneFontLoader final : public UILoader {
 private:
  Ref<Sprite> OnReadSprite(const std::string&, const std::string&) override {
    return New<Sprite>(ImageTexture::White());
  }
  Ref<Texture> OnReadTexture(const std::string&) override { return ImageTexture::White(); }
  std::string OnTranslateLang(std::string_view key) override { return std::string(key); }
  Ref<Font> OnReadFont(const std::string&) override { return Font::Default(); }
  Ref<AnimationClip> OnReadClip(const std::string&) override { return New<AnimationClip>(); }
};

/// A host with a canvas that is drawn dry, into draw calls without a device, and the tree of a screen of 100 rows
/// with four graphics each: four images, or two images and two texts.
struct Stage {
  explicit Stage(Screen kind = Screen::kImages, int height = 960) {
    Host::Open({.display = HostOptions::Display::kNone, .width = 540, .height = height, .fixed_step = 0.02});
    Graphics::SetDryDrawing(true);
    canvas = widget_stage::AddStage();
    UIHelper::s_runtime_loader = New<OneFontLoader>();
    const auto screen = widget_stage::AddNode(nullptr, "screen", {0, 0, 540, 960});
    for (int y = 0; y < 100; ++y) {
      const auto row = widget_stage::AddNode(screen, "row", {0, 9.0F * y, 540, 9});
      for (int x = 0; x < 4; ++x) {
        const Rect area{130.0F * x, 0, 120, 9};
        if (kind == Screen::kImages || x % 2 == 0) {
          widget_stage::AddWidget(row, "cell", area);
          continue;
        }
        const auto text = widget_stage::AddWidget<Text>(row, "label", area);
        text->set_font(Font::Default());
        text->SetText(Format("Level {0}", y));
      }
    }
    tree = UIHelper::Load(WriteUITree({{"screen", screen}}));
    screen->DestroyNow();
  }
  ~Stage() {
    Scene::DestroyEverything();
    Graphics::SetDryDrawing(false);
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

/// Rows of two images and two texts under the mouse, row `y` 9 y units above the screen's foot; 100 rows are 500
/// nodes. Gives the last text.
Weak<Text> ShowRowsOfTexts(const Stage& stage, int rows = 100) {
  Weak<Text> text;
  for (int y = 0; y < rows; ++y) {
    const auto row = widget_stage::AddNode(stage.canvas->sceneObject(), "row", {0, 9.0F * y, 540, 9});
    for (const float x : {0, 260}) {
      widget_stage::AddWidget(row, "icon", {x, 0, 120, 9});
      text = widget_stage::AddWidget<Text>(row, "label", {x + 130, 0, 120, 9});
      text->set_font(Font::Default());
      text->SetText(Format("Level {0}", y % 100));
    }
  }
  InputQueue::MoveMouse({100, 400});
  for (int i = 0; i < 3; ++i) Host::RunFrame();
  return text;
}

/// Images alone, four a row, under the mouse.
void ShowRowsOfImages(const Stage& stage) {
  for (int y = 0; y < 100; ++y) {
    const auto row = widget_stage::AddNode(stage.canvas->sceneObject(), "row", {0, 9.0F * y, 540, 9});
    for (int x = 0; x < 4; ++x) widget_stage::AddWidget(row, "icon", {130.0F * x, 0, 120, 9});
  }
  InputQueue::MoveMouse({100, 400});
  for (int i = 0; i < 3; ++i) Host::RunFrame();
}

/// Drawn, with nothing changed: "rebuilt" should be 0, and nothing placed in the draw list again.
void StillScreenFrame(benchmark::State& state, Screen kind) {
  const Stage stage;
  kind == Screen::kImages ? ShowRowsOfImages(stage) : static_cast<void>(ShowRowsOfTexts(stage));
  const int64_t draws = Graphics::DrawCallCount();
  const int64_t placed = DrawList::PlacedCount();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) Host::RunFrame();
  }
  ReportDrawCalls(state, draws);
  state.counters["placed"] = {static_cast<double>(DrawList::PlacedCount() - placed),
                              benchmark::Counter::kAvgIterations};
  state.counters["rebuilt"] = MarkedPerFrame(stage.canvas, 10);
}
BENCHMARK_CAPTURE(StillScreenFrame, images, Screen::kImages)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StillScreenFrame, texts_and_images, Screen::kTextsAndImages)->Unit(benchmark::kMicrosecond);

/// The screen's update alone, as before it was drawn: the anchor's idle frame renders besides.
void StillScreenFrameUndrawn(benchmark::State& state) {
  const Stage stage;
  Graphics::SetDryDrawing(false);
  ShowRowsOfTexts(stage);
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) Host::RunFrame();
  }
}
BENCHMARK(StillScreenFrameUndrawn)->Unit(benchmark::kMicrosecond);

/// It should cost a still frame and one text, and "rebuilt" should be 1.
void FrameWithOneChangedText(benchmark::State& state) {
  const Stage stage;
  const Weak<Text> text = ShowRowsOfTexts(stage);
  bool odd = false;
  const auto change = [&] { text->SetText((odd = !odd) ? "Level 1" : "Level 2"); };
  const int64_t draws = Graphics::DrawCallCount();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) {
      change();
      Host::RunFrame();
    }
  }
  ReportDrawCalls(state, draws);
  state.counters["rebuilt"] = MarkedPerFrame(stage.canvas, 10, change);
}
BENCHMARK(FrameWithOneChangedText)->Unit(benchmark::kMicrosecond);

/// A frame of a screen of so many rows that moves by a unit, so that every piece of it is placed in the draw list
/// again: 1,000 pieces should take at most 2.2 times as long as 500. The screen grows with its rows, so that each
/// pixel holds as many pieces.
void MovedScreenFrame(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const Stage stage(Screen::kImages, 96 * rows / 10);
  ShowRowsOfTexts(stage, rows);
  bool odd = false;
  const int64_t draws = Graphics::DrawCallCount();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) {
      const Vector3 step((odd = !odd) ? 1 : -1, 0, 0);
      for (const Ref<SceneObject>& row : stage.canvas->sceneObject()->Children().span())
        row->rectTransform()->SetPosition(row->rectTransform()->Position() + step);
      Host::RunFrame();
    }
  }
  ReportDrawCalls(state, draws);
}
BENCHMARK(MovedScreenFrame)->Arg(125)->Arg(250)->Unit(benchmark::kMicrosecond);

/// Back and forth over the middle of the list. The time should hardly depend on its length.
void DynamicListScrollFrame(benchmark::State& state) {
  constexpr int kRowPitch = 50;
  constexpr int kSweepFrames = 100;
  const Stage stage;
  const int rows = static_cast<int>(state.range(0));
  const auto list = widget_stage::BuildList(stage.canvas->sceneObject(), {.dynamic = true, .area = {0, 0, 540, 960}});
  list->UpdateItems(widget_stage::Numbers(rows), [] {});
  const Weak<ScrollRect> view = list->scrollRect();
  const AllocationCounter allocations(state);
  for (int frame = 0; auto _ : state) {
    const int swept = std::abs(frame++ % (2 * kSweepFrames) - kSweepFrames);
    view->SetContentAnchoredPosition({0, rows / 2 * kRowPitch + 10 * swept});
    Host::RunFrame();
  }
}
BENCHMARK(DynamicListScrollFrame)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// Building, laying out and freeing the screen's tree from warm pools, without a frame.
void BuildAndFreeScreen(benchmark::State& state, Screen kind) {
  const Stage stage(kind);
  UIHelper::Free(stage.Show());
  const int created = ProtoCacheManager::GetCounts().created;
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) UIHelper::Free(stage.Show());
  }
  state.counters["created"] = ProtoCacheManager::GetCounts().created - created;
}
BENCHMARK_CAPTURE(BuildAndFreeScreen, images, Screen::kImages)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildAndFreeScreen, texts_and_images, Screen::kTextsAndImages)->Unit(benchmark::kMicrosecond);

/// The same with one frame drawn before the screen is freed.
void BuildDrawAndFreeScreen(benchmark::State& state, Screen kind) {
  const Stage stage(kind);
  UIHelper::Free(stage.Show());
  Host::RunFrame();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) {
      const Weak<SceneObject> root = stage.Show();
      Host::RunFrame();
      UIHelper::Free(root);
    }
  }
}
BENCHMARK_CAPTURE(BuildDrawAndFreeScreen, texts_and_images, Screen::kTextsAndImages)->Unit(benchmark::kMicrosecond);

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
