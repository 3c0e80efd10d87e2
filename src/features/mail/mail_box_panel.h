#pragma once

#include "features/mail/mail_box_control.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class InviteFriendLogic;
class List;

/// The mail tab: the reward mails and notices with their read marks, the deletion and the claim of everything.
class MailListLogic : public UILogic {
 public:
  MailListLogic();

  /// No mail or notice needs the player's attention.
  bool IsAllRead() const;
  /// The display order: the pin, a claim waiting, unread, then the newest. An expired pin is cleared here.
  static int SortMailEntity(const Ref<MailEntity>& a, const Ref<MailEntity>& b);
  static std::string GetRewardTitle(const PackReward::Reward& reward);
  static std::string GetRewardDesc(const PackReward::Reward& reward);

 private:
  void OnInit() override;
  void OnHide() override;
  /// At each showing and each update of a sort: sorts again.
  void OnRefresh() override;
  void Open(const Ref<MailEntity>& entity);
  void Refresh();
  void OnInitMailEntity(Weak<SceneObject> item, Ref<MailEntity> mail_entity);
  void UpdateRewardReadMask(const Weak<SceneObject>& item, const PackReward::Reward& reward);
  void UpdateNoticeReadMask(const Weak<SceneObject>& item, const PackReward::RewardNotice& notice);
  void OpenReward(const Ref<MailEntity>& entity);
  void DeleteAll();
  void FetchAll();
  void OpenNotice(const Ref<MailEntity>& entity);
  void RedrawRow(const Ref<MailEntity>& entity);

  Ref<MailBoxControl> _ctrl;
  Weak<List> _item_list;
  bool _sort_mails = true;
  Array<int32_t> _exist_reward_ids;
  Array<int32_t> _exist_notice_ids;
};

/// The mailbox: the mail tab and the friend tab.
class MailBoxPanel : public MyPanel2 {
 public:
  static constexpr std::string_view Mail = "reward";
  static constexpr std::string_view Friedn = "friend";
  /// The tab selected when the window is built; back to the mail tab after every hide.
  static inline std::string selectID = std::string(Mail);

  MailBoxPanel();

  /// The mail tab's dot, and the bottom bar's from the mails alone.
  void CheckMailRedDot();
  void SetFriendRedDot(bool has_red);
  void UpdateFriendReddot();

  Ref<MailListLogic> _mail_logic;
  Ref<InviteFriendLogic> _friend_logic;

 private:
  void OnInitComp(const std::string& id) override;
  void OnRefresh() override;
  void OnHide() override;

  Node<SceneObject> _title{this, "title/Text"};
};

}  // namespace dravik
