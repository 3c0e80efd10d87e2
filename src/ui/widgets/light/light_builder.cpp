/*
 * Turns a filled template into one mesh with a sub-mesh and a material per batch. `Rebuild` starts
 * a `Build`, which borrows a seed for the graphic, fills it, lays it out and walks its shown
 * elements, adding their vertices to matching batches; light graphics found on the way follow
 * after their parent's own elements. The batches are then joined and handed to the renderer. The
 * scratch data is shared by all builds, so two must not overlap.
 */
#include "ui/widgets/light/light_builder.h"

#include "platform/canvas/canvas_renderer.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/light/light_graphic.h"
#include "ui/widgets/light/material_manager.h"
#include "ui/widgets/light/seed.h"

namespace dravik::LightBuilder {
namespace {

struct Batch {
  std::string ToString() const { return Format("tex:{0}, mat:{1}, layer:{2}", tex, mat_render, ToInt(layer)); }

  Ref<Texture> tex;
  // Together with the texture and the layer this identifies the batch; `mat_render` is derived
  // from it and is what the renderer gets.
  Ref<Material> mat_cvt;
  Ref<Material> mat_render;
  RenderLayer layer = RenderLayer::Base;
  VertexHelper vh;
};

Weak<SceneObject> g_current;
// Both keep their capacity from one build to the next.
Array<Batch> g_batches;
VertexHelper g_combined;

void BuildLayout(SeedRoot& seed) {
  seed.ForeachElement([&](SeedElement& element) {
    // The root counts as shown whatever `IsShown` says, just as `CollectChildren` tests only the
    // children.
    const bool is_shown = &element == &seed || element.IsShown();
    if (is_shown) element.RebuildLayout();
    return is_shown;
  });
}

void HitTestElement(const SeedElement& element, const SeedRoot& root, PressInfo& press) {
  const Bounds bounds = rect_ext::CalculateRelativeRectTransformBounds(*root.transform(), *element.rectTransform());
  if (!bounds.Contains(Vector3(press.start_pos, 0))) return;
  // Leaving `Start` ends the search, so the first button hit in tree order wins. The bounds are
  // kept because later pointer events have no seed to measure.
  press.state = PressState::Keep;
  press.keep_id = element.id();
  press.keep_bd = bounds;
  press.is_press = true;
  element.button()->SetState(true);
}

/// One rebuild. It uses the first `_count` of the shared batches.
class Build {
 public:
  Build() = default;
  // A copy would clear the shared batches a second time when it is destroyed.
  Build(const Build&) = delete;
  Build& operator=(const Build&) = delete;
  ~Build() {
    // Only the references are dropped, so that idle batches do not hold textures and materials;
    // the vertex buffers stay for the next build.
    for (Batch& batch : Batches()) batch.tex = nullptr, batch.mat_cvt = batch.mat_render = nullptr;
  }

  void CollectBatches(LightGraphic& graphic, PressInfo* press, int depth) {
    // The limit also ends the recursion of a template that contains itself.
    if (depth >= MAX_DEPTH) return;
    Level level{.seed = SeedCache::GetSeed(graphic.prefab), .offset = graphic.builder_offset, .press = press};
    if (!level.seed) return;
    // Runs after the nested graphics are built, and also after an exception. The nested ones are
    // elements of this seed, so it may not be given back earlier.
    const ScopeExit release([&] { SeedCache::ReleaseSeed(level.seed); });
    // Each level has its own guard: if a nested graphic fails, its parent and siblings are still
    // drawn.
    Guarded([&] {
      graphic.FillSeed(*level.seed);
      // Layout needs the filled content, and the offsets and vertices collected next need the
      // final layout.
      BuildLayout(*level.seed);
      CollectChildren(*level.seed, level);
      if (depth == 1) result.size = glm::roundEven(level.seed->rectTransform()->Size());
      // Nested graphics get no press, so only buttons of the outermost template can be hit.
      for (const Weak<LightGraphic> nested : level.nested) CollectBatches(*nested, nullptr, depth + 1);
    });
  }

  void SetRenderer(CanvasRenderer& renderer) const {
    g_combined.Clear();
    for (Batch& batch : Batches()) g_combined.AddOther(batch.vh);
    g_combined.FillMesh(renderer);
    renderer.set_material_count(_count);
    // Material i belongs to sub-mesh i, which holds because both loops follow the order of the
    // batches and `BatchFor` begins one sub-mesh in each.
    for (int i = 0; i < _count; ++i) renderer.SetMaterial(g_batches[i].mat_render, i);
    // The alpha belongs to whoever fades the graphic, such as a list's fly-in.
    renderer.color = Color::White().WithAlpha(renderer.alpha());
  }

  std::span<Batch> Batches() const { return g_batches.span().first(_count); }

  Result result;

 private:
  /// One graphic's share of the build.
  struct Level {
    Weak<SeedRoot> seed;
    Vector3 offset;
    PressInfo* press;
    Array<Weak<LightGraphic>> nested;
  };

  void CollectChildren(SeedElement& element, Level& level) {
    if (element.graphic()) CollectElement(element, level);
    for (const Weak<SeedElement> child : element.children()) {
      if (child->IsShown()) CollectChildren(*child, level);
    }
  }

  void CollectElement(SeedElement& element, Level& level) {
    // Offsets add up over the levels: an element at 5 in a nested template that itself sits at 10
    // is drawn at 15.
    element.builder_offset = level.seed->transform()->PointToLocal(element.transform()->Position()) + level.offset;
    if (const Weak<LightGraphic> nested = As<LightGraphic>(element.graphic())) {
      nested->builder_offset = element.builder_offset;
      return level.nested.push_back(nested);
    }
    if (element.text()) {
      result.has_text = true;
      element.text()->DisplayText();
    }
    if (element.button()) {
      result.has_button = true;
      // Comes before the vertices are taken, so the button already has its pressed state in this
      // build.
      if (level.press && level.press->state == PressState::Start) HitTestElement(element, *level.seed, *level.press);
    }

    Graphic& graphic = *element.graphic();
    const Ref<Texture> texture = graphic.mainTexture();
    // An element without a texture draws nothing, but its button has been tested by now and can
    // still be pressed.
    if (!texture) return;
    const auto material = MaterialManager::ConvertMaterial(graphic.materialForRendering(), element.text() != nullptr);
    element.FillVBO(BatchFor(texture, material, graphic.renderLayer).vh);
  }

  Batch& BatchFor(const Ref<Texture>& texture, const Ref<Material>& material, RenderLayer layer) {
    for (Batch& batch : Batches()) {
      if (batch.layer == layer && batch.tex == texture && batch.mat_cvt == material) return batch;
    }
    // Growing the array may move the batches, so a returned reference holds only until the next
    // call.
    if (_count == g_batches.size()) g_batches.emplace_back();
    Batch& batch = g_batches[_count++];
    batch.tex = texture;
    batch.mat_cvt = material;
    batch.mat_render = MaterialManager::GetRenderMaterial(texture, material);
    batch.layer = layer;
    batch.vh.Clear();
    batch.vh.BeginSubMesh();
    return batch;
  }

  int _count = 0;
};

}  // namespace

const Weak<SceneObject>& CurrentObject() { return g_current; }

Result Rebuild(LightGraphic& graphic, PressInfo* press) {
  const ScopedValue building(IsBuilding, true);
  const ScopedValue current(g_current, graphic.sceneObject());
  Build build;
  // A graphic may carry an offset from an earlier build in which it was nested; the outermost one
  // starts at zero.
  graphic.builder_offset = {};
  const bool is_built = Guarded([&] {
    build.CollectBatches(graphic, press, 1);
    build.SetRenderer(graphic.canvasRenderer());
  });
  // The exchange makes one request log one build. It must happen while `build` lives, as its
  // destructor clears the textures and materials.
  if (std::exchange(graphic.dump_rebuild, false)) {
    for (const Batch& batch : build.Batches()) HostLog::Info(Format("{0}, {1}", g_current, batch.ToString()));
  }
  return is_built ? build.result : Result();
}

}  // namespace dravik::LightBuilder
