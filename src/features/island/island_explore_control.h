#pragma once

#include "core/module/module.h"
#include "features/island/island_explore_model.h"

namespace dravik {

namespace PackIslandExplore {
struct M2C_FINISH_ISLAND_EXPLORE;
}

/// The guild's expeditions: their data at login and when the guild opens, the guild's dots, and their windows.
class IslandExploreControl : public Control {
 public:
  void RequestExploreData();
  /// The guild's window has opened.
  void OnShowGangPanel();
  /// Teams with something to do, an incomplete set of lent heroes and an unfetched log reward, each counting one.
  int32_t GetRedDotNumber() const;
  bool HasUnFetchLog() const;

  void ShowTaskPanel(int32_t island_id, int32_t team_id);
  /// Ignored while a result is shown.
  void ShowResultPanel(const Ref<PackIslandExplore::M2C_FINISH_ISLAND_EXPLORE>& result);
  void ShowToplistPanel();
  void ShowHelpPanel();

  const Ref<IslandExploreModel> model = NewModel<IslandExploreModel>(this);

 private:
  void OnAppInit() override;
};

}  // namespace dravik
