#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// Tickets left but the day's defeats used up: the defeats start again by a watched advert, or by a ticket item bought
/// and used at once.
class ChampionshipFailTipPanel : public MyPanel2 {
 public:
  ChampionshipFailTipPanel();
  static Ref<ChampionshipFailTipPanel> ShowPanel() { return ShowNew<ChampionshipFailTipPanel>(); }

 private:
  void OnRefresh() override;
  /// The defeats' reset after an advert closes the window; other counters' do not.
  void HandleAdsReset(int32_t base_id);
  void Buy();

  Node<List> _defeats{this, "defeated_info/list"};
};

}  // namespace dravik
