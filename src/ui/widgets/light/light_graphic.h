#pragma once

#include "ui/text/font_change_registry.h"
#include "ui/widgets/core/resource_loaders.h"
#include "ui/widgets/core/ui_root.h"
#include "ui/widgets/graphic/maskable_graphic.h"
#include "ui/widgets/list/item_data.h"

namespace dravik {

class SeedRoot;

enum class PressState { None, Start, Keep };

/// A press on a light button. It starts as a point, and is kept once a build has found a button of the template there.
struct PressInfo {
  /// Empty unless the pointer is over the pressed button.
  std::string press_id() const { return is_press ? keep_id : ""; }
  std::string ToString() const;

  PressState state = PressState::None;
  /// In the graphic's space, as the bounds are.
  Vector2 start_pos;
  std::string keep_id;
  Bounds keep_bd;
  bool is_press = false;
};

using UpdateUIHandler = Action<IUIRoot&>;
template <class T>
using UpdateUIHandlerOf = Action<IUIRoot&, T>;

/// Draws a whole template as one mesh. At each rebuild its filler fills a hidden copy of the template, which all light
/// graphics share: so the filler must set everything that differs between them.
class LightGraphic : public MaskableGraphic, public IFontChangeReceiver {
 public:
  using Filler = Action<IUIRoot&, const Value&>;

  RECORD(LightGraphic, MaskableGraphic);
  /// Saved by its name, so an empty stand-in will do for that.
  MEMBER(Weak<SceneObject>, prefab);
  MEMBER(RaycastType, raycastType_);

  // The application points all three at the UI's resource pool.
  static inline Weak<ITemplateLoader> LoadPrefabHandler;
  static inline Weak<IFontLoader> LoadFontHandler;
  static inline Weak<ISpriteLoader> LoadSpritehandler;

  /// The filler runs at every rebuild, until the graphic is disabled.
  void UpdateUI(UpdateUIHandler handler) { Show(IgnoringData(std::move(handler)), {}); }
  template <class T>
  void UpdateUI(std::type_identity_t<UpdateUIHandlerOf<T>> handler, const T& data) {
    Show(ItemData::Untyped(std::move(handler)), ItemData::Wrap(data));
  }
  void Show(Filler filler, Value data);
  static Filler IgnoringData(UpdateUIHandler handler);

  virtual bool IsSelected() const { return false; }
  /// Null while nothing is pressed.
  virtual PressInfo* press_info() { return nullptr; }
  /// For the builder.
  void FillSeed(SeedRoot& seed);

  RaycastType raycastType() const override { return raycastType_; }
  void set_raycastType(RaycastType type) override { raycastType_ = type; }
  float GetBestSize(int axis) override;
  void Rebuild(int flags) override;
  void OnFontTextureChanged(const Ref<Font>& font) override;

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;
  static void WriteTemplate(IResourceSaverEx& saver, const Weak<SceneObject>& original);
  static Weak<SceneObject> ReadTemplate(IResourceLoaderEx& loader);

  /// Where its template lies in the outermost light graphic.
  Vector3 builder_offset;
  /// Logs the batches of the next rebuild.
  bool dump_rebuild = false;

 protected:
  bool has_button() const { return _has_button; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Filler _handler;
  FontChangeRegistry::Node _font_node;
  // Of the last build.
  bool _has_text = false;
  bool _has_button = false;
  Vector2 _last_size;
};

}  // namespace dravik
