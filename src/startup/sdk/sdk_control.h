#pragma once

#include "startup/sdk/sdk_model.h"

namespace dravik {

namespace entity {
struct Character;
}

/// For `SdkControl::IsFunSupport`.
namespace SdkFunDefs {

inline constexpr int32_t AppsFlyers = 1;
inline constexpr int32_t GooglePlay = 2;
inline constexpr int32_t MorvaneQuestion = 3;

}  // namespace SdkFunDefs

/// A completed purchase.
struct PayCallbackInfo {
  std::string history_id;  ///< The store's order id.
  std::string pay_amount;
  std::string pay_coins;
  std::string currency_code;
};

/// A push notification that the player has opened.
struct PushInfo {
  std::string appEvent;
  std::string batchid;
  std::string ext;
};

/// Stands between the game's features and the platform's SDK (`PluginMM::sdk`): it opens the platform's pages, hears
/// of purchases and permissions, reports the character's progress, and enforces the play-time limit.
class SdkControl : public Control {
 public:
  // The occasions of `SubmitRoleData`.
  static constexpr int32_t Role_Create = 1;
  static constexpr int32_t Role_Enter = 2;
  static constexpr int32_t Role_Levelup = 3;
  /// The request code with which voice chat asks for the microphone.
  static constexpr int32_t VOICE_REQUEST = 10000;

  SdkControl();
  void OnAppInit() override;
  void OnRestart() override { orderDic.clear(); }

  bool isUserBind() const;
  bool IsFunSupport(int32_t funid) const;
  bool isNotchScreen() const;
  float GetNotchWidth() const;
  std::string GetDeeplink() const;
  void ShareMsg(std::string_view text) const;

  /// In the system's browser.
  void ShowWeb(std::string_view url) const;
  /// In the SDK's own web view, if there is an SDK.
  void ShowWeb2(std::string_view url) const;
  // These need the SDK, and a page needs its address in the server configuration.
  void GotoAppStore() const;
  void OpenFacebook() const;
  void OpenVk() const;
  void OpenTwitter() const;
  void OpenQuestion() const;
  void OpenUserCenter() const;
  void OpenHelpCenter() const;
  /// `otherparam` is empty, or further query text that begins with "&".
  void OpenMorvaneQuestion(std::string_view wenjuanid, std::string_view otherparam) const;
  /// The questionnaire's page, with the player's data in its query.
  static std::string GetQuestionUrl(std::string_view wenjuanid);

  /// Reminds the player of the time played, or asks to quit at night and past the day's limit.
  void CheckOnlineTime();
  void SubmitRoleData(const Ref<entity::Character>& character, int32_t type) const;
  /// JSON.
  static std::string GetRoleSubmitData(const Ref<entity::Character>& character, int32_t type);
  static PushInfo ResovePushInfo(std::string_view content);

  const Ref<SdkModel> model = NewModel<SdkModel>(this);
  MyEvent<> OnVoiceRequestOk;
  /// The platform offers no test of a permission: a grant heard once holds for the process.
  bool microphone_granted = false;
  /// A play-time message that quits the game is on screen.
  bool show_online_flag = false;

 private:
  void paycallback(const std::string& payload);
  void DopayFail(const std::string& payload) const;
  void CheckShowWenjuan(std::string_view extra) const;
  void PermissionCallback(const std::string& requestcode, const std::string& permission, const std::string& result);
  void BindSuccess() const;
  void PushRecive(const std::string& content) const { ResovePushInfo(content); }

  void OnCreateRole() const;
  void OnLoginOK() const;
  void OnLevelChange(int32_t old, int32_t level) const;
  void OnTollgateChange(int32_t old, int32_t now) const;

  /// The purchases that have been reported since the last restart, by order id.
  OrderedMap<std::string, PayCallbackInfo> orderDic;
  /// The daytime reminder has not been shown yet.
  bool show_online_warm = true;
};

}  // namespace dravik
