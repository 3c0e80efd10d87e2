#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The championship's introduction, once the stage that unlocks it is cleared; its button opens the championship.
class ChampionshipIntroPanel : public MyPanel2 {
 public:
  ChampionshipIntroPanel();
  static Ref<ChampionshipIntroPanel> ShowPanel() { return ShowNew<ChampionshipIntroPanel>(); }

 private:
  void Go();

  Node<SceneObject> _go{this, "btn_go"};
};

}  // namespace dravik
