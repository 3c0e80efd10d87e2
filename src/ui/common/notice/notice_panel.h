#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// The stack of floating tips. They enter and leave one at a time, on the real clock.
class NoticePanel : public MyPanel2 {
 public:
  NoticePanel();

  void AddTip(std::string tips, bool mustshow = false, int effect_id = 0);
  bool HasTipOnScreen() const;

 private:
  struct tipMessage : Object {
    std::string tipstring;
    bool mustShow = false;
    int effect_id = 0;
    float ShowTime = 0;
  };

  void OnUpdate() override;

  void solveQueue();
  Routine playEnterEffect();
  Routine playMoveAction();
  Routine playGoneEffect();

  /// The oldest first.
  Node<List> TextList{this, "text_list"};
  Array<Ref<tipMessage>> m_displayQue;
};

}  // namespace dravik
