/*
 * Keeps a widget's `CanvasRenderer` in step with its colour, material, texture and size. Setters
 * only mark the state dirty, and `Rebuild` later turns the marks into a mesh and a material.
 * Active graphics are listed by canvas in a shared map, and change lists when their nearest canvas
 * changes. Fades write to the renderer's colour directly, without a rebuild, and are stepped
 * through a second shared list.
 */
#include "ui/widgets/graphic/graphic.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_renderer.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/graphic/graphic_assets.h"

namespace dravik {
namespace {

/// By the id of the canvas's object.
std::unordered_map<int, StandardRegistry<Graphic>> g_graphics_by_canvas;
/// The entry of the last canvas that lost all its graphics, for the next one: mostly the same screen shown again.
decltype(g_graphics_by_canvas)::node_type g_spare_entry;
// The graphics with a colour or alpha fade still running; `StepFades` takes them out.
StandardRegistry<Graphic> g_fading;

StandardRegistry<Graphic>& GraphicsOf(int canvas_id) {
  if (const auto found = g_graphics_by_canvas.find(canvas_id); found != g_graphics_by_canvas.end())
    return found->second;
  if (g_spare_entry.empty()) return g_graphics_by_canvas[canvas_id];
  // A new key lets the node's memory be used again. Its registry is empty, because only emptied
  // entries are set aside.
  g_spare_entry.key() = canvas_id;
  return g_graphics_by_canvas.insert(std::move(g_spare_entry)).position->second;
}

}  // namespace

// A canvas without graphics gets a shared empty registry, so asking adds no entry. Do not hold the
// result: the entry may be erased or given to another canvas once its last graphic leaves.
const StandardRegistry<Graphic>& GraphicRegistry::GetGraphicsForCanvas(const Canvas& canvas) {
  static const StandardRegistry<Graphic> none;
  const auto entry = g_graphics_by_canvas.find(canvas.OwningObject().Id());
  return entry == g_graphics_by_canvas.end() ? none : entry->second;
}

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::OnInitState() {
  OwnState().graphic = this;
  canvasRenderer();
}

CanvasRenderer& Graphic::canvasRenderer() {
  // A retired renderer is replaced here, so ask again rather than store the reference.
  if (!_renderer || _renderer->IsRetired()) _renderer = GetOrAddComponent<CanvasRenderer>();
  return *_renderer;
}

int Graphic::depth() const { return _renderer ? _renderer->absolute_depth() : -1; }

void Graphic::OnEnable() {
  UIBehaviour::OnEnable();
  RegisterGraphicForCanvas();
}

void Graphic::OnDisable() {
  UnregisterFromCanvas();
  // As `CanvasRenderer::Clear` does, but a hidden graphic keeps the room of its mesh, so that a row that a list frees
  // and takes again, or a node shown again, draws without allocating. Freed to its pool, or drawn again far shorter,
  // it gives the room back.
  if (_renderer) {
    _renderer->ClearMesh();
    _renderer->set_material_count(0);
    _renderer->texture = nullptr;
    _renderer->color = Color::White();
  }
  UIBehaviour::OnDisable();
}

void Graphic::OnSurroundingsChanged() {
  if (_reg_canvas != canvas()) RegisterGraphicForCanvas();
}

void Graphic::RegisterGraphicForCanvas() {
  if (!IsActive()) return;
  // The old entry has to be left while `_reg_canvas_id` still names it.
  UnregisterFromCanvas();
  _reg_canvas = canvas();
  if (!_reg_canvas) return;
  _reg_canvas_id = _reg_canvas->OwningObject().Id();
  GraphicsOf(_reg_canvas_id).Register(_reg_node, this);
  // Marks made while there was no canvas are still waiting.
  OwnState().SetGraphicDrity(0);
}

void Graphic::UnregisterFromCanvas() {
  // The node leaves first, or the registry would not look empty below. The entry is then found by
  // the stored id, as the canvas is only weakly held and may be gone.
  _reg_node.Unregister();
  _reg_canvas = nullptr;
  const auto entry = g_graphics_by_canvas.find(std::exchange(_reg_canvas_id, 0));
  if (entry == g_graphics_by_canvas.end() || !entry->second.empty()) return;
  if (g_spare_entry.empty()) g_spare_entry = g_graphics_by_canvas.extract(entry);
  else g_graphics_by_canvas.erase(entry);
}

void Graphic::ClearRenderer() {
  if (_renderer) _renderer->Clear();
}

void Graphic::set_color(const Color& color) {
  if (SetProperty(color_, color)) SetVerticesDirty();
}

void Graphic::set_show_type(GraphicShowType type) {
  if (SetProperty(show_type_, type)) SetMaterialDirty();
}

Ref<Material> Graphic::defaultMaterial() const { return GraphicAssets::defaultGraphicMaterial(); }
Ref<Material> Graphic::material() const { return _custom_mat ? _custom_mat : defaultMaterial(); }
Ref<Texture> Graphic::mainTexture() const { return GraphicAssets::whiteTexture(); }

void Graphic::set_material(Ref<Material> material) {
  _custom_mat = std::move(material);
  SetMaterialDirty();
}

// Any type but `Default` passes over the material set with `set_material`, which is kept and
// returns with `Default`. A value outside the enum throws.
Ref<Material> Graphic::materialForRendering() {
  switch (show_type_) {
    case GraphicShowType::Default: return material();
    case GraphicShowType::DoubleSide: return GraphicAssets::doubleGraphicMaterial();
    case GraphicShowType::Gray: return GraphicAssets::grayGraphicMaterial();
  }
  throw UsageError(Format("unknown show_type:{0}", show_type_));
}

void Graphic::Rebuild(int flags) {
  // A culled graphic does no work; `MaskableGraphic` marks it again when it turns visible.
  if (canvasRenderer().cull) return;
  if ((flags & kVerticesDirty) != 0) UpdateGeometry();
  if ((flags & kMaterialDirty) != 0) UpdateMaterial();
}

void Graphic::UpdateGeometry() {
  // Both buffers are shared by all graphics, so rebuilds must run one after another, never inside
  // each other.
  static VertexHelper vh;
  static Array<Ref<IVertexModifier>> modifiers;
  // Runs even when a modifier throws, so that the list holds no references between rebuilds.
  const ScopeExit release([] { modifiers.clear(); });

  vh.Clear();
  vh.BeginSubMesh();
  vh.BeginGraphic();
  const Vector2 size = OwnRect().Size();
  // A negative size skips the filling, but `FillMesh` still runs and replaces the old mesh with an
  // empty one.
  if (size.x >= 0 && size.y >= 0) {
    OnFillVBO(vh);
    CollectVertexModifies(modifiers);
    for (const Ref<IVertexModifier> modifier : modifiers) {
      if (modifier->IsModifierEnabled()) modifier->ModifyVertices(vh);
    }
  }
  vh.FillMesh(canvasRenderer());
}

void Graphic::CollectVertexModifies(Array<Ref<IVertexModifier>>& modifiers) const {
  for (const Ref<UIBehaviour>& widget : OwnState().behaviours().span()) {
    IVertexModifier* modifier = widget->AsVertexModifier();
    if (!modifier || widget->IsRetired()) continue;
    // Searches from the back past higher orders, so that equal orders keep the order of the
    // components. Orders 2, 1, 1 end up as second, third, first.
    int place = modifiers.size();
    while (place > 0 && modifiers[place - 1]->order() > modifier->order()) --place;
    modifiers.Insert(place, modifier);
  }
}

void Graphic::UpdateMaterial() {
  if (!IsActive()) return;
  CanvasRenderer& renderer = canvasRenderer();
  // `OnDisable` sets the count to 0, and slot 0 is needed below.
  if (renderer.material_count() < 1) renderer.set_material_count(1);
  // A pooled node is mostly shown again as it was.
  if (Ref<Material> material = materialForRendering(); material != renderer.GetMaterial(0))
    renderer.SetMaterial(std::move(material), 0);
  if (Ref<Texture> texture = mainTexture(); texture != renderer.texture) renderer.texture = std::move(texture);
}

// All four corners get the uv (1, 1), which suits the plain white texture that `mainTexture` gives
// by default.
void Graphic::OnFillVBO(VertexHelper& vh) { vh.AddQuad(GetPixelAdjustedRect(), Vector4(1), color_); }

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
  const Weak<Canvas> nearest = canvas();
  return nearest ? nearest->PixelAdjustPoint(point, OwnRect()) : point;
}

Rect Graphic::GetPixelAdjustedRect() const {
  const Rect& rect = OwnRect().LocalRect();
  const Weak<Canvas> nearest = canvas();
  return nearest ? nearest->PixelAdjustRect(rect, OwnRect()) : rect;
}

// Climbs from this object to the root and stops at the first refusal. An enabled group that
// ignores its parents ends the asking of groups, but filters are asked all the way up. With such a
// group on the parent, a grandparent's group with `blocks_raycasts` off no longer matters, yet a
// filter there can still refuse.
bool Graphic::Raycast(const Ray& pointer) const {
  bool asks_groups = true;
  for (const SceneObject* object = &OwningObject(); object; object = object->ParentObject()) {
    for (const Ref<Component>& component : object->Components().span()) {
      if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
        if (!asks_groups || !group->enabled()) continue;
        if (!group->blocks_raycasts) return false;
        asks_groups = !group->ignore_parent_groups;
      } else if (const auto* filter = dynamic_cast<const IRaycastFilter*>(component.get())) {
        if (!filter->IsRaycastLocationValid(pointer)) return false;
      }
    }
  }
  return true;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignore_time_scale, bool use_alpha,
                             bool use_rgb) {
  if (!_renderer || (!use_rgb && !use_alpha)) return;
  // Also when the colour is there already: an earlier fade may be about to lead away from it.
  _color_anim.Stop();
  if (_renderer->color == target) return;
  _fades_rgb = use_rgb;
  _fades_alpha = use_alpha;
  // A widget out of sight runs no frames of its own: it takes the colour at once, and shows it when it is shown.
  _color_anim.Start(_renderer->color, target, IsActive() ? duration : 0, ignore_time_scale);
  g_fading.Register(_fade_node, this);
  // The first step is taken at once, so a duration of 0 reaches the target before this call
  // returns.
  StepFades();
}

// Unlike `CrossFadeColor`, this adds a missing renderer, and keeps the full duration on an
// inactive graphic.
void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignore_time_scale) {
  if (!has_init()) return;
  _alpha_anim.Start(canvasRenderer().alpha(), alpha, duration, ignore_time_scale);
  g_fading.Register(_fade_node, this);
  StepFades();
}

void Graphic::UpdateFades() {
  g_fading.Foreach([](Graphic& graphic) { graphic.StepFades(); });
}

void Graphic::StepFades() {
  Color& shown = _renderer->color;
  if (_color_anim.IsPlaying()) {
    const Color faded = _color_anim.Update();
    // Channels outside the fade keep what is shown now. With `_fades_alpha` off, a fade from (1,
    // 1, 1, 0.3) to (0, 0, 0, 1) shows (0.5, 0.5, 0.5, 0.3) halfway.
    shown = (_fades_rgb ? faded : shown).WithAlpha(_fades_alpha ? faded.a : shown.a);
  }
  // Comes after the colour fade, so while both play this one decides the alpha.
  if (_alpha_anim.IsPlaying()) shown.a = _alpha_anim.Update();
  if (!_color_anim.IsPlaying() && !_alpha_anim.IsPlaying()) _fade_node.Unregister();
}

void Graphic::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, color_, show_type_, renderLayer);
}

void Graphic::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  // The order must match `Save`. The fields are set without the dirty marks that the setters make.
  ReadFields(reader, color_, show_type_, renderLayer);
}

void Graphic::Clear() {
  _alpha_anim.Stop();
  _color_anim.Stop();
  // Leaves the fading list before the renderer is emptied, so that no later step tints it again.
  _fade_node.Unregister();
  StopRoutines();
  set_material(nullptr);
  ClearRenderer();
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_GRAPHIC_RECORDS);
