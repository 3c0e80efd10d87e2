#pragma once

#include "base/base.h"

namespace dravik {

// TODO(resource/screens): show the loading screen.
class LoadingScreenPanel : public Object {
 public:
  static Ref<LoadingScreenPanel> Instance() {
    static const Ref<LoadingScreenPanel> panel = New<LoadingScreenPanel>();
    return panel;
  }

  void Show() {}
  void SetStatus(std::string_view text) {}
  void SetError(std::string_view error) {}
  void ShowStartScreen() {}
  void HideStartScreen() {}
  void ShowBanshuScreen() {}
};

}  // namespace dravik
