// The period activities against the sandbox: the list at login, home's icons opening the announced card before the
// start and the entrance after it, the list asked again in the second after a start, and the tip once the claims end.

#include <map>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "data/entity/day_number.h"
#include "features/activity/activity_sign_messages.h"
#include "features/activity/period/activity_award_panel.h"
#include "features/activity/period/activity_sign_control.h"
#include "features/activity/period/activity_sign_panel.h"
#include "features/activity/period/period_act_tollgate_panel.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/activity/score_award_messages.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/boss/active/active_boss_control.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/main_ui/main_ui_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/profile/role_info_panel.h"
#include "features/shop/shop_panel.h"
#include "net/opcodes/character.h"
#include "net/records/active.h"
#include "platform/host/clock.h"
#include "platform/render/camera.h"
#include "resource/lang/lang.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "startup/loader/base_loader_control.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kFestivalOfTest = 7;
constexpr int kAnnounced = 8;
constexpr int kHarvest = 9;

class FestivalPlay : public PlayTest {
 protected:
  static PeriodActivityModel& Activities() { return *PluginMM::period_activity->model; }

  static Ref<PackActive::ActiveList> Entry(int active_id) {
    return Activities().ActiveList->Find([&](const auto& entry) { return entry->active_id == active_id; });
  }

  /// Home, the clock moved past the festival's start and the new list come.
  void ReachTheFestival() {
    ReachHome();
    WaitUntil("the list", [] { return Activities().ActiveList != nullptr; });
    const int left = Entry(kFestivalOfTest)->start_time - TimeUtils::GetServerTimeSec();
    if (left >= 0) AdvanceServerClock(left + 1);
    WaitUntil("the started festival's scores", [] { return Activities().GetTotalScore(kFestivalOfTest) > 0; });
  }

  Ref<PeriodActivityEnterPanel> OpenTheEntrance() {
    Tap("active_7");
    return WaitForPanel<PeriodActivityEnterPanel>();
  }

  static bool HasDot(std::string_view button) {
    return UILogic::HasFlag(Format("PeriodActivityEnterPanel/{0}", button));
  }

  static void WaitForTip(const std::string& text) {
    WaitUntil(text, [&] { return BaseMM::notice->LastTip() == text; });
  }
  /// The player, online through midnight, logged in yesterday as well: that day is made a missed one, and the calendar
  /// asked for again.
  void MissYesterday(int32_t yesterday) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      auto& days = sandbox::SubjectOf<sandbox::PeriodActivities>(session).login_days;
      days = Array<int32_t>(days->Where([&](int32_t d) { return d != yesterday; }));
    });
    PluginMM::activity_sign->model->SendGetDaySignInfo(kFestivalOfTest);
  }
  static Ref<CommonMessagePanel> MessageBox() { return UIManager::FindPanel<CommonMessagePanel>(); }

  static int64_t Held(int32_t item) { return PluginMM::package->model->GetEquipNumberByID(item); }
};

TEST_F(FestivalPlay, TheListComesAtLoginAndTheFestivalOpensItsCardThenItsEntranceThenItsTip) {
  EnterGame();
  WaitUntil("the list", [] { return Activities().activity_get; });
  ASSERT_EQ(Activities().ActiveList->size(), 3U);
  const Ref<PackActive::ActiveList> festival = Entry(kFestivalOfTest);
  EXPECT_EQ(festival->start_time, festival->entrace_time_second);
  EXPECT_EQ(*festival->left_time - festival->end_time, 24 * 3600);
  EXPECT_EQ(Entry(kHarvest)->start_time, festival->start_time);
  EXPECT_GT(Entry(kAnnounced)->start_time, festival->start_time);
  WaitUntil("the scores", [] { return Activities().SelfActiveData != nullptr; });
  EXPECT_EQ(Activities().GetTotalScore(kFestivalOfTest), 450);
  WaitUntil("the stage records", [] { return Activities().Act_Tollgate_Map.contains(kFestivalOfTest); });

  // Before its start the festival shows its card.
  ReachHome();
  ASSERT_LT(TimeUtils::GetServerTimeSec(), festival->start_time);
  Tap("active_7");
  WaitForPanel<PeriodActivityYuRePanel>();
  Tap("btn_exit");
  WaitUntil("the card's close", [] { return !UIManager::FindPanel<PeriodActivityYuRePanel>(); });

  // The second after the start, the client asks for the list again, and the icon opens the entrance.
  sandbox.game.RecordRequests();
  AdvanceServerClock(festival->start_time - TimeUtils::GetServerTimeSec() + 1);
  WaitUntil("the list asked again",
            [&] { return sandbox.game.Requests<PackActive::C2M_GET_ACTIVE_ENTRACE_INFO>().size() == 1; });
  Tap("active_7");
  const Ref<PeriodActivityEnterPanel> entrance = WaitForPanel<PeriodActivityEnterPanel>();
  EXPECT_EQ(entrance->ActiveID, kFestivalOfTest);
  EXPECT_FALSE(entrance->FindChild("tips_yugao")->IsActiveSelf());
  EXPECT_THAT(TextOf("times/Text"), testing::StartsWith("Ends in 6 days 23 hours"));
  Tap("btn_exit");
  WaitUntil("the entrance's close", [] { return !UIManager::FindPanel<PeriodActivityEnterPanel>(); });

  // Once the claims have ended, opening it only tells that it is over.
  AdvanceServerClock(*festival->left_time - TimeUtils::GetServerTimeSec() + 1);
  EXPECT_EQ(PluginMM::period_activity->ShowActityPanel(kFestivalOfTest), nullptr);
  RunFor(0.2);
  EXPECT_FALSE(UIManager::FindPanel<PeriodActivityEnterPanel>());
}

/// Home's first entry after a change of account waits for the new account's list, which here comes late, and so opens
/// the running festival's entrance in place of what it shows without an activity.
TEST_F(FestivalPlay, TheFirstEntryAfterAChangeOfAccountWaitsForTheNewList) {
  first_entry_offers = true;
  ReachTheFestival();
  constexpr int64_t kLateMs = 3000;
  sandbox.game.On<PackActive::C2M_GET_ACTIVE_ENTRACE_INFO>([](sandbox::Session& session, const auto&) {
    session.At("the late list", sandbox::ServerTimeMs() + kLateMs, [](sandbox::Session& late) {
      late.Send(Make<PackActive::M2C_GET_ACTIVE_ENTRACE_INFO>(
          [&](auto& r) { r.active_list = sandbox::ActivityListOf(late); }));
    });
  });
  sandbox.game.RecordRequests();
  BaseMM::base_loader->Restart(RestartType::ChangeAccount, false);
  WaitUntil("home again",
            [&] { return sandbox.game.Requests(C2S::C2M_CHARACTERS_GET_LOGINED_DATA).size() == 1 && IsHome(); });
  RunFor(1);
  EXPECT_EQ(Activities().ActiveList, nullptr) << "the list is still to come";
  const Ref<PeriodActivityEnterPanel> entrance = WaitForPanel<PeriodActivityEnterPanel>();
  EXPECT_EQ(entrance->ActiveID, kFestivalOfTest);
}

/// The entrance and the stage window cover the town: a second after the entrance shows, the frames run at the windows'
/// rate and the town's camera rests while either shows, and both come back once they close.
TEST_F(FestivalPlay, TheEntranceAndTheStagesRestTheTownWhileTheyCoverIt) {
  constexpr int kWindowsFrameRate = 60;
  constexpr int kTownFrameRate = 40;
  ReachTheFestival();
  OpenTheEntrance();
  RunFor(1.2);
  EXPECT_EQ(HostClock::TargetFrameRate(), kWindowsFrameRate);
  EXPECT_FALSE(Camera::Main() && Camera::Main()->IsActiveAndEnabled());
  Tap("activity_tollgate");
  WaitForPanel<PeriodActTollgatePanel>();
  Tap(UIManager::FindPanel<PeriodActTollgatePanel>()->FindChild("btn_exit"));
  WaitUntil("the stages closed", [] { return !UIManager::FindPanel<PeriodActTollgatePanel>(); });
  RunFor(0.2);
  EXPECT_EQ(HostClock::TargetFrameRate(), kWindowsFrameRate) << "the entrance still covers it";
  Tap(UIManager::FindPanel<PeriodActivityEnterPanel>()->FindChild("btn_exit"));
  WaitUntil("both closed", [] { return !PluginMM::period_activity->IsActPanelVisbale(); });
  Step();
  EXPECT_EQ(HostClock::TargetFrameRate(), kTownFrameRate);
}

/// The entrance and its stages lie over home, whose head shows through their shades: a tap there stays with the
/// windows, and opens neither the role window nor anything else of home.
TEST_F(FestivalPlay, ATapOnTheEntrancesOrTheStagesShadeDoesNotReachHomeBeneath) {
  ReachTheFestival();
  const Ref<MainUIPanel> home = WaitForPanel<MainUIPanel>();
  const Vector2 head = CenterOf(home->FindChild("top/head/head"));
  OpenTheEntrance();
  RunFor(0.5);
  Click(head);
  RunFor(1);
  EXPECT_FALSE(UIManager::FindPanel<RoleInfoPanel>()) << "through the entrance";
  Tap("activity_tollgate");
  WaitForPanel<PeriodActTollgatePanel>();
  RunFor(0.5);
  Click(head);
  RunFor(1);
  EXPECT_FALSE(UIManager::FindPanel<RoleInfoPanel>()) << "through the stages";
  EXPECT_TRUE(UIManager::FindPanel<PeriodActTollgatePanel>());
  EXPECT_TRUE(UIManager::FindPanel<PeriodActivityEnterPanel>());
}

/// The festival's first stage: its entry for the festival, a win on seed 1 scoring 100 and 50, the bar that runs from
/// 450 to 600, and home back on the entrance and the stages, the next stage open and the last counting down.
TEST_F(FestivalPlay, AWonStageScoresItsPointsRunsTheBarAndHomeReopensTheStages) {
  ReachTheFestival();
  OpenTheEntrance();
  WaitUntil("the stages' dot", [] { return HasDot("activity_tollgate"); });
  EXPECT_TRUE(HasDot("activity_sign")) << "today's login is unsigned";
  Tap("activity_tollgate");
  Ref<PeriodActTollgatePanel> stages = WaitForPanel<PeriodActTollgatePanel>();
  Weak<List> list = stages->FindChild<List>("content");
  ASSERT_EQ(list->ItemCount(), 1) << "only the first, unplayed stage shows";
  EXPECT_EQ(TextOf("stage_info/normal_progress/Text"), "0/6");

  sandbox.game.RecordRequests();
  Tap(list->GetItem(0));
  EXPECT_EQ(WaitForPanel<TollgateEnterPanel>()->tollgate_id, 501010);
  Tap("btn_enter");
  WaitForPanel<ZhenrongPanel>();
  sandbox::SeedFights(1);
  Tap("btn2");
  WaitUntil("the entry", [&] { return !sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().empty(); });
  const auto entry = sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>()[0];
  EXPECT_EQ(entry->tollgate_id, 501010);
  EXPECT_EQ(entry->zhenrong_id, 1);
  EXPECT_EQ(entry->active_id.value_or(0), kFestivalOfTest);
  EXPECT_FALSE(entry->is_use_color_restrain.value_or(true));

  sandbox::Player player(sandbox::Player::Style::kSensible);
  ASSERT_TRUE(player.PlayBattle().is_win);
  const Ref<PeriodActTollgateResultPanel> result = WaitForPanel<PeriodActTollgateResultPanel>();
  // The points follow the stage's difficulty icon, the easy one's.
  EXPECT_EQ(TextOf("info1/Text2"), ActiveBossControl::GetDifficultIcon(1) + "100");
  EXPECT_EQ(TextOf("info2/Text2"), ActiveBossControl::GetDifficultIcon(1) + "50");
  EXPECT_FALSE(result->FindChild("info3")->IsActiveSelf()) << "the first stage has no achievement";
  EXPECT_EQ(Activities().GetTotalScore(kFestivalOfTest), 600);
  // From 450, half way along 300 to 600, to the threshold of 600.
  const Weak<Image> bar = result->FindChild<Image>("jifen_info/progress_bar");
  RunFor(0.5);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5F);
  EXPECT_EQ(TextOf("icon_jifen/text1"), "150/300");
  // The threshold of 600 reached, its effect plays and the bar starts again on the way to 1,000, where it stays.
  WaitUntil("the next threshold's bar", [&] { return TextOf("icon_jifen/text1") == "0/400"; });
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.F);

  Tap("btn_next");
  const Ref<TollgatePassRewardPanel> rewards = WaitForPanel<TollgatePassRewardPanel>();
  // The scores leave with their frame, title and buttons; only their window's shade stays behind the rewards.
  for (const char* node : {"title", "btn_next", "btn_reward"}) {
    EXPECT_FALSE(result->FindChild(node)->IsActiveInHierarchy()) << node;
  }
  // The stage's reward and its first win's, listed and counted as a campaign stage's are.
  std::map<int32_t, int32_t> listed;
  for (const auto& item : rewards->equipItems) listed[item->equip_id] += item->stack_num;
  EXPECT_EQ(listed, (std::map<int32_t, int32_t>{{21010115, 1}, {21010119, 20}, {21010259, 2}}));
  const auto& counted = PluginMM::tollgate->model->finish_info->reward_equips;
  ASSERT_TRUE(counted);
  for (const auto& [item, count] : listed) EXPECT_EQ(counted->Get(item, 0), count) << item;
  Tap("btn_leave");
  WaitForPanel<PeriodActivityEnterPanel>();
  stages = WaitForPanel<PeriodActTollgatePanel>();
  list = stages->FindChild<List>("content");
  WaitUntil("the two stages", [&] { return list->ItemCount() == 2; });
  EXPECT_EQ(TextOf("stage_info/normal_progress/Text"), "2/6");
  EXPECT_FALSE(mygui_ext::FindChild(list->GetItem(1), "lock")->IsActiveSelf()) << "the second opens with the first";
}

// The unattended player, as after an outage that fell on the fight, goes on from the scores, which neither block what
// lies below them nor take the back key, through the rewards and home.
TEST_F(FestivalPlay, TheUnattendedPlayerGoesOnFromAWonStagesScoresToHome) {
  ReachTheFestival();
  OpenTheEntrance();
  Tap("activity_tollgate");
  Tap(WaitForPanel<PeriodActTollgatePanel>()->FindChild<List>("content")->GetItem(0));
  WaitForPanel<TollgateEnterPanel>();
  Tap("btn_enter");
  WaitForPanel<ZhenrongPanel>();
  sandbox::SeedFights(1);
  Tap("btn2");
  sandbox::Player player(sandbox::Player::Style::kSensible);
  ASSERT_TRUE(player.PlayBattle().is_win);
  WaitForPanel<PeriodActTollgateResultPanel>();
  player.ReachHomeOrBoard();
  EXPECT_TRUE(IsHome());
  WaitForPanel<PeriodActTollgatePanel>();
}

/// The last stage opens two days after the festival's start: with the two before it played, it counts down, and a tap
/// tells how long it has to wait.
TEST_F(FestivalPlay, AStageThatHasNotOpenedCountsDownAndTellsItsWait) {
  ReachTheFestival();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    auto& stages = sandbox::SubjectOf<sandbox::PeriodActivities>(session).stages;
    for (const int32_t stage : {501010, 501020}) {
      stages->Set(stage, Make<PackTollgate::ActiveTollgate>([&](auto& r) {
        r.id = stage;
        r.point = 100;
      }));
    }
  });
  PluginMM::period_activity->model->GetTollgateInfo(kFestivalOfTest);
  WaitUntil("the records", [] {
    const auto& records = Activities().Act_Tollgate_Map;
    return records.contains(kFestivalOfTest) && records.at(kFestivalOfTest)->active_tollgates->size() == 2;
  });
  OpenTheEntrance();
  Tap("activity_tollgate");
  const Ref<PeriodActTollgatePanel> stages = WaitForPanel<PeriodActTollgatePanel>();
  const Weak<List> list = stages->FindChild<List>("content");
  ASSERT_EQ(list->ItemCount(), 3);
  const Weak<SceneObject> locked = list->GetItem(2);
  EXPECT_TRUE(mygui_ext::FindChild(locked, "lock")->IsActiveSelf());
  EXPECT_THAT(mygui_ext::GetText(mygui_ext::FindChild(locked, "lock/Text")), testing::StartsWith("47:"));
  Tap(locked);
  WaitUntil("the wait's tip", [] {
    return BaseMM::notice->LastTip().starts_with(Lang::GetString("period_tollgate_unopen", "Festival Crown", ""));
  });
}

/// Today signs free and marks the day; a missed day spends the make-up token, or without it 20 gold, and short of the
/// gold the mall is offered instead; a day to come only shows its reward.
TEST_F(FestivalPlay, TheCalendarSignsTodayFreeAndMakesUpAMissedDayWithTheTokenOrGold) {
  ReachTheFestival();
  OpenTheEntrance();
  sandbox.game.RecordRequests();
  Tap("activity_sign");
  const Ref<ActivitySignPanel> calendar = WaitForPanel<ActivitySignPanel>();
  using PackActivitySign::C2M_ACTIVITYSIGN_SIGN;
  const auto signs = [&] { return sandbox.game.Requests<C2M_ACTIVITYSIGN_SIGN>(); };
  const auto day = [](int n) { return entity::ToDayNumber(TimeUtils::GetServerTimeAsDateTime().Date().AddDays(n)); };
  const Weak<SceneObject> time = calendar->FindChild("times/Text");
  WaitUntil("the call to sign", [&] { return mygui_ext::GetText(time) == Lang::GetString("sign_tip9"); });
  Tap("day1");
  WaitUntil("the sign", [&] { return signs().size() == 1; });
  EXPECT_EQ(signs()[0]->active_id, kFestivalOfTest);
  EXPECT_EQ(signs()[0]->datetime, day(0));
  EXPECT_EQ(signs()[0]->use_equip, 0);
  WaitUntil("day 1 signed", [&] { return calendar->FindChild("day1/sign")->IsActiveSelf(); });
  // Signed, the calendar counts down to the day's last second, as its seconds turn.
  const auto reads_days_end = [&] {
    const int32_t now = TimeUtils::GetServerTimeSec();
    const int32_t left = 86400 - 1 - now % 86400;
    return mygui_ext::GetText(time) == Lang::GetString("sign_tip4", TimeUtils::Format_Time_By_Seconds(left, true));
  };
  WaitUntil("the time to the day's end", reads_days_end);
  const std::string first = mygui_ext::GetText(time);
  RunFor(1.5);
  EXPECT_NE(mygui_ext::GetText(time), first);
  WaitUntil("the time to the day's end, a second on", reads_days_end);
  Tap("day2");
  WaitForPanel<DaojuTipsPanel>();
  EXPECT_EQ(signs().size(), 1U) << "a day to come shows its reward only";
  PressBack();
  WaitUntil("the tip closed", [] { return !UIManager::FindPanel<DaojuTipsPanel>(); });
  PressBack();
  WaitUntil("the calendar closed", [] { return !UIManager::FindPanel<ActivitySignPanel>(); });

  // Two days on, the second was missed: with a token, it is spent.
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::AccountChange change(session, sandbox::AccountOf(session));
    change.AddItem(21010343, 1);
    change.Send();
  });
  WaitUntil("the token", [] { return Held(21010343) == 1; });
  AdvanceServerClock(2 * 24 * 3600);
  MissYesterday(day(-1));
  WaitUntil("the calendar of the third day", [&] {
    const auto info = PluginMM::activity_sign->model->GetSignInfo(kFestivalOfTest);
    return info && info->login_day->Contains(day(0)) && !info->login_day->Contains(day(-1));
  });
  Tap("activity_sign");
  WaitForPanel<ActivitySignPanel>();
  Tap("day2");
  WaitUntil("the confirmation", [] { return MessageBox() != nullptr; });
  Tap("btn_group/btn1");
  WaitUntil("the make-up", [&] { return signs().size() == 2; });
  EXPECT_EQ(signs()[1]->datetime, day(-1));
  EXPECT_EQ(signs()[1]->use_equip, 1);
  WaitUntil("the token spent", [] { return Held(21010343) == 0; });

  // Two days more, and the fourth was missed: without a token, a player short of 20 gold is offered the mall instead,
  // and one who holds it pays.
  AdvanceServerClock(2 * 24 * 3600);
  MissYesterday(day(-1));
  WaitUntil("the calendar of the fifth day", [&] {
    const auto info = PluginMM::activity_sign->model->GetSignInfo(kFestivalOfTest);
    return info && info->login_day->Contains(day(0)) && !info->login_day->Contains(day(-1));
  });
  const int32_t gold = PluginMM::character->model->Character->gold;
  ASSERT_GE(gold, 20);
  PluginMM::character->model->Character->gold = 0;
  Tap("day4");
  WaitUntil("the confirmation", [] { return MessageBox() != nullptr; });
  Tap("btn_group/btn1");
  WaitUntil("the mall's offer", [] {
    const Ref<CommonMessagePanel> box = MessageBox();
    return box && box->Visible() &&
           mygui_ext::GetText(box->FindChild("content")) == Lang::GetString("charge_moshibuzu");
  });
  EXPECT_EQ(signs().size(), 2U);
  Tap(MessageBox()->FindChild("btn_no"));
  PluginMM::character->model->Character->gold = gold;
  WaitUntil("the offer closed", [] { return MessageBox() == nullptr; });
  Tap("day4");
  WaitUntil("the confirmation", [] { return MessageBox() != nullptr; });
  Tap("btn_group/btn1");
  WaitUntil("the paid make-up", [&] { return signs().size() == 3; });
  EXPECT_EQ(signs()[2]->datetime, day(-1));
  EXPECT_EQ(signs()[2]->use_equip, 0);
}

/// A reached award is claimed into the bag with its tip; the plus award asks for the plus card first.
TEST_F(FestivalPlay, AReachedAwardIsClaimedAndThePlusAwardWaitsForThePlusCard) {
  ReachTheFestival();
  OpenTheEntrance();
  WaitUntil("the awards' dot", [] { return HasDot("activity_reward"); });
  sandbox.game.RecordRequests();
  Tap("activity_reward");
  const Ref<ActivityAwardPanel> awards = WaitForPanel<ActivityAwardPanel>();
  const Weak<List> list = awards->FindChild<List>("item_list");
  WaitUntil("the levels", [&] { return list->ItemCount() == 5; });
  // The window asks for the awards again as it shows, and draws its rows anew with the answer.
  RunFor(0.5);
  const int64_t before = Held(21010119);
  Tap(mygui_ext::FindChild(list->GetItem(0), "normal_item"));
  WaitUntil("the claim", [&] { return !sandbox.game.Requests<PackScoreAward::C2M_SCORE_AWARD>().empty(); });
  const auto claim = sandbox.game.Requests<PackScoreAward::C2M_SCORE_AWARD>()[0];
  EXPECT_EQ(claim->activity_id, kFestivalOfTest);
  EXPECT_EQ(claim->award_level, 1);
  EXPECT_EQ(claim->award_type, PackScoreAward::AWARD_TYPE_NORMAL);
  WaitForTip(Lang::GetString("heros_tip5"));
  EXPECT_EQ(Held(21010119), before + 100);
  WaitUntil("claimed", [&] { return mygui_ext::FindChild(list->GetItem(0), "state_get1")->IsActiveSelf(); });
  // Without the plus card the plus award is locked: the lock leads to the card's page.
  Tap(mygui_ext::FindChild(list->GetItem(0), "lock"));
  WaitForPanel<ShopPanel>();
}

}  // namespace
}  // namespace dravik
