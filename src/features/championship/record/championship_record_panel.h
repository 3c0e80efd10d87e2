#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ChampionshipAttackLogic;
class ChampionshipDefenceLogic;
class ChampionshipModel;
class ToggleGroup;

/// The player's season: the score with grade and rank, the season's attack and defence scores, today's defence grade,
/// and the log of attacks and defences as two tabs. The log is asked for at every showing and merged with what is held.
class ChampionshipRecordPanel : public MyPanel2 {
 public:
  ChampionshipRecordPanel();
  static Ref<ChampionshipRecordPanel> ShowPanel() { return ShowNew<ChampionshipRecordPanel>(); }
  const Ref<ChampionshipAttackLogic>& Attacks() const { return _attack; }
  const Ref<ChampionshipDefenceLogic>& Defences() const { return _defence; }

 private:
  void OnShow() override;
  void OnRefresh() override;

  const Ref<ChampionshipModel> _model;
  Ref<ChampionshipAttackLogic> _attack;
  Ref<ChampionshipDefenceLogic> _defence;
  Node<SceneObject> _score{this, "score/score"};
  Node<SceneObject> _standing{this, "standing/Text"};
  Node<ToggleGroup> _tabs{this, "tap_group"};
};

}  // namespace dravik
