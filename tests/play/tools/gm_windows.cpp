/*
 * Drives immediate-mode windows through the control list of the last repaint. Captions are looked
 * up in that list, waited for if absent, and turned into clicks at the control's centre. A frame
 * step follows each click, so that the windows can react before the next lookup.
 */
#include "tests/play/tools/gm_windows.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/role/character_control.h"
#include "net/records/sys_info.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "ui/common/notice_control.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;

// The count rises only on a matching caption: for "Run", "Tool", "Run", nth 1 gives index 2.
int IndexOf(std::string_view text, int nth) {
  int seen = 0;
  const Array<Gui::DrawnControl>& drawn = Gui::LastDrawn();
  for (int i = 0; i < drawn.size(); ++i) {
    if (drawn[i].text == text && seen++ == nth) return i;
  }
  return -1;
}

// Flips y between top-based and bottom-based pixels: at height 960, 100 becomes 860.
Vector2 ScreenPoint(Vector2 from_top) { return {from_top.x, static_cast<float>(Screen::Height()) - from_top.y}; }

void WaitFor(std::string_view text, int nth) {
  ClientDriver::WaitUntil(Format("\"{0}\" drawn", text), [&] { return IndexOf(text, nth) >= 0; }, 5);
}

}  // namespace

void ConsoleTest::SetUp() {
  sandbox.grant_gm = true;
  sandbox.game.RecordRequests();
  ReachHome();
}

Array<std::string> ConsoleTest::Sent() const {
  Array<std::string> lines;
  for (const auto& request : sandbox.game.Requests<PackSysInfo::C2B_COMMON_GM>()) lines.push_back(*request->content);
  return lines;
}

int64_t ConsoleTest::Gold() { return PluginMM::character->model->Character->gold; }

// A tip equal to one already shown ends the wait at once, so clear it before expecting a repeat.
void ConsoleTest::WaitForTip(const std::string& tip) {
  ClientDriver::WaitUntil(tip, [&] { return BaseMM::notice->LastTip() == tip; });
}

Optional<Gui::DrawnControl> GuiFinger::Find(std::string_view text, int nth) {
  const int index = IndexOf(text, nth);
  if (index < 0) return std::nullopt;
  return Gui::LastDrawn()[index];
}

Array<std::string> GuiFinger::Captions() {
  Array<std::string> captions;
  for (const Gui::DrawnControl& control : Gui::LastDrawn()) captions.push_back(control.text);
  return captions;
}

// The wait must come first, since Find's result is dereferenced unchecked.
Vector2 GuiFinger::Middle(std::string_view text, int nth) {
  WaitFor(text, nth);
  return Find(text, nth)->rect.center();
}

void GuiFinger::Click(std::string_view text, int nth) {
  ClientDriver::Click(ScreenPoint(Middle(text, nth)));
  ClientDriver::Step();
}

// The caption must not be the first control drawn, as its predecessor is taken as the field.
void GuiFinger::TypeBefore(std::string_view text, int nth, std::string_view typed) {
  WaitFor(text, nth);
  const Gui::DrawnControl field = Gui::LastDrawn()[IndexOf(text, nth) - 1];
  ClientDriver::Click(ScreenPoint(field.rect.center()));
  InputQueue::Type(typed);
  ClientDriver::Step(2);
}

}  // namespace dravik
