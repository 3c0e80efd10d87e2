/*
 * Builds the parts of the main screen under one panel and shows or hides them by the bits of a
 * mode. The constructor adds the parts as children on their root nodes, so they exist before the
 * first showing. ShowPanel then stores the mode it is given, and its ShowLogic calls test one bit
 * apiece against that stored value.
 */
#include "features/main_ui/main_ui_panel.h"

#include "features/chat/chat_logic.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "features/main_ui/bars/head_logic.h"
#include "features/main_ui/bars/left_bottom_logic.h"
#include "features/main_ui/bars/left_logic.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/main_ui/strips/addition_item_logic.h"
#include "features/main_ui/strips/navigation_logic.h"
#include "features/main_ui/strips/op_active_logic.h"
#include "features/main_ui/strips/task_list_logic.h"
#include "features/task/daily/daily_task_logic.h"
#include "ui/common/money/money_bar_logic.h"

namespace dravik {
namespace {

/// Gold, silver, iron, energy and course.
constexpr int32_t kMainScreenMoney = 79;

}  // namespace

MainUIPanel::MainUIPanel()
    : MyPanel2({.tree = "mainui_panel", .depth = PanelDepth::MainUIDefault, .hide_when_leave_scene = false}) {
  InitLogics();
  // The guide taps the first task by this name.
  ClickOn("taskitem", {this, [this] { task->OutClick("taskitem"); }});
}

void MainUIPanel::InitLogics() {
  money_bar = AddChild<MoneyBarLogic>(_money_bar_root.path());
  top_right_info = AddChild<TopRightLogic>(_top_right_root.path());
  down_right_info = AddChild<DownRightLogic>(_down_right_root.path());
  bottom_info = AddChild<BottomLogic>(_bottom_root.path());
  task = AddChild<TaskListLogic>(_task_root.path());
  navigation = AddChild<NavigationLogic>(_navigation_root.path());
  headbar = AddChild<HeadLogic>(_head_root.path());
  chat = AddChild<ChatLogic>(_chat_root.path());
  dailytask = AddChild<DailyTaskLogic>(_daily_task_root.path());
  left_bottom_info = AddChild<LeftBottomLogic>(_left_bottom_root.path());
  left_info = AddChild<LeftLogic>(_left_root.path());
  op_activity = AddChild<OpActiveLogic>(_activity_root.path());
  arrow = AddChild<DownArrowLogic>(_arrow_root.path());
  addition_item = AddChild<AdditionItemLogic>(_addition_item_root.path());
  chat->ShowChatBtn = true;
}

// While the panel is up, a repeated mode skips Show and only sets the visibility of the parts
// again.
void MainUIPanel::ShowPanel(MainUIMode mode) {
  if (!IsShow() || mode != _cur_mode) Show();
  // Stored before the calls below, because ShowLogic reads this field and not the parameter;
  // stored later, the parts would follow the previous mode.
  _cur_mode = mode;
  using enum MainUIMode;
  ShowLogic(headbar, HEAD_BAR);
  ShowLogic(down_right_info, DOWN_RIGHT);
  ShowLogic(bottom_info, BOTTOM);
  ShowLogic(money_bar, MONEY_BAR);
  ShowLogic(task, Task_BAR);
  ShowLogic(navigation, NAVIGATION);
  ShowLogic(chat, CHAT_INFO);
  ShowLogic(dailytask, DAILY_TASK);
  ShowLogic(left_bottom_info, LEFT_BOTTOM);
  ShowLogic(left_info, LEFT);
  ShowLogic(top_right_info, TOP_RIGHT);
  ShowLogic(op_activity, ACTIVITY);
  ShowLogic(arrow, DOWN_ARROW);
  ShowLogic(addition_item, Addition_Item);
  // A hidden bar keeps the mask it has; the main screen's mask comes back at the next call whose
  // mode includes MONEY_BAR.
  if (money_bar->LocalVisible() && money_bar->mask() != static_cast<MoneyMask>(kMainScreenMoney)) {
    money_bar->set_mask(kMainScreenMoney);
  }
}

void MainUIPanel::ShowLogic(const Ref<UILogic>& logic, MainUIMode mode) {
  // With a stored mode of HEAD_BAR | LEFT, 32 + 2048 = 2080, the head bar gives 2080 & 32 = 32 and
  // shows, while BOTTOM gives 2080 & 8 = 0 and hides. A mode of 0 hides every part.
  logic->SetLocalVisible(HasAny(mode, _cur_mode));
}

void MainUIPanel::ShowLogic(const Weak<SceneObject>& go, MainUIMode mode) {
  if (go) go->SetActive(HasAny(mode, _cur_mode));
}

// Leaves the stored mode alone, so for a part of this panel the choice lasts only until the next
// ShowPanel.
void MainUIPanel::ShowLogic(const Ref<UILogic>& logic, bool visible) { logic->SetLocalVisible(visible); }

}  // namespace dravik
