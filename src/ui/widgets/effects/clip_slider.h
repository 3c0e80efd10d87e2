#pragma once

#include "ui/widgets/effects/vertex_effects.h"

namespace dravik {

/// Makes a progress bar of any image, by cutting it to a range of its width rather than squeezing it.
class ClipSlider : public BaseVertexEffect {
 public:
  RECORD(ClipSlider, BaseVertexEffect);
  /// Fractions of the width.
  MEMBER(float, left_, 0.2F);
  MEMBER(float, right_, 0.7F);

  void SetValues(float left, float right);
  float GetValue() const { return right_; }
  void SetValue(float value) { SetValues(0, value); }

  int order() const override { return 0; }
  void ModifyVertices(VertexHelper& vh) override;
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
};

}  // namespace dravik
