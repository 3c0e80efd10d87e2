/*
 * Runs a dialog that asks for a number. The static Show methods each fill a CommonNumberSetup,
 * which the panel then owns. On showing, OnShow loads the range, steps and first number into the
 * field, and OnRefresh draws the texts and buttons from the same setup. Edits come back through
 * OnChange, and whatever leaves the panel, by the change callback or by the confirm one, goes
 * through Number, which clamps it.
 */
#include "ui/common/input/common_number_panel.h"

#include "core/log/log.h"
#include "resource/lang/lang.h"
#include "ui/widgets/compound/number_input.h"

namespace dravik {

using Dialog = CommonNumberPanel::Dialog;

CommonNumberPanel::CommonNumberPanel(CommonNumberSetup setup)
    : MyPanel2(MyPanel2::Dialog("common_number_panel", {.effect = ShowEffect::CommonMessagePanel})),
      _setup(std::move(setup)) {
  ClickOn("btn_addten", &CommonNumberPanel::AddTen);
  ClickOn("btn_delten", &CommonNumberPanel::TakeTen);
  ClickOn("btn_max", &CommonNumberPanel::SetMax);
  ClickOn("btn_yes", &CommonNumberPanel::ConfirmNumber);
  ClickOn("btn_no", &CommonNumberPanel::Cancel);
}

// The range stays at the setup's defaults, 1 to 9999. The first number defaults to 0, which Number
// reports as 1.
Dialog CommonNumberPanel::ShowPanel(std::string title, std::string desc, Action<> callback_cancel,
                                    Confirm callback_confirm) {
  return ShowNew<CommonNumberPanel>(CommonNumberSetup{.title = std::move(title),
                                                      .desc = std::move(desc),
                                                      .ShowTenBuy = true,
                                                      .callback_confirm = std::move(callback_confirm),
                                                      .callback_cancel = std::move(callback_cancel)});
}

namespace {

CommonNumberSetup InRange(std::string title, std::string desc, int32_t init_number, int32_t min_number,
                          int32_t max_number, int32_t click_step, int32_t repeat_step, Action<> callback_cancel,
                          CommonNumberPanel::Confirm callback_confirm) {
  // Crossed limits are logged but do not stop the dialog; OnShow then raises the upper limit to
  // the lower one.
  if (max_number < min_number) Log::LogError("min:{0}>max:{1} ", min_number, max_number);
  return {.title = std::move(title),
          .desc = std::move(desc),
          .initNumber = init_number,
          .minNumber = min_number,
          .maxNumber = max_number,
          .repeatStep = repeat_step,
          .clickStep = click_step,
          .ShowTenBuy = true,
          .callback_confirm = std::move(callback_confirm),
          .callback_cancel = std::move(callback_cancel)};
}

}  // namespace

Dialog CommonNumberPanel::ShowPanelWithRange(std::string title, std::string desc, int32_t init_number,
                                             int32_t min_number, int32_t max_number, int32_t click_step,
                                             int32_t repeat_step, Action<> callback_cancel, Confirm callback_confirm) {
  return ShowNew<CommonNumberPanel>(InRange(std::move(title), std::move(desc), init_number, min_number, max_number,
                                            click_step, repeat_step, std::move(callback_cancel),
                                            std::move(callback_confirm)));
}

Dialog CommonNumberPanel::ShowPanelWithRangeAndMax(std::string title, std::string desc, int32_t init_number,
                                                   int32_t min_number, int32_t max_number, int32_t click_step,
                                                   int32_t repeat_step, Action<> callback_cancel,
                                                   Confirm callback_confirm, int32_t max) {
  CommonNumberSetup setup = InRange(std::move(title), std::move(desc), init_number, min_number, max_number, click_step,
                                    repeat_step, std::move(callback_cancel), std::move(callback_confirm));
  // Separate from max_number: this is the target of the jump button, while max_number bounds the
  // field.
  setup.maxvalue = max;
  return ShowNew<CommonNumberPanel>(std::move(setup));
}

Dialog CommonNumberPanel::ShowShopBuy(std::string title, std::string desc, int32_t init_number, int32_t min_number,
                                      std::string suretext, int32_t max_number, Confirm callback_confirm,
                                      Change textchange) {
  // Both steps are 1, and there is no cancel callback.
  CommonNumberSetup setup = InRange(std::move(title), std::move(desc), init_number, min_number, max_number, 1, 1, {},
                                    std::move(callback_confirm));
  setup.sureText = std::move(suretext);
  setup.ValueChangeCallback = std::move(textchange);
  return ShowNew<CommonNumberPanel>(std::move(setup));
}

// The shop dialog with an empty description and the "use" text on its confirm button.
Dialog CommonNumberPanel::ShowUse(std::string title, int32_t init_number, int32_t min_number, int32_t max_number,
                                  Confirm callback_confirm, Change textchange) {
  return ShowShopBuy(title, "", init_number, min_number, Lang::GetString("package_tip_use"), max_number,
                     callback_confirm, textchange);
}

// The text is stored even while the panel is hidden, since OnRefresh draws from the setup and
// would otherwise bring back the old one.
void CommonNumberPanel::updateTip(std::string intro) {
  _setup.desc = std::move(intro);
  if (Visible()) SetTextAndActive("content/desc", _setup.desc);
}

void CommonNumberPanel::updateTitle(std::string intro) {
  _setup.title = std::move(intro);
  if (Visible()) SetText("title/Text", _setup.title);
}

void CommonNumberPanel::OnShow() {
  // Both limits at once, since the field refuses limits that cross even for a moment.
  input_go->MinValue_ = _setup.minNumber;
  // With a minimum of 5 and a maximum of 3, both limits become 5, so the range holds the single
  // number 5 and Number can clamp to it.
  input_go->MaxValue_ = std::max(_setup.minNumber, _setup.maxNumber);
  input_go->RepeatStep = _setup.repeatStep;
  input_go->ClickStep = _setup.clickStep;
  // Set after the limits, so that a Number read in answer to this change is already clamped to the
  // new range.
  input_go->set_value(_setup.initNumber);
}

void CommonNumberPanel::OnRefresh() {
  SetText("title/Text", _setup.title);
  SetTextAndActive("content/desc", _setup.desc);
  SetText("btn_yes", _setup.sureText.empty() ? Lang::GetString("btn_ok") : _setup.sureText);
  SetActive("btn_addten", _setup.ShowTenBuy);
  SetActive("btn_delten", _setup.ShowTenBuy);
  // Shown by maxvalue alone, apart from the two buttons for ten, which follow ShowTenBuy.
  SetActive("btn_max", _setup.maxvalue >= 1);
  UpdateTenButtons();
}

// The field may hold a value outside the range while the player types. With a range of 1 to 20, a
// typed 50 counts as 20 and a 0 as 1.
int32_t CommonNumberPanel::Number() const {
  return Clamp(input_go->value(), input_go->MinValue(), input_go->MaxValue());
}

// A button turns gray at the limit itself, not when fewer than ten are left: with a range of 1 to
// 20, adding ten stays lit at 15 and turns gray at 20. Where both limits are equal, both buttons
// are gray.
void CommonNumberPanel::UpdateTenButtons() const {
  if (!_setup.ShowTenBuy) return;
  mygui_ext::SetCommButtonGray(FindChild("btn_addten"), Number() >= input_go->MaxValue());
  mygui_ext::SetCommButtonGray(FindChild("btn_delten"), Number() <= input_go->MinValue());
}

// Changes of other controls are ignored, as is one that comes before the field is there to read.
// The callback gets the clamped number, which can differ from the typed text, and the panel, so
// that it can call updateTip or updateTitle.
void CommonNumberPanel::OnChange(const std::string& id) {
  if (id != "num_input" || !input_go) return;
  UpdateTenButtons();
  _setup.ValueChangeCallback(Number(), this);
}

void CommonNumberPanel::AddTen() { input_go->AddValue(10); }

void CommonNumberPanel::TakeTen() { input_go->AddValue(-10); }

// A maxvalue above the range still confirms within it: 50 with an upper limit of 20 gives 20, by
// Number.
void CommonNumberPanel::SetMax() { input_go->set_value(_setup.maxvalue); }

// The number is read and handed over before the panel starts to hide.
void CommonNumberPanel::ConfirmNumber() {
  Guarded([&] { _setup.callback_confirm(Number()); });
  PlayHide();
}

void CommonNumberPanel::Cancel() {
  Guarded(_setup.callback_cancel);
  PlayHide();
}

// Leaves without running either callback, unlike the "btn_no" button, which goes through Cancel.
bool CommonNumberPanel::OnPressBack() {
  PlayHide();
  return true;
}

}  // namespace dravik
