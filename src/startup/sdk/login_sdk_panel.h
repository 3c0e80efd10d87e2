#pragma once

#include "ui/framework/panel/simple_panel.h"

namespace dravik {

/// Asks for a numeric user id where there is no SDK login.
class LoginSdkPanel : public SimplePanel {
 public:
  /// Just above the loading screen.
  static constexpr int kDepth = 7001;

  LoginSdkPanel() : SimplePanel("panels/login_sdk", kDepth) {}

 private:
  void OnShow() override;
  void OnClick(const std::string& id) override;
};

}  // namespace dravik
