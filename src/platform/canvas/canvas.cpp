/*
 * Places root canvases on the screen or before their camera, and answers questions about mode,
 * scale and pixels for the canvases nested below them. Setters write the canvas's own field and
 * call `FitToScreen`, which does nothing for a nested canvas; getters go through `Root`, so a
 * nested canvas's own values lie unused until it becomes a root. Enabled canvases are listed in
 * `g_canvases`, which `ForceUpdateCanvases` fits before it raises `WillRender`.
 */
#include "platform/canvas/canvas.h"

#include "platform/bundle/field_reader.h"
#include "platform/font/font.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"

namespace dravik {
namespace {

// Sizes are divided by the scale factor, so it must stay above zero: setting 0 or -2 stores
// 0.0001.
constexpr float kSmallestScaleFactor = 0.0001F;

// Bare pointers, valid because `OnEnable` adds a canvas and `OnDisable` takes it out again.
Array<Canvas*> g_canvases;

const Canvas* CanvasAbove(const Canvas& canvas) {
  const SceneObject* parent = canvas.OwningObject().ParentObject();
  return parent ? parent->GetComponentInParent<Canvas>(true).get() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(Canvas);

Multicast<>& Canvas::WillRender() {
  static Multicast<> event;
  return event;
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* canvas : g_canvases) canvas->FitToScreen();
  // The count is taken before the handlers run, so a rebuild that they cause shows as a
  // difference. The event is then raised once more, not until the count settles.
  const int font_rebuilds = Font::RebuildCount();
  WillRender().InvokeGuarded();
  // The texts that were built before a font's texture filled up point at glyphs that are gone.
  if (Font::RebuildCount() != font_rebuilds) WillRender().InvokeGuarded();
}

const Array<Canvas*>& Canvas::All() { return g_canvases; }

const Canvas& Canvas::Root() const {
  // The answer holds for one structure version. For C below B below A, C asks B and B asks A, and
  // all three keep A until the structure changes.
  if (!_root || _root_version != SceneObject::StructureVersion()) {
    const Canvas* above = CanvasAbove(*this);
    _root = above ? &above->Root() : this;
    _root_version = SceneObject::StructureVersion();
  }
  return *_root;
}

CanvasMode Canvas::mode() const {
  const Canvas& root = Root();
  return root._mode == CanvasMode::Camera && !root._world_camera ? CanvasMode::Overlay : root._mode;
}

void Canvas::set_mode(CanvasMode mode) {
  _mode = mode;
  FitToScreen();
}

void Canvas::set_world_camera(Weak<Camera> camera) {
  _world_camera = std::move(camera);
  FitToScreen();
}

Weak<Camera> Canvas::EventCamera() const {
  if (mode() == CanvasMode::Overlay) return nullptr;
  // `mode` reports a camera canvas without a camera as an overlay, so the main camera stands in
  // for world-space canvases alone.
  return world_camera() ? world_camera() : Camera::Main();
}

void Canvas::set_plane_distance(float distance) {
  _plane_distance = distance;
  FitToScreen();
}

void Canvas::set_scale_factor(float factor) {
  _scale_factor = std::max(kSmallestScaleFactor, factor);
  FitToScreen();
}

Rect Canvas::PixelRect() const {
  return mode() == CanvasMode::Camera ? world_camera()->PixelRect() : Rect::FromMinMax({}, Screen::Size());
}

int Canvas::EffectiveSortingOrder() const {
  // Below a root of order 2, a canvas that overrides with 7 gives 7 to the nested canvases under
  // it that do not override.
  return override_sorting || IsRoot() ? sorting_order : CanvasAbove(*this)->EffectiveSortingOrder();
}

Vector2 Canvas::PixelAdjustPoint(Vector2 point, const Transform& element) const {
  if (!pixel_perfect || mode() == CanvasMode::WorldSpace) return point;
  const Transform& root = Root().OwningObject().OwnTransform();
  const Vector2 centre = PixelRect().center();
  const Vector3 in_root = root.PointToLocal(element.PointToWorld({point, 0}));
  // The root's origin is its centre, so the centre is added before rounding. With centre 400.5 and
  // scale 2, x = 10.3 becomes 421.1, rounds to 421 and goes back as 10.25.
  const Vector2 pixel = glm::round(Vector2(in_root) * scale_factor() + centre);
  return element.PointToLocal(root.PointToWorld({(pixel - centre) / scale_factor(), in_root.z}));
}

Rect Canvas::PixelAdjustRect(const Rect& rect, const Transform& element) const {
  if (!pixel_perfect) return rect;
  // The corners are rounded separately, so that both ends land on whole pixels; the size may
  // change a little.
  return Rect::FromMinMax(PixelAdjustPoint(rect.min(), element), PixelAdjustPoint(rect.max(), element));
}

void Canvas::FitToScreen() {
  RectTransform* rect = OwningObject().OwnRectTransform();
  if (!rect || !IsActiveAndEnabled() || !IsRoot() || mode() == CanvasMode::WorldSpace) return;

  const Rect pixels = PixelRect();
  // A 1920 by 1080 overlay with scale factor 2 becomes 960 by 540 units, scaled by 2 and centred
  // on (960, 540).
  Placement wanted{.size = pixels.size() / _scale_factor, .position = {pixels.center(), 0}, .scale = _scale_factor};
  if (mode() == CanvasMode::Camera) {
    wanted.position = _world_camera->ViewportToWorldPoint({0.5F, 0.5F, _plane_distance});
    wanted.rotation = _world_camera->OwningObject().OwnTransform().Rotation();
    // The canvas's height in units has to fill the view's height at the plane: 10 world units over
    // 1080 give about 0.0093. The lower bound of 1 prevents a division by zero.
    wanted.scale = _world_camera->ViewHeightAt(_plane_distance) / std::max(wanted.size.y, 1.0F);
  }
  // Writing the same values again would make every matrix of the tree stale.
  if (wanted == _placement && _placed_version == rect->Version()) return;

  const SceneObject* parent = OwningObject().ParentObject();
  const Vector3 inherited = parent ? parent->OwnTransform().WorldScale() : Vector3(1);
  // Divides out the parent's scale, taking 1 for an axis that is 0: a wanted 1 under (2, 0, 4)
  // gives (0.5, 1, 0.25).
  rect->SetLocalScale(wanted.scale / glm::mix(inherited, Vector3(1), glm::equal(inherited, Vector3(0))));
  rect->SetRotation(wanted.rotation);
  rect->SetPivot(Vector2(0.5F));
  rect->SetPosition(wanted.position);
  _placement = wanted;
  // Resizing can call out to code that destroys this canvas, so the members are touched afterwards
  // only if it is still there.
  const Weak<Canvas> self = this;
  rect->SetSize(wanted.size);
  if (self) _placed_version = rect->Version();
}

void Canvas::OnParentChanged() { FitToScreen(); }

void Canvas::OnEnable() {
  g_canvases.push_back(this);
  // Needed before `FitToScreen`, which returns at once for an object without a `RectTransform`.
  OwningObject().GetOrAddComponent<RectTransform>();
  FitToScreen();
  OwningObject().NotifyTree(&Component::OnCanvasChanged);
}

void Canvas::OnDisable() {
  g_canvases.Remove(this);
  OwningObject().NotifyTree(&Component::OnCanvasChanged);
}

// The placement and the cached root and walk are left out, as they belong to the original's place
// in its tree.
void Canvas::CopyStateFrom(const Component& original, const CloneMap& clones) {
  const auto& canvas = static_cast<const Canvas&>(original);
  _mode = canvas._mode;
  _world_camera = clones(canvas._world_camera);
  _plane_distance = canvas._plane_distance;
  _scale_factor = canvas._scale_factor;
  _reference_pixels_per_unit = canvas._reference_pixels_per_unit;
}

// False for an unknown name lets the caller report it. The scale factor goes through its setter to
// keep the lower bound.
bool Canvas::ReadProperty(std::string_view property, const Value& value) {
  if (property == "mode") _mode = FieldReader::ReadPlain<CanvasMode>(value);
  else if (property == "plane_distance") _plane_distance = value.To<float>();
  else if (property == "scale_factor") set_scale_factor(value.To<float>());
  else if (property == "reference_pixels_per_unit") _reference_pixels_per_unit = value.To<float>();
  else return false;
  return true;
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_CANVAS_RECORDS);
