#pragma once

#include "ui/framework/panel/simple_panel.h"

namespace dravik {

/// The one error box of start-up: a text, and a button that runs a callback, usually the step to try again.
class ErrorMsgPanel : public SimplePanel2 {
 public:
  ErrorMsgPanel() : SimplePanel2("panels/error_msg", PanelDepth::SysAlert, ShowMode::Modal) {}

  /// Replaces the error that is shown, with its callback. That may be null.
  static Ref<ErrorMsgPanel> ShowError(Action<> callback, std::string_view error);
  static bool IsShown() { return Instance()->IsShow(); }
  void SetErrorMsg(std::string_view error, Action<> callback);
  void OnConfrim();

 private:
  static const Ref<ErrorMsgPanel>& Instance();
  void OnShow() override;
  void OnClick(const std::string& id) override;

  std::string _error_msg;
  Action<> _callback;
};

}  // namespace dravik
