#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
namespace entity {
struct EquipItem;
}

/// What the tower's reset shows: the reward of the floor reached, and the prompt to climb again.
struct BabelResetOptions {
  std::string title;
  std::string desc;
  std::string num;  ///< The floor's number.
  std::string desc2;
  std::string buttonstr;
  SharedArray<Ref<entity::EquipItem>> equiplist;
  Action<> callback_ok;
  Action<> Callback_Close;  ///< The close button and the back key.
  bool showclose = true;
};

/// The tower's reset: its reward, or the prompt that enters the first floor again.
class BabelResetPanel : public MyPanel2 {
 public:
  explicit BabelResetPanel(BabelResetOptions options);

  /// A new panel each time.
  static Ref<BabelResetPanel> ShowPanel(BabelResetOptions options) {
    return ShowNew<BabelResetPanel>(std::move(options));
  }

  const BabelResetOptions options;

 private:
  void OnRefresh() override;
  /// Closed by the player, answers `Callback_Close` unless the button answered; hidden with its stage, answers nothing.
  void OnPlayHide() override;
  void Get();
  /// Hidden until the reveal shows it.
  static void UpdateReward(Weak<SceneObject> item, Ref<entity::EquipItem> data);

  Node<Text> go_title{this, "title/Text"};
  Node<List> _list{this, "rewards/list"};
  bool _answered = false;
};

}  // namespace dravik
