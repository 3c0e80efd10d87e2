#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The button that leaves the scene, shown by the mode bit `Exit` above the other panels.
class ExitButtonPanel : public MyPanel2 {
 public:
  ExitButtonPanel();

 private:
  Node<SceneObject> _leave{this, "btn_leave"};
};

}  // namespace dravik
