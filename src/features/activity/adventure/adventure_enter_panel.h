#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroIdLevel;
class List;
class MoneyBarLogic;
class ZhenRongDetail;
namespace entity {
struct Adventure;
struct EquipItem;
struct TollgateBase;
}  // namespace entity
namespace PackActivityTollgate {
struct TollgatePerson;
}

/// A point of the adventure map: its stage's title, cost and rewards, the enemies' colours, the point's line-up
/// condition with its buff, and the point's board; its fight button leads through the line-up editor into the stage.
/// The game keeps one, which every point shows in turn.
class AdventureEnterPanel : public MyPanel2 {
 public:
  AdventureEnterPanel();
  void OpenWith(int parent_sort_id, int activity_id, int point_id);

  int ParentSortID = 0;
  int ActivityID = 0;
  int PointID = 0;

  /// Fills the condition widget `go` for the line-up; the line-up editor calls it for the adventure's mode.
  static void UpdateCondition(const Weak<SceneObject>& go, const Ref<entity::Adventure>& adata,
                              const Ref<ZhenRongDetail>& cur_zhenrong, bool zhenrong_panel);
  /// The point's buff as a floating tip.
  static void ShowBuffTips(const Ref<entity::Adventure>& adata);
  /// The tip of the point's first buff; empty without one.
  static std::string GetBufferTips(const Ref<entity::Adventure>& adata);
  /// The point's condition on a line-up: the heroes that meet it and how many it needs. Without a colour or a camp it
  /// needs none.
  struct Condition {
    int color = 0;
    int camp = 0;
    int count = 0;
    int need = 0;
  };
  static Condition CountCondition(const entity::Adventure& adata, const Ref<ZhenRongDetail>& zhenrong);
  /// Equipment first, then chips, then the bag's order.
  static int compEquip(const Ref<entity::EquipItem>& a, const Ref<entity::EquipItem>& b);

 private:
  void OnRefresh() override;
  void OnHide() override;

  void UpdateUI();
  void UpdateMonsterInfo(const entity::TollgateBase& stage);
  void UpdateElements(Array<std::pair<int, int>> elements);
  void OnZhenrongUpdate();
  void UpdateToplist();
  void OnToplistUpdate(int parent_id, int point_id);
  static void OnInitToplistItem(Weak<SceneObject> item, Ref<PackActivityTollgate::TollgatePerson> person);
  static void UpdateHeros(Weak<SceneObject> item, Ref<HeroIdLevel> data);
  static void OnInitEquipItem(Weak<SceneObject> item, Ref<entity::EquipItem> equip);
  bool IsCanEnter() const;
  void OpenLineup();
  void ShowOwnBuffTips();
  void EnterTollgate(const Ref<ZhenRongDetail>& zhenrong);
  bool DoEnter(const Ref<ZhenRongDetail>& zhenrong);
  bool HasCondition(const Ref<ZhenRongDetail>& zhenrong, std::string& tips) const;
  void SendEnter();
  int StatusOfPoint() const;

  int _tollgate_id = 0;
  Ref<entity::Adventure> _csv_data;
  Node<List> _toplist{this, "content"};
  Node<List> _rewardlist{this, "reward_list"};
  Ref<MoneyBarLogic> _moneybar;
};

}  // namespace dravik
