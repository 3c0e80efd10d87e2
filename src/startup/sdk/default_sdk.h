#pragma once

#include "platform/scene/component.h"

namespace dravik {

class Analytics;
class PlatformSdk;

NAMED_ENUM(NetType, None = 0, TwoG = 1, ThreeG = 2, Wifi = 3, Line = 4);

/// The game's one door to the platform's SDK (`App::sdk`). Calls go by method name; a failed one is logged and gives
/// the default result. The SDK's answers arrive as messages and are raised as the callbacks below.
///
///     App::sdk->Call("shareMsg", {"", "", text, ""});
///     const bool known = App::sdk->Call<bool>("CheckUid", {id});
class DefaultSdk : public Component {
 public:
  using TextCallback = Multicast<const std::string&>;

  static bool IsSupported();
  /// What stands before and after the first separator; without one, the whole payload and nothing.
  static std::pair<std::string, std::string> SplitPayload(std::string_view payload, char separator);
  /// Once, before any other use.
  void Init();

  void Call(std::string_view method, const Array<Value>& args = {});
  /// `T` is `bool`, `int32_t` or `std::string`.
  template <class T>
  T Call(std::string_view method, const Array<Value>& args = {}) {
    return Ask(method, args, T{}).template To<T>();
  }
  /// A field of the SDK. Unlike `AndroidGet`, a failed read throws.
  template <class T>
  T Get(std::string_view field) const {
    return ReadField(field).To<T>();
  }
  Value AndroidGet(std::string_view field) const;
  void AndroidSet(std::string_view field, const Value& value);
  /// A device configuration value; empty when there is none.
  std::string GetConfig(std::string_view key) { return Call<std::string>("getConfigValue", {key}); }

  void initSDK() { Call("initSDk"); }
  void Login() { Call("Login"); }
  void ReLogin() { Call("Relogin"); }
  void InitServerId(std::string_view id) { Call("SetMorvaneServerId", {id}); }
  bool IsUserBind();
  // Empty where the installed package is too old for them.
  std::string GetDnsIp(std::string_view dns);
  std::string GetAppsflyerUserid();

  /// The stored crash logs come back through `ReportCrashCallback`.
  void GetCrash() { Call("XcrashGetLog"); }
  int32_t GetCrashNum() { return Call<int32_t>("XcrashGetLogNum"); }
  NetType GetNetType();
  int32_t GetNetSpeed() const { return Get<int32_t>("wifiStrength"); }
  int32_t GetBattery() { return Call<int32_t>("GetBattery"); }
  std::string GetBuilderConfig() { return Call<std::string>("GetBuilderConfig"); }
  void SetScreenBrightness(float value) { Call("SetScreenBrightness", {value}); }
  void CopyToClipboard(std::string_view text);
  void SetClipboard(std::string_view text) {}
  std::string GetTextFromClipboard() { return Call<std::string>("GetTextFromClipboard"); }
  // Files inside the installed package.
  Optional<Bytes> getBytes(const std::string& path);
  bool IsAssertExist(const std::string& path) { return Call<bool>("IsAssertExit", {path}); }

  // These two go to the attribution service and to analytics.
  void AppsflyerEvent(std::string_view name);
  void AppsflyerEventData(std::string_view name, std::string_view key, std::string_view value);
  /// Attribution only.
  void SendAFEvent(std::string_view name) { Call("sendAFEvent", {name}); }
  /// Analytics only.
  void TdEventData(std::string_view name, const ValueTable& properties) const;
  /// Properties of every later analytics event.
  void TdEventPublic(const ValueTable& properties) const;

  bool OnMessage(std::string_view method, const Value& argument) override;

  /// Opened when the player confirms the "download_app" dialog.
  static inline std::string DownloadAppUrl;
  /// Opened when the player confirms the "open_facebook" dialog.
  static inline std::string FacebookUrl;
  /// The player has accepted the privacy terms.
  bool privacy_state = false;
  /// Null unless the device configuration holds an analytics id.
  Ref<Analytics> td_instance;

  TextCallback SDKInitCallback;
  /// The account record. It holds the access token: never log it.
  TextCallback LoginCallback;
  TextCallback LoginCancelCallback;
  TextCallback LoginErrCallback;
  TextCallback LoginoutCallback;
  TextCallback GetServerListCallback;
  TextCallback GetIpInoOkCallback;
  TextCallback GetIpInoErrCallback;
  TextCallback Paycallback;
  TextCallback OnDopayFail;
  TextCallback OnPaycallbackFail;
  TextCallback OnGoolgeProductCallback;
  TextCallback OnGetSubmitGoogleCallback;
  TextCallback OnUnlockAchievementsOK;
  TextCallback OnAdsCallback;
  TextCallback OnPushmsg_recive;
  TextCallback ReportCrashCallback;
  Multicast<> BindRestartCallback;
  Multicast<> BindSuccessCallback;
  /// Name and argument.
  Multicast<const std::string&, const std::string&> CommonSdkcallback;
  /// Request code, permission and result.
  Multicast<const std::string&, const std::string&, const std::string&> AndroidPermissionRes;
  /// Context and button index.
  Multicast<const std::string&, int32_t> DialogCallback;

 private:
  /// The result converted to the kind of `fallback`, which also stands in for a failure.
  Value Ask(std::string_view method, const Array<Value>& args, const Value& fallback);
  Value ReadField(std::string_view field) const;
  void OnDialogResult(const std::string& payload) const;

  Ref<PlatformSdk> _activity;
};

}  // namespace dravik
