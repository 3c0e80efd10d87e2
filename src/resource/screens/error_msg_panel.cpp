#include "resource/screens/error_msg_panel.h"

#include "core/config/local_lang.h"

namespace dravik {

const Ref<ErrorMsgPanel>& ErrorMsgPanel::Instance() {
  // Kept unshown: it reports the start-up's errors, before the panel stack exists.
  return KeptOne<ErrorMsgPanel>();
}

Ref<ErrorMsgPanel> ErrorMsgPanel::ShowError(Action<> callback, std::string_view error) {
  const Ref<ErrorMsgPanel>& panel = Instance();
  panel->SetErrorMsg(error, std::move(callback));
  if (!panel->IsShow()) panel->Show();
  return panel;
}

void ErrorMsgPanel::SetErrorMsg(std::string_view error, Action<> callback) {
  _error_msg = error;
  _callback = std::move(callback);
  if (sceneObject()) SetText("desc", _error_msg);
}

void ErrorMsgPanel::OnShow() {
  FindChild("btns_list/btn1")->SetActive(false);
  SetText("desc", _error_msg);
  SetText("btns_list/btn2/Text", LocalLang::GetString("btn_ok"));
}

// By name: a start-up panel has no click routes, and this is its one button.
void ErrorMsgPanel::OnClick(const std::string& id) {
  if (id == "btn2") OnConfrim();
}

void ErrorMsgPanel::OnConfrim() {
  // Hidden first, so that a retry which fails at once shows its error.
  Hide();
  std::exchange(_callback, nullptr)();
}

}  // namespace dravik
