#include "ui/common/input/common_number_panel.h"

#include "core/log/log.h"
#include "resource/lang/lang.h"
#include "ui/widgets/compound/number_input.h"

namespace dravik {

using Dialog = CommonNumberPanel::Dialog;

CommonNumberPanel::CommonNumberPanel()
    : MyPanel2(MyPanel2::Dialog("common_number_panel", {.effect = ShowEffect::CommonMessagePanel})) {
  ClickOn("btn_addten", &CommonNumberPanel::AddTen);
  ClickOn("btn_delten", &CommonNumberPanel::TakeTen);
  ClickOn("btn_max", &CommonNumberPanel::SetMax);
  ClickOn("btn_yes", &CommonNumberPanel::ConfirmNumber);
  ClickOn("btn_no", &CommonNumberPanel::Cancel);
}

Dialog CommonNumberPanel::ShowPanel(std::string title, std::string desc, Action<> callback_cancel,
                                    Confirm callback_confirm) {
  const Dialog dialog = ShowNew<CommonNumberPanel>();
  dialog->title = std::move(title);
  dialog->desc = std::move(desc);
  dialog->callback_cancel = std::move(callback_cancel);
  dialog->callback_confirm = std::move(callback_confirm);
  dialog->ShowTenBuy = true;
  return dialog;
}

Dialog CommonNumberPanel::ShowPanelWithRange(std::string title, std::string desc, int32_t init_number,
                                             int32_t min_number, int32_t max_number, int32_t click_step,
                                             int32_t repeat_step, Action<> callback_cancel, Confirm callback_confirm) {
  if (max_number < min_number) Log::LogError("min:{0}>max:{1} ", min_number, max_number);
  const Dialog dialog = ShowPanel(title, desc, callback_cancel, callback_confirm);
  dialog->initNumber = init_number;
  dialog->minNumber = min_number;
  dialog->maxNumber = max_number;
  dialog->clickStep = click_step;
  dialog->repeatStep = repeat_step;
  return dialog;
}

Dialog CommonNumberPanel::ShowPanelWithRangeAndMax(std::string title, std::string desc, int32_t init_number,
                                                   int32_t min_number, int32_t max_number, int32_t click_step,
                                                   int32_t repeat_step, Action<> callback_cancel,
                                                   Confirm callback_confirm, int32_t max) {
  const Dialog dialog = ShowPanelWithRange(title, desc, init_number, min_number, max_number, click_step, repeat_step,
                                           callback_cancel, callback_confirm);
  dialog->maxvalue = max;
  return dialog;
}

Dialog CommonNumberPanel::ShowShopBuy(std::string title, std::string desc, int32_t init_number, int32_t min_number,
                                      std::string suretext, int32_t max_number, Confirm callback_confirm,
                                      Change textchange) {
  const Dialog dialog =
      ShowPanelWithRange(title, desc, init_number, min_number, max_number, 1, 1, {}, callback_confirm);
  dialog->sureText = std::move(suretext);
  dialog->ValueChangeCallback = std::move(textchange);
  return dialog;
}

Dialog CommonNumberPanel::ShowUse(std::string title, int32_t init_number, int32_t min_number, int32_t max_number,
                                  Confirm callback_confirm, Change textchange) {
  return ShowShopBuy(title, "", init_number, min_number, Lang::GetString("package_tip_use"), max_number,
                     callback_confirm, textchange);
}

void CommonNumberPanel::updateTip(std::string intro) {
  desc = std::move(intro);
  if (Visible()) SetTextAndActive("content/desc", desc);
}

void CommonNumberPanel::updateTitle(std::string intro) {
  title = std::move(intro);
  if (Visible()) SetText("title/Text", title);
}

void CommonNumberPanel::OnShow() {
  SetText("title/Text", title);
  SetTextAndActive("content/desc", desc);
  SetText("btn_yes", sureText.empty() ? Lang::GetString("btn_ok") : sureText);
  SetActive("btn_addten", ShowTenBuy);
  SetActive("btn_delten", ShowTenBuy);
  SetActive("btn_max", maxvalue >= 1);

  // Both limits at once, since the field refuses limits that cross even for a moment.
  input_go = FindChild<NumberInput>("content/input_bar");
  input_go->MinValue_ = minNumber;
  input_go->MaxValue_ = std::max(minNumber, maxNumber);
  input_go->RepeatStep = repeatStep;
  input_go->ClickStep = clickStep;
  input_go->set_value(initNumber);
  UpdateTenButtons();
}

int32_t CommonNumberPanel::Number() const {
  return Clamp(input_go->value(), input_go->MinValue(), input_go->MaxValue());
}

void CommonNumberPanel::UpdateTenButtons() const {
  if (!ShowTenBuy) return;
  mygui_ext::SetCommButtonGray(FindChild("btn_addten"), Number() >= input_go->MaxValue());
  mygui_ext::SetCommButtonGray(FindChild("btn_delten"), Number() <= input_go->MinValue());
}

void CommonNumberPanel::OnChange(const std::string& id) {
  if (id != "num_input" || !input_go) return;
  UpdateTenButtons();
  ValueChangeCallback(Number(), this);
}

void CommonNumberPanel::AddTen() { input_go->AddValue(10); }

void CommonNumberPanel::TakeTen() { input_go->AddValue(-10); }

void CommonNumberPanel::SetMax() { input_go->set_value(maxvalue); }

void CommonNumberPanel::ConfirmNumber() {
  Guarded([&] { callback_confirm(Number()); });
  PlayHide();
}

void CommonNumberPanel::Cancel() {
  Guarded(callback_cancel);
  PlayHide();
}

bool CommonNumberPanel::OnPressBack() {
  PlayHide();
  return true;
}

}  // namespace dravik
