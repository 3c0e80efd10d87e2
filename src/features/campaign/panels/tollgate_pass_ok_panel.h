#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroInfo;
class List;
class TollgateModel;

/// A won stage with its rating: a card for each hero of the line-up, its experience filling level by level, its two
/// scores as numbers and bars, and the best hero marked. "btn_next" goes on to the rewards.
class TollgatePassOKPanel : public MyPanel2 {
 public:
  TollgatePassOKPanel();

  /// The card's callback: fills the hero's bar from its old level and experience.
  void HandleLevelUpNew(Weak<SceneObject> card, Ref<HeroInfo> hero);

 private:
  void OnInit() override;
  void OnShow() override;
  void TrainTappedHero();
  void ShowReward();
  bool OnPressBack() override { return true; }
  void LeaveStage();

  /// A hero changed after the result: its card shows the change, without the fill.
  void HandleHeroUpdate(int32_t type, Ref<HeroInfo> old_hero, Ref<HeroInfo> new_hero);
  Routine _PlayListAnim();
  Routine _LevelUp(Weak<SceneObject> card, Ref<HeroInfo> hero, int32_t level, int32_t exp);

  Weak<TollgateModel> _model;
  int64_t music_time = 0;  ///< Server seconds of the last level-up sound.
  Node<SceneObject> _team_info{this, "team_info"};
  Node<List> _team{this, "team_info/teamlist"};
};

}  // namespace dravik
