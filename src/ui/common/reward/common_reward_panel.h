#pragma once

#include "data/entity/item.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// What the reward window shows: `CommonRewardPanel::ShowPanel({.title = title, .equiplist = items})`.
struct CommonRewardSetup {
  std::string title;
  /// Hidden when empty.
  std::string desc;
  std::string buttonstr;
  SharedArray<Ref<entity::EquipItem>> equiplist;
  /// One of `CommonRewardPanel`'s claim states.
  int32_t get_status = 0;
  Action<> callback_ok;
  Action<> Callback_Close;
  bool showclose = true;
  bool showanim = true;
};

/// Shows rewards that were received or can be claimed: a title, a text, the items popping in one by one, and one
/// button whose look tells the claim state.
class CommonRewardPanel : public MyPanel2 {
 public:
  // For `get_status`; any other value leaves the button as the layout has it.
  static constexpr int32_t kNotClaimable = 1;
  static constexpr int32_t kClaimable = 2;
  static constexpr int32_t kClaimed = 3;

  explicit CommonRewardPanel(CommonRewardSetup setup);
  static Ref<CommonRewardPanel> ShowPanel(CommonRewardSetup setup);

  const CommonRewardSetup setup;

 private:
  void OnRefresh() override;
  void Confirm();
  /// Closed by the player, by "btn_exit" or the back key, answers `Callback_Close` unless the button answered; hidden
  /// with its stage, answers nothing.
  void OnPlayHide() override;
  /// Closes, and leaves the key to the window below.
  bool OnPressBack() override;
  void UpdateReward(Weak<SceneObject> item, Ref<entity::EquipItem> data);

  Node<SceneObject> go_title{this, "title/Text"};
  Node<SceneObject> go_desc{this, "Text"};
  Node<List> _list{this, "rewards/list"};
  bool _answered = false;
};

/// An explanation with the rewards that go with it.
class CommonRewardAndTipsPanel : public MyPanel2 {
 public:
  CommonRewardAndTipsPanel(std::string title, std::string desc, SharedArray<Ref<entity::EquipItem>> equipItems);
  static Ref<CommonRewardAndTipsPanel> ShowPanel(std::string title, std::string desc,
                                                 SharedArray<Ref<entity::EquipItem>> equipItems);

  const std::string title;
  const std::string desc;
  const SharedArray<Ref<entity::EquipItem>> equipItems;

 private:
  void OnRefresh() override { UpdateUI(); }
  void UpdateUI();
  /// One reward's box, which keeps the item for the tap.
  static void UpdateEquips(Weak<SceneObject> item, Ref<entity::EquipItem> data);

  Node<List> _items{this, "reward_info/item_group"};
};

}  // namespace dravik
