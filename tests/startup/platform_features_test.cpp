/*
 * Checks how the game answers the platform's SDK and the server's offers: purchases, permissions,
 * play time, push messages, role data, questionnaires and adverts. An SDK message is posted,
 * handled in the next step, and judged by the log, a window or a model. A server message goes
 * straight to its handler through the opcode map, without a connection. The tests share the
 * fixture's character, which the controls see only once it is set in the character model, and the
 * configuration that each test fills in before it acts.
 */
#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "features/mail/mail_box_control.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/common.h"
#include "net/records/reward.h"
#include "platform/json/json.h"
#include "resource/lang/lang.h"
#include "startup/ads/ad_messages.h"
#include "startup/ads/ads_control.h"
#include "startup/loader/base_loader_control.h"
#include "startup/login/login_control.h"
#include "startup/sdk/push_messages.h"
#include "startup/sdk/sdk_control.h"
#include "startup/sdk/sdk_model.h"
#include "startup/survey/question_panel.h"
#include "startup/survey/questionnaire_messages.h"
#include "startup/survey/social_like_panel.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using testing::HasSubstr;

PANEL_ROW(QuestionPanel) {
  const auto offer = New<PackReward::M2C_SHOW_QUESTION_REWARD>();
  // Two of the sample's items, so that the reward box shows them.
  for (const auto [id, count] : {std::pair{21010107, 5}, std::pair{21010114, 2}}) {
    const auto& gift = offer->equips.Ensure().emplace_back(New<PackChEquip::gift_equip>());
    gift->equip_id = id;
    gift->equip_num = count;
  }
  // 90,000 seconds are 25 hours, so the time left is longer than a day.
  offer->over_time = TimeUtils::GetServerTimeSec() + 90'000;
  offer->status = 0;
  // The window takes no argument and reads the offer from the mailbox's model, so the offer must
  // be there before the window is shown.
  PluginMM::mailbox->model->questionData = offer;
  return QuestionPanel::ShowPanel();
}
PANEL_ROW(SocialLikePanel) {
  // Without an address the prompt does not open, and the row would have no panel to return.
  BaseMM::login->model->ServerConfigInfo->social_url = "https://example.org/";
  return SocialLikePanel::ShowPanel();
}

/// Reads what the desktop's SDK is asked to do from the log.
class PlatformFeatures : public Panels {
 public:
  PlatformFeatures() {
    device.Set("zvek.tdappid", "app");
    // The play time in seconds: 5400 is the 1 hour 30 minutes that the daytime reminder names.
    device.Set("sdk.GetindugleTime", "5400");
    // The spaces and the ampersand show whether the name is escaped where it enters an address,
    // and left as it is in the role data.
    role->nick = "Tom & Co";
    role->level = 7;
    role->unique_key = "key";
  }
  // The hook writes into this object's log, so it is removed here, in the body, which runs before
  // the members are destroyed.
  ~PlatformFeatures() override { HostLog::RemoveHook(_hook); }

  /// What is logged from the message on.
  std::string Answer(std::string message, std::string payload) {
    PluginMM::character->model->Character = role;
    // Cleared after the character is set, so that the answer holds only what the message brings
    // about. The message is posted first and the step then lets it be handled; without the step
    // the log would be read too early.
    log.clear();
    sdk->Post(std::move(message), std::move(payload));
    Step();
    return log;
  }

  const Ref<entity::Character> role = New<entity::Character>();
  std::string log;

 private:
  // Declared after the log, since members are made in the order of their declaration and the hook
  // may write as soon as it is added. Each line gets its own line end, so that a text sought is
  // not found across two lines.
  const int _hook = HostLog::AddHook([this](LogLevel, std::string_view line) { log.append(line) += '\n'; });
};

TEST_F(PlatformFeatures, APurchaseIsReportedOnceARun) {
  const std::string order = R"({"history_id":"7","pay_amount":"0.99","currency_code":"EUR"})";
  // One purchase makes two reports, an event with its revenue and an attribution line, and both
  // carry the amount as the text that came, 0.99.
  EXPECT_THAT(Answer("paycallback", order),
              AllOf(HasSubstr(": sdk__purchase {"), HasSubstr(R"("currency":"EUR","revenue":"0.99"})"),
                    HasSubstr("attribution: af_purchase af_currency,EUR|af_revenue,0.99|")));
  EXPECT_THAT(Answer("paycallback", order), Not(HasSubstr("sdk__purchase")));
  // The same order, with history_id 7, is reported again after a restart: what was already
  // reported is remembered for one run only.
  PluginMM::sdk->OnRestart();
  EXPECT_THAT(Answer("paycallback", order), HasSubstr(" sdk__purchase "));
  const ExpectedErrors errors;
  // An order without a history_id cannot be told from a repeated one; it is not reported and
  // leaves an error in the log.
  EXPECT_THAT(Answer("paycallback", R"({"pay_amount":"1"})"), Not(HasSubstr("purchase")));
  EXPECT_TRUE(errors.Has("historyid is null"));
}

// Only the microphone's answer to voice chat's request counts: granted, it is told and kept; refused, the player learns
// why, or is sent to the settings when the system will not ask again.
TEST_F(PlatformFeatures, OnlyVoiceChatsMicrophoneAnswerCounts) {
  int granted = 0;
  PluginMM::sdk->OnVoiceRequestOk.AddLisenter(Unowned([&] { ++granted; }));
  // The answer is the request's number, the permission and the result, where Android gives 0 for
  // granted and -1 for refused. Voice chat asks with 10000, so the first answer fails by its
  // number and the second by its permission.
  Answer("onRequestPermissionsResult", "10001|android.permission.RECORD_AUDIO|0");
  Answer("onRequestPermissionsResult", "10000|android.permission.CAMERA|0");
  EXPECT_EQ(granted, 0);
  EXPECT_FALSE(PluginMM::sdk->microphone_granted);
  Answer("onRequestPermissionsResult", "10000|android.permission.RECORD_AUDIO|0");
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(PluginMM::sdk->microphone_granted) << "kept with no chat open, so that it is not asked again";
  Answer("onRequestPermissionsResult", "10000|android.permission.RECORD_AUDIO|-1");
  RunFor(0.5);
  const Ref<CommonMessagePanel> box = UIManager::FindPanel<CommonMessagePanel>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->intro, Lang::GetString("chat_voictip1"));
  // The box is closed so that the search after the next answer, of another request, can find only
  // a box which that answer opened.
  UIManager::HidePanel<CommonMessagePanel>();
  Answer("onRequestPermissionsResult", "10001|android.permission.RECORD_AUDIO|-1");
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());

  // With this flag true the same refusal is told by a tip, where before it opened the box.
  sdk->settings.Set("sdk.PermissionNeedRationale", "true");
  Answer("onRequestPermissionsResult", "10000|android.permission.RECORD_AUDIO|-1");
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("chat_voictip2"));
}

TEST_F(PlatformFeatures, ACancelledPurchaseOpensTheQuestionnaireAtMostOnceInItsPause) {
  BuilderConfig::questionnaire_url = "https://example.org/";
  BaseMM::login->model->ServerConfigInfo->chargecancel_wenjuan_id = "s1";
  BaseMM::login->model->ServerConfigInfo->chargecancel_wenjuan_cd = 3600;
  // Only -1005 counts as a cancelled purchase. The failure with -1 opens nothing and does not
  // start the pause either, since the next one opens the page.
  EXPECT_THAT(Answer("DopayFail", "-1|x"), Not(HasSubstr("index.php")));
  EXPECT_THAT(Answer("DopayFail", "-1005|gems"), HasSubstr("index.php"));
  // The role's name, Tom & Co, must be escaped, or its ampersand would end the parameter and begin
  // another.
  EXPECT_THAT(SdkControl::GetQuestionUrl("s1"),
              AllOf(HasSubstr("https://example.org/index.php?survey=s1&qv_lang=en&"),
                    HasSubstr("&qv_role_name=Tom%20%26%20Co&"), testing::EndsWith("&qv_unikey=key")));
  // No time to speak of has passed since the page opened, far less than the pause of 3600 seconds,
  // so this cancelled purchase opens nothing.
  EXPECT_THAT(Answer("DopayFail", "-1005"), Not(HasSubstr("index.php")));
}

TEST_F(PlatformFeatures, OnlyTheFirstMilestoneOfAChangeIsReported) {
  BuilderConfig::ly_name = "na_gg";
  // The event carries the old and the new value, and this one jump passes more than one milestone.
  // It is invoked directly, so nothing has to be posted or stepped before the log is read.
  PluginMM::character->model->EventOnTollgateChange.Invoke(101005, 101035);
  EXPECT_THAT(log, AllOf(HasSubstr("sdk__1stBattle"), Not(HasSubstr("sdk__Event1"))));
}

TEST_F(PlatformFeatures, PlayTimeRemindsOnceByDayAndEndsTheGameAtNight) {
  BuilderConfig::area_id = "cn";
  // Sets the server's clock to the given hour and 59 minutes, runs the check and returns the text
  // of the box it opened, or an empty text for none. The box is found before it is hidden, so its
  // text can still be read and the next check starts without one.
  const auto check_at = [](int hour) {
    const DateTime time(2030, 1, 31, hour, 59);
    TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(),
                             TruncToInt<int64_t>((time - DateTime::UnixEpoch()).TotalMilliseconds()), 0);
    PluginMM::sdk->CheckOnlineTime();
    RunFor(0.5);
    const auto box = UIManager::FindPanel<CommonMessagePanel>();
    UIManager::HidePanel<CommonMessagePanel>();
    return box ? box->intro : "";
  };
  // 21:59 is still day, so the player is only reminded. At 9:59 it is day too, but the reminder
  // was already given and no box comes. 8:59 counts as night: the box names 22:00 and the flag is
  // set.
  EXPECT_THAT(check_at(21), HasSubstr("1 hour 30 minutes"));
  EXPECT_EQ(check_at(9), "");
  EXPECT_FALSE(PluginMM::sdk->show_online_flag);
  EXPECT_THAT(check_at(8), HasSubstr("22:00"));
  EXPECT_TRUE(PluginMM::sdk->show_online_flag);
}

TEST_F(PlatformFeatures, PlayTimeBeyondTheDaysEndsTheGameUntilTomorrow) {
  BuilderConfig::area_id = "cn";
  // One second more than the 5400 that still bring a mere reminder at the same time of day.
  sdk->settings.Set("sdk.GetindugleTime", "5401");
  const DateTime time(2030, 1, 31, 21, 59);
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(),
                           TruncToInt<int64_t>((time - DateTime::UnixEpoch()).TotalMilliseconds()), 0);
  PluginMM::sdk->CheckOnlineTime();
  RunFor(0.5);
  const Ref<CommonMessagePanel> box = UIManager::FindPanel<CommonMessagePanel>();
  ASSERT_TRUE(box);
  // The numbers are the month, day, hour and minute from which play goes on: the day after 31
  // January is 2/1 at 0:00, so the date also crosses the end of a month.
  EXPECT_EQ(box->intro, Lang::GetString("shenhe_tip4", 2, 1, 0, 0));
  EXPECT_TRUE(PluginMM::sdk->show_online_flag);
}

TEST_F(PlatformFeatures, AQuestionnaireWithoutPauseOpensAfterEveryCancelledPurchase) {
  BuilderConfig::questionnaire_url = "https://example.org/";
  BaseMM::login->model->ServerConfigInfo->chargecancel_wenjuan_id = "s1";
  // A pause of 0 is no pause, so the second purchase opens the page as the first did, with no time
  // between them.
  BaseMM::login->model->ServerConfigInfo->chargecancel_wenjuan_cd = 0;
  for (int purchase = 0; purchase < 2; ++purchase)
    EXPECT_THAT(Answer("DopayFail", "-1005|gems"), HasSubstr("index.php"));
}

// The store page is the Android store's through the SDK, or the App Store's in the browser; an empty address opens
// nothing.
TEST_F(PlatformFeatures, TheStorePageIsTheSystemsOwn) {
  // A reference to the configuration in use, so that each address changed below is what the next
  // call reads.
  ServerConfigInfo& config = *BaseMM::login->model->ServerConfigInfo;
  config.google_play_url = "https://play.example.org/";
  config.app_store_url = "https://apps.example.org/";
  const auto opened = [&] {
    log.clear();
    PluginMM::sdk->GotoAppStore();
    return log;
  };
  EXPECT_THAT(opened(), HasSubstr("Not opened in a browser: https://play.example.org/"));
  BuilderConfig::os_name = "ios";
  EXPECT_THAT(opened(), HasSubstr("Not opened in a browser: https://apps.example.org/"));
  config.app_store_url = "";
  EXPECT_THAT(opened(), Not(HasSubstr("Not opened")));
}

TEST_F(PlatformFeatures, TheCommonServerInfoSwitchesTheActionReports) {
  int heard = 0;
  PluginMM::sdk->model->EventCommonServerInfo.AddLisenter(Unowned([&](const auto&) { ++heard; }));
  // Off comes first and on second, so that the switch is seen to follow the message both ways; the
  // event is told both times, whatever the value.
  for (const bool reports : {false, true}) {
    const auto info = New<PackCommon::B2C_COMMON_SERVER_INFO_GET>();
    info->is_open_report = reports;
    OpcodeMap::DispatchProbuf(ToInt(info->kOpcode), info);
    EXPECT_EQ(ReportManager::Instance()->IsReportAction, reports);
  }
  EXPECT_EQ(heard, 2);
}

TEST_F(PlatformFeatures, AQuestionnaireAppliesUpToItsLastSecondAndLevel) {
  PluginMM::character->model->Character = role;
  const auto offer = New<PackQuestionnaire::B2C_QUESTIONNAIRE_ACT>();
  offer->begin_time = offer->character_level_min = 0;
  // Both limits are met exactly, the end at the current second and the highest level at the role's
  // own, and they still count as inside. What then decides is whether the player has already
  // joined.
  offer->end_time = TimeUtils::GetServerTimeSec();
  offer->character_level_max = role->level;
  offer->survey = "s1";
  ExpectedErrors errors;
  for (const bool has_join : {false, true}) {
    offer->has_join = has_join;
    OpcodeMap::DispatchProbuf(ToInt(offer->kOpcode), offer);
    EXPECT_EQ(PluginMM::sdk->model->showQuestioncode, !has_join);
  }
}

TEST_F(PlatformFeatures, PushSettingsAndAnOpenedPushTakeWhatCameEvenNothing) {
  using namespace PackPushMessage;
  SdkModel& settings = *PluginMM::sdk->model;
  // Null beforehand, so that the list found below must come from the message. The message names no
  // settings, which gives an empty list and not a missing one, and the update is still told.
  settings.pushsetlist = nullptr;
  int updates = 0;
  settings.OnPushSetUpdate.AddLisenter(Unowned([&] { ++updates; }));
  OpcodeMap::DispatchProbuf(ToInt(M2C_GET_PUSH_MESSAGE_INFO::kOpcode), New<M2C_GET_PUSH_MESSAGE_INFO>());
  EXPECT_TRUE(settings.pushsetlist);
  EXPECT_TRUE(settings.pushsetlist.empty());
  EXPECT_EQ(updates, 1);

  const auto texts = [](const PushInfo& push) { return Join(Array{push.appEvent, push.batchid, push.ext}, ","); };
  // Broken JSON gives a push whose three texts are empty, which leaves just the two commas between
  // them.
  EXPECT_EQ(texts(SdkControl::ResovePushInfo("{broken")), ",,");
  EXPECT_EQ(texts(SdkControl::ResovePushInfo(R"({"appEvent":"a","batchid":"b","ext":"c"})")), "a,b,c");
}

TEST_F(PlatformFeatures, TheRoleDataNamesTheCharacterAndOnlyACreationHasARemark) {
  role->id = 5;
  role->gold = 12;
  // The numbers go out as texts, such as gold 12 as "12". The zone's name comes from the server
  // chosen at login, but the server's id from the loader's voucher_aid.
  const Value created = Json::Read(SdkControl::GetRoleSubmitData(role, SdkControl::Role_Create));
  EXPECT_EQ(created.AsTable()->Keys(),
            (Array<std::string>{"roleId", "roleLevel", "rolePower", "zoneName", "vipLevel", "roleBalance", "roleName",
                                "extension1", "serverId", "roleType", "roleCTime", "remark"}));
  EXPECT_EQ(created["roleId"], Value("5"));
  EXPECT_EQ(created["roleLevel"], Value("7"));
  EXPECT_EQ(created["roleBalance"], Value("12"));
  EXPECT_EQ(created["roleName"], Value("Tom & Co"));
  EXPECT_EQ(created["zoneName"], Value(BaseMM::login->model->Server->server_name));
  EXPECT_EQ(created["serverId"], Value(ToText(BaseMM::base_loader->model->ServerProxy->voucher_aid)));
  EXPECT_EQ(created["roleType"], Value("1"));
  EXPECT_EQ(created["roleCTime"], Value("0"));
  EXPECT_FALSE(Json::Read(SdkControl::GetRoleSubmitData(role, SdkControl::Role_Levelup)).AsTable()->Contains("remark"));

  const ExpectedErrors errors;
  // Without a character there is no data: the result is an empty text and an error is logged.
  EXPECT_EQ(SdkControl::GetRoleSubmitData(nullptr, SdkControl::Role_Enter), "");
  EXPECT_TRUE(errors.Has("roleinfo is null"));
}

// The questionnaire's window offers the page until it is answered, then the claim, then shows it claimed; an offer
// that has ended shows no clock.
TEST_F(PlatformFeatures, TheQuestionnairesWindowFollowsTheOffersState) {
  const auto offer = New<PackReward::M2C_SHOW_QUESTION_REWARD>();
  offer->question_id = "q1";
  PluginMM::mailbox->model->questionData = offer;
  const std::tuple<int32_t, bool, bool, const char*> states[] = {
      {0, true, false, nullptr}, {1, false, true, "questiong_tip2"}, {2, false, true, "questiong_tip3"}};
  for (const auto& [status, go, get, get_text] : states) {
    offer->status = status;
    // For status 2 the offer ended 1 second ago; for the others the subtraction of -3600 puts the
    // end an hour ahead.
    offer->over_time = TimeUtils::GetServerTimeSec() - (status == 2 ? 1 : -3600);
    const Ref<QuestionPanel> panel = QuestionPanel::ShowPanel();
    RunFor(0.6);
    EXPECT_EQ(panel->FindChild("btn_go")->IsActiveSelf(), go) << status;
    EXPECT_EQ(panel->FindChild("btn_get")->IsActiveSelf(), get) << status;
    // Status 0 has no text to compare, as its claim button is hidden.
    if (get_text) EXPECT_EQ(mygui_ext::GetText(panel->FindChild("btn_get/Text")), Lang::GetString(get_text));
    EXPECT_EQ(panel->FindChild("timeout/icon_clock")->IsActiveSelf(), status != 2) << status;
    EXPECT_EQ(mygui_ext::GetText(panel->FindChild("timeout/Text")).empty(), status == 2) << status;
  }
}

TEST_F(PlatformFeatures, AnOfferThatMissesLevelOrTimeSaysWhich) {
  PluginMM::character->model->Character = role;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // The role has level 7. The first offer begins at level 8, the second ended 10 seconds ago, and
  // each logs its own reason, level or time. The third misses both and logs nothing. The upper
  // limit of 8 is never what fails.
  const std::tuple<int32_t, int64_t, const char*> offers[] = {{role->level + 1, now, "问卷等级不对:"},
                                                              {role->level, now - 10, "时间不对:"},
                                                              {role->level + 1, now - 10, nullptr}};
  for (const auto& [level_min, end_time, error] : offers) {
    const auto offer = New<PackQuestionnaire::B2C_QUESTIONNAIRE_ACT>();
    offer->begin_time = 0;
    offer->end_time = static_cast<int32_t>(end_time);
    offer->character_level_min = level_min;
    offer->character_level_max = role->level + 1;
    offer->survey = "s2";
    offer->has_join = false;
    const ExpectedErrors errors;
    OpcodeMap::DispatchProbuf(ToInt(offer->kOpcode), offer);
    EXPECT_FALSE(PluginMM::sdk->model->showQuestioncode);
    // The questionnaire's id is kept even when the offer does not apply.
    EXPECT_EQ(PluginMM::sdk->model->questioncode, "s2");
    if (error) EXPECT_TRUE(errors.Has(error)) << error;
    else EXPECT_EQ(errors.Count(), 0);
  }
}

TEST_F(PlatformFeatures, TheSocialPromptNeedsItsPage) {
  ServerConfigInfo& config = *BaseMM::login->model->ServerConfigInfo;
  // The address decides, not the panel's name: a name without an address opens nothing, an address
  // without a name opens the prompt.
  config.social_url = "";
  config.social_panelname = "social_tips";
  EXPECT_FALSE(SocialLikePanel::ShowPanel());
  config.social_url = "https://example.org/";
  config.social_panelname = "";
  const Ref<SocialLikePanel> prompt = SocialLikePanel::ShowPanel();
  ASSERT_TRUE(prompt);
  RunFor(0.5);
  // Cleared so that the address found below was logged by the tap and not while the prompt opened.
  log.clear();
  Tap(prompt->FindChild("btn_go"));
  EXPECT_THAT(log, HasSubstr("Not opened in a browser: https://example.org/"));
}

TEST_F(PlatformFeatures, AWatchedAdvertIsCreditedToWhereItWasShown) {
  // The town hears every advert too, and says so of a unit that the server has not named to it.
  const ExpectedErrors town_errors;
  std::string heard;
  AdsModel& ads = *PluginMM::ads->model;
  ads.OnAdsReady.AddLisenter(Unowned([&](std::string type, std::string id) { heard += Format("ready {0};", id); }));
  ads.OnAdsFinish.AddLisenter(Unowned([&](std::string id, AdsViewType at) { heard += Format("{0} {1};", at, id); }));
  // An advert of another type than google is not announced as ready, so only a1 is heard.
  PluginMM::ads->loadAds("other", "x");
  PluginMM::ads->loadAds("google", "a1");
  Step(2);
  // The place is given when the advert is shown and comes back with the finish, after steps enough
  // for it to play; showing comes after the steps in which it loads.
  PluginMM::ads->ShowAds(AdsViewType::summon, "google", "a1");
  Step(4);
  EXPECT_EQ(heard, "ready a1;summon a1;");
}

TEST_F(PlatformFeatures, AdvertsLoadOnlyOnNewerPackagesAndTheirErrorsAndEmptyRewardsAreHandedOn) {
  const ExpectedErrors town_errors;
  std::string heard;
  AdsModel& ads = *PluginMM::ads->model;
  ads.OnAdsReady.AddLisenter(Unowned([&](std::string type, std::string id) { heard += Format("ready {0};", id); }));
  ads.OnAdsLoadErr.AddLisenter(Unowned([&](std::string type, std::string text) { heard += Format("err {0};", text); }));
  // The border lies between these two numbers: the first package loads nothing, and the next one
  // up does.
  BuilderConfig::vercode = 343932413;
  PluginMM::ads->loadAds("google", "old");
  BuilderConfig::vercode = 343932414;
  PluginMM::ads->loadAds("google", "new");
  Step(2);
  // The callback's name ends at the bar, and what follows is handed on whole, with the unit and
  // the ampersand still in it.
  ads.AdsCallback("admob_loaderr|a1&no fill");
  EXPECT_EQ(heard, "ready new;err a1&no fill;");

  // A reward without items still opens its window, with an empty list, its title and no close
  // button.
  OpcodeMap::DispatchProbuf(ToInt(PackAd::M2C_AD_GET_REWARD::kOpcode), New<PackAd::M2C_AD_GET_REWARD>());
  RunFor(0.5);
  const Ref<CommonRewardPanel> reward = UIManager::FindPanel<CommonRewardPanel>();
  ASSERT_TRUE(reward);
  EXPECT_TRUE(reward->setup.equiplist.empty());
  EXPECT_EQ(reward->setup.title, Lang::GetString("task_tip11"));
  EXPECT_FALSE(reward->setup.showclose);
}

}  // namespace
}  // namespace dravik
