#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "ui/common/notice_control.h"

namespace dravik {

namespace PackReward {
struct Reward;
}

// TODO(arena): the season championship's state.
class ChampionshipModel : public Model {
 public:
  void SendC2M_CHAMPION_SHIP_GET_INFO() {}
  MyEvent<> RecvChampionshipInfo;
};

// TODO(arena): the season championship.
class ChampionshipControl : public Control {
 public:
  /// A season is shown from its sign-up to its end.
  bool CheckChampionShow() const { return false; }
  /// After a campaign fight: the introduction when the stage unlocks the championship.
  void CheckChampionShipOpen() {}
  /// The end-of-season reward that waits, or null.
  Ref<PackReward::Reward> GetEndReward() { return nullptr; }
  void OpenDefenceZhenrong() {}
  void PlayAdsCallback() {}
  /// The championship's jump opens its window.
  void OnAppInit() override;
  void ShowChampionshipPanel();

  const Ref<ChampionshipModel> model = NewModel<ChampionshipModel>(this);
};

// TODO(arena): the leaderboards.
class ToplistControl : public Control {
 public:
  void ShowMainPanel() { NoticeControl::ShowComingTip(); }
  /// The leaderboard of one sort, such as the guilds' (209).
  void ShowToplist(int32_t sort_id) { NoticeControl::ShowComingTip(); }
};

}  // namespace dravik
