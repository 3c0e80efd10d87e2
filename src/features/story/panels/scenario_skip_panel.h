#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Offered as the opening scene is entered: watch the story, or switch every story dialog off.
class ScenarioSkipPanel : public MyPanel2 {
 public:
  ScenarioSkipPanel();

 private:
  /// The story plays; either way the window closes with a word on what follows.
  void Watch();
  /// The same, asked again next time.
  void AskAgain();
  void StopAll();
};

}  // namespace dravik
