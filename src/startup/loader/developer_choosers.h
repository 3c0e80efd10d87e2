#pragma once

#include "base/base.h"

namespace dravik {

/// A column of plain buttons in the middle of the screen, with which a developer picks a platform or a server.
class DeveloperChooser : public Object {
 public:
  /// Draws the buttons until one is pressed.
  Routine Ask();

  Array<std::string> names;
  Optional<int> chosen;

 protected:
  /// What stands under the buttons, from that height on.
  virtual void DrawBelow(float top) {}

 private:
  void Draw();
};

/// Also offers the language, the battle panel's style and the way the tables are loaded.
class PlatformChooser : public DeveloperChooser {
 public:
  PlatformChooser();

  void ApplySettings() const;

 private:
  void DrawBelow(float top) override;

  int _language;
  int _style;
  int _loading_mode = 0;
};

}  // namespace dravik
