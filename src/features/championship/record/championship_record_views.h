#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class ChampionshipModel;
namespace PackChampionships {
struct PKHistory;
}

/// The record's attack tab: the player's own attacks, newest first, each with its result and the score it gained.
class ChampionshipAttackLogic : public UILogic {
 public:
  ChampionshipAttackLogic();

  /// The tab's redraws so far: for the measures.
  int64_t Redraws() const { return _redraws; }

 private:
  void OnRefresh() override;
  static void UpdateRecord(Weak<SceneObject> item, Ref<PackChampionships::PKHistory> data);
  void ShowAttacked();

  const Ref<ChampionshipModel> model;
  int64_t _redraws = 0;
};

/// The record's defence tab: the defence line-up, its standing today and every attack on it, with the day's score bonus
/// of each defence held and its replay.
class ChampionshipDefenceLogic : public UILogic {
 public:
  ChampionshipDefenceLogic();

  /// One attack on the player's defence; the summary's rows, `with_replay` false, have no replay.
  static void UpdateRecord(Weak<SceneObject> item, Ref<PackChampionships::PKHistory> data, bool with_replay);
  /// The tab's redraws so far: for the measures.
  int64_t Redraws() const { return _redraws; }

 private:
  void OnRefresh() override;
  void PlayReplay();

  const Ref<ChampionshipModel> model;
  int64_t _redraws = 0;
};

}  // namespace dravik
