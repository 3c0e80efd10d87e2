#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class InputField;

/// Asks for a line of text. It stays open until the callback, which may refuse the text, hides it.
class CommonInputPanel : public MyPanel2 {
 public:
  using Dialog = Ref<CommonInputPanel>;
  using Confirm = Action<std::string, Ref<MyPanel2>>;

  /// `text` is a hint. `limitnum` counts UTF-16 units, and 0 is no limit. With `iscode` it shows a code to copy.
  CommonInputPanel(std::string title, std::string text, int32_t limitnum, bool iscode, std::string code,
                   Confirm SureCallback);

  static Dialog ShowPanel(std::string title, std::string text, int32_t limitnum, bool iscode, std::string code,
                          Confirm SureCallback);
  static Dialog ShowPanel(std::string title, std::string text, int32_t limitnum, Confirm SureCallback) {
    return ShowPanel(std::move(title), std::move(text), limitnum, false, "", std::move(SureCallback));
  }
  static Dialog ShowPanel(std::string title, std::string text, Confirm SureCallback) {
    return ShowPanel(std::move(title), std::move(text), 0, std::move(SureCallback));
  }

  /// An empty one reads "Notice".
  const std::string title;
  const std::string text;
  const int32_t limitnum;
  const bool iscode;
  const std::string code;

 private:
  void OnRefresh() override;
  void Submit();

  const Confirm callbackFun;
  Node<InputField> _input{this, "input"};
};

}  // namespace dravik
