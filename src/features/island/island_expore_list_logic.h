#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class List;
class ParticalInstance;
namespace PackIslandExplore {
struct IslandList;
struct TeamList;
}  // namespace PackIslandExplore

/// The guild window's expeditions tab: the open islands and the next locked one with their tasks and countdowns, the
/// player's teams with their states and unlock progress, and the way to the lent heroes. It keeps nothing of its own
/// and draws the model again at each of its events.
class IslandExporeListLogic : public UILogic {
 public:
  IslandExporeListLogic();

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  void ShowTappedItem();

  void OnSelfHelpListUpdate();
  void OnTeamUnLock(int32_t team_id);
  void UpdateIslandItem(Weak<SceneObject> item, Ref<PackIslandExplore::IslandList> island);
  void UpdateTeamItem(Weak<SceneObject> item, Ref<PackIslandExplore::TeamList> team);
  void SetUnlockTeam(const Weak<SceneObject>& item, const PackIslandExplore::TeamList& team);
  void PlayLoop(const Weak<SceneObject>& item);
  void ClearEffect();
  void ClickIsland(const Ref<PackIslandExplore::IslandList>& island);
  /// The island of the row whose button was tapped.
  void ClickRowsIsland();
  void ClickTeam(const Ref<PackIslandExplore::TeamList>& team);
  Routine CountTime(Weak<SceneObject> text, int32_t expire);
  Routine _UnLockTeam(int32_t team_id);

  Array<Weak<ParticalInstance>> _effects;
  Weak<List> _team_list;
  Ref<PackIslandExplore::IslandList> _max_opened_island;
};

}  // namespace dravik
