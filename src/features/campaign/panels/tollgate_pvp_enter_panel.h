#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class ZhenRongDetail;
namespace entity {
struct MonsterBase;
}  // namespace entity

/// A duel stage before its battle: the player's teams, which a swipe or a tab chooses, against the stage's monsters
/// led by the third of them; the energy it costs; and the editor to change the campaign's team.
class TollgatePVPEnterPanel : public MyPanel2 {
 public:
  explicit TollgatePVPEnterPanel(int32_t tollgate_id);

  static Ref<TollgatePVPEnterPanel> ShowPanel(int32_t tollgate_id) {
    return ShowNew<TollgatePVPEnterPanel>(tollgate_id);
  }

  /// Draws again without the entrance effect.
  void UpdateZhenrong();
  /// The editor's fight action: the chosen team becomes the campaign's.
  void HandleEnter(const Ref<ZhenRongDetail>& data);

  const int32_t tollgate_id;
  /// The team chosen for the fight.
  Ref<ZhenRongDetail> _cur_zhenrong;

 private:
  /// The town's music stops while the duel is prepared.
  void OnShow() override;
  void OnRefresh() override;
  void OnHide() override;
  void OnChange(const std::string& id) override;
  void OnDrag(const std::string& id) override;
  void OnEndDrag(const std::string& id) override;

  void UpdateUI(bool effect);
  void UpdateEnemy(bool effect);
  void UpdateTeamItem(Weak<SceneObject> go, Ref<ZhenRongDetail> info);
  static void UpdateMonsterItem(Weak<SceneObject> go, Ref<entity::MonsterBase> monster);
  /// The team at that place of the strip becomes the chosen one, its tab lit and its power recomputed.
  void Choose(int index, bool animate);
  void ShowPower(int32_t power);
  void Enter();
  void ReplaceTeam();

  Node<List> _team_list{this, "content/self/teamcontent/teamlist"};
  Node<List> _select_tab{this, "content/self/zhenrong_info/zhenrong_selecttab"};
  Array<Ref<ZhenRongDetail>> _teams;
};

}  // namespace dravik
