#pragma once

#include "base/records/record.h"
#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class ActivityAwardControl;
namespace PackScoreAward {
struct activtyInfo;
struct scoreAwardData;
struct M2C_GET_SCORE_AWARD_INFO;
struct M2C_SCORE_AWARD;
struct M2C_DATA_UPDATE;
}  // namespace PackScoreAward

/// What the client keeps of one activity's score awards.
struct ActivityAwardInfo : Object {
  int activity_id = 0;
  int activity_score = 0;
  int end_time = 0;         ///< Server seconds, as the server sent it.
  int reward_end_time = 0;  ///< The end of the claims at the last update.
  /// The levels in the server's order, taken whole from the first reply; later ones change only their statuses.
  Repeated<PackScoreAward::scoreAwardData> rewardlist;
};

/// The score awards of the period activities, by activity: asked for whenever the activities' list comes.
class ActivityAwardModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override { rewardList.clear(); }

  void SendReq(int activityid);
  /// `type` is `PackScoreAward::AWARD_TYPE_*`, `level` the row's `award_level`.
  void SendGetReward(int activityid, int level, int type);
  /// The activity's awards, or null before its first reply.
  Ref<ActivityAwardInfo> GetAwardInfo(int activityid) const;
  /// An award of the activity can be claimed at its score: a normal one, or a plus one with a valid plus card.
  bool haveRedflag(int activityid) const;

  Weak<ActivityAwardControl> control;
  /// By order of first arrival.
  Array<Ref<ActivityAwardInfo>> rewardList;
  MyEvent<> OnDataUpdate;

 private:
  void onActivityGet();
  void GetInfo(const Ref<PackScoreAward::M2C_GET_SCORE_AWARD_INFO>& reply);
  void GetReward(const Ref<PackScoreAward::M2C_SCORE_AWARD>& reply);
  void GetUpdate(const Ref<PackScoreAward::M2C_DATA_UPDATE>& push);
  void updateOneInfo(const PackScoreAward::activtyInfo& server);
};

class ActivityAwardControl : public Control {
 public:
  /// The activity's score awards, in the look of its style.
  void ShowPanel(int activityid);

  const Ref<ActivityAwardModel> model = NewModel<ActivityAwardModel>(this);
};

/// The part of the score segment from `base` up to `top` that `score` fills, unclamped. A segment of no width, where
/// two thresholds are equal, counts as filled, rather than dividing by zero.
float ScoreSegmentPart(int score, int base, int top);

}  // namespace dravik
