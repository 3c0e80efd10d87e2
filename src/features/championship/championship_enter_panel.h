#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ChampionshipModel;
class List;
namespace PackChampionships {
struct M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS;
}
namespace entity {
struct ChampionShipReward;
}

/// The season for a player signed up: its day and rules, the standing, the defeats used, the tickets with the time to
/// the next, and the day's chests; the attack, the record, the boards and the defence from here. It asks again for the
/// standing once the day's settlement has passed, and opens yesterday's summary once a day.
class ChampionshipEnterPanel : public MyPanel2 {
 public:
  ChampionshipEnterPanel();
  static Ref<ChampionshipEnterPanel> ShowPanel() { return ShowNew<ChampionshipEnterPanel>(); }

 private:
  void OnShow() override;
  void OnRefresh() override;
  void UpdateUI();
  /// Claims the day's chest of so many wins, or shows what it holds.
  void OpenChest(const Ref<entity::ChampionShipReward>& chest);
  void UpdateRewardList();
  void UpdateRewardItem(Weak<SceneObject> item, Ref<entity::ChampionShipReward> data);
  void UpdateJifenInfo();
  void UpdateBottom();
  void HandleRecvTimesReward(Ref<PackChampionships::M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS> data);
  void Attack();
  void ToggleDefence();
  void CloseDefence();
  void CheckDaySummary();
  Routine _UpdateNextJiesuan();
  Routine _UpdateTicketTime(Weak<SceneObject> go_text, int32_t end_time);

  const Ref<ChampionshipModel> model;
  /// Claimable chests glow, but not while the defence's box covers them.
  bool show_reward_effect = true;
  /// The showing's first draw is still to come, which looks whether yesterday's summary is due.
  bool _summary_due = false;
  Node<List> _colours{this, "info/arrtir_info"};
  Node<List> _chests{this, "reward_info/scroll_rect_reward/content"};
  Node<List> _defeats{this, "jifen_info/info2/reward_info"};
  Node<List> _teamlist{this, "bg_bottom/btnlist/zhenrong_info/teamlist"};
};

}  // namespace dravik
