#pragma once

#include "platform/gui/gui.h"
#include "tests/play/play.h"

namespace dravik {

/// A player whom the sandbox grants the console, at home, with the console's lines recorded.
class ConsoleTest : public PlayTest {
 public:
  explicit ConsoleTest(HostOptions::Display display = HostOptions::Display::kNone) : PlayTest(display) {}

  void SetUp() override;
  /// The lines that reached the server, in order.
  Array<std::string> Sent() const;
  static int64_t Gold();
  static void WaitForTip(const std::string& tip);
};

/// Finds the immediate-mode windows' buttons, toggles and fields as the last repaint drew them, and works them as a
/// finger would.
struct GuiFinger {
  /// The nth drawn control with that caption; absent when there is none.
  static Optional<Gui::DrawnControl> Find(std::string_view text, int nth = 0);
  static Array<std::string> Captions();
  /// Waits for it, and clicks its middle.
  static void Click(std::string_view text, int nth = 0);
  /// The text field drawn just before the nth control of that caption: clicked, and typed into.
  static void TypeBefore(std::string_view text, int nth, std::string_view typed);
  /// In the screen's pixels from the top, as the input filters take them.
  static Vector2 Middle(std::string_view text, int nth = 0);
};

}  // namespace dravik
