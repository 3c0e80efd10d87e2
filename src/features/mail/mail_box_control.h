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
  const Ref<MailBoxModel> model = NewModel<MailBoxModel>(this);
};

}  // namespace dravik
