/*
 * Reacts to what the SDK and the character report. The constructor subscribes to the SDK's
 * callbacks, and OnAppInit to the character's events, whose handlers submit the role data. A
 * purchase is reported once per order id, a cancelled one may open a questionnaire, and an answer
 * about the microphone ends in an event, a tip or a message. CheckOnlineTime stands apart from
 * these: its caller decides when the play time is tested.
 */
#include "startup/sdk/sdk_control.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/role/character_control.h"
#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/json/json.h"
#include "resource/lang/lang.h"
#include "startup/login/login_control.h"
#include "startup/sdk/default_sdk.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "util/address/url_utils.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr std::string_view kPurchaseCancelled = "-1005";
constexpr std::string_view kMicrophone = "android.permission.RECORD_AUDIO";
// Ninety minutes. The test is "greater than", so exactly 5400 seconds is still within the limit.
constexpr int32_t kDailyPlaySeconds = 5400;
constexpr int kFirstNightHour = 22;
// Compared with the hour alone and inclusive, so the night lasts from 22:00 to 08:59.
constexpr int kLastNightHour = 8;

/// Empty unless the payload is an object with that key.
std::string TextIn(const Value& payload, std::string_view key) {
  return payload.IsTable() ? payload[key].ToString() : "";
}

void ShowQuitMessage(std::string title, std::string text, std::string_view button_key) {
  CommonMessagePanel::ShowOkNoClose(std::move(title), std::move(text), Lang::GetString(button_key),
                                    [] { Host::Quit(); });
}

}  // namespace

SdkControl::SdkControl() {
  // Without an SDK object there is nothing to subscribe to, and none of these callbacks will come.
  if (!App::sdk) return;
  App::sdk->AndroidPermissionRes.Add(this, &SdkControl::PermissionCallback);
  App::sdk->Paycallback.Add(this, &SdkControl::paycallback);
  App::sdk->OnDopayFail.Add(this, &SdkControl::DopayFail);
  App::sdk->BindSuccessCallback.Add(this, &SdkControl::BindSuccess);
  App::sdk->OnPushmsg_recive.Add(this, &SdkControl::PushRecive);
}

void SdkControl::OnAppInit() {
  CharacterModel& role = *PluginMM::character->model;
  role.EventCharacterCreate.AddLisenter(this, &SdkControl::OnCreateRole);
  role.EventOnlined.AddLisenter(this, &SdkControl::OnLoginOK);
  role.EventOnTollgateChange.AddLisenter(this, &SdkControl::OnTollgateChange);
  role.EventOnLevelUpgrade.AddLisenter(this, &SdkControl::OnLevelChange);
  orderDic.clear();
}

bool SdkControl::isUserBind() const {
  return DefaultSdk::IsSupported() ? App::sdk->IsUserBind() : App::config->bind_account;
}

bool SdkControl::IsFunSupport(int32_t funid) const {
  // GooglePlay is not among the accepted ids, so asking for 2 gives false in every build.
  return DefaultSdk::IsSupported() && BuilderConfig::IsEurope() &&
         (funid == SdkFunDefs::AppsFlyers || funid == SdkFunDefs::MorvaneQuestion);
}

bool SdkControl::isNotchScreen() const {
  // The configuration switch is needed in both cases. With the SDK, the screen must have an inset
  // as well.
  return App::config->_test_notch && (!DefaultSdk::IsSupported() || GetNotchWidth() != 0);
}

float SdkControl::GetNotchWidth() const {
  if (!DefaultSdk::IsSupported()) return static_cast<float>(App::config->_test_notch_width);
  // Counts the insets at both ends together: a height of 2400 with a safe area of 2280 gives 120.
  return Screen::Size().y - Screen::SafeArea().height;
}

void SdkControl::paycallback(const std::string& payload) {
  Log::LogInfo("paycallback:{0}", payload);
  const Value order = Json::TryRead(payload);
  const PayCallbackInfo info{TextIn(order, "history_id"), TextIn(order, "pay_amount"), TextIn(order, "pay_coins"),
                             TextIn(order, "currency_code")};
  // The order id is the key against duplicates, so a payload without one is dropped. Unreadable
  // text ends here too, since TextIn then gives empty strings.
  if (info.history_id.empty()) return Log::LogError("historyid is null");
  if (orderDic.Contains(info.history_id)) return;
  // Recorded before the reports, so a repeated callback for the same order returns above and the
  // revenue is counted once.
  orderDic.Add(info.history_id, info);
  App::sdk->Call("AppsFlyerEventData",
                 {"af_purchase", Format("af_currency,{0}|af_revenue,{1}|", info.currency_code, info.pay_amount)});
  // The bridge puts the "sdk__" before the name.
  App::sdk->TdEventData("purchase",
                        Value::TableOf({{"currency", info.currency_code}, {"revenue", info.pay_amount}}).AsTable());
}

void SdkControl::DopayFail(const std::string& payload) const {
  const auto [code, details] = DefaultSdk::SplitPayload(payload, '|');
  // For "-1005|gem_1" the extra text is "&goodid=gem_1". The id is escaped here because
  // OpenMorvaneQuestion appends this text to the finished address unchanged.
  if (code == kPurchaseCancelled) CheckShowWenjuan("&goodid=" + UrlUtils::Escape(details));
}

void SdkControl::CheckShowWenjuan(std::string_view extra) const {
  Log::LogInfo("检查评分弹窗是否弹");
  const ServerConfigInfo& config = *BaseMM::login->model->ServerConfigInfo;
  if (config.chargecancel_wenjuan_id.empty()) return;
  // A wait below 1 means no wait: the time is neither checked nor stored.
  if (config.chargecancel_wenjuan_cd >= 1) {
    const std::string last_shown = PluginMM::character->model->Character->unique_key + "showwenjuanchange";
    const int64_t now = TimeUtils::GetServerTimeSec();
    // The wait is in seconds and kept per character. With a wait of 3600 and a last showing at
    // 1000, 4600 is still too early and 4601 opens the page.
    if (now - MyPlayerPrefs::GetInt(last_shown) <= config.chargecancel_wenjuan_cd) return;
    MyPlayerPrefs::SetInt(last_shown, now);
  }
  OpenMorvaneQuestion(config.chargecancel_wenjuan_id, extra);
}

void SdkControl::PermissionCallback(const std::string& requestcode, const std::string& permission,
                                    const std::string& result) {
  // The SDK sends the code as text, so it is compared with "10000". Answers to other requests are
  // ignored.
  if (requestcode != ToText(VOICE_REQUEST) || permission != kMicrophone) return;
  if (result == "0") {
    // Set before the event, so a listener that checks the flag finds the grant.
    microphone_granted = true;
    OnVoiceRequestOk.Invoke();
  }
  if (result != "-1") return;
  // Android answers 0 for granted and -1 for denied. After a denial the SDK decides between a
  // short tip and a message whose button leads to GotoSet.
  if (App::sdk->Call<bool>("PermissionNeedRationale", {permission})) {
    BaseMM::notice->ShowTip(Lang::GetString("chat_voictip2"));
  } else {
    CommonMessagePanel::ShowOneButton("", Lang::GetString("chat_voictip1"), Lang::GetString("chat_voictip3"),
                                      [] { App::sdk->Call("GotoSet"); });
  }
}

void SdkControl::BindSuccess() const {
  // The callback alone is not enough: the binding is sent only if the SDK confirms it.
  if (isUserBind()) PluginMM::character->model->SendUserBindInfo();
}

PushInfo SdkControl::ResovePushInfo(std::string_view content) {
  const Value push = Json::TryRead(content);
  return {TextIn(push, "appEvent"), TextIn(push, "batchid"), TextIn(push, "ext")};
}

void SdkControl::CheckOnlineTime() {
  // Cleared on each check and set again only by the two messages that quit, so it reflects the
  // latest check.
  show_online_flag = false;
  const int32_t played = App::GetOnlineTime();
  if (played < 1) return;

  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  // Night is tested before the limit, so a player over the limit at 23:00 gets the night message.
  if (now.Hour() >= kFirstNightHour || now.Hour() <= kLastNightHour) {
    ShowQuitMessage(Lang::GetString("shenhe_tip1"), Lang::GetString("shenhe_tip2"), "btn_shile");
    show_online_flag = true;
  } else if (played > kDailyPlaySeconds) {
    // Date() drops the time of day, so the message names the coming midnight: on 31 January at
    // 15:00 it gives 1 February, 0:00.
    const DateTime next = now.Date().AddDays(1);
    ShowQuitMessage("", Lang::GetString("shenhe_tip4", next.Month(), next.Day(), next.Hour(), next.Minute()),
                    "shenhe_tip5");
    // std::exchange clears the flag as it tests it. As the last branch, it is reached only by day
    // and within the limit, so the other messages don't use up the reminder.
    show_online_flag = true;
  } else if (std::exchange(show_online_warm, false)) {
    CommonMessagePanel::ShowOkNoClose("", Lang::GetString("shenhe_tip3", LangUtils::GetTimeStr(played)),
                                      Lang::GetString("shenhe_tip6"), nullptr);
  }
}

}  // namespace dravik
