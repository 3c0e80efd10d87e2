#include <algorithm>
#include <map>
#include <string>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/day_number.h"
#include "data/entity/tollgate.h"
#include "features/activity/activity_sign_messages.h"
#include "features/activity/period/activity_award_control.h"
#include "features/activity/period/activity_award_panel.h"
#include "features/activity/period/activity_panel.h"
#include "features/activity/period/activity_sign_control.h"
#include "features/activity/period/activity_sign_panel.h"
#include "features/activity/period/period_act_tollgate_panel.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/activity/score_award_messages.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/task/sign/day_sign_logic.h"
#include "features/task/sign/sign_messages.h"
#include "features/task/sign_control.h"
#include "net/opcodes/activity/score_award.h"
#include "net/records/active.h"
#include "platform/host/screen.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kPeriodFestival = 7;
constexpr int kPeriodStarfall = 8;
constexpr int kPeriodHarvest = 9;
constexpr int kStyle = 1;
constexpr int kPeriodHour = 3600;

/// The activity, listed as starting `start_in` seconds from now and running a week, for a player with the stamina of a
/// ladder fight.
void ListTheActivity(int active_id, int start_in) {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) {
    role.vit = 60;
    role.max_vit = 60;
  });
  const int now = TimeUtils::GetServerTimeSec();
  PluginMM::period_activity->model->ActiveList = Array{Make<PackActive::ActiveList>([&](auto& r) {
    r.active_id = active_id;
    r.start_time = now + start_in;
    r.end_time = now + start_in + 7 * 24 * kPeriodHour;
    r.left_time = now + start_in + 8 * 24 * kPeriodHour;
    r.entrace_time = now - 24 * kPeriodHour;
    r.entrace_time_second = now - kPeriodHour;
  })};
}

void ListTheFestival(int start_in) { ListTheActivity(kPeriodFestival, start_in); }

PANEL_ROW(PeriodActivityEnterPanel) {
  ListTheFestival(-kPeriodHour);
  return ShowNew<PeriodActivityEnterPanel>(kPeriodFestival, kStyle);
}

PANEL_ROW(PeriodActivityEnterPanel_NotStarted) {
  ListTheFestival(kPeriodHour);
  return ShowNew<PeriodActivityEnterPanel>(kPeriodFestival, kStyle);
}

// The functions hang under the festival's title and countdown at one distance on every screen: on a tall screen they
// sank with the screen's foot and left an empty band under the countdown.
TEST_F(Panels, PeriodActivityEnterPanel_TheFunctionsHangUnderTheCountdown) {
  std::optional<float> on_the_first;
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenPeriodActivityEnterPanel());
    WaitUntilShown(panel);
    const float gap = ScreenRectOf(panel->FindChild("times")).yMin() -
                      ScreenRectOf(panel->FindChild("bottom/funcs/activity_tollgate")).yMax();
    if (!on_the_first) on_the_first = gap;
    EXPECT_GT(gap, 0);
    EXPECT_NEAR(gap, *on_the_first, 2);
    panel->Hide();
    RunFor(0.5);
  }
}

/// The entrance of an activity other than the festival, in the style that its row names.
Ref<IPanel> ShowTheEntranceOf(int active_id) {
  ListTheActivity(active_id, -kPeriodHour);
  return ShowNew<PeriodActivityEnterPanel>(active_id, DB::ActiveEntraceBaseMap[active_id]->canvas_stype_id);
}

/// The harvest, whose only function is its gifts.
PANEL_ROW(PeriodActivityEnterPanel_Harvest) { return ShowTheEntranceOf(kPeriodHarvest); }

/// Starfall Eve, of stages and a sign-in calendar.
PANEL_ROW(PeriodActivityEnterPanel_Starfall) { return ShowTheEntranceOf(kPeriodStarfall); }

// Each activity's entrance, in the style that its row names, shows the buttons of the functions that its suit has and
// no other: the harvest, an activity of gifts alone, showed the festival's score awards, whose window then logged that
// the harvest had no awards.
TEST_F(Panels, PeriodActivityEnterPanel_ShowsTheButtonsOfItsActivitysFunctionsOnly) {
  const std::map<std::string_view, int> sort_of_button = {
      {"activity_boss", ActiveDefs::ACTiVE_SORT_ID_FOR_BOSS},
      {"activity_toplist", ActiveDefs::ACTiVE_SORT_ID_FOR_BOSS},
      {"activity_tollgate", ActiveDefs::ACTiVE_SORT_ID_FOR_TOLLGATE},
      {"activity_sign", ActiveDefs::ACTiVE_SORT_ID_FOR_SIGN},
      {"activity_summon", ActiveDefs::ACTiVE_SORT_ID_FOR_HERO},
      {"activity_reward", ActiveDefs::ACTiVE_SORT_ID_FOR_AWARD},
      {"activity_shop", ActiveDefs::ACTiVE_SORT_ID_FOR_GIFT},
      {"activity_tiaozhan", ActiveDefs::ACTiVE_SORT_ID_FOR_CHALLENGE},
      {"activity_reward_tiaozhan", ActiveDefs::ACTiVE_SORT_ID_FOR_CHALLENGE},
      {"activity_toplist_tiaozhan", ActiveDefs::ACTiVE_SORT_ID_FOR_CHALLENGE},
      {"activity_adventure", ActiveDefs::ACTiVE_SORT_ID_FOR_ADVENTURE},
  };
  ASSERT_FALSE(DB::ActiveEntraceBaseList.empty());
  for (const Ref<entity::ActiveEntraceBase>& activity : DB::ActiveEntraceBaseList) {
    SCOPED_TRACE(activity->title);
    ListTheActivity(activity->id, -kPeriodHour);
    const auto panel = ShowNew<PeriodActivityEnterPanel>(activity->id, activity->canvas_stype_id);
    WaitUntilShown(panel);
    for (const auto& [button, sort] : sort_of_button) {
      const Weak<SceneObject> node = panel->FindChild(button);
      ASSERT_TRUE(node) << button;
      EXPECT_EQ(node->IsActiveInHierarchy(), PluginMM::period_activity->GetAcitveDetail(activity->id, sort) != nullptr)
          << button;
    }
    panel->Hide();
    RunFor(0.5);
  }
}

PANEL_ROW(PeriodActivityYuRePanel) {
  return ShowNew<PeriodActivityYuRePanel>(kPeriodFestival, kStyle,
                                          TimeUtils::GetServerTimeSec() + 2 * 24 * kPeriodHour);
}

// The card counts down to the start and is empty from its second on: it read "0 seconds" for a second more.
TEST_F(Panels, PeriodActivityYuRePanel_TheTimeIsEmptyFromTheStart) {
  const int start = TimeUtils::GetServerTimeSec() + 3;
  const auto panel = ShowNew<PeriodActivityYuRePanel>(kPeriodFestival, kStyle, start);
  WaitUntilShown(panel);
  const auto shown = [&] { return mygui_ext::GetText(panel->FindChild("times")); };
  WaitUntil("the last second", [&] { return TimeUtils::GetServerTimeSec() >= start - 1; });
  RunFor(0.1);
  EXPECT_EQ(shown(), Lang::GetString("period_act_open_time2", LangUtils::GetTimeStr(1)));
  WaitUntil("the start", [&] { return TimeUtils::GetServerTimeSec() >= start; });
  RunFor(0.1);
  EXPECT_EQ(shown(), "");
}

// The featured hero's button opens the hero's card; one naming a hero that the tables lack is told by the look-up and
// opens nothing, where it threw out of the tap.
TEST_F(Panels, PeriodActivityEnterPanel_AFeaturedHeroOpensItsCardAndAnUnknownOneNothing) {
  for (const bool known : {true, false}) {
    SCOPED_TRACE(known ? "known" : "unknown");
    ListTheFestival(-kPeriodHour);
    const auto panel = ShowNew<PeriodActivityEnterPanel>(kPeriodFestival, kStyle);
    WaitUntilShown(panel);
    const Weak<SceneObject> hero = panel->FindChild("hero_10101");
    ASSERT_TRUE(hero);
    if (!known) hero->name = "hero_99999";
    const ExpectedErrors errors;
    Tap(hero);
    RunFor(0.5);
    const Ref<HeroInfoPanel> card = UIManager::FindPanel<HeroInfoPanel>();
    EXPECT_EQ(card != nullptr, known);
    EXPECT_EQ(errors.Count(), known ? 0 : 1) << (errors.Count() ? errors.Lines()[0] : "");
    if (!known) EXPECT_TRUE(errors.Has("Key not exist, key:99999"));
    if (card) card->Hide();
    panel->Hide();
    RunFor(0.5);
  }
}

/// The festival's calendar on its third day: the first missed, the second signed, today logged in.
PANEL_ROW(ActivitySignPanel) {
  ListTheFestival(-2 * 24 * kPeriodHour - kPeriodHour);
  const DateTime today = TimeUtils::GetServerTimeAsDateTime().Date();
  PluginMM::activity_sign->model->daysignInfoDic[kPeriodFestival] =
      Make<PackActivitySign::M2C_ACTIVITYSIGN_GET_INFO>([&](auto& r) {
    r.active_id = kPeriodFestival;
    r.signed_day = Array{entity::ToDayNumber(today.AddDays(-1))};
    r.login_day = Array{entity::ToDayNumber(today.AddDays(-1)), entity::ToDayNumber(today)};
  });
  return ShowNew<ActivitySignPanel>(kPeriodFestival, kStyle);
}

// A day whose reward names an item the tables lack draws without its colour, and logs the missing row: the days after
// it, the countdown and a tap on it still work.
TEST_F(Panels, ActivitySignPanel_ADayWithAnUnknownRewardLeavesTheRestOfTheCalendarDrawn) {
  DB::ParseAndInitCsvData("ActivitySign",
                          "-\nid,active_id,offset_daynum,rewards\n"
                          "1,7,0,\"{[21010115]=5}\"\n"
                          "2,7,1,\"{[99999999]=1}\"\n"
                          "3,7,2,\"{[21010115]=10}\"\n"
                          "4,7,3,\"{[21010115]=10}\"\n"
                          "5,7,4,\"{[21010115]=10}\"\n"
                          "6,7,5,\"{[21010115]=10}\"\n"
                          "7,7,6,\"{[21010115]=10}\"\n");
  const ExpectedErrors errors;
  const auto panel = Cast<MyPanel2>(OpenActivitySignPanel());
  WaitUntilShown(panel);
  RunFor(0.6);
  EXPECT_TRUE(errors.Has("Key not exist, key:99999999"));
  for (int day = 3; day <= 7; ++day)
    EXPECT_EQ(mygui_ext::GetText(panel->FindChild(Format("day{0}/days/number", day))), std::to_string(day)) << day;
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("times/Text")), Lang::GetString("sign_tip9"));
  Tap(panel->FindChild("day2"));
  RunFor(0.3);
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

/// The festival's awards at a score of 450: the first claimed, the second ready, the rest short; no plus card.
void HoldTheFestivalsAwards() {
  ListTheFestival(-kPeriodHour);
  const auto info = New<ActivityAwardInfo>();
  info->activity_id = kPeriodFestival;
  info->activity_score = 450;
  info->reward_end_time = TimeUtils::GetServerTimeSec() + 8 * 24 * kPeriodHour;
  info->rewardlist = Repeated<PackScoreAward::scoreAwardData>::Make();
  for (int level = 1; level <= 5; ++level) {
    info->rewardlist->push_back(Make<PackScoreAward::scoreAwardData>([&](auto& r) {
      r.id = level;
      r.award_level = static_cast<uint8_t>(level);
      r.normal_award_status = static_cast<uint8_t>(level == 1 ? PackScoreAward::AWARD_STATE_CLAIMED : 0);
      r.plus_award_status = 0;
    }));
  }
  PluginMM::activity_award->model->rewardList = Array{info};
}

PANEL_ROW(ActivityAwardPanel) {
  HoldTheFestivalsAwards();
  return ShowNew<ActivityAwardPanel>(kPeriodFestival, kStyle);
}

// The awards of an activity that the entrance table lacks name no window: the id is told and nothing opens, where an
// activity of the table opens its own.
TEST_F(Panels, ActivityAwardPanel_OfAnActivityWithoutItsEntranceRowOpensNone) {
  sandbox.game.On(C2S::C2M_GET_SCORE_AWARD_INFO, [](auto&...) {});
  {
    const ExpectedErrors errors;
    PluginMM::activity_award->ShowPanel(99996);
    RunFor(0.5);
    EXPECT_TRUE(errors.Has("99996"));
    EXPECT_FALSE(UIManager::FindPanel<ActivityAwardPanel>());
  }
  HoldTheFestivalsAwards();
  PluginMM::activity_award->ShowPanel(kPeriodFestival);
  WaitUntil("the awards", [] { return UIManager::FindPanel<ActivityAwardPanel>() != nullptr; }, 3);
}

Ref<PackTollgate::ActiveTollgate> Played(int stage, int point, int achieve) {
  return Make<PackTollgate::ActiveTollgate>([&](auto& r) {
    r.id = stage;
    r.point = point;
    r.achieve = achieve;
  });
}

/// Two stages played, the achievement of the second made; the third counts down to its opening.
PANEL_ROW(PeriodActTollgatePanel) {
  ListTheFestival(-kPeriodHour);
  PluginMM::period_activity->model->Act_Tollgate_Map[kPeriodFestival] =
      Make<PackTollgate::M2C_TOLLGATE_ACTIVE_INFO>([](auto& r) {
    r.active_id = kPeriodFestival;
    r.active_tollgates = Array{Played(501010, 150, 0), Played(501020, 200, 1)};
  });
  return ShowNew<PeriodActTollgatePanel>(kPeriodFestival, kStyle);
}

// The next stage's lock counts down to its opening and is gone at the open second, when a tap already enters it.
TEST_F(Panels, PeriodActTollgatePanel_TheLockGoesAtTheOpenSecond) {
  ListTheFestival(-kPeriodHour);
  const auto row = PluginMM::period_activity->GetAcitveDetail(kPeriodFestival, ActiveDefs::ACTiVE_SORT_ID_FOR_TOLLGATE);
  ASSERT_TRUE(row);
  PluginMM::period_activity->model->Act_Tollgate_Map[kPeriodFestival] =
      Make<PackTollgate::M2C_TOLLGATE_ACTIVE_INFO>([](auto& r) {
    r.active_id = kPeriodFestival;
    r.active_tollgates = Array{Played(501010, 150, 0)};
  });
  // The activity started so that the second stage opens 2 s from now.
  const int offset = ConvertUtils::ToInt((*row->active_params)[1][1].ToString());
  const int opens = TimeUtils::GetServerTimeSec() + 2;
  PluginMM::period_activity->model->ActiveList[0]->start_time = opens - (offset + row->start_time) * 60;
  const auto panel = ShowNew<PeriodActTollgatePanel>(kPeriodFestival, kStyle);
  WaitUntilShown(panel);
  const Weak<List> list = panel->FindChild<List>("content");
  ASSERT_EQ(list->ItemCount(), 2);
  const Weak<SceneObject> lock = mygui_ext::FindChild(list->GetItem(1), "lock");
  ASSERT_TRUE(lock->IsActiveSelf());
  WaitUntil("the open second", [&] { return TimeUtils::GetServerTimeSec() >= opens; }, 5);
  RunFor(0.3);
  EXPECT_FALSE(lock->IsActiveSelf()) << mygui_ext::GetText(mygui_ext::FindChild(lock, "Text"));
}

// A stage entry without its opening is logged and passed over; the other stages are drawn.
TEST_F(Panels, PeriodActTollgatePanel_AStageEntryWithoutItsOpeningIsToldAndTheOthersShow) {
  ListTheFestival(-kPeriodHour);
  const auto row = PluginMM::period_activity->GetAcitveDetail(kPeriodFestival, ActiveDefs::ACTiVE_SORT_ID_FOR_TOLLGATE);
  ASSERT_TRUE(row);
  const Array<Value> kept = *row->active_params;
  row->active_params->Insert(0, Value::ListOf({501010}));
  PluginMM::period_activity->model->Act_Tollgate_Map[kPeriodFestival] =
      Make<PackTollgate::M2C_TOLLGATE_ACTIVE_INFO>([](auto& r) {
    r.active_id = kPeriodFestival;
    r.active_tollgates = Array{Played(501010, 150, 0)};
  });
  {
    const ExpectedErrors errors;
    const auto panel = ShowNew<PeriodActTollgatePanel>(kPeriodFestival, kStyle);
    WaitUntilShown(panel);
    EXPECT_TRUE(errors.Has("is no [stage id, offset]")) << Join(errors.Lines(), "\n");
    EXPECT_EQ(panel->FindChild<List>("content")->ItemCount(), 2) << "the played stage and the next";
  }
  *row->active_params = kept;
}

// A first-clear reward that is no [item id, count] is told and passed over: the summons' progress counts the stage's
// next reward, and the list shows.
TEST_F(Panels, PeriodActTollgatePanel_AFirstClearRewardWithoutItsCountIsToldAndTheOthersCount) {
  ListTheFestival(-kPeriodHour);
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[501010];
  ASSERT_TRUE(stage);
  const ValueList kept = stage->first_reward_equips_list;
  stage->first_reward_equips_list = ValueList::Make();
  for (const Value& reward : {Value::ListOf({21010259}), Value(21010259), Value::ListOf({21010323, 4})}) {
    stage->first_reward_equips_list->push_back(reward);
  }
  PluginMM::period_activity->model->Act_Tollgate_Map[kPeriodFestival] =
      Make<PackTollgate::M2C_TOLLGATE_ACTIVE_INFO>([](auto& r) {
    r.active_id = kPeriodFestival;
    r.active_tollgates = Array{Played(501010, 150, 0)};
  });
  {
    const ExpectedErrors errors;
    const auto panel = ShowNew<PeriodActTollgatePanel>(kPeriodFestival, kStyle);
    WaitUntilShown(panel);
    const Array<std::string> lines = errors.Lines();
    EXPECT_EQ(std::ranges::count_if(
                  lines, [](const std::string& l) { return l.find("is no [item id, count]") != std::string::npos; }),
              2)
        << Join(lines, "\n");
    EXPECT_EQ(panel->FindChild<List>("content")->ItemCount(), 2) << "the played stage and the next";
    EXPECT_EQ(mygui_ext::GetText(panel->FindChild("stage_info/normal_progress/Text")), "4/8");
  }
  stage->first_reward_equips_list = kept;
}

// A stage tapped before the campaign stage that the activity asks for is passed says so; a stage that the tables lack
// is logged, and the tip names the activity all the same.
TEST_F(Panels, PeriodActTollgatePanel_TheTipOfAStageNotPassedYetNamesOneThatTheTablesLack) {
  const Ref<PeriodActTollgatePanel> panel = As<PeriodActTollgatePanel>(OpenPeriodActTollgatePanel());
  WaitUntilShown(panel);
  const Ref<entity::ActiveEntraceBase> row = DB::ActiveEntraceBaseMap[kPeriodFestival];
  const int32_t kept = row->pass_tollgate_id;
  row->pass_tollgate_id = 99999999;
  if (!PluginMM::tollgate->model->tollgote_info) {
    PluginMM::tollgate->model->tollgote_info =
        Make<PackTollgate::M2C_TOLLGATE_INFO>([](auto& info) { info.pass_tollgate_id = 101010; });
  }
  {
    const ExpectedErrors errors;
    Tap(panel->FindChild<List>("content")->GetItem(0));
    EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("tollgate_pactive_limit", std::string(), row->title));
    EXPECT_TRUE(errors.Has("99999999")) << Join(errors.Lines(), "\n");
  }
  row->pass_tollgate_id = kept;
}

/// The first win of the first stage, perfect, taking the score from 450 to 600.
PANEL_ROW(PeriodActTollgateResultPanel) {
  ListTheFestival(-kPeriodHour);
  PluginMM::period_activity->model->SelfActiveData = Array{Make<PackActive::ActiveChange>([](auto& r) {
    r.active_id = kPeriodFestival;
    r.score = 600;
  })};
  PluginMM::tollgate->model->finish_info = Make<PackTollgate::M2C_TOLLGATE_FINISH>([](auto& r) {
    r.is_win = true;
    r.tollgate_id = 501010;
    r.active_finish = Make<PackTollgate::TollgateActiveFinishInfo>([](auto& a) {
      a.acitve_win_point = 100;
      a.active_perfect_point = 50;
      a.active_achieve_point = 0;
      a.active_id = kPeriodFestival;
      a.new_rank = 1;
      a.total_player_num = 9;
    });
  });
  return ShowNew<PeriodActTollgateResultPanel>();
}

/// The month's calendar on its fifth day: three days signed, the fourth missed, today to sign.
PANEL_ROW(ActivityPanel) {
  ListTheFestival(-kPeriodHour);
  OpenEveryFeature();
  PluginMM::sign->model->daysignInfo = Make<PackDailySign::M2C_DAILYSIGN_GET_INFO>([](auto& r) {
    r.my_month = 1;
    r.signed_day = Array{1, 2, 3};
    r.login_day = Array{1, 2, 3, 5};
  });
  return ShowOne<ActivityPanel>(ActivityPanel::SIGN);
}

// A calendar day whose reward names an item the tables lack draws without its colour, and logs the missing row: the
// days after it are drawn, and a tap on it shows no tip.
TEST_F(Panels, ActivityPanel_ACalendarDayWithAnUnknownRewardLeavesTheRestDrawn) {
  DB::ParseAndInitCsvData("DailySign",
                          "-\nid,month_num,day_num,rewards\n"
                          "1,1,1,\"{[21010115]=2}\"\n"
                          "2,1,2,\"{[99999999]=1}\"\n"
                          "3,1,3,\"{[21010115]=2}\"\n"
                          "4,1,4,\"{[21010115]=2}\"\n"
                          "5,1,5,\"{[21010115]=2}\"\n");
  const ExpectedErrors errors;
  const auto window = Cast<MyPanel2>(OpenActivityPanel());
  WaitUntilShown(window);
  Ref<DaySignLogic> page;
  WaitUntil("the calendar's page", [&] { return (page = UILogic::FindLogic<DaySignLogic>()) != nullptr; });
  RunFor(0.3);
  EXPECT_TRUE(errors.Has("Key not exist, key:99999999"));
  for (int day = 3; day <= 5; ++day)
    EXPECT_EQ(mygui_ext::GetText(page->FindChild(Format("itemlist/signitem{0}/days/number", day))), std::to_string(day))
        << day;
  Tap(page->FindChild("itemlist/signitem2"));
  RunFor(0.3);
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

PANEL_ROW(ActivityPanel_Exchange) {
  ListTheFestival(-kPeriodHour);
  return ShowOne<ActivityPanel>(ActivityPanel::EquipExchange);
}

}  // namespace
}  // namespace dravik
