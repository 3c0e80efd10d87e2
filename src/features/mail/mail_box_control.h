#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackReward {
struct M2C_SHOW_QUESTION_REWARD;
}

// TODO(mail): receive the mails, the notices and the questionnaire's reward.
class MailBoxModel : public Model {
 public:
  /// With the mail sort that changed.
  MyEvent<uint32_t> EventUpdate;
  MyEvent<> RecvAdditionAward;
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
