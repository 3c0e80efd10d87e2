#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class InputField;
class ToggleGroup;

/// Renames the role, for a rename card or its price in diamonds. One for the whole run.
class RoleChangeNamePanel : public MyPanel2 {
 public:
  static constexpr int32_t kNameLimit = 14;

  RoleChangeNamePanel();

  /// The card's icon and 1, or the diamond's and the card's price.
  static std::string PriceText();
  /// The name that "btn_sure" would send, or the key of the tip that refuses it.
  struct Check {
    std::string name;
    std::string refusal;
  };
  static Check CheckName(std::string_view typed);

 private:
  void OnInit() override;
  void OnRefresh() override { updateview(); }
  void updateview();
  void Rename();

  Node<InputField> m_textgo{this, "input"};
};

/// The first choice of gender and name, which the story opens while the role has neither. One for the whole run.
class RoleChangeGenderPanel : public MyPanel2 {
 public:
  RoleChangeGenderPanel();

 private:
  void OnInit() override;
  void OnShow() override;
  void onRandName(std::string nick);
  void SendNameAndGender();
  void OnHold(const std::string& id, bool is_start) override;
  bool OnPressBack() override { return true; }

  Node<ToggleGroup> m_selectGroup{this, "select_list"};
  Node<InputField> m_textgo{this, "input"};
};

}  // namespace dravik
