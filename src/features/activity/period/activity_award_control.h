#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackScoreAward {
struct activtyInfo;
}

/// The score awards of the period activities, by activity.
// TODO(activity): the score awards.
class ActivityAwardModel : public Model {
 public:
  void SendReq(int activityid) {}
  /// `type` is `PackScoreAward::AWARD_TYPE_*`, `level` the row's `award_level`.
  void SendGetReward(int activityid, int level, int type) {}
  /// An award of the activity can be claimed at its score: a normal one, or a plus one with a valid plus card.
  bool haveRedflag(int activityid) const { return false; }
  /// The activity's state, or null.
  Ref<PackScoreAward::activtyInfo> GetInfo(int activityid) const { return nullptr; }

  MyEvent<> OnDataUpdate;
};

class ActivityAwardControl : public Control {
 public:
  // TODO(activity): the score awards' window.
  void ShowPanel(int activityid) {}

  const Ref<ActivityAwardModel> model = NewModel<ActivityAwardModel>(this);
};

}  // namespace dravik
