#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// One line of text, over the scene.
class TalkTipPanel : public MyPanel2 {
 public:
  explicit TalkTipPanel(std::string text = {});

 private:
  void OnInit() override;
  void OnTerm() override;
  void UpdateText();
  void UpdatePos() {}

  std::string _text;
  Node<SceneObject> _label{this, "text"};
};

}  // namespace dravik
