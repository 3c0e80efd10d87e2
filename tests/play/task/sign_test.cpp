// The main screen's sign-in: the first day claimed from the top-right "sign", the next one shut until the server's
// midnight and open once the window's countdown has run out; the month's calendar signed on its login day, and by
// taps with its missed days made up; and the questionnaire's setting, whose address reads back whole.

#include <ctime>

#include "core/config/path_utils.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "data/entity/character.h"
#include "features/activity/activity_control.h"
#include "features/activity/period/activity_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/charge/charge_logic.h"
#include "features/shop/shop_panel.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/task/sign/day_sign_logic.h"
#include "features/task/sign/sign_messages.h"
#include "features/task/sign/sign_panel_new.h"
#include "features/task/sign_control.h"
#include "net/opcodes/character.h"
#include "platform/canvas/canvas_group.h"
#include "platform/host/clock.h"
#include "platform/render/camera.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/tasks.h"
#include "startup/loader/base_loader_control.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackSign;
using namespace PackDailySign;

constexpr int32_t kMakeUpCard = 21010106;
constexpr std::string_view kSignQuestionDot = "DaySignLogic/btn_question";

class SignIn : public PlayTest {
 public:
  void SetUp() override {
    sandbox.game.RecordRequests();
    // The calendar's days to make up are those of the month before the login: on a month's first days there are
    // none, so the sandbox's month starts here on its fifth day at least.
    const std::time_t now = sandbox::ServerTimeSec();
    std::tm date{};
    gmtime_r(&now, &date);
    if (date.tm_mday < 5) sandbox.game.AdvanceServerClock(int64_t{5 - date.tm_mday} * 86400);
    ReachHome();
    WaitUntil("the sign-in's days", [] { return Model().signdic.contains(101); });
  }
  static SignModel& Model() { return *PluginMM::sign->model; }
  static Ref<CommonMessagePanel> MessageBox() { return UIManager::FindPanel<CommonMessagePanel>(); }
  static int64_t Held(int32_t item) { return PluginMM::package->model->GetEquipNumberByID(item); }
  static const Array<Ref<entity::SignDetail>>& Days() { return Model().signdic.at(101)->signlist; }
  /// The sandbox's sign-in with that many days claimed, the last a day ago, as the window hears it.
  void ClaimedBefore(int32_t days) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::SignIns& signs = sandbox::SubjectOf<sandbox::SignIns>(session);
      signs.signed_days_num = days;
      signs.last_signed_day_time = static_cast<int32_t>(TimeUtils::GetServerTimeSec()) - 86400;
    });
    Model().GetSignInfo(101);
    WaitUntil("the next day open", [&] { return Days()[days]->status == entity::SignDetail::CAN_GET_REWARD; });
  }
  static int32_t NextMidnight() {
    const int32_t now = TimeUtils::GetServerTimeSec();
    return now - now % 86400 + 86400;
  }
};

TEST_F(SignIn, TheFirstDayIsClaimedAndTheNextOpensAtTheServersMidnight) {
  ASSERT_EQ(Days().size(), 10);
  EXPECT_EQ(Days()[0]->status, entity::SignDetail::CAN_GET_REWARD);
  // While a day waits to be claimed the bubble has no caption, and stays clear.
  WaitUntil("the bubble clear", [] {
    const Weak<CanvasGroup> bubble = WaitForNode("sign/desc")->GetComponent<CanvasGroup>();
    return bubble && bubble->alpha == 0;
  });
  Tap(WaitForNode("sign"));
  const Ref<SignPanelNew> window = WaitForPanel<SignPanelNew>();
  RunFor(0.6);
  EXPECT_EQ(TextOf("times/Text"), Lang::GetString("sign_tip9"));
  EXPECT_EQ(mygui_ext::GetSpriteName(window->FindChild<Image>("signlist/signitem1/itembox/shadow")), "bg_item2");
  Tap("signlist/signitem1");
  WaitUntil("the claim's update", [] { return Days()[0]->status == entity::SignDetail::HAVE_GET_REWARD; });
  ASSERT_EQ(sandbox.game.Requests<C2M_SIGN_AWARD>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_SIGN_AWARD>()[0]->day_num, 1);
  EXPECT_EQ(Days()[1]->status, entity::SignDetail::CANNOT_GET_REWARD);
  EXPECT_EQ(Days()[1]->can_sign_time, NextMidnight());
  EXPECT_EQ(Days()[2]->can_sign_time, NextMidnight() + 86400);
  // Home's bubble beside the icon names the next day and counts down to it.
  PressBack();
  WaitUntil("the bubble", [] { return TextOf("sign/desc/text") == Days()[1]->icon_desc; });
  EXPECT_FALSE(TextOf("sign/timer").empty());
  Tap("sign");
  WaitForPanel<SignPanelNew>();

  // The window counts down to the featured hero's day, the third, as its seconds turn, and asks for the days again
  // once that has come.
  for (int frame = 0; frame < 70; ++frame) {
    Step(1);
    const int32_t left = Days()[2]->can_sign_time - TimeUtils::GetServerTimeSec();
    ASSERT_EQ(TextOf("times/Text"), Format(Lang::GetString("sign_tip2"), TimeUtils::Format_Time_By_Seconds(left, true)))
        << "frame " << frame;
  }
  AdvanceServerClock(NextMidnight() + 86400 - TimeUtils::GetServerTimeSec() + 1);
  WaitUntil("the second day", [] { return Days()[1]->status == entity::SignDetail::CAN_GET_REWARD; }, 10);
}

// The third day gives its featured hero, whose presentation plays.
TEST_F(SignIn, TheHerosDayPresentsItsHero) {
  ClaimedBefore(2);
  const int32_t hero = Days()[2]->show_conf->Get("hero_id").To<int32_t>();
  Tap(WaitForNode("sign"));
  WaitForPanel<SignPanelNew>();
  RunFor(0.6);
  Tap("signlist/signitem3");
  WaitForPanel<HeroSummmonFanpaiPanel>();
  WaitUntil("the hero joined", [&] { return PluginMM::hero->model->GetHeroinfoByHeroid(hero) != nullptr; });
}

// Once the last day is claimed the top-right icon goes.
TEST_F(SignIn, TheLastClaimTakesTheIconAway) {
  ClaimedBefore(static_cast<int32_t>(Days().size()) - 1);
  Tap(WaitForNode("sign"));
  WaitForPanel<SignPanelNew>();
  RunFor(0.6);
  // The window shows a run of the days around the next: the last lies in whichever slot holds it.
  Weak<SceneObject> last;
  for (int slot = 1; !last && FindNode(Format("signlist/signitem{0}", slot)); ++slot) {
    const Weak<SceneObject> item = FindNode(Format("signlist/signitem{0}", slot));
    const auto day = mygui_ext::GetData(item).As<entity::SignDetail>();
    if (day && day == Days().back()) last = item;
  }
  ASSERT_TRUE(last);
  Tap(last);
  WaitUntil("the last day claimed", [] { return Days().back()->status == entity::SignDetail::HAVE_GET_REWARD; });
  PressBack();
  WaitUntil("the icon gone", [] {
    const Weak<SceneObject> icon = FindNode("sign");
    return !icon || !icon->IsActiveInHierarchy();
  });
}

TEST_F(SignIn, TheCalendarSignsTheLoginDayOnce) {
  WaitUntil("the calendar", [] { return Model().daysignInfo != nullptr; });
  const int32_t today = TimeUtils::GetServerTimeAsDateTime().Day();
  EXPECT_TRUE(Model().daysignInfo->login_day->Contains(today));
  EXPECT_TRUE(Model().haveNotSignDay());
  Model().SendDaySign(Model().daysignInfo->my_month, today, 0);
  WaitUntil("the signed day",
            [&] { return Model().daysignInfo->signed_day && Model().daysignInfo->signed_day->Contains(today); });
  EXPECT_FALSE(Model().haveNotSignDay());
}

// The login day left unsigned lights the Activity button at home from the start, before the activity window was ever
// opened, and the window's last dot cleared puts it out.
TEST_F(SignIn, AnUnsignedLoginDayLightsTheActivityButtonBeforeTheWindowFirstOpens) {
  WaitUntil("the calendar", [] { return Model().daysignInfo != nullptr; });
  ASSERT_FALSE(UIManager::FindPanel<ActivityPanel>()) << "never opened";
  ASSERT_TRUE(Model().haveRedFlag());
  WaitUntil("the Activity button's dot", [] { return UILogic::HasFlag("TopRightLogic/activity"); });
  ActivityPanel::AddLeftFlags("sign", false);
  WaitUntil("the dot out with the window's last", [] { return !UILogic::HasFlag("TopRightLogic/activity"); });
}

// The calendar's page counts the time left of the server's day as a clock, to the day's last second, as its seconds
// turn.
TEST_F(SignIn, TheCalendarPageCountsTheDaysTimeLeft) {
  WaitUntil("the calendar", [] { return Model().daysignInfo != nullptr; });
  Tap("activity");
  const Ref<ActivityPanel> window = WaitForPanel<ActivityPanel>();
  Tap(window->FindChild("menulist/sign"));
  Ref<DaySignLogic> page;
  WaitUntil("the calendar's page", [&] { return (page = UILogic::FindLogic<DaySignLogic>()) != nullptr; });
  const Weak<SceneObject> label = page->FindChild("times");
  const auto reads_time_left = [&] {
    const int32_t left = NextMidnight() - 1 - TimeUtils::GetServerTimeSec();
    return mygui_ext::GetText(label) ==
           Format(Lang::GetString("sign_tip4"), TimeUtils::Format_Time_By_Seconds(left, true));
  };
  WaitUntil("the day's time left", reads_time_left);
  const std::string first = mygui_ext::GetText(label);
  RunFor(1.5);
  EXPECT_NE(mygui_ext::GetText(label), first);
  WaitUntil("the day's time left, a second on", reads_time_left);
}

// The activity window covers the town: once it has shown a second, the frames run at the windows' rate and the town's
// camera rests, and both come back as it closes.
TEST_F(SignIn, TheActivityWindowRestsTheTownWhileItCoversIt) {
  constexpr int kWindowsFrameRate = 60;
  constexpr int kTownFrameRate = 40;
  Tap("activity");
  WaitForPanel<ActivityPanel>();
  RunFor(1.2);
  EXPECT_EQ(HostClock::TargetFrameRate(), kWindowsFrameRate);
  EXPECT_FALSE(Camera::Main() && Camera::Main()->IsActiveAndEnabled());
  Tap("btn_exit");
  WaitUntil("the window closed", [] { return !PluginMM::activity->IsPanelVisable(); });
  Step();
  EXPECT_EQ(HostClock::TargetFrameRate(), kTownFrameRate);
}

// The activity window's calendar by taps: the login day signed free, a missed day made up with the card while one is
// held and else with diamonds, the mall offered under 10 of them, and the questionnaire's dot gone once it is opened,
// also as the page shows again and after the client's next start.
TEST_F(SignIn, TheCalendarPageSignsTheLoginDayAndMakesUpMissedDaysByTheCardOrDiamonds) {
  WaitUntil("the calendar", [] { return Model().daysignInfo != nullptr; });
  // Days of the month before the latest login that were not logged in.
  const auto missed = [] {
    const M2C_DAILYSIGN_GET_INFO& calendar = *Model().daysignInfo;
    Array<int32_t> days;
    for (int32_t day = 1; day < calendar.login_day[calendar.login_day.size() - 1]; ++day) {
      if (!calendar.login_day->Contains(day)) days.push_back(day);
    }
    return days;
  };
  if (missed().size() < 2) {  // Early in a month: three days on, two of them missed.
    AdvanceServerClock(3 * 86400);
    Model().SendGetDaySignInfo();
    // The day's turn clears the calendar until its new reply.
    WaitUntil("two missed days", [&] { return Model().daysignInfo && missed().size() >= 2; });
  }
  const Ref<M2C_DAILYSIGN_GET_INFO> info = Model().daysignInfo;
  const int32_t today = info->login_day[info->login_day.size() - 1];
  const Array<int32_t> made_up = missed();
  const auto signs = [&] { return sandbox.game.Requests<C2M_DAILYSIGN_SIGN>(); };
  const auto signed_day = [](int32_t day) {
    const auto& days = Model().daysignInfo->signed_day;
    return days && days->Contains(day);
  };
  Ref<ActivityPanel> window;
  const auto tap_day = [&](int32_t day) {
    const Weak<List> days = window->FindChild<List>("content/sign/itemlist");
    const auto row = DB::DailySignList.Find(
        [&](const auto& r) { return r->month_num == Model().daysignInfo->my_month && r->day_num == day; });
    ASSERT_TRUE(row);
    days->MoveToItem(Value(row), false, false);
    RunFor(0.2);
    Tap(WaitForNode(Format("signitem{0}", day)));
  };
  Tap("activity");
  window = WaitForPanel<ActivityPanel>();
  Tap(window->FindChild("menulist/sign"));
  RunFor(0.5);
  EXPECT_TRUE(UILogic::HasFlag(kSignQuestionDot));

  tap_day(today);
  WaitUntil("the login day signed", [&] { return signed_day(today); });
  ASSERT_EQ(signs().size(), 1);
  EXPECT_EQ(signs()[0]->sign_month, info->my_month);
  EXPECT_EQ(signs()[0]->sign_day, today);
  EXPECT_EQ(signs()[0]->is_use_gold, 0);

  // A card, given to the player, makes up a missed day.
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::AccountChange change(session, sandbox::AccountOf(session));
    change.AddItem(kMakeUpCard, 1);
    change.Send();
  });
  WaitUntil("the card", [] { return Held(kMakeUpCard) == 1; });
  tap_day(made_up[0]);
  WaitUntil("the confirmation", [] { return MessageBox() != nullptr; });
  Tap(MessageBox()->FindChild("btn_group/btn1"));
  WaitUntil("the made-up day", [&] { return signed_day(made_up[0]); });
  EXPECT_EQ(signs()[1]->is_use_gold, 0);
  WaitUntil("the card spent", [] { return Held(kMakeUpCard) == 0; });

  // Without it the diamonds do; under 10 of them the make-up offers the mall, whose charge page it opens.
  WaitUntil("the confirmation closed", [] { return MessageBox() == nullptr; });
  int32_t& gold = PluginMM::character->model->Character->gold;
  const int32_t held_gold = std::exchange(gold, 9);
  tap_day(made_up[1]);
  WaitUntil("the confirmation", [] { return MessageBox() != nullptr; });
  Tap(MessageBox()->FindChild("btn_group/btn1"));
  WaitUntil("the mall's question", [] {
    const Ref<CommonMessagePanel> box = MessageBox();
    return box && box->Visible() &&
           mygui_ext::GetText(box->FindChild("content")) == Lang::GetString("charge_moshibuzu");
  });
  Tap(MessageBox()->FindChild("btn_group/btn1"));
  const Ref<ShopPanel> mall = WaitForPanel<ShopPanel>();
  WaitUntil("the charge page", [&] { return mall->Visible() && mall->m_charge->Visible(); });
  EXPECT_EQ(signs().size(), 2) << "nothing is signed";
  PressBack();
  WaitUntil("the mall closed", [&] { return !mall->IsShow() && MessageBox() == nullptr; });
  ASSERT_TRUE(window->IsShow());
  gold = held_gold;
  tap_day(made_up[1]);
  WaitUntil("the confirmation", [] { return MessageBox() != nullptr; });
  Tap(MessageBox()->FindChild("btn_group/btn1"));
  WaitUntil("the paid day", [&] { return signed_day(made_up[1]); });
  EXPECT_EQ(signs()[2]->is_use_gold, 1);

  Tap("btn_question");
  RunFor(0.3);
  EXPECT_FALSE(UILogic::HasFlag(kSignQuestionDot));
  PressBack();
  WaitUntil("the window closed", [&] { return !window->IsShow(); });
  Tap("activity");
  WaitUntil("the window again", [&] { return window->Visible(); });
  Tap(window->FindChild("menulist/sign"));
  RunFor(0.5);
  EXPECT_FALSE(UILogic::HasFlag(kSignQuestionDot));

  // The client's next start reads its settings file again, and the dot stays gone.
  PressBack();
  WaitUntil("the window closed", [&] { return !window->IsShow(); });
  MyPlayerPrefs::ForgetAll();
  MyPlayerPrefs::Load(PathUtils::GetLocalSavePath("", false));
  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  WaitUntil("home again",
            [&] { return sandbox.game.Requests(C2S::C2M_CHARACTERS_GET_LOGINED_DATA).size() == 2 && IsHome(); });
  Tap("activity");
  window = WaitForPanel<ActivityPanel>();
  WaitUntil("the window after the start", [&] { return window->Visible(); });
  Tap(window->FindChild("menulist/sign"));
  RunFor(0.5);
  EXPECT_FALSE(UILogic::HasFlag(kSignQuestionDot));
}

TEST(SignSettings, AQuestionnairesAddressIsEscapedInItsKey) {
  EXPECT_EQ(SignModel::QuestionClickedKey("http://q/a?x=1&y=%2\r\nz"), "wenjuanclick_http://q/a?x%3D1&y%3D%252%0D%0Az");
}

}  // namespace
}  // namespace dravik
