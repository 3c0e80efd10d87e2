#pragma once

#include "ui/widgets/core/ui_behaviour.h"

namespace dravik {

/// Keeps its object over the whole root canvas, wherever it sits in the tree.
class AlignScreen final : public UIBehaviour {
 private:
  void OnInitState() override;
  void OnEnable() override;
  void OnLateUpdate() override { Align(); }
  void Align();

  Weak<Canvas> _root_canvas;
};

/// Copies the position and the size of another rectangle in every frame.
class AlignTarget final : public UIBehaviour {
 public:
  RECORD(AlignTarget, UIBehaviour);
  MEMBER(Weak<RectTransform>, target);
  MEMBER(bool, AlignPos, true);
  /// With the anchors and the pivot.
  MEMBER(bool, AlignSize, true);

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;

 private:
  void OnLateUpdate() override;
};

}  // namespace dravik
