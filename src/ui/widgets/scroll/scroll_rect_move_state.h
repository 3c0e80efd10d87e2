#pragma once

#include "ui/widgets/controls/selectable.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

/// Shows an arrow while a scroll view can still move in one direction.
class ScrollRectMoveState : public UIBehaviour {
 public:
  RECORD(ScrollRectMoveState, UIBehaviour);
  MEMBER(Weak<ScrollRect>, scrollRect);
  MEMBER(MoveDirection, dir);
  // By default those of its own object.
  MEMBER(Weak<Graphic>, targetGraphic);
  MEMBER(Weak<Selectable>, targetSelectable);

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateState();
};

}  // namespace dravik
