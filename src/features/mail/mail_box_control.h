#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "net/records/reward.h"

namespace dravik {

class MailBoxControl;
class MailBoxPanel;

/// One row of the mailbox: a notice or a reward mail.
struct MailEntity : Object {
  Ref<PackReward::RewardNotice> notice;
  Ref<PackReward::Reward> reward;
};

/// What the server keeps for the player: reward mails (sort 1), notices (2) and the modes' other rewards (3).
// TODO(mail): receive the mails, the notices and the questionnaire's reward.
class MailBoxModel : public Model {
 public:
  void GetMail(uint32_t sort_id) {}
  void SendC2M_REWARD_GET_OTHER(uint32_t sort_id) {}
  /// Id 0 claims every mail of the sort that waits with items.
  void FetchAll(int32_t id) {}
  void SendQuestionReward(std::string_view questiongid) {}

  Weak<MailBoxControl> control;
  /// With the mail sort that changed.
  MyEvent<uint32_t> EventUpdate;
  /// Null until the server answers sort 1.
  SharedArray<Ref<PackReward::Reward>> MailRewardList;
  /// Null until the server answers sort 2.
  SharedArray<Ref<PackReward::RewardNotice>> MailNoticeList;
  /// Never replaced: cleared and refilled, the reward mails then the notices.
  const SharedArray<Ref<MailEntity>> MailEntityList = SharedArray<Ref<MailEntity>>::Make();
  /// The last of each other-reward sort; kept over restarts.
  OrderedMap<uint32_t, Ref<PackReward::M2C_REWARD_GET_OTHER>> otherRewardMap;
  MyEvent<> RecvOtherReward;
  MyEvent<Ref<PackReward::M2C_REWARD_FETCH_OTHER>> RecvFetchOtherReward;
  /// The other rewards' notice, or null; dropped on every restart.
  Ref<Record> notice_info;
  bool notice_is_get = false;
  /// The timed bonuses that the end-reward windows show; null until the server sends them.
  Ref<PackReward::M2C_AWARD_ADDITION> _addition_award_list;
  MyEvent<> RecvAdditionAward;

  /// Null until a questionnaire is offered.
  Ref<PackReward::M2C_SHOW_QUESTION_REWARD> questionData;
  /// The town is to show the offer when it is next entered.
  bool needShowQuestionFlag = false;
  MyEvent<> OnQuestionupdate;
};

/// The read flags, the red dots and the mailbox window.
// TODO(mail): the mailbox and its read flags.
class MailBoxControl : public Control {
 public:
  void ShowPanel() {}
  /// On the friend tab.
  void ShowFriendPanel() {}
  bool IsMailPanelVisable() const { return false; }
  void RequestMailData() {}
  void HandleFirstEnter() {}
  void LoadReadFlag() {}
  void SaveReadFlag() {}
  bool IsMailRead(int32_t id) const { return false; }
  bool IsNoticeRead(int32_t id) const { return false; }
  void SetMailRead(int32_t id) {}
  void SetNoticeRead(int32_t id) {}
  bool HasUnReadMail() const { return false; }
  void UpdateRedDot() {}

  /// After every save of the read lists.
  MyEvent<> EventMailReadFlagUpdate;
  const Ref<MailBoxModel> model = NewModel<MailBoxModel>(this);
};

}  // namespace dravik
