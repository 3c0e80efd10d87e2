#include "sandbox/player/unattended/story_taps.h"

#include "features/role/profile/role_change_name_panel.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/panels/scenario_skip_panel.h"
#include "sandbox/player/client_driver.h"
#include "ui/text/input/input_field.h"

namespace dravik::sandbox {
namespace {

/// A line is read before the tap that goes on from it.
constexpr double kReadingSeconds = 0.5;
constexpr double kPatienceSeconds = 120;

/// A node of that window, shown, that takes a press; null while the window is away or still opening.
Weak<SceneObject> PressableIn(const Ref<MyPanel2>& panel, std::string_view name) {
  const Weak<SceneObject> node = panel ? panel->FindChild(name, true, false) : nullptr;
  return node && UIManager::IsCanInput(node) ? node : nullptr;
}

bool Press(const Weak<SceneObject>& node) {
  if (!node) return false;
  ClientDriver::Click(ClientDriver::CenterOf(node));
  return true;
}

}  // namespace

bool TapStoryOn() {
  if (Press(PressableIn(UIManager::FindPanel<ScenarioSkipPanel>(), "btn1"))) return true;
  if (const Ref<RoleChangeGenderPanel> gender = UIManager::FindPanel<RoleChangeGenderPanel>()) {
    // The name comes from the server a moment after the window opens.
    const Weak<InputField> input = gender->FindChild<InputField>("input", true, false);
    return input && !input->text().empty() && Press(PressableIn(gender, "btn_sure"));
  }
  const Ref<ScenarioDialogPanel> dialog = UIManager::FindPanel<ScenarioDialogPanel>();
  if (!dialog || !dialog->IsPanelActive() || !dialog->WaitingClick()) return false;
  return Press(PressableIn(dialog, "click_area"));
}

void TapStoriesOnUntil(std::string_view what, const std::function<bool()>& goal) {
  ClientDriver::WaitUntil(what, [&] {
    if (goal()) return true;
    if (TapStoryOn()) ClientDriver::RunFor(kReadingSeconds);
    return goal();
  }, kPatienceSeconds);
}

}  // namespace dravik::sandbox
