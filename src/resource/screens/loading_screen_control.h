#pragma once

#include "core/module/module.h"
#include "resource/screens/loading_screen_panel.h"

namespace dravik {

/// The loading screen as a module.
class LoadingScreenControl : public Control {
 public:
  void Show() { LoadingScreenPanel::Instance()->Show(); }
  void Hide() { LoadingScreenPanel::Instance()->StartHide(); }
  void SetStatus(std::string_view text, float rate = 0) { LoadingScreenPanel::Instance()->SetStatus(text, rate); }
  /// On the status line, which players see, unlike the panel's error box.
  void SetError(std::string_view text) { SetStatus(text); }
};

}  // namespace dravik
