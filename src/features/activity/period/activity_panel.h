#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class DaySignLogic;
class MoneyBarLogic;
class ToggleGroup;

/// The activity window: its pages on the left, the daily sign-in and the equipment exchange, and the gold above. Its
/// red dots light the main screen's activity button.
class ActivityPanel : public MyPanel2 {
 public:
  static constexpr std::string_view SIGN = "sign";
  static constexpr std::string_view EquipExchange = "equip_exchange";

  ActivityPanel();

  /// The page to select as the menu builds: `SIGN` or `EquipExchange`.
  void OpenWith(std::string_view page) { _page = std::string(page); }

  /// Adds or removes the red dot of the page `btn_id`.
  static void AddLeftFlags(std::string_view btn_id, bool add);

 private:
  void OnInitComp(const std::string& id) override;
  void ModifyFlags(const FlagList& flags) override;

  Ref<DaySignLogic> m_sign;
  Ref<MoneyBarLogic> _moneybar;
  Node<ToggleGroup> _menu{this, "menulist"};
  std::string _page{SIGN};
};

}  // namespace dravik
