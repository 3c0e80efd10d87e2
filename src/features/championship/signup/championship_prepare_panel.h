#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class MoneyBarLogic;
class ChampionshipModel;

/// The season's sign-up: the countdown to its start, its day, its three rules, the sign-up and, once signed up, the
/// defence line-up. Signing up is the saving of the defence in the line-up editor under the season's rules.
class ChampionshipPreparePanel : public MyPanel2 {
 public:
  ChampionshipPreparePanel();
  static Ref<ChampionshipPreparePanel> ShowPanel() { return ShowNew<ChampionshipPreparePanel>(); }

 private:
  void OnRefresh() override;
  void UpdateDefenceZhenrong();
  /// Signed up: the window gives way to the season's phase.
  void HandleRecvChampionShipInfo();
  void HandleEditZhenrong();
  void SignUp();
  Routine _UpdateChampionshipTime(Weak<SceneObject> go, int32_t end_time, int32_t type);

  const Ref<ChampionshipModel> _model;
  Ref<MoneyBarLogic> _money_bar;
  Node<List> _colours{this, "info/arrtir_info"};
  Node<List> _teamlist{this, "zhenrong_info/teamlist"};
};

}  // namespace dravik
