#include "platform/sdk/desktop_sdk.h"

#include <SDL.h>

#include "platform/host/clock.h"
#include "platform/host/device.h"
#include "platform/host/folders.h"
#include "platform/host/window.h"
#include "platform/http/http_request.h"
#include "platform/input/input.h"
#include "platform/json/json.h"
#include "platform/scene/scene.h"

namespace dravik {
namespace {

constexpr std::string_view kCallbackField = "callbackGoName";
constexpr int kFullSignal = 100;
constexpr int kFirstButton = 1;
constexpr double kServerListTimeout = 15;  ///< Seconds.
constexpr double kPaymentTimeout = 15;     ///< Seconds.

/// What has no counterpart on a desktop is only logged: without its arguments, which may describe the player.
constexpr std::string_view kLoggedMethods[] = {
    "setLang",          "setmorvaneLocation", "SetMorvaneServerId", "AppsflyerEventSetUserid",
    "SubmitData",       "shareMsg",           "ShowUserCenter",     "ShowHelpCenter",
    "GotoSet",          "NetworkInfoReport",  "LauchAdmobTest",     "SetScreenBrightness",
    "SaveToAlbum",      "XcrashGetLog",       "XcrashTestNative",   "XcrashTestJavaCrash",
    "QVCrashTestNative"};
constexpr std::string_view kAttributionMethods[] = {"AppsflyerEvent", "AppsflyerEventData2", "AppsFlyerEventData",
                                                    "sendAFEvent"};
constexpr std::string_view kBrowserMethods[] = {"DownLoadApp", "ShowWeburl", "StartUrlByActive"};
/// These answer with the setting "sdk.<method>", which is empty, 0 or false unless it is set.
constexpr std::string_view kSettingMethods[] = {
    "GetProductAreaInfo", "GetDnsIp",       "GetAppSFlyerId",          "GetindugleTime",   "getFbUserName",
    "getGgUserName",      "GetDeepLinkUrl", "PermissionNeedRationale", "GetBuilderConfig", "XcrashGetLogNum"};

/// A part of a locale such as "en_US".
std::string LocalePart(int index, std::string_view fallback) {
  const Array<std::string> parts = SplitAny(Device::Locale(), "_.@");
  return std::string(parts.HasIndex(index) && parts[index].size() == 2 ? parts[index] : fallback);
}

Optional<Files::Path> PackagedFile(const Value& path) {
  const Optional<Files::Path> file = Folders::FileOfAddress("package://" + path.Text());
  return file && Files::Exists(*file) ? file : std::nullopt;
}

}  // namespace

const OrderedMap<std::string, DesktopSdk::Method>& DesktopSdk::Methods() {
#define DOES(...)                           \
  [](DesktopSdk& sdk, Args args) -> Value { \
    __VA_ARGS__;                            \
    return {};                              \
  }
#define GIVES(...) [](DesktopSdk& sdk, Args args) -> Value { return __VA_ARGS__; }
  static const OrderedMap<std::string, Method> methods{
      {"initSDk", DOES(sdk.Post("initSdkCallback", sdk.settings.Get("sdk.init_code", "0")))},
      {"Login", DOES(sdk.Login())},
      {"Relogin", DOES(sdk.Login())},
      {"ShowReLogin", DOES(sdk.Login())},
      {"CheckUid", GIVES(sdk.Outcome("uid_check") == "ok")},
      {"GetIpInfo", DOES(sdk.Post("getIpInfoErr", "no location service"))},
      {"GetServerList", DOES(sdk.RequestServerList())},
      {"GetProductArea", GIVES(sdk.settings.Get("zvek.area_id"))},
      {"SetProductArea", DOES(sdk.settings.Set("zvek.area_id", args[0].Text()))},
      {"getsystemLang", GIVES(sdk.settings.Get("lang_code", LocalePart(0, "en")))},
      {"getsystemLocation", GIVES(sdk.settings.Get("country", LocalePart(1, "US")))},
      {"getConfigValue", GIVES(sdk.settings.Get(args[0].Text()))},
      {"ShowDialog", DOES(sdk.ShowDialog(args))},
      {"ShowEuPrivacy", DOES(sdk.AskForConsent(args))},
      {"doRestart", DOES(sdk.wants_restart = true; Host::Quit())},
      {"bindAccount", DOES(sdk.Bind())},
      {"getOfficialName", GIVES(sdk._bound_name)},
      {"doPay", DOES(sdk.payments.push_back(args);
                     sdk.Pay(args[args.size() - 3].To<int32_t>(), args[args.size() - 2].ToString()))},
      {"dopay2", DOES(sdk.Pay(0, args[0].ToString()))},
      {"GetGoogleProductInfo", DOES(sdk.ListProducts(args[0].Text()))},
      {"requestRight", DOES(sdk.AskForPermission(args[0].Text(), args[1].To<int32_t>()))},
      {"LoadAdmobAds", DOES(sdk.LoadAdvert(args[0].ToString()))},
      {"showAdmob", DOES(sdk.ShowAdvert(args[0].ToString()))},
      {"getBytes", GIVES(PackagedFile(args[0]) ? Value(Files::ReadText(*PackagedFile(args[0]))) : Value())},
      {"IsAssertExit", GIVES(PackagedFile(args[0]).has_value())},
      {"GetNetType", GIVES(Device::HasNetwork() ? "wifi" : "none")},
      {"GetBattery", GIVES(RoundToInt(std::abs(Device::BatteryLevel()) * 100))},
      {"copyToClipboard", DOES(Input::SetClipboard(args[0].Text()))},
      {"GetTextFromClipboard", GIVES(Input::Clipboard())},
  };
#undef DOES
#undef GIVES
  return methods;
}

Value DesktopSdk::Invoke(std::string_view method, const Array<Value>& args) {
  if (const Method* known = Methods().Find(method)) return (*known)(*this, args);

  const auto is_in = [&](const auto& methods) { return std::ranges::count(methods, method) > 0; };
  if (is_in(kSettingMethods)) {
    const std::string* answer = settings.Find(Format("sdk.{0}", method));
    return answer ? Value(*answer) : Value();
  }
  if (is_in(kBrowserMethods)) {
    Device::OpenUrl(args[0].Text());
  } else if (is_in(kAttributionMethods)) {
    HostLog::Info(Format("attribution: {0}", Join(args, " ")));
  } else if (is_in(kLoggedMethods)) {
    HostLog::Info(Format("sdk: {0}", method));
  } else {
    throw UsageError(Format("The SDK has no method {0}", method));
  }
  return {};
}

Value DesktopSdk::GetField(std::string_view field) const {
  if (field == kCallbackField) return _callback_object;
  if (field == "wifiStrength") return Device::HasNetwork() ? kFullSignal : 0;
  throw UsageError(Format("The SDK has no field {0}", field));
}

void DesktopSdk::SetField(std::string_view field, const Value& value) {
  if (field != kCallbackField) throw UsageError(Format("The SDK has no writable field {0}", field));
  _callback_object = value.Text();
}

void DesktopSdk::Post(std::string message, std::string payload) {
  Host::CallOnce(Host::Stage::kBegin, {this, [this, message, payload] {
    const Weak<SceneObject> target = Scene::FindObject("/" + _callback_object);
    if (target) target->SendMessage(message, payload);
  }});
}

std::string DesktopSdk::Outcome(std::string_view service) const {
  return settings.Get(Format("sdk.{0}", service), "ok");
}

void DesktopSdk::Login() {
  const std::string outcome = Outcome("login");
  if (outcome != "ok") return Post(outcome == "cancel" ? "LoginCancel" : "LoginError", outcome);
  const std::string account = settings.Get("sdk.account", "player");
  Post("LoginSuccess",
       Json::Write(Value::TableOf(
           {{"username", account}, {"userid", account}, {"qvsso", settings.Get("sdk.token")}, {"isnew", false}})));
}

void DesktopSdk::RequestServerList() {
  const Ref<HttpRequest> request = HttpRequest::Get(settings.Get("sdk.platform_url") + "sdk_servers.php");
  request->Send();
  AwaitServerList(request, HostClock::RealTime() + kServerListTimeout);
}

void DesktopSdk::AwaitServerList(const Ref<HttpRequest>& request, double deadline) {
  if (HostClock::RealTime() > deadline) request->Cancel();
  // The game waits for a list without a time limit, so a failure is an empty one.
  if (request->IsDone())
    return Post("GetServerListOk", request->ErrorText().empty() ? std::string(request->Text()) : "[]");
  Host::CallOnce(Host::Stage::kBegin, {this, [this, request, deadline] { AwaitServerList(request, deadline); }});
}

void DesktopSdk::Pay(int32_t amount, const std::string& order) {
  const std::string outcome = Outcome("pay");
  if (outcome == "cancel") return Post("DopayFail", "-1005|" + order);
  if (outcome != "ok") return Post("paycallbackFail", outcome);
  // The start of this run and a count: an id that no earlier run, nor another player's, can have used.
  static const int64_t run = (DateTime::UtcNow() - DateTime::UnixEpoch()).ticks;
  const std::string history_id = Format("local-{0}-{1}", run, ++_orders);
  HttpForm form;
  form.Add("order", order);
  form.Add("amount", ToText(amount));
  form.Add("history_id", history_id);
  const Ref<HttpRequest> request = HttpRequest::Post(settings.Get("sdk.platform_url") + "sdk_pay.php", std::move(form));
  request->Send();
  AwaitPayment(request, {history_id, amount}, HostClock::RealTime() + kPaymentTimeout);
}

void DesktopSdk::AwaitPayment(const Ref<HttpRequest>& request, const PaidOrder& paid, double deadline) {
  if (HostClock::RealTime() > deadline) request->Cancel();
  if (!request->IsDone()) {
    Host::CallOnce(Host::Stage::kBegin,
                   {this, [this, request, paid, deadline] { AwaitPayment(request, paid, deadline); }});
    return;
  }
  if (!request->ErrorText().empty() || request->Text() != "ok") {
    return Post("paycallbackFail", request->ErrorText().empty() ? std::string(request->Text()) : request->ErrorText());
  }
  Post("paycallback", Json::Write(Value::TableOf({{"history_id", paid.history_id},
                                                  {"pay_amount", ToText(paid.amount)},
                                                  {"pay_coins", "0"},
                                                  {"currency_code", settings.Get("sdk.currency", "EUR")}})));
}

void DesktopSdk::ListProducts(std::string_view ids) {
  Array<std::string> products;
  for (const std::string& id : Split(ids, '|', EmptyPieces::kDrop)) {
    const std::string* price = settings.Find("sdk.price." + id);
    if (price)
      products.push_back(Format("sku={0}&price={1}&currencycode={2}", id, *price, settings.Get("sdk.currency", "EUR")));
  }
  Post("GoolgeProductCallback", Join(products, "]"));
}

void DesktopSdk::AskForPermission(const std::string& permission, int32_t request_code) {
  Post("onRequestPermissionsResult",
       Format("{0}|{1}|{2}", request_code, permission, Outcome("permission") == "ok" ? 0 : -1));
}

void DesktopSdk::LoadAdvert(const std::string& id) {
  Post("AdsCallback", Format(Outcome("ads") == "none" ? "admob_loaderr|{0}&no advert" : "admob_loadReady|{0}", id));
}

void DesktopSdk::ShowAdvert(const std::string& id) {
  const std::string outcome = Outcome("ads");
  if (outcome == "none") return Post("AdsCallback", Format("admob_AdFailedToShow|{0}&no advert", id));
  Post("AdsCallback", "admob_open|" + id);
  if (outcome == "ok") Post("AdsCallback", "admob_UserEarnedReward|" + id);
  Post("AdsCallback", "admob_close|" + id);
}

void DesktopSdk::Bind() {
  const std::string outcome = Outcome("bind");
  if (outcome == "cancel") return;
  _bound_name = settings.Get("sdk.account", "player");
  Post(outcome == "restart" ? "bindNeedRestart" : "bindAccounOK", "0");
}

Optional<int> DesktopSdk::Ask(const std::string& title, const std::string& text, const std::string& first,
                              const std::string& second) const {
  HostLog::Warning(Format("dialog: {0} {1}", title, text));
  if (const std::string* scripted = settings.Find("sdk.dialog_button")) return Parse<int32_t>(*scripted);
  if (!Window::IsShown()) return std::nullopt;

  const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kFirstButton, first.c_str()},
                                              {0, 0, second.c_str()}};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), text.c_str(), 2, buttons};
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return std::nullopt;
  return pressed;
}

void DesktopSdk::ShowDialog(Args args) {
  const Optional<int> button = Ask(args[1].Text(), args[2].Text(), args[3].Text(), args[4].Text());
  if (button) Post("OnDialogResult", Format("{0}|{1}", args[6], std::max(*button, 0)));
}

void DesktopSdk::AskForConsent(Args args) {
  const Optional<int> button = Ask(args[0].Text(), args[1].Text(), args[2].Text(), args[3].Text());
  if (!button) return;
  if (*button == kFirstButton) return Post("GetPrivacyAcceptOK");
  if (*button < 0) return Host::Quit();
  Device::OpenUrl(args[4].Text());
  Host::CallOnce(Host::Stage::kBegin, {this, [this, args] { AskForConsent(args); }});
}

}  // namespace dravik
