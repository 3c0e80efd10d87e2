#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class NumberInput;

class CommonNumberPanel;

/// What the count dialog asks, within which range, and whom it answers.
struct CommonNumberSetup {
  std::string title;
  std::string desc;
  /// Empty for "OK".
  std::string sureText;
  int32_t initNumber = 0;
  int32_t minNumber = 1;
  int32_t maxNumber = 9999;
  int32_t repeatStep = 1;
  int32_t clickStep = 1;
  /// What "btn_max" sets; below 1 there is no such button.
  int32_t maxvalue = 0;
  bool ShowTenBuy = false;
  Action<int32_t> callback_confirm;
  Action<> callback_cancel;
  Action<int32_t, Ref<CommonNumberPanel>> ValueChangeCallback;
};

/// Asks how many. The confirmed number lies within the range.
class CommonNumberPanel : public MyPanel2 {
 public:
  using Dialog = Ref<CommonNumberPanel>;
  using Confirm = Action<int32_t>;
  using Change = Action<int32_t, Dialog>;

  explicit CommonNumberPanel(CommonNumberSetup setup);

  static Dialog ShowPanel(std::string title, std::string desc, Action<> callback_cancel = {},
                          Confirm callback_confirm = {});
  static Dialog ShowPanelWithRange(std::string title, std::string desc, int32_t init_number, int32_t min_number,
                                   int32_t max_number, int32_t click_step, int32_t repeat_step,
                                   Action<> callback_cancel, Confirm callback_confirm);
  /// With a button that jumps to `max`.
  static Dialog ShowPanelWithRangeAndMax(std::string title, std::string desc, int32_t init_number, int32_t min_number,
                                         int32_t max_number, int32_t click_step, int32_t repeat_step,
                                         Action<> callback_cancel, Confirm callback_confirm, int32_t max);
  static Dialog ShowShopBuy(std::string title, std::string desc, int32_t init_number, int32_t min_number,
                            std::string suretext, int32_t max_number, Confirm callback_confirm, Change textchange);
  static Dialog ShowUse(std::string title, int32_t init_number, int32_t min_number, int32_t max_number,
                        Confirm callback_confirm, Change textchange);

  void updateTip(std::string intro);
  void updateTitle(std::string intro);
  bool OnPressBack() override;

 private:
  /// Sets the field's range and first number, once a showing, so that no drawing resets what the player typed.
  void OnShow() override;
  void OnRefresh() override;
  void OnChange(const std::string& id) override;
  void AddTen();
  void TakeTen();
  void SetMax();
  void ConfirmNumber();
  void Cancel();

  /// Within the range, whatever is being typed.
  int32_t Number() const;
  void UpdateTenButtons() const;

  /// Its texts change by `updateTip` and `updateTitle`.
  CommonNumberSetup _setup;
  Node<NumberInput> input_go{this, "content/input_bar"};
};

}  // namespace dravik
