#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class MoneyBarLogic;
class ScrollRect;
class SceneObject;
class ZhenRongDetail;
struct ZhenRongHeroInfo;
namespace entity {
struct ArenaLevel;
}

/// The arena's home: the ladder of classes centred on the player's, the score against the class's bound, the defence
/// with its harbour, the arena's daily task, and the ways to the versus window, the editor, the shops and the boards.
class ArenaMainPanel : public MyPanel2 {
 public:
  ArenaMainPanel();
  static Ref<ArenaMainPanel> ShowPanel();
  /// Saves a line-up as the defence of the arena's attack mode, for the town's test fight.
  static void HandleSetDefence(const Ref<ZhenRongDetail>& data);

 private:
  void OnRefresh() override;
  void OnHide() override;
  void OnScrollStart(const std::string& id) override;
  /// The class that stopped nearest the snap point is the one shown, lit and measured against.
  void OnScrollStop(const std::string& id) override;
  void UpdateUI();
  /// The player's score against the bound of the class shown.
  void UpdateProgressBar(const Ref<entity::ArenaLevel>& data);
  void UpdateLevel(Weak<SceneObject> item, Ref<entity::ArenaLevel> data);
  void UpdateTaskInfo();
  void HandleGetSpeedResp(int32_t index) { UpdateTaskInfo(); }
  void UpdateHarbor();
  void UpdateArenaZhenrong();
  void UpdateHeros(Weak<SceneObject> item, Ref<ZhenRongHeroInfo> data);
  /// Browses to a class of the ladder, which the bar then measures against.
  void ShowLevel(int index);
  void ShowLowerLevel() { ShowLevel(_current - 1); }
  void ShowHigherLevel() { ShowLevel(_current + 1); }
  void ShowOwnLevel() { ShowLevel(_own); }
  void EditDefence();
  /// The daily task's chest: its reward, or its claim.
  void OpenTaskBox();

  Ref<MoneyBarLogic> _money_bar;
  /// The classes by id, as the ladder lists them.
  Array<Ref<entity::ArenaLevel>> _levels;
  int _current = -1;
  int _own = -1;
  Node<ScrollRect> _ladder_view{this, "arena_info/scroll_rect_arena"};
  Node<List> _ladder{this, "arena_info/scroll_rect_arena/content"};
  Node<List> _team{this, "team_info/teamcontent/teamlist"};
};

}  // namespace dravik
