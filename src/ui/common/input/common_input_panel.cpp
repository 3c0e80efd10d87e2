#include "ui/common/input/common_input_panel.h"

#include "resource/lang/lang.h"
#include "ui/text/input/input_field.h"

namespace dravik {

CommonInputPanel::CommonInputPanel()
    : MyPanel2(
          MyPanel2::Dialog("common_input_panel", {.effect = ShowEffect::CommonMessagePanel, .closes_on = {"btn1"}})) {}

CommonInputPanel::Dialog CommonInputPanel::ShowPanel(std::string title, std::string text, int32_t limitnum, bool iscode,
                                                     std::string code, Confirm SureCallback) {
  const Dialog dialog = ShowNew<CommonInputPanel>();
  dialog->title = title.empty() ? Lang::GetString("common_tishi") : std::move(title);
  dialog->text = std::move(text);
  dialog->limitnum = limitnum;
  dialog->iscode = iscode;
  dialog->code = std::move(code);
  dialog->callbackFun = std::move(SureCallback);
  return dialog;
}

void CommonInputPanel::OnShow() {
  SetText("title/Text", title);
  SetText("tip", text);
  FindChild<InputField>("input")->characterLimit = limitnum;
  SetText("code", code);
  SetActive("code", iscode);
  SetActive("btn1", iscode);
}

void CommonInputPanel::OnClick(const std::string& id) {
  if (id == "btn2") callbackFun(FindChild<InputField>("input")->text(), this);
}

}  // namespace dravik
