#pragma once

#include "base/records/record_tables.h"
#include "ui/widgets/core/standard_registry.h"
#include "ui/widgets/core/ui_behaviour.h"
#include "ui/widgets/graphic/value_anim.h"
#include "ui/widgets/graphic/vertex_helper.h"

namespace dravik {

class Material;

/// The two shared materials take the place of the widget's own.
NAMED_ENUM(GraphicShowType, Default = 0, DoubleSide = 1, Gray = 2);
NAMED_ENUM(RenderLayer, Base = 0, Layer1, Layer2, Layer3, Layer4, Layer5, Layer6, Layer7, Layer8, Layer9);
/// Whether the pointer hits a graphic: within its rectangle, anywhere on the screen, or not at all.
NAMED_ENUM(RaycastType, Default = 0, Always = 1, Never = 2);

/// A component that can keep the pointer from the graphics on and below its object.
struct IRaycastFilter {
  virtual bool IsRaycastLocationValid(const Ray& pointer) const = 0;
};

/// The base of the widgets that draw. When its state is marked, it gives new geometry or a new material to the
/// object's `CanvasRenderer`, which is added if it is missing.
class Graphic : public UIBehaviour {
 public:
  RECORD(Graphic, UIBehaviour);
  MEMBER(Color, color_, 1, 1, 1, 1);
  MEMBER(GraphicShowType, show_type_);
  /// Light widgets draw the graphics of different layers in different batches.
  MEMBER(RenderLayer, renderLayer);

  Graphic();
  ~Graphic() override;

  const Color& color() const { return color_; }
  void set_color(const Color& color);
  GraphicShowType show_type() const { return show_type_; }
  void set_show_type(GraphicShowType type);
  virtual RaycastType raycastType() const { return RaycastType::Never; }
  virtual void set_raycastType(RaycastType type) {}

  virtual Ref<Material> defaultMaterial() const;
  virtual Ref<Material> material() const;
  /// Null brings the default back.
  virtual void set_material(Ref<Material> material);
  virtual Ref<Material> materialForRendering();
  virtual Ref<Texture> mainTexture() const;

  /// The size of the content, for the layout pass.
  virtual float GetBestSize(int axis) = 0;
  virtual void SetNativeSize() {}
  /// The object was queued for layout or for a rebuild.
  virtual void OnSetDirty() {}
  /// `flags` are `kVerticesDirty` and `kMaterialDirty`.
  virtual void Rebuild(int flags);
  /// Adds the graphic's own geometry, without its modifiers.
  void FillVBO(VertexHelper& vh) { OnFillVBO(vh); }
  /// Appends the object's modifiers, enabled or not, in the order they run.
  void CollectVertexModifies(Array<Ref<IVertexModifier>>& modifiers) const;

  // Fades change the renderer's colour, which multiplies `color`.
  void CrossFadeColor(const Color& target, float duration, bool ignore_time_scale, bool use_alpha, bool use_rgb = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignore_time_scale);
  static Color CreateColorFromAlpha(float alpha) { return Color::Black().WithAlpha(alpha); }
  /// Steps all running fades. Graphics have no update of their own, so a still screen costs nothing.
  static void UpdateFades();

  /// Snapped to whole pixels on a pixel-perfect canvas.
  Vector2 PixelAdjustPoint(Vector2 point) const;
  Rect GetPixelAdjustedRect() const;
  /// Whether every filter from this object up lets the pointer through.
  virtual bool Raycast(const Ray& pointer) const;

  CanvasRenderer& canvasRenderer();
  /// Its place in the last frame's drawing order; -1 when it was not drawn.
  int depth() const;
  const Weak<Canvas>& RegistedCanvas() const { return _reg_canvas; }

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;
  void OnAnimated() override { SetAllDirty(); }

 protected:
  virtual void UpdateGeometry();
  virtual void UpdateMaterial();
  /// By default one quad in the graphic's colour.
  virtual void OnFillVBO(VertexHelper& vh);

  void OnInitState() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { ClearRenderer(); }
  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }
  void OnBeforeTransformParentChanged() override { UnregisterFromCanvas(); }
  void OnTransformParentChanged() override { RegisterGraphicForCanvas(); }
  void OnSurroundingsChanged() override;

 private:
  void RegisterGraphicForCanvas();
  void UnregisterFromCanvas();
  void ClearRenderer();
  void StepFades();

  Ref<CanvasRenderer> _renderer;
  Ref<Material> _custom_mat;
  Weak<Canvas> _reg_canvas;
  int _reg_canvas_id = 0;
  StandardRegistry<Graphic>::Node _reg_node;

  ValueAnim<float> _alpha_anim;
  ValueAnim<Color> _color_anim;
  bool _fades_rgb = false;
  bool _fades_alpha = false;
  StandardRegistry<Graphic>::Node _fade_node;
};

namespace GraphicRegistry {

/// The active graphics whose nearest canvas this is, in the order they registered.
const StandardRegistry<Graphic>& GetGraphicsForCanvas(const Canvas& canvas);

}  // namespace GraphicRegistry
}  // namespace dravik

// The field table of this record is built once, in graphic.cpp.
// clang-format off
#define DRAVIK_GRAPHIC_RECORDS(R) \
  R(dravik::Graphic)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_GRAPHIC_RECORDS);
