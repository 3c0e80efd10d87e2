// The main screen's sign-in: the first day claimed from the top-right "sign", the next one shut until the server's
// midnight and open once the window's countdown has run out; the month's calendar signed on its login day; and the
// questionnaire's setting, whose address reads back whole.

#include "core/module/plugin_mm.h"
#include "data/entity/activities/task.h"
#include "features/task/sign/sign_messages.h"
#include "features/task/sign/sign_panel_new.h"
#include "features/task/sign_control.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackSign;
using namespace PackDailySign;

class SignIn : public PlayTest {
 public:
  void SetUp() override {
    sandbox.game.RecordRequests();
    ReachHome();
    WaitUntil("the sign-in's days", [] { return Model().signdic.contains(101); });
  }
  static SignModel& Model() { return *PluginMM::sign->model; }
  static const Array<Ref<entity::SignDetail>>& Days() { return Model().signdic.at(101)->signlist; }
  static int32_t NextMidnight() {
    const int32_t now = TimeUtils::GetServerTimeSec();
    return now - now % 86400 + 86400;
  }
};

TEST_F(SignIn, TheFirstDayIsClaimedAndTheNextOpensAtTheServersMidnight) {
  ASSERT_EQ(Days().size(), 10);
  EXPECT_EQ(Days()[0]->status, entity::SignDetail::CAN_GET_REWARD);
  Tap(WaitForNode("sign"));
  WaitForPanel<SignPanelNew>();
  RunFor(0.6);
  EXPECT_EQ(TextOf("times/Text"), Lang::GetString("sign_tip9"));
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

  // The window counts down to the featured hero's day, the third, and asks for the days again once that has come.
  AdvanceServerClock(NextMidnight() + 86400 - TimeUtils::GetServerTimeSec() + 1);
  WaitUntil("the second day", [] { return Days()[1]->status == entity::SignDetail::CAN_GET_REWARD; }, 10);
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

TEST(SignSettings, AQuestionnairesAddressIsEscapedInItsKey) {
  EXPECT_EQ(SignModel::QuestionClickedKey("http://q/a?x=1&y=%2\r\nz"), "wenjuanclick_http://q/a?x%3D1&y%3D%252%0D%0Az");
}

}  // namespace
}  // namespace dravik
