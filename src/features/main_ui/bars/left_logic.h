#pragma once

#include "features/main_ui/bars/menu_bar_base.h"

namespace dravik {

class BuilddingTeamStatus;
class CommonTipPanel2;

NAMED_ENUM(LeftMenuType, Item1 = 0, Item2 = 1, Count = 2, None = 3);

/// The main screen's building-team bar: one item for each team.
class LeftLogic : public mainui::MenuBar_Base<LeftMenuType> {
 public:
  LeftLogic();

  static void AddRedFlags(LeftMenuType type, bool add);
  /// Redraws both teams.
  void HandleTeamStatusUpdate();
  /// The effect that flies to the second team.
  void OnGetSecondTeam();
  /// Plays the fold-out or the fold-in, as `isshow` says.
  void UpdateUI(bool onshow);

  bool isshow = true;  ///< The list of teams is folded out.
  const std::string showanim = "building_team_show";
  const std::string hideanim = "building_team_hide";

 protected:
  void InitInfos() override;
  /// The teams are tapped by their objects' names.
  void OnClick(LeftMenuType type) override {}
  // The base's icons' state and effects are not this bar's.
  void OnShow() override {}
  void OnHide() override {}
  void OnRefresh() override { HandleTeamStatusUpdate(); }

 private:
  void Fold();
  void TapFirstTeam();
  void TapSecondTeam();
  void UpdateItem(const Weak<SceneObject>& item, const Ref<BuilddingTeamStatus>& data, int index);
  Routine _TimeDown(Weak<SceneObject> text, int32_t expire);
  Routine ticket_timedown(Ref<CommonTipPanel2> tip);
  Routine FlyToSecondTeam();
};

}  // namespace dravik
