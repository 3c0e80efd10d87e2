#pragma once

#include "platform/render/textures/texture.h"
#include "ui/widgets/graphic/maskable_graphic.h"

namespace dravik {

/// A band, centred on the edge of its rectangle, around which a texture flows.
class BorderEffect : public MaskableGraphic {
 public:
  RECORD(BorderEffect, MaskableGraphic);
  MEMBER(Ref<Texture>, texture);
  MEMBER(float, width, 10);

  Ref<Texture> mainTexture() const override { return texture; }
  Ref<Material> defaultMaterial() const override;
  float GetBestSize(int axis) override { return 2 * width; }

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

 protected:
  void OnFillVBO(VertexHelper& vh) override;
};

}  // namespace dravik
