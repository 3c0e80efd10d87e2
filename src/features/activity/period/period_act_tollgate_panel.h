#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ClipSlider;
class Image;
class List;
namespace entity {
struct TollgateBase;
}
namespace PackTollgate {
struct M2C_TOLLGATE_ACTIVE_INFO;
struct TollgateActiveFinishInfo;
}  // namespace PackTollgate

/// A period activity's stages: the played ones and the next, which opens at its time, each with its points and its
/// achievement, and the festival sigils that the stages' first clears give. Opened by `ShowTollgatePanel`.
class PeriodActTollgatePanel : public MyPanel2 {
 public:
  PeriodActTollgatePanel(int activity_id, int style_id);

  const int ActivityID;

 private:
  /// The stages, the sigils' progress and the award button's dot. Drawn at each showing, not at each record: a won
  /// stage's records come before its result, and the way back from the battle opens the window anew.
  void OnRefresh() override;
  void UpdateUI();
  void UpdateSummonEquipProgress();
  void UpdateAwardDot();
  void OnInitItem(Weak<SceneObject> item, Ref<entity::TollgateBase> stage);
  Routine CountTime(Weak<SceneObject> lock, int expire);
  void ClickStage(const Ref<entity::TollgateBase>& stage);

  Ref<PackTollgate::M2C_TOLLGATE_ACTIVE_INFO> _tollgate_info;
  Ref<entity::TollgateBase> _next_tollgate;
  std::map<int, int> _tollgate_time;  ///< By stage, its opening in server seconds.
  Node<List> _stages{this, "content"};
  Node<ClipSlider> _sigils{this, "pic"};
};

/// A won stage of a period activity: its points for the win, the perfect clear and the achievement, the climb in the
/// ranking, and the score's bar running up through the score awards' thresholds. The campaign's finish shows the one
/// that the controller keeps; "btn_next" hands on to the stage's pass rewards.
class PeriodActTollgateResultPanel : public MyPanel2 {
 public:
  PeriodActTollgateResultPanel();

 private:
  /// Hands a result without points on to the pass rewards, or starts the score's bar, once a showing.
  void OnShow() override;
  /// The points of the win, the perfect clear and the achievement, and the climb in the ranking.
  void OnRefresh() override;
  /// The back key goes on to the rewards, as "btn_next" does: the result has no way back.
  bool OnPressBack() override;
  static const PackTollgate::TollgateActiveFinishInfo* Scored();
  void ShowNormalResult();
  Routine ScoreCycle(int active_id, int gained);

  int _activity_id = 0;
  Node<SceneObject> _info{this, "info"};
  Node<SceneObject> _score{this, "jifen_info"};
  Node<Image> _score_bar{this, "jifen_info/progress_bar"};
  Node<SceneObject> _score_award{this, "jifen_info/icon"};  ///< The award of the threshold that the bar runs to.
};

}  // namespace dravik
