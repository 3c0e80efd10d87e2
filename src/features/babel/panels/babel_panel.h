#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class Text;
namespace entity {
struct BabelBase;
}
namespace PackBabel {
struct Restore;
}

/// The tower: the group of floors on show as pages of six, the current floor, the first rewards still ahead, the
/// countdown to the reset, and the ways into the next floor, the next group, a reward floor's offers, the reward list
/// and the board. One object, kept for the game's life.
class BabelPanel : public MyPanel2 {
 public:
  BabelPanel();

  /// With `showeffect`, a reward floor's offers show as it opens.
  void OpenWith(bool show_effect) { showeffect = show_effect; }
  /// Enters the current floor: opens its group, its line-up, or its offers.
  void Enter();

 private:
  /// Asks for the reward of a reset the tower went through, once a showing.
  void OnShow() override;
  void OnRefresh() override;
  void OnUpdate() override;
  bool OnPressBack() override;

  void onNextUpdate();
  /// The group's climb in, during which every tap is ignored.
  bool Climbing();
  void EnterByButton();
  /// The current floor enters, while the tower is open.
  void TapFloor(const Ref<entity::BabelBase>& floor);
  /// An offer that can apply opens its heroes.
  void TapRestore(const Ref<PackBabel::Restore>& restore);
  void OpenReward();
  void OpenToplist();
  void HideEffects();
  void Exit();
  void ShowEffectList(bool show);
  void updateview();
  void updateTree();
  void FillFloor(const Weak<SceneObject>& entry, const Ref<entity::BabelBase>& floor, const Weak<SceneObject>& page);
  void updateRestoreList();
  /// The time to the tower's daily refresh, and then the state that it brings.
  Routine CountToRefresh();
  void hideContent(bool show);
  /// After the next group opened: the new group comes in while the rest of the window waits.
  Routine nextstage();

  Node<List> m_pagelist{this, "content"};
  Node<SceneObject> m_selectEffectGo{this, "select_effect"};
  Node<SceneObject> _arrow{this, "up_arrow"};
  Ref<entity::BabelBase> m_curbabelInfo;  ///< Null once every floor is cleared.
  Array<Ref<entity::BabelBase>> m_babellist;
  bool m_maxLevel = false;
  bool showeffect = false;
  bool m_sendrefresh = false;  ///< The state was asked for once in this showing.
};

}  // namespace dravik
