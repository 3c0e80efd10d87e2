#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ChampionshipModel;
class List;
class MoneyBarLogic;
class ZhenRongDetail;
namespace PackHero {
struct HeroDetail;
}

/// The opponent that the server chose against the player's attack line-up, with the tickets left and the time to the
/// next; the attack line-up's editor and the fight from here. A line-up of another season stands empty, and the fight
/// opens the editor first.
class ChampionshipVsPanel : public MyPanel2 {
 public:
  ChampionshipVsPanel();
  static Ref<ChampionshipVsPanel> ShowPanel() { return ShowNew<ChampionshipVsPanel>(); }

 private:
  void OnRefresh() override;
  void ShowEnemyHero(const Ref<PackHero::HeroDetail>& detail);
  void UpdateEnemyZhenrong();
  void UpdateSelfZhenrong();
  void UpdateBottom();
  static void UpdateEnemyHero(Weak<SceneObject> item, Ref<PackHero::HeroDetail> detail);
  /// The attack line-up's editor under the season's rules; with `fight`, its button starts the fight.
  void EditAttack(bool fight);
  void Fight();
  void ShowEnemyPlayer();
  void ReplaceAttack() { EditAttack(false); }
  void HandleCallback(const Ref<ZhenRongDetail>& zhenrong);

  const Ref<ChampionshipModel> _model;
  Ref<MoneyBarLogic> _money_bar;
  Node<List> _enemy_team{this, "state_vs/other/teamcontent/teamlist"};
  Node<List> _self_team{this, "state_vs/self/teamcontent/teamlist"};
};

}  // namespace dravik
