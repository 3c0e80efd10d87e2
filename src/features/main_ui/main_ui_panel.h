#pragma once

#include "features/main_ui/main_ui_mode.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class AdditionItemLogic;
class BottomLogic;
class ChatLogic;
class DailyTaskLogic;
class HeadLogic;
class LeftBottomLogic;
class LeftLogic;
class MoneyBarLogic;
class NavigationLogic;
class OpActiveLogic;
class TaskListLogic;
class TopRightLogic;

/// Parts that are only shown and hidden by their bits.
class DownRightLogic : public UILogic {};
class DownArrowLogic : public UILogic {};

/// The heads-up layer over every scene: one part for each bit of `MainUIMode`.
class MainUIPanel : public MyPanel2 {
 public:
  MainUIPanel();

  /// Shows the parts of the mode and hides the others; a change of mode builds the panel anew.
  void ShowPanel(MainUIMode mode);
  /// Shown when the mode shares a bit with the one last shown.
  void ShowLogic(const Ref<UILogic>& logic, MainUIMode mode);
  void ShowLogic(const Weak<SceneObject>& go, MainUIMode mode);
  void ShowLogic(const Ref<UILogic>& logic, bool visible);
  MainUIMode cur_mode() const { return _cur_mode; }

  Ref<MoneyBarLogic> money_bar;
  Ref<TopRightLogic> top_right_info;
  Ref<DownRightLogic> down_right_info;
  Ref<BottomLogic> bottom_info;
  Ref<TaskListLogic> task;
  Ref<NavigationLogic> navigation;
  Ref<HeadLogic> headbar;
  Ref<ChatLogic> chat;
  Ref<DailyTaskLogic> dailytask;
  Ref<LeftBottomLogic> left_bottom_info;
  Ref<LeftLogic> left_info;
  Ref<OpActiveLogic> op_activity;
  Ref<DownArrowLogic> arrow;
  Ref<AdditionItemLogic> addition_item;

 private:
  void InitLogics();

  MainUIMode _cur_mode = MainUIMode::None;
  // The parts' roots, which the parts bind to: a tree without one fails at its first showing, where the part alone
  // would stay unbound without a word.
  Node<SceneObject> _money_bar_root{this, "money_bar"};
  Node<SceneObject> _top_right_root{this, "scroll_rect_topright/topright/topright"};
  Node<SceneObject> _down_right_root{this, "downright"};
  Node<SceneObject> _bottom_root{this, "bottom"};
  Node<SceneObject> _task_root{this, "bottom_info/tasklist"};
  Node<SceneObject> _navigation_root{this, "second_building_team"};
  Node<SceneObject> _head_root{this, "head"};
  Node<SceneObject> _chat_root{this, "bottom_info/chat_info"};
  Node<SceneObject> _daily_task_root{this, "topleft/dailytask"};
  Node<SceneObject> _left_bottom_root{this, "leftbottom"};
  Node<SceneObject> _left_root{this, "building_team"};
  Node<SceneObject> _activity_root{this, "topright"};
  Node<SceneObject> _arrow_root{this, "downarrow"};
  Node<SceneObject> _addition_item_root{this, "topleft/addition_item"};
};

}  // namespace dravik
