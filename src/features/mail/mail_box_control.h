#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackReward {
struct M2C_AWARD_ADDITION;
struct M2C_SHOW_QUESTION_REWARD;
}  // namespace PackReward

// TODO(mail): receive the mails, the notices and the questionnaire's reward.
class MailBoxModel : public Model {
 public:
  /// With the mail sort that changed.
  MyEvent<uint32_t> EventUpdate;
  MyEvent<> RecvAdditionAward;
  /// The timed bonuses; null until the server sends them.
  // TODO(mail): keep the server's list of bonuses.
  Ref<PackReward::M2C_AWARD_ADDITION> _addition_award_list;
  /// The other rewards' notice, or null.
  Ref<Record> notice_info;
  bool notice_is_get = false;
  // TODO(mail): claim the reward.
  void SendQuestionReward(std::string_view questiongid) {}

  /// Null until a questionnaire is offered.
  Ref<PackReward::M2C_SHOW_QUESTION_REWARD> questionData;
  /// The town is to show the offer when it is next entered.
  bool needShowQuestionFlag = false;
  MyEvent<> OnQuestionupdate;
};

class MailBoxControl : public Control {
 public:
  // TODO(mail): the mailbox and its read flags.
  void ShowPanel() {}
  bool HasUnReadMail() const { return false; }
  MyEvent<> EventMailReadFlagUpdate;
  const Ref<MailBoxModel> model = NewModel<MailBoxModel>(this);
};

}  // namespace dravik
