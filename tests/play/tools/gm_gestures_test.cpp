// The console's hidden way in from the event stages: the keys A, B and C on the slot machine pass its first, second
// and third event, and send nothing for a player without the right.

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/activity/event/event_messages.h"
#include "features/activity/event/event_panels.h"
#include "features/activity/event_control.h"
#include "features/role/character_control.h"
#include "platform/input/input.h"
#include "sandbox/player/tour/roads.h"
#include "tests/play/tools/gm_windows.h"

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
