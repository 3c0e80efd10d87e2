#pragma once

#include "platform/render/textures/sprite.h"
#include "ui/widgets/graphic/maskable_graphic.h"
#include "util/math/rect_offset.h"

namespace dravik {

/// Draws a row of sprites, centred vertically, before an optional background. All must lie in one atlas.
class SpriteList : public MaskableGraphic {
 public:
  RECORD(SpriteList, MaskableGraphic);
  MEMBER(Ref<Sprite>, back_img);
  /// Kept for its user: what is drawn is the list given to `SetSpriteList`.
  MEMBER(Array<Ref<Sprite>>, sprite_arr);
  /// Lets a clip fade the renderer.
  MEMBER(float, alpha, 1);
  /// Scales each sprite's pixel size. Not in UI-tree files.
  MEMBER(float, size_rate, 1);
  MEMBER(float, gap);

  /// Sizes the object to the row. An empty or absent list draws nothing.
  void SetSpriteList(SharedArray<Ref<Sprite>> sprites);
  float GetBestSize(int axis) override { return _total_size[axis == 0 ? 0 : 1]; }
  Ref<Texture> mainTexture() const override { return _main_tex; }

  void SaveProperties(const ValueTable& properties) const { properties->Set("gap", gap); }
  void LoadProperties(const ValueTable& properties);
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;
  void OnAnimated() override;
  /// Knows "back_ext", as a table of "left", "right", "top" and "bottom".
  bool ReadProperty(std::string_view property, const Value& value) override;
  void CopyStateFrom(const Component& original, const CloneMap& clones) override;

  /// How far the background reaches beyond the rectangle.
  RectOffset back_ext;

 protected:
  void OnFillVBO(VertexHelper& vh) override;

 private:
  Array<Ref<Sprite>> _sprite_list;
  Ref<Texture> _main_tex;
  Vector2 _total_size;
};

}  // namespace dravik
