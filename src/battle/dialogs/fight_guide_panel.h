#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The pages of the battle's lessons: the children "guide1", "guide2" and so on. It takes no input.
class FightGuidePanel : public MyPanel2 {
 public:
  FightGuidePanel() : MyPanel2({.tree = "fight_guide_panel", .mode = ShowMode::Effect}) {}

  /// Shows that page alone; 0 shows none.
  void ShowGuide(int index, bool need_anim);
  /// Closes the page, and then the panel.
  void PlayHideEffect();

 private:
  void OnShow() override;
  // The battle shows one panel for all its lessons: each hiding forgets the pages, whose objects go with the tree,
  // and the next showing gathers them anew.
  void OnHide() override { _guides.clear(); }

  Array<Weak<SceneObject>> _guides;
};

}  // namespace dravik
