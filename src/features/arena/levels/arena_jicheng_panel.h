#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ClipSlider;
class Text;

/// A new season's carry-over of the player's class, shown once: the standing the notice starts from, then on request
/// the climb to the standing carried into the season. It acknowledges its notice as it shows.
class ArenaJichengPanel : public MyPanel2 {
 public:
  ArenaJichengPanel();
  static Ref<ArenaJichengPanel> ShowPanel();

 private:
  void OnInit() override;
  /// Reads the carry-over from its notice and acknowledges it, once a showing.
  void OnShow() override;
  /// The standing the notice starts from, and the offer of the climb after a pause.
  void OnRefresh() override;
  /// The read notice leaves the queue once the server confirms it.
  void HandleRecvNoticeRead(int32_t id);
  void StartClimb();
  void SkipClimb();
  void ShowEndLevel();
  /// Draws the class's badge and the score within it against the class's span.
  void DrawStanding(int32_t level, int32_t score);
  Routine _DelayShowJicheng();
  Routine _StartJicheng();
  /// From one count to another against the bound over a second of real time, unscaled by the game's speed.
  Routine _ChangeScore(int32_t startnum, int32_t endnum, int32_t bound);

  int32_t startlevel = 0;
  int32_t startscore = 0;
  int32_t endlevel = 0;
  int32_t endscore = 0;
  Node<SceneObject> _badge{this, "season/level"};
  Node<SceneObject> _percent{this, "season/process_bar/percent"};
  Node<ClipSlider> _slider{this, "season/process_bar/slider_bar"};
};

}  // namespace dravik
