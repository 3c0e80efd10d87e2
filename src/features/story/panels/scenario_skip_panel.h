#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Offered as the opening scene is entered: watch the story, or switch every story dialog off.
class ScenarioSkipPanel : public MyPanel2 {
 public:
  ScenarioSkipPanel();

 private:
  void OnClick(const std::string& id) override;
  void StopAll();
};

}  // namespace dravik
