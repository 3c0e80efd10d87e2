/*
 * Shows a dialog for one line of text, optionally beside a code. The constructor keeps the texts
 * and the callback, OnRefresh draws them, and Submit hands over what was typed.
 */
#include "ui/common/input/common_input_panel.h"

#include "resource/lang/lang.h"
#include "ui/text/input/input_field.h"

namespace dravik {

// The parameters hide the fields of the same names here, so the initializers test and move the
// arguments.
CommonInputPanel::CommonInputPanel(std::string title, std::string text, int32_t limitnum, bool iscode, std::string code,
                                   Confirm SureCallback)
    : MyPanel2(
          MyPanel2::Dialog("common_input_panel", {.effect = ShowEffect::CommonMessagePanel, .closes_on = {"btn1"}})),
      title(title.empty() ? Lang::GetString("common_tishi") : std::move(title)),
      text(std::move(text)),
      limitnum(limitnum),
      iscode(iscode),
      code(std::move(code)),
      callbackFun(std::move(SureCallback)) {
  ClickOn("btn2", &CommonInputPanel::Submit);
}

CommonInputPanel::Dialog CommonInputPanel::ShowPanel(std::string title, std::string text, int32_t limitnum, bool iscode,
                                                     std::string code, Confirm SureCallback) {
  return ShowNew<CommonInputPanel>(std::move(title), std::move(text), limitnum, iscode, std::move(code),
                                   std::move(SureCallback));
}

void CommonInputPanel::OnRefresh() {
  SetText("title/Text", title);
  SetText("tip", text);
  _input->characterLimit = limitnum;
  SetText("code", code);
  SetActive("code", iscode);
  // This button closes the dialog, so without a code that way out is hidden as well.
  SetActive("btn1", iscode);
}

// The panel goes along with the text because nothing here hides it after a submit.
void CommonInputPanel::Submit() { callbackFun(_input->text(), this); }

}  // namespace dravik
