#pragma once

#include "ui/layout/layout_calculate.h"

namespace dravik {

NAMED_ENUM(AspectMode, None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4);

/// Keeps its rectangle at a ratio of width to height.
class AspectRatioFitter final : public LayoutCalculate {
 public:
  RECORD(AspectRatioFitter, LayoutCalculate);
  MEMBER(AspectMode, aspectMode_);
  MEMBER(float, aspectRatio_, 1);

  AspectMode aspectMode() const { return aspectMode_; }
  void set_aspectMode(AspectMode mode);
  float aspectRatio() const { return aspectRatio_; }
  void set_aspectRatio(float ratio);
  void UpdateRect();
  /// Zero without a parent rectangle.
  Vector2 GetParentSize() const;
  float GetSizeDeltaToProduceSize(float size, int axis) const;

  void CalculateSelfLayout(int axis) override;
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;

 private:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override { UpdateRect(); }
  void FitToParent();

  /// Its own changes of the rectangle come back as notices.
  bool _is_updating = false;
};

/// Both that fit give the best size.
NAMED_ENUM(FitMode, Unconstrained = 0, MinSize = 1, PreferredSize = 2);

/// Sizes its rectangle to the object's best size when asked. In the layout pass, `useContentSize` does that.
class ContentSizeFitter final : public UIBehaviour {
 public:
  // These are in templates, but not in UI-tree files.
  RECORD(ContentSizeFitter, UIBehaviour);
  MEMBER(FitMode, horizontalFit_);
  MEMBER(FitMode, verticalFit_);

  FitMode horizontalFit() const { return horizontalFit_; }
  void set_horizontalFit(FitMode mode);
  FitMode verticalFit() const { return verticalFit_; }
  void set_verticalFit(FitMode mode);
  void SetLayoutHorizontal() { Fit(0, horizontalFit_); }
  void SetLayoutVertical() { Fit(1, verticalFit_); }
  void SetDirty() { SetLayoutDirty(); }

 private:
  void Fit(int axis, FitMode mode);
};

}  // namespace dravik
