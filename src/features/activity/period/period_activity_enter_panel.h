#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ClipSlider;
class Text;
namespace PackActive {
struct ActiveList;
}

/// A period activity's hub: a button per function, each with its red dot, and the time of the activity's phase.
/// `PeriodActivityControl::ShowActityPanel` opens it, in the look of the activity's style.
class PeriodActivityEnterPanel : public MyPanel2 {
 public:
  PeriodActivityEnterPanel(int active_id, int style_id);

  /// The activity asks for a campaign stage that the player has not passed; unknown progress does not block.
  static bool IsTollgateLimit(int active_id);
  bool IsTollgateLimit() const { return IsTollgateLimit(ActiveID); }
  /// The tip of an activity that asks for a stage not passed yet: the stage's title (a stage that the tables lack is
  /// logged, and its title left empty) and the activity's; empty for an activity without its row.
  static std::string TollgateLimitTip(int active_id);

  const int ActiveID;

 private:
  /// The activity's entry in the list, or none where the list no longer has it.
  Ref<PackActive::ActiveList> Entry() const;
  /// Asks for the functions' states and starts the clock, once a showing.
  void OnShow() override;
  /// The functions' dots, or the notice of an activity still to come, and the summon's progress.
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  void OpenSign();
  void OpenStages();
  void OpenLadderRanking();
  void OpenSummon();
  void OpenAdventure();

  // The red dots of the function buttons, each by its own rule, with the function's time left aside.
  void UpdateSignDot();
  void UpdateRewardDot();
  void UpdateTiaozhanRewardDot();
  void UpdateBossDot();
  void UpdateTollgateDot();
  void UpdateTiaozhanDot();
  void UpdateAdventureDot();
  void UpdateAllDots();
  void SetDot(std::string_view button, bool on, float offx = -40, float offy = -30);
  void UpdateSummon();
  /// The phase's text: the start, the end, the end of the claims, then that the activity is over.
  Routine CountDown(Ref<PackActive::ActiveList> entry);
  Routine ShowSummonNum(int64_t have, int64_t need);
  void TipNotStarted(std::string_view key, int left, bool with_title);

  Node<Text> _left_time{this, "times/Text"};
  Node<ClipSlider> _summon_bar{this, "activity_summon/progress_bar/slider"};
};

/// The card of an activity that has not opened yet: it counts down to the start, and any tap closes it.
class PeriodActivityYuRePanel : public MyPanel2 {
 public:
  PeriodActivityYuRePanel(int active_id, int style_id, int start_time);

  const int ActiveID;
  const int StartTime;

 private:
  void OnRefresh() override;
  void OnClick(const std::string& id) override { Hide(); }
  Routine UpdateTime();

  Node<SceneObject> _left_time{this, "times"};
};

}  // namespace dravik
