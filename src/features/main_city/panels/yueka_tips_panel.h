#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The month-card offer that brings the second building team.
class YuekaTipsPanel : public MyPanel2 {
 public:
  YuekaTipsPanel();

 private:
  void OnRefresh() override;
  void Buy();

  Node<SceneObject> _tips{this, "buy_tips"};
  Node<SceneObject> _price{this, "btn_buy/Text"};
};

}  // namespace dravik
