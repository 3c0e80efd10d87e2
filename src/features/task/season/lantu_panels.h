#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class LantuModel;
class LantuRewardLogic;
class LantuTiaozhanLogic;
class ToggleGroup;
namespace entity {
struct LantuVisionBase;
}

/// The season track's window: the challenge tab and the star track's tab, with the time until the challenges end.
/// The one instance is kept between openings (`FindOne`), where the stars' flights look for their nodes; the back key
/// leaves it open.
class LantuMainPanel : public MyPanel2 {
 public:
  LantuMainPanel();
  static Ref<LantuMainPanel> ShowPanel();

  const Ref<LantuTiaozhanLogic>& tiaozhan() const { return _tiaozhan; }
  const Ref<LantuRewardLogic>& reward() const { return _reward; }

 private:
  void OnInit() override;
  void OnRefresh() override;
  bool OnPressBack() override { return false; }
  void UpdateUI();
  Routine _UpdateEndTime();

  Ref<LantuModel> _model;
  Node<ToggleGroup> _tags{this, "tap_group"};
  Ref<LantuTiaozhanLogic> _tiaozhan;
  Ref<LantuRewardLogic> _reward;
};

/// Buys the stars up to a level of the suit, from the first not reached to the last, for gold.
class LantuBuyPanel : public MyPanel2 {
 public:
  LantuBuyPanel();
  static Ref<LantuBuyPanel> ShowPanel();

 private:
  /// The suit's levels, and the choice set back to the last of them, once a showing.
  void OnShow() override;
  /// One level more or less, within the levels that the stars can buy.
  void StepLevel(int step);
  void OnRefresh() override;
  Ref<entity::LantuVisionBase> TargetRow() const;
  /// Stars from the player's to the target level's; none without a target.
  int32_t StarsToAdd() const;

  Ref<LantuModel> _model;
  Array<Ref<entity::LantuVisionBase>> _rows;
  int32_t cur_level = 0;
  int32_t max_level = 0;
  int32_t min_level = 0;
  Node<SceneObject> _bar{this, "condition_info/input_bar"};
};

/// The wish card's offer, product 102, which opens the bought track; the control hides it once the season says bought.
class LantuWishCardPanel : public MyPanel2 {
 public:
  static constexpr std::string_view KEY_LANTU_CHARGE_REWARD = "lantu_charge_rewards";
  static constexpr int32_t VOUCHER_LANTU_ID = 102;

  LantuWishCardPanel();
  static Ref<LantuWishCardPanel> ShowPanel();

 private:
  void OnRefresh() override;

  Ref<LantuModel> _model;
  Node<List> _rewards{this, "item_group"};
};

/// The season's rules.
class LantuTipPanel : public MyPanel2 {
 public:
  LantuTipPanel();
  static Ref<LantuTipPanel> ShowPanel() { return ShowNew<LantuTipPanel>(); }
};

}  // namespace dravik
