/*
 * Flattens each canvas's tree into a list of steps, and walks that list to number the renderers
 * and to draw them. `WalkOf` keeps the list on the canvas and has `AddSteps` make it again when
 * the structure version changes; alpha, culling and sorting are read afresh on each walk.
 * `AssignDepths` orders the root canvases and numbers their renderers, while `Draw` gives one
 * canvas's steps to a `Painter`, which fades them by their groups and fills the draw list.
 */
#include "platform/canvas/canvas_pass.h"

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/device/draw_list.h"

namespace dravik {
namespace {

/// Below this, nothing changes a pixel.
constexpr float kInvisibleAlpha = 0.5F / 255;

// Stamped on each renderer that a pass reaches. One that was not reached keeps an older number, by
// which `absolute_depth` knows its depth is stale without anyone resetting it.
int64_t g_pass_count = 0;

/// What one object has of the components that a walk cares about.
struct Parts {
  explicit Parts(const SceneObject& object) {
    // The classes are final, so one comparison does what would take a cast for each.
    for (const Ref<Component>& held : object.Components().span()) {
      Component* component = held.get();
      const std::type_info* type = &typeid(*component);
      if (type == &typeid(CanvasRenderer)) renderer = static_cast<CanvasRenderer*>(component);
      else if (type == &typeid(CanvasGroup)) group = static_cast<CanvasGroup*>(component);
      else if (type == &typeid(Canvas)) canvas = static_cast<Canvas*>(component);
    }
  }

  bool IsHidden() const { return canvas && !canvas->enabled(); }

  float Fade(float inherited) const;

  CanvasRenderer* renderer = nullptr;
  CanvasGroup* group = nullptr;
  Canvas* canvas = nullptr;
};

float Fade(const CanvasGroup* group, float inherited) {
  if (!group || !group->enabled()) return inherited;
  return (group->ignore_parent_groups ? 1 : inherited) * Clamp01(group->alpha);
}

// The qualified name is needed: inside `Parts`, plain `Fade` finds this member and not the free
// function.
float Parts::Fade(float inherited) const { return dravik::Fade(group, inherited); }

float GroupAlphaOf(const SceneObject* object) {
  return object ? Parts(*object).Fade(GroupAlphaOf(object->ParentObject())) : 1;
}

bool IsInHiddenCanvas(const SceneObject* object) {
  return object && (Parts(*object).IsHidden() || IsInHiddenCanvas(object->ParentObject()));
}

/// The renderers and transforms of a walk lie apart in memory, and a still frame reads little of each: most of its
/// time went in waiting for them. They are asked for some steps ahead, and their sub-meshes and materials a few.
void Prefetch(std::span<const Canvas::WalkStep> steps, size_t i) {
  constexpr size_t kObjectsAhead = 8;
  constexpr size_t kListsAhead = 4;
  if (i + kObjectsAhead < steps.size()) {
    const Canvas::WalkStep& ahead = steps[i + kObjectsAhead];
    if (ahead.renderer) {
      __builtin_prefetch(ahead.renderer);
      __builtin_prefetch(reinterpret_cast<const char*>(ahead.renderer) + 64);
      __builtin_prefetch(reinterpret_cast<const char*>(ahead.renderer) + 128);
    }
    __builtin_prefetch(ahead.transform);
    __builtin_prefetch(reinterpret_cast<const char*>(ahead.transform) + 64);
  }
  if (i + kListsAhead < steps.size()) {
    if (const CanvasRenderer* renderer = steps[i + kListsAhead].renderer) CanvasPass::PrefetchLists(*renderer);
  }
}

class Painter {
 public:
  Painter(const Canvas& canvas, DrawList& list)
      : _canvas(canvas),
        _root_to_world(canvas.RootCanvas()->OwningObject().OwnTransform().LocalToWorld()),
        _list(list) {}

  // `alphas` is shared by all painters and keeps old values, but a group's step precedes those
  // below it and is skipped only along with them, so each value read was written in this walk.
  void Paint(std::span<const Canvas::WalkStep> steps, float inherited_alpha) {
    // Each step's alpha, for the steps below a group.
    static std::vector<float> alphas;
    if (alphas.size() < steps.size()) alphas.resize(steps.size());
    for (size_t i = 0; i < steps.size();) {
      Prefetch(steps, i);
      const Canvas::WalkStep& step = steps[i];
      // A nested canvas sorted on its own is drawn on its own.
      if (step.canvas && step.canvas != &_canvas && step.canvas->override_sorting) {
        i = step.end;
        continue;
      }
      // -1 means no group above within this walk, so the alpha from outside the canvas applies.
      const float alpha = Fade(step.group, step.group_above >= 0 ? alphas[step.group_above] : inherited_alpha);
      alphas[i] = alpha;
      if (step.renderer) Paint(*step.renderer, *step.transform, alpha);
      ++i;
    }
  }

 private:
  void Paint(const CanvasRenderer& renderer, const Transform& transform, float group_alpha) {
    DrawList::Piece piece{.texture = renderer.texture.get(), .tint = renderer.color, .stamp = renderer.mesh_stamp()};
    piece.tint.a *= group_alpha;
    if (renderer.cull || piece.tint.a < kInvisibleAlpha) return;
    if (renderer.clip_rect()) piece.clip = ClipInPixels(*renderer.clip_rect());
    // Three sub-meshes with two materials draw the first two.
    for (int i = 0; i < std::min(renderer.SubMeshCount(), renderer.material_count()); ++i) {
      piece.geometry = renderer.SubMesh(i);
      piece.material = renderer.GetMaterial(i).get();
      _list.Add(piece, transform.LocalToWorld());
    }
  }

  Rect ClipInPixels(const Rect& clip) {
    // Neighbours often share a clip, so the last conversion is kept; it stays valid because the
    // root's matrix is fixed for the painter's life.
    if (_last_clip != clip) _last_clip_in_pixels = _list.ToPixels(clip, _root_to_world);
    _last_clip = clip;
    return _last_clip_in_pixels;
  }

  const Canvas& _canvas;
  Matrix4 _root_to_world;
  DrawList& _list;
  Optional<Rect> _last_clip;
  Rect _last_clip_in_pixels;
};

// Smaller keys draw earlier. False sorts before true, so overlays come last, and the negated
// distance puts a canvas at 100 (-100) behind one at 10 (-10).
auto RenderKey(const Canvas* root) {
  const bool before_camera = root->mode() == CanvasMode::Camera;
  return std::tuple(root->mode() == CanvasMode::Overlay, before_camera ? root->world_camera()->depth : 0,
                    root->sorting_order, before_camera ? -root->plane_distance() : 0);
}

}  // namespace

void CanvasPass::AssignDepths() {
  ++g_pass_count;
  static std::vector<Canvas*> roots;
  roots.clear();
  for (Canvas* canvas : Canvas::All()) {
    if (!canvas->IsRoot()) continue;
    // `upper_bound` inserts after equal keys, so canvases that tie keep the order in which they
    // were enabled.
    roots.insert(std::ranges::upper_bound(roots, RenderKey(canvas), {}, RenderKey), canvas);
  }
  int order = 0;
  for (Canvas* root : roots) {
    root->_render_order = order++;
    int next_depth = 0;
    for (const Canvas::WalkStep& step : WalkOf(*root)) {
      if (CanvasRenderer* renderer = step.renderer) {
        // Culled renderers use up no number: three in a row with the middle one culled get 0, -1
        // and 1.
        renderer->_depth = renderer->cull ? -1 : next_depth++;
        renderer->_depth_pass = g_pass_count;
        renderer->_drawn_version = step.transform->Version();
      }
    }
  }
}

const std::vector<Canvas::WalkStep>& CanvasPass::WalkOf(const Canvas& canvas) {
  auto& walked = const_cast<Canvas&>(canvas);
  // Whatever `AddSteps` decides by, such as active objects and enabled canvases, has to change the
  // structure version, or the old list stays in use.
  if (walked._walk_version != SceneObject::StructureVersion()) {
    walked._walk.clear();
    AddSteps(canvas.OwningObject(), -1, walked._walk);
    walked._walk_version = SceneObject::StructureVersion();
  }
  return walked._walk;
}

// A canvas holding a group with two renderers, then a third renderer, gives steps 0 to 4: the two
// have `group_above` 1, the third -1, and the ends are 5, 4, 3, 4, 5.
void CanvasPass::AddSteps(const SceneObject& object, int32_t group_above, std::vector<Canvas::WalkStep>& steps) {
  const Parts parts(object);
  if (parts.IsHidden()) return;
  const bool walked = parts.renderer || parts.group || parts.canvas;
  const auto at = static_cast<int32_t>(steps.size());
  if (walked) steps.push_back({parts.renderer, parts.group, parts.canvas, &object.OwnTransform(), group_above, 0});
  for (const Ref<SceneObject>& child : object.Children().span()) {
    // A disabled group is still recorded, since `Fade` checks its switch at drawing time.
    if (child->IsActiveSelf()) AddSteps(*child, parts.group ? at : group_above, steps);
  }
  // Known only once the children are in. It is written by index because the vector may have moved
  // while growing.
  if (walked) steps[at].end = static_cast<int32_t>(steps.size());
}

int64_t CanvasPass::Count() { return g_pass_count; }

void CanvasPass::PrefetchLists(const CanvasRenderer& renderer) {
  __builtin_prefetch(renderer._sub_mesh_ends.span().data());
  __builtin_prefetch(renderer._materials.span().data());
}

bool CanvasPass::IsDrawnBy(const Canvas& canvas, const Camera* camera) {
  // A nested canvas that does not override is drawn with another canvas, and one at or below a
  // disabled canvas not at all.
  if (!canvas.IsRoot() && (!canvas.override_sorting || IsInHiddenCanvas(&canvas.OwningObject()))) return false;
  if (canvas.mode() == CanvasMode::Overlay) return !camera;
  return camera && camera->Sees(canvas.Root().OwningObject().layer) &&
         (canvas.mode() == CanvasMode::WorldSpace || canvas.world_camera() == camera);
}

void CanvasPass::Draw(const Canvas& canvas, DrawList& list) {
  // The walk already holds the canvas's own group, so the outside alpha starts at the parent;
  // otherwise that group would fade twice.
  Painter(canvas, list).Paint(WalkOf(canvas), GroupAlphaOf(canvas.OwningObject().ParentObject()));
}

}  // namespace dravik
