#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Asks for a line of text. It stays open until the callback, which may refuse the text, hides it.
class CommonInputPanel : public MyPanel2 {
 public:
  using Dialog = Ref<CommonInputPanel>;
  using Confirm = Action<std::string, Ref<MyPanel2>>;

  CommonInputPanel();

  /// `text` is a hint. `limitnum` counts UTF-16 units, and 0 is no limit. With `iscode` it shows a code to copy.
  static Dialog ShowPanel(std::string title, std::string text, int32_t limitnum, bool iscode, std::string code,
                          Confirm SureCallback);
  static Dialog ShowPanel(std::string title, std::string text, int32_t limitnum, Confirm SureCallback) {
    return ShowPanel(std::move(title), std::move(text), limitnum, false, "", std::move(SureCallback));
  }
  static Dialog ShowPanel(std::string title, std::string text, Confirm SureCallback) {
    return ShowPanel(std::move(title), std::move(text), 0, std::move(SureCallback));
  }

  std::string title;
  std::string text;
  int32_t limitnum = 0;
  bool iscode = false;
  std::string code;
  Confirm callbackFun;

 private:
  void OnShow() override;
  void OnClick(const std::string& id) override;
};

}  // namespace dravik
