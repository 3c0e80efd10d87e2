#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GuiRoomImage;
class List;
class MoneyBarLogic;
class ZhenRongDetail;
namespace entity {
struct MonsterBase;
struct TollgateBase;
struct TollgateWaveMonster;
}  // namespace entity

/// A stage's enemy colours, which the editor shows as its rules: (colour, strongest `monster_sort_id`) pairs.
struct TollgateElements : Object {
  Array<std::pair<int32_t, int32_t>> elements;
};

/// A stage before its battle: bosses, enemy colours, rewards, the achievement, and the ways to fight or sweep it.
class TollgateEnterPanel : public MyPanel2 {
 public:
  /// `active_id` is that of a period activity's stage, 0 for the campaign.
  explicit TollgateEnterPanel(int32_t tollgate_id, int32_t active_id = 0);

  static Ref<TollgateEnterPanel> ShowPanel(int32_t tollgate_id, int32_t active_id = 0) {
    return ShowNew<TollgateEnterPanel>(tollgate_id, active_id);
  }
  /// Draws the enemies' colours, (colour, strongest `monster_sort_id`) pairs, into `go`'s element row.
  static void UpdateElementsItem(const Weak<SceneObject>& go, const Array<std::pair<int32_t, int32_t>>& elements);

  /// The editor's fight action.
  void HandleReturn(Ref<ZhenRongDetail> data);

  const int32_t tollgate_id;
  const int32_t active_id;

 private:
  void OnRefresh() override { UpdateUI(); }
  void OnHide() override;
  bool OnPressBack() override;
  /// Closes at home; opened from a stage's scene, it leaves the scene.
  void Leave();
  void HandleUpdateRewards();

  void UpdateUI();
  void UpdateEnemies(const entity::TollgateBase& stage, const Array<Ref<entity::TollgateWaveMonster>>& monsters,
                     const Array<Ref<entity::MonsterBase>>& bosses);
  /// First-clear rewards first while the stage is not passed, then the others in their order.
  void UpdateRewards();
  void UpdateSweep();
  /// After a lost attempt at the current stage, with few heroes of the colour that beats it.
  void UpdateRestraintAdvice(const entity::TollgateBase& stage);
  /// The running stage bonus with its time left, hidden while none runs.
  void UpdateAddition();
  Routine _UpdateTime(Weak<SceneObject> text, int32_t end_time);
  void ShowAdditionTip();
  void ShowElementsTip();
  /// The boss's model in the room "tollgate_room", on "img_skel".
  void ShowRoom(const Ref<entity::MonsterBase>& boss);
  void RemoveRoom();
  void Enter();
  void Sweep();

  Array<std::pair<int32_t, int32_t>> elements;
  Weak<MoneyBarLogic> _money_bar;
  Weak<GuiRoomImage> _room_img;  ///< Only for a stage whose boss stands in a room.
  bool _advised = false;
  Node<SceneObject> _elements{this, "elements"};
  Node<List> _rewards{this, "content/rewards/list"};
};

}  // namespace dravik
