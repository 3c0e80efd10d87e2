/*
 * Carries calls by method name to the platform's SDK object and turns the messages it sends back
 * into callbacks that other code subscribes to. `Init` has to run first, because it takes hold of
 * the SDK object and then uses it to set up analytics. `Call` and `Ask` log an exception from the
 * SDK and carry on, and without a supported platform they do nothing or give the default. Later
 * answers enter through `OnMessage`, where a table serves the messages that are merely passed on
 * and separate branches take those whose payload must be split or acted upon.
 */
#include "startup/sdk/default_sdk.h"

#include "core/config/builder_config.h"
#include "platform/host/device.h"
#include "platform/host/host.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/platform_sdk.h"

namespace dravik {
namespace {

// The first packages whose SDK has these methods.
constexpr int32_t kFirstWithAttributionId = 336410750;
constexpr int32_t kFirstWithBinding = 342213600;
constexpr int32_t kFirstWithDns = 366541448;

constexpr int32_t kConfirmButton = 1;

/// A message that is only handed on, after a log line if it has one.
struct Relay {
  // The views refer to string literals, so they stay valid for the whole run. An empty
  // `log_format` means that no line is written.
  std::string_view message;
  DefaultSdk::TextCallback DefaultSdk::* callback;
  std::string_view log_format;
};

// Names are matched exactly, so "getIpInfoOk" and "GetIpInfoOk" are two messages; the second
// raises the same callback as "GetServerListOk". The format for "LoginSuccess" has no placeholder
// because its payload holds the access token, which must stay out of the log. Keep it so when
// editing the table.
constexpr Relay kRelays[] = {
    {"initSdkCallback", &DefaultSdk::SDKInitCallback, "initSdkCallback :{0}"},
    {"LoginSuccess", &DefaultSdk::LoginCallback, "login sucess"},
    {"LoginError", &DefaultSdk::LoginErrCallback, "login err :{0}"},
    {"LoginCancel", &DefaultSdk::LoginCancelCallback, "LoginCancel :{0}"},
    {"LoginOut", &DefaultSdk::LoginoutCallback},
    {"getIpInfoOk", &DefaultSdk::GetIpInoOkCallback, "getIpInfoOk sucess :{0}"},
    {"getIpInfoErr", &DefaultSdk::GetIpInoErrCallback, "getIpInfoErr :{0}"},
    {"GetServerListOk", &DefaultSdk::GetServerListCallback},
    {"GetIpInfoOk", &DefaultSdk::GetServerListCallback},
    {"paycallback", &DefaultSdk::Paycallback},
    {"paycallbackFail", &DefaultSdk::OnPaycallbackFail, "paycallbackFail:{0}"},
    {"DopayFail", &DefaultSdk::OnDopayFail, "DopayFail:{0}"},
    {"GoolgeProductCallback", &DefaultSdk::OnGoolgeProductCallback, "GoolgeProductCallback:{0}"},
    {"getsubmitGoogleCallback", &DefaultSdk::OnGetSubmitGoogleCallback, "getsubmitGoogleCallback:{0}"},
    {"UnlockAchievementsOK", &DefaultSdk::OnUnlockAchievementsOK, "UnlockAchievementsOK:{0}"},
    {"pushmsg_recive", &DefaultSdk::OnPushmsg_recive},
    {"AdsCallback", &DefaultSdk::OnAdsCallback},
    {"ReportCrash", &DefaultSdk::ReportCrashCallback, "ReportCrash"},
};

/// The first pieces between vertical bars; those that are missing are empty.
Array<std::string> Pieces(std::string_view payload, int count) {
  // With a count of 3, "a|b" gives "a", "b" and "", and "a|b|c|d" loses its "d". The resize is
  // what lets callers index the pieces without a check.
  Array<std::string> pieces = Split(payload, '|');
  pieces.resize(count);
  return pieces;
}

// Runs `step` and gives its result, or logs the exception and gives `fallback`. The format
// receives the name first and the error second. Exceptions not derived from `std::exception` pass
// through.
template <class Step>
Value LogFailure(std::string_view format, std::string_view name, const Value& fallback, Step step) {
  try {
    return step();
  } catch (const std::exception& error) {
    HostLog::Error(Format(format, name, error));
    return fallback;
  }
}

constexpr std::string_view kCallFailed = "func:{0} exception:{1} ";
constexpr std::string_view kFieldFailed = "get field:{0} exception:{1} ";

}  // namespace

// In the editor this is false even if an SDK object exists.
bool DefaultSdk::IsSupported() { return PlatformSdk::current && !Host::IsEditor(); }

void DefaultSdk::Init() {
  // The SDK object is taken once and kept, so a repeated call does not replace it. The field is
  // set inside the branch because `AndroidSet` needs `_activity`.
  if (!_activity && IsSupported()) {
    _activity = PlatformSdk::current;
    AndroidSet("callbackGoName", "main");
  }
  // `GetConfig` goes through `Ask`, which gives an empty text while `_activity` is null. Read
  // before the step above, the id would be empty and analytics would stay off.
  const std::string app_id = GetConfig("zvek.tdappid");
  HostLog::Info(Format("init app: tdappid:{0} serverurl:{1}", app_id, GetConfig("zvek.tdserverurl")));
  // A null instance turns `TdEventData` and `TdEventPublic` into no-ops.
  td_instance = app_id.empty() ? nullptr : New<Analytics>(app_id, Device::UniqueId());
}

void DefaultSdk::Call(std::string_view method, const Array<Value>& args) {
  if (IsSupported()) LogFailure(kCallFailed, method, {}, [&] { return _activity->Invoke(method, args); });
}

// The kind of `fallback` selects the conversion: `Call<bool>` passes false and gets a bool,
// `Call<int32_t>` passes 0 and gets an integer. For text or an empty value the result is handed
// back as it came. Both conversions happen inside the guarded step, so a result that cannot be
// converted yields the fallback too.
Value DefaultSdk::Ask(std::string_view method, const Array<Value>& args, const Value& fallback) {
  if (!IsSupported() || !_activity) return fallback;
  return LogFailure(kCallFailed, method, fallback, [&]() -> Value {
    const Value result = _activity->Invoke(method, args);
    if (fallback.IsBool()) return result.To<bool>();
    return fallback.IsInteger() ? result.To<int32_t>() : result;
  });
}

// Without an SDK the value is empty. An exception from the SDK is not caught here and reaches the
// caller of `Get`.
Value DefaultSdk::ReadField(std::string_view field) const {
  return IsSupported() && _activity ? _activity->GetField(field) : Value();
}

Value DefaultSdk::AndroidGet(std::string_view field) const {
  return LogFailure(kFieldFailed, field, {}, [&] { return _activity->GetField(field); });
}

void DefaultSdk::AndroidSet(std::string_view field, const Value& value) {
  LogFailure(kFieldFailed, field, {}, [&] {
    _activity->SetField(field, value);
    // `LogFailure` needs a result from its step; nobody uses this one.
    return value;
  });
}

bool DefaultSdk::IsUserBind() {
  // Older packages lack the methods asked for below, so the answer is false without a call.
  if (BuilderConfig::vercode < kFirstWithBinding || BuilderConfig::ly_name == "qv") return false;
  // One non-empty name is enough, and the search stops at the first, so the later methods may not
  // be called at all.
  return std::ranges::any_of(std::array{"getFbUserName", "getOfficialName", "getGgUserName"},
                             [&](const char* method) { return !Call<std::string>(method).empty(); });
}

std::string DefaultSdk::GetDnsIp(std::string_view dns) {
  // The comparison is strict: a package with exactly this code has the method and is asked.
  return BuilderConfig::vercode < kFirstWithDns ? "" : Call<std::string>("GetDnsIp", {dns});
}

std::string DefaultSdk::GetAppsflyerUserid() {
  return BuilderConfig::vercode < kFirstWithAttributionId ? "" : Call<std::string>("GetAppSFlyerId");
}

NetType DefaultSdk::GetNetType() {
  const std::string type = _activity->Invoke("GetNetType", {}).ToString();
  if (type == "wifi") return NetType::Wifi;
  if (type == "sTwoG" || type == "TwoG") return NetType::TwoG;
  if (type == "sThreeG" || type == "lThreeG") return NetType::ThreeG;
  // Any word not listed above ends here, so `None` can also mean a kind of network that is not
  // recognised and does not prove that the device is offline.
  return NetType::None;
}

void DefaultSdk::CopyToClipboard(std::string_view text) {
  HostLog::Info(Format("copy:{0}", text));
  Call("copyToClipboard", {text});
}

Optional<Bytes> DefaultSdk::getBytes(const std::string& path) {
  // The empty fallback makes `Ask` return the content unconverted, and it is no text itself. A
  // failed call therefore gives `nullopt`, while an empty text gives empty bytes.
  const Value content = Ask("getBytes", {path}, {});
  if (!content.IsText()) return std::nullopt;
  return ToBytes(content.Text());
}

void DefaultSdk::AppsflyerEvent(std::string_view name) {
  TdEventData(name, nullptr);
  Call("AppsflyerEvent", {name});
}

void DefaultSdk::AppsflyerEventData(std::string_view name, std::string_view key, std::string_view value) {
  TdEventData(name, Value::TableOf({{std::string(key), value}}).AsTable());
  Call("AppsflyerEventData2", {name, key, value});
}

void DefaultSdk::TdEventData(std::string_view name, const ValueTable& properties) const {
  // The prefix is for analytics alone: "login" is tracked as "sdk__login", while the attribution
  // service gets the plain name.
  if (td_instance) td_instance->Track(Format("sdk__{0}", name), properties);
}

void DefaultSdk::TdEventPublic(const ValueTable& properties) const {
  if (td_instance) td_instance->SetSuperProperties(properties);
}

std::pair<std::string, std::string> DefaultSdk::SplitPayload(std::string_view payload, char separator) {
  const size_t at = payload.find(separator);
  // "share|ok|1" gives "share" and "ok|1". The test for `npos` is needed because `npos + 1` wraps
  // to 0, which would repeat the whole payload as the second part.
  return {std::string(payload.substr(0, at)), std::string(at == payload.npos ? "" : payload.substr(at + 1))};
}

// Tells by its result whether the message was known. The table is searched first, so a name listed
// there would never reach a branch below.
bool DefaultSdk::OnMessage(std::string_view method, const Value& argument) {
  const std::string payload = argument.ToString();
  // Sends the name of the message and not its payload. The event goes out before the login
  // callbacks run.
  if (method == "LoginSuccess") AppsflyerEvent(method);

  if (const Relay* relay = std::ranges::find(kRelays, method, &Relay::message); relay != std::end(kRelays)) {
    if (!relay->log_format.empty()) HostLog::Info(Format(relay->log_format, payload));
    (this->*relay->callback).Invoke(payload);
  } else if (method == "GetPrivacyAcceptOK") {
    privacy_state = true;
  } else if (method == "OnDialogResult") {
    OnDialogResult(payload);
  } else if (method == "CommonCallback") {
    // A payload of a name and one argument keeps its argument, which would otherwise be lost.
    const auto [name, rest] = SplitPayload(payload, '|');
    CommonSdkcallback.Invoke(name, rest);
  } else if (method == "onRequestPermissionsResult") {
    HostLog::Info(Format("onRequestPermissionsResult :{0}", payload));
    const Array<std::string> pieces = Pieces(payload, 3);
    AndroidPermissionRes.Invoke(pieces[0], pieces[1], pieces[2]);
  } else if (method == "bindAccounOK") {
    BindSuccessCallback.Invoke();
  } else if (method == "bindNeedRestart") {
    BindRestartCallback.Invoke();
  } else {
    return false;
  }
  return true;
}

void DefaultSdk::OnDialogResult(const std::string& payload) const {
  const Array<std::string> pieces = Pieces(payload, 2);
  const std::string& context = pieces[0];
  // A missing or unreadable button becomes 0, which does not count as a confirmation.
  const int32_t button = TryParse<int32_t>(pieces[1]).value_or(0);
  HostLog::Info(Format("OnDialogResult, context:{0}, btn_idx:{1}", context, button));
  // "download_app|1" opens the address and quits, and "download_app|0" just quits. Any other
  // context, as in "rate|2", is passed to the subscribers and the game runs on.
  if (context != "download_app" && context != "open_facebook") return DialogCallback.Invoke(context, button);

  // Start-up has come to an end behind either dialog, so both their buttons quit.
  if (button == kConfirmButton) Device::OpenUrl(context == "download_app" ? DownloadAppUrl : FacebookUrl);
  Host::Quit();
}

}  // namespace dravik
