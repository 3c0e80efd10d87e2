// The console's hidden ways in: five taps on a title task open it, and so does the gender window's title held; the
// battle's element chart held asks the server to finish the stage, and the keys A, B and C on the slot machine pass
// its first, second and third event, and send nothing for a player without the right.

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/activity/event/event_messages.h"
#include "features/activity/event/event_panels.h"
#include "features/activity/event_control.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/role/character_control.h"
#include "features/role/profile/role_change_name_panel.h"
#include "features/task/title/task_panels.h"
#include "platform/input/input.h"
#include "sandbox/player/tour/roads.h"
#include "tests/play/tools/gm_windows.h"
#include "tools/gm_control.h"
#include "tools/gm_control_panel.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/controls/selectable.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr int32_t kEventCard = 5;

class GMGestures : public ConsoleTest {
 public:
  static void PressKey(char key) {
    InputQueue::SetKey(Key{static_cast<uint8_t>(key)}, true);
    RunFor(0.1);
    InputQueue::SetKey(Key{static_cast<uint8_t>(key)}, false);
    RunFor(0.1);
  }
};

TEST_F(GMGestures, TheSlotMachinesKeysPassItsEvents) {
  const Ref<EventPanel> machine = sandbox::Roads::OpenHubCard<EventPanel>(*this, kEventCard);
  WaitUntil("the offer drawn", [&] { return machine->FindChild("result_tips")->IsActiveSelf(); });
  Array<int32_t> offered;
  for (const auto& event : PluginMM::event_tollgate->model->event_data->events) offered.push_back(event->id);
  ASSERT_EQ(offered.size(), 3);
  PressKey('a');
  PressKey('c');
  WaitUntil("both lines", [&] { return Sent().size() == 2; });
  EXPECT_EQ(Sent(),
            (Array<std::string>{Format("./event_pass {0}", offered[0]), Format("./event_pass {0}", offered[2])}));
}

// The title tasks' window opens the console at the fifth counted tap on its tasks: a tap counts when it repeats the
// task tapped before, so a tap on another and the first back on it count for nothing.
TEST_F(GMGestures, TheFifthTapOnOneTitleTaskOpensTheConsole) {
  Tap("risk");
  Tap("wanfa_1");
  WaitForPanel<TollgateMapPanel>();
  Tap("task");
  const Ref<TaskPanel> window = WaitForPanel<TaskPanel>();
  const Weak<List> list = window->FindChild<List>("list");
  WaitUntil("two tasks", [&] { return list->ItemCount() >= 2; });
  // A control takes one tap in its cool-down: a player's taps come apart.
  const auto tap_task = [&](int item) {
    Tap(list->GetItem(item));
    RunFor(Selectable::default_click_cd);
  };
  const auto console_shown = [] { return PluginMM::gm->panel() && PluginMM::gm->panel()->IsVisable(); };
  for (int i = 0; i < 4; ++i) tap_task(0);
  tap_task(1);
  tap_task(0);
  RunFor(0.3);
  EXPECT_FALSE(console_shown());
  tap_task(0);
  WaitUntil("the console", console_shown);
}

TEST_F(GMGestures, TheBattlesElementChartHeldAsksTheServerToFinishTheStage) {
  StartBattle();
  const Weak<SceneObject> chart = WaitForNode("arrtri_tips");
  // It flies to its corner as the battle opens.
  Optional<Vector2> center;
  WaitUntil("the chart still in its corner", [&] {
    const bool takes_input = chart->IsActiveInHierarchy() && UIManager::IsCanInput(chart);
    const Optional<Vector2> before = std::exchange(center, takes_input ? CenterOf(chart) : Optional<Vector2>());
    return center && before && glm::distance(*center, *before) < 1;
  });
  Hold(*center, 2.5);
  WaitForTip("unknown command");  // The sandbox does not stand in for it.
  EXPECT_EQ(Sent(), Array<std::string>{"tollgate_finish"});
}

// The gender window's title, held, opens the console, at most once in ten seconds, the first of them counted from the
// start.
TEST_F(GMGestures, TheGenderWindowsTitleHeldOpensTheConsoleOnceInTenSeconds) {
  const Ref<RoleChangeGenderPanel> window = PluginMM::character->ShowChangeGender(true);
  WaitUntil("the window", [&] { return window->Visible(); });
  RunFor(10);
  const auto console_shown = [] { return PluginMM::gm->panel() && PluginMM::gm->panel()->IsVisable(); };
  const Vector2 title = CenterOf(window->FindChild("title"));
  Hold(title, 1.5);
  WaitUntil("the console", console_shown);
  PluginMM::gm->panel()->Hide();
  Hold(title, 1.5);
  RunFor(0.5);
  EXPECT_FALSE(console_shown());
}

TEST_F(GMGestures, WithoutTheRightTheKeysSendNothing) {
  PluginMM::character->model->Character->is_can_use_gm = false;  // Withdrawn by the server.
  const Ref<EventPanel> machine = sandbox::Roads::OpenHubCard<EventPanel>(*this, kEventCard);
  WaitUntil("the offer drawn", [&] { return machine->FindChild("result_tips")->IsActiveSelf(); });
  PressKey('a');
  RunFor(0.5);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace dravik
