#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class SdkControl;
namespace PackCommon {
struct B2C_COMMON_SERVER_INFO_GET;
}
namespace PackPushMessage {
struct M2C_GET_PUSH_MESSAGE_INFO;
struct SETList;
}  // namespace PackPushMessage
namespace PackQuestionnaire {
struct B2C_QUESTIONNAIRE_ACT;
}

/// The game server's side of the platform's services: its switches, the push settings and the questionnaire offer.
class SdkModel : public Model {
 public:
  void OnAppInit() override;

  void GetCommonServerInfo();
  void OpenFacebook();
  void updateFacebookIcon();

  void sendGetPushInfo();
  /// Sends `pushsetlist` as the settings view has edited it.
  void sendSetPushInfo();

  Weak<SdkControl> control;
  MyEvent<Ref<PackCommon::B2C_COMMON_SERVER_INFO_GET>> EventCommonServerInfo;
  bool showFacebook = false;
  /// Absent until the first answer.
  SharedArray<Ref<PackPushMessage::SETList>> pushsetlist;
  MyEvent<> OnPushSetUpdate;
  /// The questionnaire that was offered last, and whether the offer applied to this character.
  std::string questioncode;
  bool showQuestioncode = false;

 private:
  void ON_B2C_COMMON_SERVER_INFO_GET(Ref<PackCommon::B2C_COMMON_SERVER_INFO_GET> reply);
  void getPushinfo(Ref<PackPushMessage::M2C_GET_PUSH_MESSAGE_INFO> reply);
  void RecvGetQuestionInfo(Ref<PackQuestionnaire::B2C_QUESTIONNAIRE_ACT> offer);
};

}  // namespace dravik
