#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// The plus card's levels: the current one and the next, with their daily diamonds.
class MonthTipPanel : public MyPanel2 {
 public:
  MonthTipPanel();

 private:
  void OnRefresh() override;

  Node<List> _list{this, "itemlist"};
};

/// The plus card offered from other windows: its state, daily amounts and button, and the countdown to the next
/// daily reward.
class MonthTip2Panel : public MyPanel2 {
 public:
  MonthTip2Panel();

 private:
  void OnRefresh() override;
  void TapGet();

  Node<SceneObject> _box{this, "box"};
  Node<SceneObject> _clock{this, "box/times"};
};

}  // namespace dravik
