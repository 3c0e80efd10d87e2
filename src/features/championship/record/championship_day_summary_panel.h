#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ChampionshipModel;
class List;

/// Yesterday's settlement of the defence: the day, the score, the defence line-up and its power, the defences held and
/// lost, the day's grade and bonus rate, and every defence up to the last settlement with its bonus.
class ChampionshipDaySummaryPanel : public MyPanel2 {
 public:
  ChampionshipDaySummaryPanel();
  static Ref<ChampionshipDaySummaryPanel> ShowPanel() { return ShowNew<ChampionshipDaySummaryPanel>(); }

 private:
  void OnShow() override;
  void OnRefresh() override;
  void UpdateRecordInfo();

  const Ref<ChampionshipModel> model;
  Node<List> _teamlist{this, "info/teamlist"};
  Node<List> _records{this, "scroll_guard_info/content"};
};

}  // namespace dravik
