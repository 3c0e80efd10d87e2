// The adventure map against the sandbox: the map from the festival's entrance, opening whole and zooming to the point
// to play; a stage fought without its condition met, won, and the map again on that point; a box taken; a locked
// point; and the model's rules for what the replies leave out.

#include "battle/scenery/screen_handlers.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/db/tables/activity.h"
#include "data/entity/activities/activity.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/adventure/adventure_control.h"
#include "features/activity/adventure/adventure_enter_panel.h"
#include "features/activity/adventure/adventure_messages.h"
#include "features/activity/adventure/adventure_panel.h"
#include "features/activity/adventure/adventure_result_panel.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/active.h"
#include "resource/lang/lang.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackAdventure;

constexpr int kFestival = 7;
constexpr int kMap = 1;

class AdventurePlay : public PlayTest {
 protected:
  static AdventureModel& Model() { return *PluginMM::adventure->model; }

  /// The map from the festival's entrance, once the festival has started and the map's points have come.
  Ref<AdventurePanel> OpenTheMap() {
    ReachHome();
    const PeriodActivityModel& activities = *PluginMM::period_activity->model;
    WaitUntil("the list", [&] { return activities.ActiveList != nullptr; });
    const auto festival = activities.ActiveList->Find([](const auto& entry) { return entry->active_id == kFestival; });
    const int left = festival->start_time - TimeUtils::GetServerTimeSec();
    if (left >= 0) AdvanceServerClock(left + 1);
    WaitUntil("the map's points", [] { return Model().GetPointData(kMap, 1) != nullptr; });
    Tap("active_7");
    WaitForPanel<PeriodActivityEnterPanel>();
    Tap("activity_adventure");
    return WaitForPanel<AdventurePanel>();
  }

  static float MapScale(const AdventurePanel& map) { return map.FindChild("map_scale")->transform()->LocalScale().x; }

  /// The opening's zoom to the point to play has ended.
  static void WaitForTheDetail(const Ref<AdventurePanel>& map) {
    WaitUntil("the zoom", [&] { return !map->InAnimation() && !map->InFullMode; });
  }

  static void WaitForTip(const std::string& text) {
    WaitUntil(text, [&] { return BaseMM::notice->LastTip() == text; });
  }
};

TEST_F(AdventurePlay, TheMapOpensWholeZoomsAfterASecondAndAStageWonWithoutItsConditionReturnsToItsPoint) {
  Ref<AdventurePanel> map = OpenTheMap();
  EXPECT_TRUE(PluginMM::adventure->HasRedDot(kFestival)) << "the first points open with the festival";
  EXPECT_TRUE(map->InFullMode);
  const float whole = MapScale(*map);
  EXPECT_LT(whole, 1.F);
  RunFor(0.9);
  EXPECT_FLOAT_EQ(MapScale(*map), whole) << "the map stays whole for a second";
  // The focus is the open point of the smallest id: the box after the first stage.
  EXPECT_EQ(map->DefaultFocus()->name, "point_2");
  WaitForTheDetail(map);
  EXPECT_FLOAT_EQ(MapScale(*map), 1.F);
  // The lines keep the widths of the zoom's last frame, a step short of detail mode's.
  EXPECT_NEAR(map->LineWidths().first, 0.02F, 0.001F);
  EXPECT_NEAR(map->LineWidths().second, 0.05F, 0.002F);

  sandbox.game.RecordRequests();
  Tap("point_3");
  const Ref<AdventureEnterPanel> entry = WaitForPanel<AdventureEnterPanel>();
  EXPECT_EQ(entry->PointID, 3);
  EXPECT_EQ(sandbox.game.Requests<C2B_GET_POINT_PASS_RANK>().size(), 1U);
  Tap("btn_next");
  WaitForPanel<ZhenrongPanel>();
  // The copy of the first team holds one fire hero of the three that the point asks.
  EXPECT_EQ(TextOf("adventure_buff/info/number"), Lang::GetString("adventure_condition2", 1, 3));

  sandbox::SeedFights(1);
  Tap("btn1");
  WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(TextOf("btn_no/Text"), Lang::GetString("fruit_extent_tip9"));
  EXPECT_TRUE(sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().empty());
  Tap("btn_no");
  WaitUntil("the entry", [&] { return !sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().empty(); });
  const auto request = sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>()[0];
  EXPECT_EQ(request->tollgate_id, 701020);
  EXPECT_EQ(request->zhenrong_id, 105);
  EXPECT_EQ(request->active_id.value_or(0), kFestival);
  EXPECT_FALSE(request->is_use_color_restrain.value_or(true));

  sandbox::Player player(sandbox::Player::Style::kSensible);
  ASSERT_TRUE(player.PlayBattle().is_win);
  WaitForPanel<AdventureResultPanel>();
  WaitUntil("the map asked again", [&] { return !sandbox.game.Requests<C2B_GET_POINT_LIST>().empty(); });
  WaitUntil("the point done", [] { return Model().GetPointData(kMap, 3)->status == POINT_STATUS_DONE; });
  const auto elite = Model().GetPointData(kMap, 4);
  EXPECT_EQ(elite->status, POINT_STATUS_OPEN);
  EXPECT_GT(elite->open_time.value_or(0), TimeUtils::GetServerTimeSec()) << "an elite stage opens an hour on";

  // Home opens the map again on the point won, and a second later it slides to the next.
  Tap("btn_leave");
  map = WaitForPanel<AdventurePanel>();
  EXPECT_FALSE(map->InFullMode);
  EXPECT_EQ(map->DefaultFocus()->name, "point_3");
  EXPECT_EQ(Model().Passed(), nullptr) << "the map of its point takes it";
  const Vector2 on_the_point = map->FindChild("map_scale")->rectTransform()->AnchoredPosition();
  WaitUntil("the slide", [&] { return map->DefaultFocus()->name == "point_4" && !map->InAnimation(); });
  EXPECT_NE(map->FindChild("map_scale")->rectTransform()->AnchoredPosition(), on_the_point);

  // The elite stage counts down to its opening, on one copy however often the map is drawn again.
  const auto countdowns = [&] {
    int shown = 0;
    const Weak<SceneObject> elite_point = map->FindChild("point_4");
    for (int i = 0; i < elite_point->ChildCount(); ++i)
      shown += elite_point->Child(i)->name.starts_with("times") ? 1 : 0;
    return shown;
  };
  EXPECT_EQ(countdowns(), 1);
  int updates = 0;
  Model().EventUpdate.AddLisenter(Unowned([&](int) { ++updates; }));
  Model().GetAdventureInfo(kMap);
  WaitUntil("the map again", [&] { return updates == 1; });
  RunFor(0.1);
  EXPECT_EQ(countdowns(), 1);
}

TEST_F(AdventurePlay, ABoxTakenCountsUpAndALockedPointIsRefused) {
  const Ref<AdventurePanel> map = OpenTheMap();
  WaitForTheDetail(map);
  EXPECT_EQ(TextOf("stage_info/Text"), "0/4");
  Tap("point_2");
  const Ref<CommonRewardPanel> box = WaitForPanel<CommonRewardPanel>();
  EXPECT_EQ(box->setup.get_status, CommonRewardPanel::kClaimable);
  Tap("btn_ok");
  WaitUntil("the box taken", [] { return Model().GetPointData(kMap, 2)->status == POINT_STATUS_DONE; });
  WaitUntil("the count", [] { return TextOf("stage_info/Text") == "1/4"; });
  // A box taken is refused the second time, and nothing comes.
  int answers = 0;
  Model().EventGetReward.AddLisenter(Unowned([&](int, int) { ++answers; }));
  sandbox.game.RecordRequests();
  Model().GetReward(kMap, 2);
  WaitUntil("the claim", [&] { return sandbox.game.Requests<C2B_GET_POINT_BOX_AWARD>().size() == 1; });
  RunFor(0.3);
  EXPECT_EQ(answers, 0);

  // A pinch short of the threshold does nothing; the steps of one pinch add up, as a wheel's two notches on a wide
  // screen, and show the whole map, where a locked point is zoomed to.
  WaitUntil("the map free", [&] { return !map->InAnimation(); });
  ScaleScreenHandler::EventScaleScreen.Invoke(-0.19F);
  RunFor(0.4);
  ScaleScreenHandler::EventScaleScreen.Invoke(-0.1F);
  EXPECT_FALSE(map->InAnimation()) << "a pause ends a pinch";
  ScaleScreenHandler::EventScaleScreen.Invoke(-0.1F);
  WaitUntil("the whole map", [&] { return map->InFullMode && !map->InAnimation(); });
  EXPECT_FLOAT_EQ(map->FindChild("cloud")->transform()->LocalScale().x, 1.F);
  EXPECT_NEAR(map->LineWidths().second, 0.025F, 0.002F) << "the last frame's, a step short of full mode's";
  Tap("point_6");
  WaitForTheDetail(map);
  EXPECT_FALSE(UIManager::FindPanel<AdventureEnterPanel>()) << "in full mode a tap only zooms";
  EXPECT_FLOAT_EQ(map->FindChild("cloud")->transform()->LocalScale().x, 1.5F);
  Tap("point_6");
  WaitForPanel<AdventureEnterPanel>();
  Tap("btn_next");
  WaitForTip(Lang::GetString("adventure_invalid"));
  WaitUntil("the window's close", [] { return !UIManager::FindPanel<AdventureEnterPanel>(); });
}

// The point's state may change while the line-up is edited (a map list arrives meanwhile): the fight button then
// fights only an open or cleared point, and the entry window closes.
TEST_F(AdventurePlay, TheFightButtonOnAPointThatChangedMeanwhileSendsNothingAndClosesTheEntry) {
  const Ref<AdventurePanel> map = OpenTheMap();
  WaitForTheDetail(map);
  struct Case {
    int status;
    bool told;
  };
  // A state that the protocol does not name first, so that the locked point's tip is not the one left from before.
  const Case cases[] = {{3, false}, {POINT_STATUS_CLOSED, true}};
  sandbox.game.RecordRequests();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    Tap("point_3");
    const Ref<AdventureEnterPanel> entry = WaitForPanel<AdventureEnterPanel>();
    Tap("btn_next");
    WaitForPanel<ZhenrongPanel>();
    Model().GetPointData(kMap, 3)->status = static_cast<uint8_t>(c.status);
    const std::string before = BaseMM::notice->LastTip();
    Tap("btn1");
    RunFor(0.5);
    EXPECT_EQ(BaseMM::notice->LastTip(), c.told ? Lang::GetString("adventure_invalid") : before);
    EXPECT_FALSE(entry->Visible());
    EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>()) << "no box asks to fight it";
    EXPECT_TRUE(sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().empty());
    if (const auto box = UIManager::FindPanel<CommonMessagePanel>()) box->Hide();
    entry->Hide();
    RunFor(0.3);
    Model().GetPointData(kMap, 3)->status = static_cast<uint8_t>(POINT_STATUS_OPEN);
  }
}

// A line-up short of a condition's camp is asked whether to fight all the same; a camp that the tables lack is logged,
// and the box asks without its name.
TEST_F(AdventurePlay, AConditionsCampThatTheTablesLackIsLoggedAndTheBoxStillAsks) {
  const Ref<AdventurePanel> map = OpenTheMap();
  WaitForTheDetail(map);
  const Ref<entity::Adventure> row =
      DB::AdventureList.Find([](const auto& a) { return a->parent_sort_id == kMap && a->point_id == 3; });
  ASSERT_TRUE(row);
  const ValueList kept = row->cond_param;
  row->cond_param = ValueList(Array<Value>{Value::TableOf({{"camp", Value::ListOf({99, 5})}})});
  {
    // The condition's widget has no icon of that camp either.
    const ExpectedErrors errors;
    Tap("point_3");
    WaitForPanel<AdventureEnterPanel>();
    Tap("btn_next");
    WaitForPanel<ZhenrongPanel>();
    Tap("btn1");
    const Ref<CommonMessagePanel> box = WaitForPanel<CommonMessagePanel>();
    EXPECT_TRUE(errors.Has("key:99")) << Join(errors.Lines(), "\n");
    EXPECT_THAT(box->GetText("content"), testing::HasSubstr(Lang::GetString("adventure_camp", std::string())));
    box->Hide();
  }
  row->cond_param = kept;
}

/// The result's second press of "btn_retry" before the battle begins pays for no second entry.
TEST_F(AdventurePlay, TheResultEntersTheStageAgainOnce) {
  ReachHome();
  PluginMM::tollgate->model->finish_info = Make<PackTollgate::M2C_TOLLGATE_FINISH>([](auto& r) {
    r.is_win = true;
    r.tollgate_id = 701020;
    r.adventure_finish = Make<PackTollgate::AdventureFinishInfo>([](auto& a) {
      a.cost_time = 0;
      a.activity_id = kFestival;
    });
  });
  sandbox.game.RecordRequests();
  ShowNew<AdventureResultPanel>();
  WaitForPanel<AdventureResultPanel>();
  EXPECT_EQ(TextOf("info1/Text2"), LangUtils::GetTimeStr(0));
  Tap("btn_retry");
  Tap("btn_retry");
  WaitUntil("the entry", [&] { return !sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().empty(); });
  RunFor(0.3);
  EXPECT_EQ(sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().size(), 1U);
  EXPECT_TRUE(sandbox.game.Requests<C2B_GET_POINT_LIST>().empty()) << "a result without its map asks for none";
}

/// The adventure's dot: only once it has started, for an open point whose opening time has come.
TEST_F(AdventurePlay, TheDotWaitsForTheStartAndForAnOpenPointsTime) {
  ReachHome();
  const PeriodActivityModel& activities = *PluginMM::period_activity->model;
  WaitUntil("the list", [&] { return activities.ActiveList != nullptr; });
  const auto send_open_point = [](Optional<int> open_time) {
    OpcodeMap::DispatchProbuf(ToInt(B2C_GET_POINT_LIST::kOpcode), Make<B2C_GET_POINT_LIST>([&](auto& r) {
      r.parent_sort_id = kMap;
      r.point_list = Array{Make<pointData>([&](auto& p) {
        p.point_id = 3;
        p.status = static_cast<uint8_t>(POINT_STATUS_OPEN);
        p.open_time = open_time;
      })};
    }));
  };
  const auto festival = activities.ActiveList->Find([](const auto& entry) { return entry->active_id == kFestival; });
  ASSERT_LT(TimeUtils::GetServerTimeSec(), festival->start_time);
  send_open_point(TimeUtils::GetServerTimeSec() - 1);
  EXPECT_FALSE(PluginMM::adventure->HasRedDot(kFestival)) << "before the adventure starts";

  // The start brings the map again, which the points below replace.
  int updates = 0;
  Model().EventUpdate.AddLisenter(Unowned([&](int) { ++updates; }));
  AdvanceServerClock(festival->start_time - TimeUtils::GetServerTimeSec() + 1);
  WaitUntil("the map at the start", [&] { return updates > 0; });
  RunFor(0.2);
  send_open_point(std::nullopt);
  EXPECT_FALSE(PluginMM::adventure->HasRedDot(kFestival)) << "a point without an opening time";
  send_open_point(TimeUtils::GetServerTimeSec() + 1);
  EXPECT_FALSE(PluginMM::adventure->HasRedDot(kFestival));
  const int open_time = TimeUtils::GetServerTimeSec() + 1;
  AdvanceServerClock(1);
  WaitUntil("the opening time", [&] { return TimeUtils::GetServerTimeSec() >= open_time; });
  EXPECT_TRUE(PluginMM::adventure->HasRedDot(kFestival)) << "from its opening time on";
}

/// A point's condition: a colour's before a camp's, the last of a kind, and only the places that hold a hero.
TEST_F(AdventurePlay, TheConditionCountsTheLineUpsHeroesOfItsColourOrElseItsCamp) {
  EnterGame();
  DB::ParseAndInitCsvData("Adventure",
                          "-\nid,parent_sort_id,point_id,cond_param\n"
                          "1,5,1,\"{{camp={1,2}},{color={1,3}},{color={3,2}}}\"\n"
                          "2,5,2,\"{{camp={1,4}}}\"\n"
                          "3,5,3,{}\n"
                          "4,5,4,\"{{color={3,0}}}\"\n"
                          "5,5,5,\"{{camp={1,0}}}\"\n");
  const auto lineup = New<ZhenRongDetail>();
  lineup->heroList = SharedArray<Ref<ZhenRongHeroInfo>>::Make();
  for (const int hero_id : {10103, 10202, 0, 10101}) {
    const auto& place = lineup->heroList->emplace_back(New<ZhenRongHeroInfo>());
    if (hero_id > 0) place->ch_hero = PluginMM::hero->model->CreateHeroInfoByHeroBase(hero_id);
  }
  const auto count = [&](int row) { return AdventureEnterPanel::CountCondition(*DB::AdventureList[row], lineup); };
  const AdventureEnterPanel::Condition colour = count(0);
  EXPECT_EQ(colour.color, 3);
  EXPECT_EQ(colour.camp, 0) << "the colour's condition takes the place of the camp's";
  EXPECT_EQ(colour.need, 2);
  EXPECT_EQ(colour.count, 2) << "two wood heroes, the empty place counting for none";
  const AdventureEnterPanel::Condition camp = count(1);
  EXPECT_EQ(camp.camp, 1);
  EXPECT_EQ(camp.need, 4);
  const AdventureEnterPanel::Condition none = count(2);
  EXPECT_EQ(none.need, 0);
  EXPECT_EQ(none.count, 0);
  // A colour or a camp that asks for none still counts its heroes.
  EXPECT_EQ(count(3).count, colour.count);
  EXPECT_GT(camp.count, 0);
  EXPECT_EQ(count(4).count, camp.count);
  EXPECT_EQ(AdventureEnterPanel::CountCondition(*DB::AdventureList[0], nullptr).count, 0);
}

/// A list replaces the map's points, and a box's answer for a map not held is dropped.
TEST_F(AdventurePlay, TheModelKeepsOnlyTheLastListOfAMap) {
  EnterGame();
  int updates = 0;
  int rewards = 0;
  Model().EventUpdate.AddLisenter(Unowned([&](int) { ++updates; }));
  Model().EventGetReward.AddLisenter(Unowned([&](int, int) { ++rewards; }));
  const auto send_list = [](Array<Ref<pointData>> points) {
    OpcodeMap::DispatchProbuf(ToInt(B2C_GET_POINT_LIST::kOpcode), Make<B2C_GET_POINT_LIST>([&](auto& r) {
      r.parent_sort_id = 9;
      r.point_list = points;
    }));
  };
  const auto point = [](int id, int status) {
    return Make<pointData>([&](auto& r) {
      r.point_id = id;
      r.status = static_cast<uint8_t>(status);
    });
  };
  send_list({point(1, POINT_STATUS_DONE), point(2, POINT_STATUS_OPEN)});
  send_list({point(2, POINT_STATUS_OPEN)});
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(Model().GetPointData(9, 1), nullptr);
  ASSERT_NE(Model().GetPointData(9, 2), nullptr);

  OpcodeMap::DispatchProbuf(ToInt(B2C_GET_POINT_BOX_AWARD::kOpcode), Make<B2C_GET_POINT_BOX_AWARD>([](auto& r) {
    r.parent_sort_id = 10;
    r.point_id = 2;
    r.status = POINT_STATUS_DONE;
  }));
  EXPECT_EQ(rewards, 0);
  OpcodeMap::DispatchProbuf(ToInt(B2C_GET_POINT_BOX_AWARD::kOpcode), Make<B2C_GET_POINT_BOX_AWARD>([](auto& r) {
    r.parent_sort_id = 9;
    r.point_id = 2;
    r.status = POINT_STATUS_DONE;
  }));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Model().GetPointData(9, 2)->status, POINT_STATUS_DONE);
}

}  // namespace
}  // namespace dravik
