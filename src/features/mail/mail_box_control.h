#pragma once

#include <unordered_set>

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "net/records/reward.h"

namespace dravik {

class MailBoxControl;

/// One row of the mailbox: a notice or a reward mail.
struct MailEntity : Object {
  Ref<PackReward::RewardNotice> notice;
  Ref<PackReward::Reward> reward;
};

/// What the server keeps for the player: reward mails (sort 1), notices (2) and the modes' other rewards (3).
class MailBoxModel : public Model {
 public:
  void GetMail(uint32_t sort_id);
  void FetchReward(uint32_t id, uint32_t sort_id);
  /// Mail id 0 deletes every mail of the sort.
  void DeleteMail(uint32_t sort_id, uint32_t mail_id);
  /// Sort 0 claims everything that waits with items.
  void FetchAll(uint32_t sort_id);
  void SendC2M_REWARD_GET_OTHER(uint32_t sort_id);
  void SendC2M_REWARD_FETCH_OTHER(uint32_t sort_id, uint32_t id);
  void SendQuestionReward(std::string_view questiongid);
  /// The unclaimed mails first, then the oldest; compared, never subtracted, as the fields are unsigned.
  static int SortMailReward(const Ref<PackReward::Reward>& a, const Ref<PackReward::Reward>& b);
  /// The oldest first.
  static int SortMailNotice(const Ref<PackReward::RewardNotice>& a, const Ref<PackReward::RewardNotice>& b);

  void OnAppInit() override;
  void OnRestart() override;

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
  Ref<PackReward::M2C_AWARD_ADDITION> addition_award_list;
  MyEvent<> RecvAdditionAward;

  /// Null until a questionnaire is offered.
  Ref<PackReward::M2C_SHOW_QUESTION_REWARD> questionData;
  /// The town is to show the offer when it is next entered.
  bool needShowQuestionFlag = false;
  MyEvent<> OnQuestionupdate;

 private:
  void ON_M2C_REWARD_GET(const Ref<PackReward::M2C_REWARD_GET>& reply);
  void ON_M2C_REWARD_FETCH_OK(const Ref<PackReward::M2C_REWARD_FETCH_OK>& reply);
  void ON_M2C_REWARD_KEY_DEL(const Ref<PackReward::M2C_REWARD_KEY_DEL>& reply);
  void ON_M2C_REWARD_KEY_AWARD(const Ref<PackReward::M2C_REWARD_KEY_AWARD>& reply);
  void ON_B2C_REWARD_NEW_NOTICE(const Ref<PackReward::B2C_REWARD_NEW_NOTICE>& notice);
  void RecvB2C_REWARD_OTHER_NOTICE(const Ref<PackReward::B2C_REWARD_OTHER_NOTICE>& notice);
  void RecvM2C_REWARD_GET_OTHER(const Ref<PackReward::M2C_REWARD_GET_OTHER>& reply);
  void RecvM2C_REWARD_FETCH_OTHER(const Ref<PackReward::M2C_REWARD_FETCH_OTHER>& reply);
  void onQuestionNotice(const Ref<PackReward::M2C_SHOW_QUESTION_REWARD>& offer);
  void Recv_QuestionReward(const Ref<PackReward::M2C_GET_QUESTION_REWARD>& reply);
  void RecvM2C_AWARD_ADDITION(const Ref<PackReward::M2C_AWARD_ADDITION>& awards);
  void RefreshMailEntityList();
};

/// The read flags, the red dots and the mailbox window.
class MailBoxControl : public Control {
 public:
  MailBoxControl();
  ~MailBoxControl() override;

  /// Asks for the mails and shows the mailbox.
  void ShowPanel();
  /// On the friend tab.
  void ShowFriendPanel();
  bool IsMailPanelVisable() const;
  void RequestMailData();
  void HandleFirstEnter();
  void LoadReadFlag();
  void SaveReadFlag();
  bool IsMailRead(int32_t id) const;
  bool IsNoticeRead(int32_t id) const;
  /// Adds the id and saves; nothing when it is there.
  void SetMailRead(int32_t id);
  /// Adds the id; the next save writes it.
  void SetNoticeRead(int32_t id);
  /// Trim a read list to the ids given, without saving.
  void RemoveDelMail(const Array<int32_t>& exist_mail_ids);
  void RemoveDelNotice(const Array<int32_t>& exist_notice_ids);
  /// Some mail or notice needs the player's attention.
  bool HasUnReadMail() const;
  /// The attention rules of one mail or notice.
  bool NeedsAttention(const PackReward::Reward& reward) const;
  bool NeedsAttention(const PackReward::RewardNotice& notice) const;
  void UpdateRedDot();
  void OnMailUpdate(uint32_t sortid);
  void SetFriendRedDot(bool has_red);
  void CheckMailRedDot();

  /// A claim waits: the mail has items and they were not taken.
  static bool HasRewardReward(const PackReward::Reward& reward);
  static bool HasRewardButFetched(const PackReward::Reward& reward);
  /// As for a mail, but a notice with the background 2 never holds a claim.
  static bool HasRewardNotice(const PackReward::RewardNotice& notice);
  static bool HasNoticeButFetched(const PackReward::RewardNotice& notice);

  void OnAppInit() override;
  void OnRestart() override;

  /// After every save of the read lists.
  MyEvent<> EventMailReadFlagUpdate;
  const Ref<MailBoxModel> model = NewModel<MailBoxModel>(this);

 private:
  /// In the order they were marked, as the settings keep them.
  Array<int32_t> _read_mail_list;
  Array<int32_t> _read_notice_list;
  /// The same ids, for the look-ups of every sort, row and red dot.
  std::unordered_set<int32_t> _read_mail_set;
  std::unordered_set<int32_t> _read_notice_set;
  Array<int32_t> _tmp_del_ids;
};

}  // namespace dravik
