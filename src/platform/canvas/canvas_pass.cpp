#include "platform/canvas/canvas_pass.h"

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/device/draw_list.h"

namespace dravik {
namespace {

/// Below this, nothing changes a pixel.
constexpr float kInvisibleAlpha = 0.5F / 255;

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

  float Fade(float inherited) const {
    if (!group || !group->enabled()) return inherited;
    return (group->ignore_parent_groups ? 1 : inherited) * Clamp01(group->alpha);
  }

  CanvasRenderer* renderer = nullptr;
  CanvasGroup* group = nullptr;
  Canvas* canvas = nullptr;
};

float GroupAlphaOf(const SceneObject* object) {
  return object ? Parts(*object).Fade(GroupAlphaOf(object->ParentObject())) : 1;
}

bool IsInHiddenCanvas(const SceneObject* object) {
  return object && (Parts(*object).IsHidden() || IsInHiddenCanvas(object->ParentObject()));
}

class Painter {
 public:
  Painter(const Canvas& canvas, DrawList& list)
      : _canvas(canvas),
        _root_to_world(canvas.RootCanvas()->OwningObject().OwnTransform().LocalToWorld()),
        _list(list) {}

  void Paint(const SceneObject& object, float inherited_alpha) {
    const Parts parts(object);
    if (parts.IsHidden() || (parts.canvas && parts.canvas != &_canvas && parts.canvas->override_sorting)) return;
    const float alpha = parts.Fade(inherited_alpha);
    if (parts.renderer) Paint(*parts.renderer, alpha);
    for (const Ref<SceneObject>& child : object.Children().span()) {
      if (child->IsActiveSelf()) Paint(*child, alpha);
    }
  }

 private:
  void Paint(const CanvasRenderer& renderer, float group_alpha) {
    DrawList::Piece piece{.texture = renderer.texture.get(), .tint = renderer.color, .stamp = renderer.mesh_stamp()};
    piece.tint.a *= group_alpha;
    if (renderer.cull || piece.tint.a < kInvisibleAlpha) return;
    if (renderer.clip_rect()) piece.clip = ClipInPixels(*renderer.clip_rect());
    for (int i = 0; i < std::min(renderer.SubMeshCount(), renderer.material_count()); ++i) {
      piece.geometry = renderer.SubMesh(i);
      piece.material = renderer.GetMaterial(i).get();
      _list.Add(piece, renderer.OwningObject().OwnTransform().LocalToWorld());
    }
  }

  Rect ClipInPixels(const Rect& clip) {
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
    roots.insert(std::ranges::upper_bound(roots, RenderKey(canvas), {}, RenderKey), canvas);
  }
  int order = 0;
  for (Canvas* root : roots) {
    root->_render_order = order++;
    int next_depth = 0;
    AssignDepths(root->OwningObject(), next_depth);
  }
}

void CanvasPass::AssignDepths(const SceneObject& object, int& next_depth) {
  const Parts parts(object);
  if (parts.IsHidden()) return;
  if (CanvasRenderer* renderer = parts.renderer) {
    renderer->_depth = renderer->cull ? -1 : next_depth++;
    renderer->_depth_pass = g_pass_count;
    renderer->_drawn_version = object.OwnTransform().Version();
  }
  for (const Ref<SceneObject>& child : object.Children().span()) {
    if (child->IsActiveSelf()) AssignDepths(*child, next_depth);
  }
}

int64_t CanvasPass::Count() { return g_pass_count; }

bool CanvasPass::IsDrawnBy(const Canvas& canvas, const Camera* camera) {
  if (!canvas.IsRoot() && (!canvas.override_sorting || IsInHiddenCanvas(&canvas.OwningObject()))) return false;
  if (canvas.mode() == CanvasMode::Overlay) return !camera;
  return camera && camera->Sees(canvas.Root().OwningObject().layer) &&
         (canvas.mode() == CanvasMode::WorldSpace || canvas.world_camera() == camera);
}

void CanvasPass::Draw(const Canvas& canvas, DrawList& list) {
  const SceneObject& object = canvas.OwningObject();
  Painter(canvas, list).Paint(object, GroupAlphaOf(object.ParentObject()));
}

}  // namespace dravik
