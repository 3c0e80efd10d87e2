/*
 * Drives the main city's building windows from start to finish: town and bag records are pushed
 * through the opcode dispatch, a window is opened, and its rows, texts, sprites and buttons are
 * read back. A few cases skip the windows and call the static pricing, sorting and counting rules
 * with plain numbers. The models behind PluginMM, the DB tables and the server clock are shared by
 * the whole process, so several cases keep the old value, replace it, and put it back before they
 * end. Town records come first, since the windows look up halls, plots and teams in them.
 */
#include <cstdlib>
#include <ctime>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/tollgate.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_messages.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_list_panel.h"
#include "features/main_city/panels/city_building_res_speed_panel.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "features/main_city/panels/city_building_tip_panel.h"
#include "features/main_city/panels/city_building_total_panel.h"
#include "features/main_city/panels/city_building_upgrade_panel.h"
#include "features/main_city/panels/yueka_tips_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_messages.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/features/main_city/town_records.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/compound/number_input.h"
#include "ui/widgets/image/image.h"
#include "util/math/math_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace town_records;
using Type = CityBuildingTotalPanel::BuildInfoType;
// Each charter held lets one empty plot be offered as a building of kind 21.
constexpr int kMarketCharter = 21030021;
// The boost window counts these in the bag, and that count limits its number input.
constexpr int kSilverBellows = 21010117;
/// Neither builds nor boosts.
constexpr int kOtherItem = 21010119;

/// The client after start-up; the town and the bag reach it as if from the server.
class BuildingWindows : public Panels {
 public:
  template <class Record>
  static void Push(const Ref<Record>& record) {
    // The opcode comes from the record's own type, so a message and its handler cannot be
    // mismatched here, and a type without kOpcode does not compile.
    OpcodeMap::DispatchProbuf(ToInt(Record::kOpcode), record);
  }
  static void Hold(int equip_id, int count) { Push(Bag({{equip_id, count}})); }
  /// Each row as kind, position (0 for none) and type.
  static Array<std::tuple<int, int, Type>> Rows(int tab) {
    // Tuples compare by value, so a test can state a whole row in one expectation. A plot offered
    // for building carries its own position, while a previewed kind has no info and gives 0.
    Array<std::tuple<int, int, Type>> rows;
    for (const auto& row : CityBuildingTotalPanel::CreateBuildingList(CityBuildingTotalPanel::TabKinds(tab))) {
      rows.push_back({row->bbase_id, row->info ? *row->info->position_id : 0, row->type});
    }
    return rows;
  }
};

TEST_F(BuildingWindows, TheOverviewGivesTheFirstPlotsToTheHeldItemsThenListsBuildingsByKindAndPosition) {
  // Same kind as the listed markets, so its status alone can keep it out of the rows.
  const Detail unopened = Building(20, 21, 1);
  unopened->status = 0;
  // The order is shuffled on purpose for the check: 14 is pushed before 12 although both are kind
  // 21, so the expected 12, 14 can only come from sorting.
  Push(Main(
      {Building(8, 8, 1), Plot(15, 1), Building(14, 21, 1), Plot(16, 1), Building(12, 21, 2), Plot(17, 1), unopened}, 1,
      1));
  Hold(kMarketCharter, 2);
  // No watch-tower item: the third plot stays unoffered. A status-0 lot is never listed.
  const auto rows = Rows(0);
  // Stops the test before the indexing below could run past the end. It asks for at least five
  // because the list may go on after the buildings.
  ASSERT_GE(rows.size(), 5);
  // Two charters are held, so plots 15 and 16 are offered as kind 21, and plot 17 is left with
  // nothing to offer.
  EXPECT_EQ(rows[0], std::tuple(21, 15, Type::to_build));
  EXPECT_EQ(rows[1], std::tuple(21, 16, Type::to_build));
  EXPECT_EQ(rows[2], std::tuple(8, 8, Type::exist));
  EXPECT_EQ(rows[3], std::tuple(21, 12, Type::exist));
  EXPECT_EQ(rows[4], std::tuple(21, 14, Type::exist));
  EXPECT_FALSE(rows.Any([](const auto& row) { return std::get<1>(row) == 17 || std::get<1>(row) == 20; }));

  // Without an empty plot nothing is offered, whatever the bag holds.
  Push(Main({Building(12, 21, 2)}, 1, 1));
  // The two charters are still in the bag at this point; the missing plot is what removes the
  // offer.
  EXPECT_EQ(std::get<2>(Rows(0).front()), Type::exist);
}

TEST_F(BuildingWindows, AShortfallCostsAGoldFor625SilverAndFor1250Iron) {
  struct Case {
    int silver_cost, silver, iron_cost, iron, gold;
  };
  // Each currency is rounded up by itself before the sum: 626 silver short is 2 gold and 1251 iron
  // short is 2 gold, together 4. A surplus does not offset a lack: with 3000 iron to spare, 1000
  // silver short still costs 2. An exact match costs 0.
  for (const Case& c : {Case{1000, 999, 0, 0, 1}, Case{1000, 375, 0, 0, 1}, Case{1000, 374, 0, 0, 2},
                        Case{0, 0, 2000, 750, 1}, Case{0, 0, 2000, 749, 2}, Case{1000, 374, 2000, 749, 4},
                        Case{1000, 0, 2000, 5000, 2}, Case{1000, 1000, 2000, 2000, 0}}) {
    EXPECT_EQ(CityBuildingUpgradePanel::ShortfallGold(c.silver_cost, c.silver, c.iron_cost, c.iron), c.gold)
        << c.silver_cost << " " << c.silver << " " << c.iron_cost << " " << c.iron;
  }
}

TEST_F(BuildingWindows, SpeedUpStacksThatCoverTheTimerComeFirstAndGoldLast) {
  // All stacks made here share id 1, so their order can come only from the seconds an item takes
  // off and the number held.
  const auto entry = [](int seconds_each, int64_t held) {
    const auto info = New<ItemBoxInfo>();
    info->baseinfo = New<entity::EquipBase>();
    info->baseinfo->id = 1;
    info->baseinfo->function_value1 = seconds_each;
    info->num = held;
    return info;
  };
  const auto gold = CityBuildingSpeedupPanel::GoldEntry(1);
  // Gold goes in first, so it ends up last only if the comparison moves it.
  Array<Ref<ItemBoxInfo>> list = {gold, entry(60, 10), entry(3600, 1), entry(300, 7)};
  // The timer has 1800 s left. Seven items of 300 s give 2100 s and one of 3600 s covers it alone,
  // but ten of 60 s give just 600 s, so that stack falls behind both.
  list.Sort([](const auto& a, const auto& b) { return CityBuildingSpeedupPanel::SortItem(a, b, 1800); });
  EXPECT_EQ(list.back(), gold);
  EXPECT_EQ(list[0]->baseinfo->function_value1, 300);  // 2100 s and 3600 s overshoot; the smaller item first.
  EXPECT_EQ(list[1]->baseinfo->function_value1, 3600);
  EXPECT_EQ(list[2]->baseinfo->function_value1, 60);

  // 30 minutes of 300 s items: 6 of the 7 held; an item that takes nothing off counts its stack, not infinity.
  EXPECT_EQ(CityBuildingSpeedupPanel::MaxItems(30, 300, 7), 6);
  EXPECT_EQ(CityBuildingSpeedupPanel::MaxItems(30, 300, 4), 4);
  EXPECT_EQ(CityBuildingSpeedupPanel::MaxItems(30, 0, 5), 5);
}

TEST_F(BuildingWindows, AGainFliesFiveIconsUpToAQuarterOfTheCapAndTwentyForTheWholeCap) {
  struct Case {
    int add, max_value, icons;
  };
  // The icons follow the share of the cap: 300 of 1000 is 30 percent of 20, so 6. The result stays
  // between 5 and 20, which is why 50 of 1000 still gives 5 and 2000 of 1000 gives 20. With a cap
  // of 0 the gain itself is used within the same limits: 5 gives 5 and 23 gives 20.
  for (const Case& c : {Case{100, 0, 20}, Case{5, 0, 5}, Case{0, 0, 5}, Case{50, 1000, 5}, Case{250, 1000, 5},
                        Case{300, 1000, 6}, Case{1000, 1000, 20}, Case{2000, 1000, 20}, Case{23, 0, 20}}) {
    EXPECT_EQ(MainCityControl::GetFlyNum(c.add, c.max_value), c.icons) << c.add << " of " << c.max_value;
  }
}

TEST_F(BuildingWindows, WindowsThatHoldABuildingReadItsNewRecords) {
  PluginMM::character->model->Character = New<entity::Character>();
  const Detail mine = Building(14, 23, 1);
  // Status 4 together with a cd_info is how these tests describe a building under upgrade.
  mine->status = 4;
  mine->cd_info = New<PackBuildings::BuildingsCdInfo>();
  mine->cd_info->cd_id = 2;
  mine->cd_info->begin_time = TimeUtils::GetServerTimeSec();
  mine->cd_info->end_time = TimeUtils::GetServerTimeSec() + 1800;
  // The last argument is 0 because the one team is busy with the mine, which is the situation the
  // tip below is about.
  Push(Main({Building(1, 1, 3), Building(12, 21, 2), mine}, 1, 0));

  // The busy mine's tip goes once the mine is done.
  const auto tip = CityBuildingTipPanel::ShowPanel(CityBuildingTipPanel::ShowType::no_free_team);
  WaitUntilShown(tip);
  // The same position arrives again one level higher and without the timer set above, which ends
  // the work the tip was waiting for.
  Push(Update({Building(14, 23, 2)}));
  Step(3);
  EXPECT_FALSE(tip->IsShow());

  // The upgrade of the market reads its level from the newest record.
  PluginMM::mainCity->ShowUpgradePanel(PluginMM::mainCity->model->GetBuildingDetail(12));
  const auto upgrade = UILogic::FindLogic<CityBuildingUpgradePanel>();
  WaitUntilShown(upgrade);
  Push(Update({Building(12, 21, 3)}));
  Step(3);
  EXPECT_EQ(*upgrade->build_info()->buildings_level, 3);
  // The label shows the level being upgraded to, one above the record's 3.
  EXPECT_EQ(upgrade->GetText("builiding_info/bulid_info2/building_level/Text"), "Lv.4");
}

TEST_F(BuildingWindows, TheUpgradeWindowDescribesTheHallsAndTheAlchemyHousesNextLevelAndGivesTheCollegesRates) {
  PluginMM::character->model->Character = New<entity::Character>();
  struct Case {
    int kind, level;
    std::string desc, rate_now, rate_next;  // An empty description: the comparison block shows instead.
  };
  // The texts speak of the level to come: a hall at 2 promises level 3, and a college at 1
  // compares its present 10% with the 20% of level 2.
  for (const Case& c : {Case{1, 2, "Every other building can rise to level 3 and equipment can be upgraded further."},
                        Case{25, 1, "Sunwater can be researched and crafted."}, Case{26, 1, "", "10%", "20%"}}) {
    // Names the kind in a failure message, since the three cases share the same expectations.
    SCOPED_TRACE(Format("kind {0}", c.kind));
    const int position = c.kind == 1 ? 1 : 12;
    // The hall is always in the town at position 1. When it is not the building under test it
    // stands at 5, above the level 1 of the others.
    Array<Detail> town = {Building(1, 1, c.kind == 1 ? c.level : 5)};
    if (c.kind != 1) town.push_back(Building(position, c.kind, c.level));
    Push(Main(town, 1, 1));
    PluginMM::mainCity->ShowUpgradePanel(PluginMM::mainCity->model->GetBuildingDetail(position));
    const auto upgrade = UILogic::FindLogic<CityBuildingUpgradePanel>();
    WaitUntilShown(upgrade);
    const Weak<SceneObject> desc = upgrade->FindChild("builiding_info/Image/desc");
    // The description and the comparison block exclude each other, so an empty expected text also
    // means that the description object must be switched off.
    EXPECT_EQ(desc->IsActiveSelf(), !c.desc.empty());
    if (!c.desc.empty()) EXPECT_EQ(mygui_ext::GetText(desc), c.desc);
    if (!c.rate_now.empty()) {
      EXPECT_EQ(upgrade->GetText("builiding_info/Image/values/item2/price/Text1"), c.rate_now);
      EXPECT_EQ(upgrade->GetText("builiding_info/Image/values/item2/price/Text2"), c.rate_next);
    }
    // Closed between cases, so that the next one waits for its own opening and does not read the
    // window of the previous kind.
    upgrade->Hide();
    Step(3);
  }
}

TEST_F(BuildingWindows, AStoreTooSmallOpensItsLowestOrUpgradingOneOrNamesTheStageThatBringsAnother) {
  using Tip = CityBuildingTipPanel;
  const auto row_title = [](const Ref<Tip>& tip) { return tip->GetText("content/item1/text_title"); };
  // Taken from the table, so the expected titles follow its wording.
  const std::string vault = DB::BuildingsBaseMap[22]->title;
  // Without a vault: a floating tip, no window.
  Push(Main({Building(1, 1, 3)}, 1, 1));
  // ShowPanel gives null when it answers with a floating tip, and the notice control then holds
  // the text.
  EXPECT_FALSE(Tip::ShowPanel(Tip::ShowType::no_silver));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_no_jinbi"));

  // The lowest vault below the hall's level, with its upgrade; an upgrading one whatever its level, with its timer.
  Push(Main({Building(1, 1, 3), Building(13, 22, 2), Building(15, 22, 1)}, 1, 1));
  const Ref<Tip> lowest = Tip::ShowPanel(Tip::ShowType::no_silver);
  ASSERT_TRUE(lowest);
  WaitUntilShown(lowest);
  EXPECT_EQ(row_title(lowest), Lang::GetString("mcity_bbuilding_up_info", vault, 2));
  EXPECT_TRUE(lowest->FindChild("content/item1/btn_upgrade")->IsActiveSelf());
  lowest->Hide();
  const Detail upgrading = Building(13, 22, 2);
  upgrading->status = 4;
  upgrading->cd_info = New<PackBuildings::BuildingsCdInfo>();
  upgrading->cd_info->cd_id = 1;
  upgrading->cd_info->begin_time = TimeUtils::GetServerTimeSec();
  upgrading->cd_info->end_time = TimeUtils::GetServerTimeSec() + 3600;
  // The vault at 15 is still the lowest, yet the one under upgrade wins. Its title says 3, the
  // level it is rising to.
  Push(Main({Building(1, 1, 3), upgrading, Building(15, 22, 1)}, 1, 0));
  const Ref<Tip> busy = Tip::ShowPanel(Tip::ShowType::no_silver);
  ASSERT_TRUE(busy);
  WaitUntilShown(busy);
  EXPECT_EQ(row_title(busy), Lang::GetString("mcity_bbuilding_up_info", vault, 3));
  // A running upgrade cannot be started again, so the speed-up button takes the place of the
  // upgrade button.
  EXPECT_FALSE(busy->FindChild("content/item1/btn_upgrade")->IsActiveSelf());
  EXPECT_TRUE(busy->FindChild("content/item1/btn_quick")->IsActiveSelf());
  busy->Hide();

  // Every vault at the hall's level: the limit, and the stage whose first clear gives the next one when there is one.
  Push(Main({Building(1, 1, 3), Building(13, 22, 3)}, 1, 1));
  EXPECT_FALSE(Tip::ShowPanel(Tip::ShowType::no_silver));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_jinbi_level_limit"));
  // The row is shared with the code under test, so the edit below reaches the search for the next
  // stage. The old kind is kept because later tests read the same table.
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[111050];
  const int32_t gives = stage->building_base_id;
  stage->building_base_id = 22;
  EXPECT_FALSE(Tip::ShowPanel(Tip::ShowType::no_silver));
  // The tip's text was fixed when ShowPanel ran, so the row can be put back before the text is
  // checked.
  stage->building_base_id = gives;
  EXPECT_EQ(BaseMM::notice->LastTip(), Format("{0}\n{1}", Lang::GetString("mcity_jinbi_level_limit"),
                                              Lang::GetString("mcity_res_next_tollgate", stage->title)));
}

TEST_F(BuildingWindows, AnUpgradeStopsAtTheHallsLevelThenAtTheIronCapThenTheSilverCapAndElseOffersGold) {
  const Ref<entity::Character> kept = PluginMM::character->model->Character;
  // The upgrade rules read caps and holdings from this role, and the steps below steer them by
  // changing its fields.
  const auto role = New<entity::Character>();
  PluginMM::character->model->Character = role;
  Push(Main({Building(1, 1, 3), Building(12, 21, 3)}, 1, 1));
  // Hands Upgrade a detail made on the spot, so its level may differ from the one in the pushed
  // town: the market there is at 3, while most calls pass 2.
  const auto upgrade = [](int position, int level) {
    const Detail detail = Building(position, position == 1 ? 1 : 21, level);
    CityBuildingUpgradePanel::Upgrade(detail, nullptr);
    Step(2);
  };
  // Hides the question after reading it, so that the next call finds the box of its own upgrade
  // and not one left open.
  const auto asked = [] {
    const auto box = WaitForPanel<CommonMessagePanel>();
    WaitUntilShown(box);
    const std::string text = box->GetText("content");
    box->Hide();
    Step(5);
    return text;
  };
  // A market at the hall's level: the hall's tip.
  upgrade(12, 3);
  const auto hall_tip = WaitForPanel<CityBuildingTipPanel>();
  EXPECT_EQ(hall_tip->GetText("titlebox/Text"), Lang::GetString("mcity_tip_mainbuild_level"));
  hall_tip->Hide();
  Step(5);

  // Level 2 costs 1600 silver and 400 iron. Both above their caps: the iron's tip first (without an ore shed, the
  // floating one); then the silver's.
  role->max_silver = 1000;
  role->max_iron = 300;
  upgrade(12, 2);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_no_kuangshi"));
  // 1000 now holds the 400 iron, so the check moves on to the silver, where 1600 is still above
  // the cap of 1000.
  role->max_iron = 1000;
  upgrade(12, 2);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_no_jinbi"));

  // Within the caps, the shortfall in gold: short of silver for an upgrade that also costs iron reads as resources.
  role->max_silver = role->max_iron = 100000;
  // The iron is covered and the new role has no silver: 1600 / 625 = 2.56, rounded up to 3 gold.
  role->iron = 400;
  upgrade(12, 2);
  EXPECT_EQ(asked(), Lang::GetString("mcity_res_notenough", Lang::GetString("mcity_ziyuan"), 3));
  // Now the silver is covered and 400 iron is missing. That is less than 1250 and costs 1 gold,
  // and the text names iron alone.
  role->silver = 1600;
  role->iron = 0;
  upgrade(12, 2);
  EXPECT_EQ(asked(), Lang::GetString("mcity_res_notenough", Lang::GetString("mcity_iron"), 1));
  // The hall is never held back by its own level: 6000 silver short at its level 3.
  role->silver = 0;
  role->iron = 2400;
  // Position 1 makes the lambda build a hall. 2400 iron covers that part of the cost, and 6000 /
  // 625 = 9.6 becomes 10 gold.
  upgrade(1, 3);
  EXPECT_EQ(asked(), Lang::GetString("mcity_res_notenough", Lang::GetString("mcity_ziyuan"), 10));
  PluginMM::character->model->Character = kept;
}

TEST_F(BuildingWindows, TheOverviewPreviewsTheKindOfTheNextStageThatGivesOneAndHidesTheTeamsOnceAllIsBuilt) {
  Push(Main({Building(1, 1, 6), Building(17, 26, 3)}, 1, 1));
  // 101050's first clear gives a college.
  const auto preview = Rows(4).back();
  // A preview row stands for a building the player does not own yet, so it has no record and its
  // position reads 0.
  EXPECT_EQ(preview, std::tuple(26, 0, Type::next));
  EXPECT_EQ(CityBuildingTotalPanel::CreateBuildingList(CityBuildingTotalPanel::TabKinds(4)).back()->next_tollgate_id,
            101050);
  // The preview belongs to the tab of its kind; the first tab stays without one even though the
  // stage is still ahead.
  EXPECT_FALSE(Rows(0).Any([](const auto& row) { return std::get<2>(row) == Type::next; }));
  // Once stage 101050 is passed its gift is no longer ahead, so the tab shows no preview.
  PluginMM::tollgate->model->tollgote_info =
      ::dravik::Make<PackTollgate::M2C_TOLLGATE_INFO>([](auto& i) { i.pass_tollgate_id = 101050; });
  EXPECT_FALSE(Rows(4).Any([](const auto& row) { return std::get<2>(row) == Type::next; }));
  PluginMM::tollgate->model->tollgote_info = nullptr;

  // The hall and the college at their last levels: no team to show.
  PluginMM::mainCity->ShowBuildingTotalPanel();
  const auto overview = UILogic::FindLogic<CityBuildingTotalPanel>();
  WaitUntilShown(overview);
  EXPECT_FALSE(overview->FindChild("building_team")->IsActiveSelf());
  // One level below the last there is work for a team again, and the open window must bring the
  // strip back without being reopened.
  Push(Update({Building(1, 1, 5)}));
  Step(2);
  EXPECT_TRUE(overview->FindChild("building_team")->IsActiveSelf());
}

TEST_F(BuildingWindows, ABuildIsRefusedOnlyAboveACapAndItsShortfallNamesEveryCurrencyTheKindCosts) {
  const Ref<entity::Character> kept = PluginMM::character->model->Character;
  const auto role = New<entity::Character>();
  PluginMM::character->model->Character = role;
  Push(Main({Building(1, 1, 3), Plot(16, 1)}, 1, 1));
  // A market costs 1000 silver and 200 iron.
  const Ref<entity::BuildingsBase> market = DB::BuildingsBaseMap[21];
  // True means that the build was not refused by a cap; in the cases below that is when the gold
  // question comes up.
  const auto build = [&] { return CityBuildingListPanel::Build(16, market); };
  const auto asked = [] {
    const auto box = WaitForPanel<CommonMessagePanel>();
    WaitUntilShown(box);
    const std::string text = box->GetText("content");
    box->Hide();
    Step(5);
    return text;
  };
  // Both caps are too low, 999 for 1000 silver and 100 for 200 iron, and the silver is reported
  // first. Upgrade checks the two in the opposite order.
  role->max_silver = 999;
  role->max_iron = 100;
  EXPECT_FALSE(build());
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_max_silver_notenough"));
  role->max_silver = 1000;
  EXPECT_FALSE(build());
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_max_iron_notenough"));
  // Caps equal to the cost do: 375 silver short costs a gold, and the label names the iron the kind costs too.
  role->max_iron = 200;
  role->silver = 625;
  role->iron = 200;
  EXPECT_TRUE(build());
  EXPECT_EQ(asked(),
            Lang::GetString("mcity_res_notenough", Lang::GetString("mcity_silver") + Lang::GetString("mcity_iron"), 1));
  // 626 silver short costs 2 gold and 200 iron short costs 1, rounded separately, which makes 3.
  role->silver = 374;
  role->iron = 0;
  EXPECT_TRUE(build());
  EXPECT_EQ(asked(),
            Lang::GetString("mcity_res_notenough", Lang::GetString("mcity_silver") + Lang::GetString("mcity_iron"), 3));
  PluginMM::character->model->Character = kept;

  // One row a kind, whatever the bag holds of its charter.
  Hold(kMarketCharter, 3);
  const auto rows = CityBuildingListPanel::BuildRows();
  // Three charters would give three rows if the list followed the bag instead of the kinds.
  EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row->build_base->id == 21; }), 1);
}

TEST_F(BuildingWindows, TheBuildListsLockedRowLogsAndPassesOverAStageWhoseKindTheTableLacks) {
  PluginMM::character->model->Character = New<entity::Character>();
  OpenEveryFeature();
  // A row with a stage title is a locked one. The result is its kind, or 0 when no such row
  // exists.
  const auto locked = [] {
    const auto rows = CityBuildingListPanel::BuildRows();
    const auto row = rows.Find([](const auto& r) { return !r->tollaget_title.empty(); });
    return row ? row->build_base->id : 0;
  };
  // 101050's first clear gives a college; a kind that no row describes gives no locked row.
  EXPECT_EQ(locked(), 26);
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[101050];
  stage->building_base_id = 99;
  // Created after the first call, so its count covers just the lookup of the missing kind.
  ExpectedErrors errors;
  EXPECT_EQ(locked(), 0);
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_TRUE(errors.Has("BuildingsBase has no row for the kind 99 of the stage 101050"));
  // Puts back the kind that the first expectation found, since the table outlives this test.
  stage->building_base_id = 26;
}

TEST_F(BuildingWindows, TheBoostWindowShowsTheBaseOutputItsRunningBonusAndCountsTheBellowsHeld) {
  const int now = TimeUtils::GetServerTimeSec();
  // Without a boost add_value and end_time stay unset, as for a producer that was never boosted.
  // The end is an absolute server time.
  const auto market = [&](float boost, int end) {
    const Detail detail = Building(12, 21, 2);
    detail->data_res = Production(3);
    if (boost > 0) {
      detail->data_res->add_value = boost;
      detail->data_res->end_time = end;
    }
    return detail;
  };
  const auto show = [](const Detail& detail) {
    Push(Main({Building(1, 1, 3), detail}, 1, 1));
    PluginMM::mainCity->ShowAddResSpeedPanel(detail);
    const auto panel = UILogic::FindLogic<CityBuildingResSpeedPanel>();
    WaitUntilShown(panel);
    Step(2);
    return panel;
  };
  // No boost: 3 a step is 1080 an hour, alone.
  Hold(kOtherItem, 1);
  // Kept as a variable and reassigned below, because the count lambda looks the input up in
  // whichever panel is current.
  auto panel = show(market(0, 0));
  EXPECT_EQ(panel->GetText("1/val1"), "#571" + LangUtils::GetNumStr(1080));
  EXPECT_FALSE(panel->FindChild("2")->IsActiveSelf());
  // Without bellows the button buys them, up to 99; the sandbox sent no price, so nothing is asked for it.
  EXPECT_EQ(panel->GetText("btn_func/Text"), Lang::GetString("mcity_shiyong2"));
  const auto count = [&] { return panel->FindChild<NumberInput>("common_input_bar1"); };
  EXPECT_EQ(count()->MaxValue(), 99);
  Tap("btn_func");
  // An unknown price stops the purchase with a notice, so no question with a wrong sum is shown.
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_price_unknown"));
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());
  panel->Hide();
  Step(2);

  // A boost of 0.5 a step running: 180 more, on the table's output of the level (2.5 a step), since the server's unit
  // holds the boost; ended, none.
  const int table = RoundToInt(PluginMM::mainCity->model->GetBuildingUpgradeInfo(21, 2)->chan_liang * 360);
  Hold(kSilverBellows, 5);
  panel = show(market(0.5F, now + 3600));
  EXPECT_EQ(panel->GetText("1/val1"),
            Format("#571{0}<color=green1>+{1}</color>", LangUtils::GetNumStr(table), LangUtils::GetNumStr(180)));
  EXPECT_TRUE(panel->FindChild("2")->IsActiveSelf());
  // Five held: the count runs to 5, by tens as far as it goes.
  EXPECT_EQ(panel->GetText("btn_func/Text"), Lang::GetString("mcity_shiyong"));
  EXPECT_EQ(count()->MaxValue(), 5);
  Tap("btn_addten");
  // Ten more would pass the 5 held, so the count stops there. Below, 3 less ten stops at 1 and not
  // at 0.
  EXPECT_EQ(count()->value(), 5);
  count()->set_value(3);
  Tap("btn_delten");
  EXPECT_EQ(count()->value(), 1);
  panel->Hide();
  Step(2);
  // The boost is still in the record but ended a second ago, so the green part goes and the plain
  // output is the server's 3 a step.
  panel = show(market(0.5F, now - 1));
  EXPECT_EQ(panel->GetText("1/val1"), "#571" + LangUtils::GetNumStr(1080));
}

TEST_F(BuildingWindows, TheMonthCardOfferCountsTheGoldOfEveryDayOfTheMonthItIsIn) {
  ChargeModel& charge = *PluginMM::charge->model;
  const auto kept_card = charge.month_plusinfo;
  const int kept_gold = charge.month_normal_gold;
  const int now = TimeUtils::GetServerTimeSec();
  // Opens a new panel for each reading, so the text is worked out again under the clock and card
  // set just before.
  const auto offer = [] {
    const auto panel = ShowNew<YuekaTipsPanel>();
    WaitUntilShown(panel);
    const std::string text = panel->GetText("buy_tips");
    panel->Hide();
    Step(2);
    return text;
  };
  const auto card = New<PackMonthCard::month_card_info>();
  card->card_sort_id = 1;
  charge.month_plusinfo = card;
  charge.month_normal_gold = 100;
  SetServerNow(1834228800);  // 15 February 2028, a leap year.
  // 100 gold a day over the 29 days of that February. The next year's has 28 days and gives 2800.
  EXPECT_EQ(offer(), Lang::GetString("mcity_yuekatipss", 2900));
  SetServerNow(1802692800);  // 15 February 2027.
  EXPECT_EQ(offer(), Lang::GetString("mcity_yuekatipss", 2800));
  // The server's month, as the month-card window counts it: on a phone at UTC+8 the server's 29 February 2028
  // 20:00 is already 1 March.
  const char* zone = getenv("TZ");
  // Copied before setenv, which may invalidate the string getenv returned. Later the pointer is
  // only tested for null, to tell an unset zone from an empty one.
  const std::string kept_zone = zone ? zone : "";
  setenv("TZ", "UTC-8", 1);  // Eight hours east of UTC, as POSIX writes it.
  tzset();
  SetServerNow(1835467200);
  // Proves that the zone change took hold. Without it the next check would pass for a local-month
  // count as well; with it, such a count would give 3100 for March.
  ASSERT_EQ(TimeUtils::ParseUnixTimeStamp(1835467200).Month(), 3);
  EXPECT_EQ(offer(), Lang::GetString("mcity_yuekatipss", 2900));
  if (zone) setenv("TZ", kept_zone.c_str(), 1);
  else unsetenv("TZ");
  tzset();
  // Without card data there is no amount to state, so the window falls back to a text without a
  // number.
  charge.month_plusinfo = nullptr;
  EXPECT_EQ(offer(), Lang::GetString("mcity_yuekatipss2"));
  charge.month_plusinfo = kept_card;
  charge.month_normal_gold = kept_gold;
  SetServerNow(now);
}

TEST_F(BuildingWindows, AProducerAtItsCapShowsTheFullBarAndOneBelowItTheNormalOne) {
  const auto holding = [](int position, int held) {
    // The cap is 500, and the two markets sit on either side of the limit: 500 is full and 499 is
    // not.
    const Detail market = Building(position, 21, 2);
    market->data_res = Production(0);
    market->data_res->cd_info->cd = 0;  // Holds what it has collected.
    market->data_res->cd_info->collected = held;
    market->data_res->cd_info->max_value = 500;
    return market;
  };
  Push(Main({Building(1, 1, 3), holding(12, 500), holding(14, 499)}, 1, 1));
  PluginMM::mainCity->ShowBuildingTotalPanel();
  const auto overview = UILogic::FindLogic<CityBuildingTotalPanel>();
  WaitUntilShown(overview);
  Step(2);
  const auto bar_of = [&](int position) {
    // Rows without a building have no info, so it is tested before the position is read.
    const auto row =
        overview->building_list().Find([&](const auto& r) { return r->info && r->info->position_id == position; });
    const Weak<SceneObject> bar = mygui_ext::FindChild(row->progress_item, "bar");
    return std::pair(mygui_ext::GetSpriteName(bar->GetComponent<Image>()),
                     mygui_ext::GetText(mygui_ext::FindChild(row->progress_item, "Text")));
  };
  EXPECT_EQ(bar_of(12), std::pair(std::string("img_money_progress2"), LangUtils::GetNumStr(500)));
  EXPECT_NE(bar_of(14).first, "img_money_progress2");
  EXPECT_EQ(bar_of(14).second, LangUtils::GetNumStr(499));
}

TEST_F(BuildingWindows, ATeamsChangeRedrawsTheTeamsStripAndKeepsTheRows) {
  Push(Main({Building(1, 1, 3), Building(12, 21, 2)}, 1, 1));
  PluginMM::mainCity->ShowBuildingTotalPanel();
  const auto overview = UILogic::FindLogic<CityBuildingTotalPanel>();
  WaitUntilShown(overview);
  Step(2);
  // The second slot is locked while the player has one team.
  const Weak<SceneObject> lock = overview->FindChild("building_team/item2/lock");
  EXPECT_TRUE(lock->IsActiveSelf());
  // Held so that the same row object can be compared after the change. A rebuilt list would hold
  // new objects, even with equal contents.
  const Ref<CityBuildingTotalPanel::BuildingInfo> row = overview->building_list().front();
  // The second team arrives: its slot opens, the rows stay as they are.
  PluginMM::mainCity->model->BuildingTeamTotal = 2;
  PluginMM::mainCity->UpdateBuildingTeamStatus();
  Step(2);
  EXPECT_FALSE(lock->IsActiveSelf());
  EXPECT_EQ(overview->building_list().front(), row);
}

TEST_F(BuildingWindows, ABusyTeamsRowTurnsFreeInItsLastTenMinutesAndTheTipGoesAtItsEnd) {
  const int real = TimeUtils::GetServerTimeSec();
  // A fixed clock makes the limits exact; real time could cross the ten-minute line between two
  // checks.
  const int now = SetServerNow(60'000);
  const Detail mine = Building(14, 23, 1);
  mine->status = 4;
  mine->cd_info = New<PackBuildings::BuildingsCdInfo>();
  mine->cd_info->cd_id = 2;
  mine->cd_info->begin_time = now - 100;
  // One second above the limit: at 601 s left the button still asks for a paid speed-up, and a
  // second later, at 600 s, it turns free.
  mine->cd_info->end_time = now + 601;
  Push(Main({Building(1, 1, 3), mine}, 1, 0));
  const auto tip = CityBuildingTipPanel::ShowPanel(CityBuildingTipPanel::ShowType::no_free_team);
  WaitUntilShown(tip);
  Step(2);
  const Weak<SceneObject> quick = tip->FindChild("content/item1/btn_quick");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(quick, "Text")), Lang::GetString("mcity_tip_jiasu"));
  EXPECT_EQ(mygui_ext::GetSpriteName(quick->GetComponent<Image>()), "btn_2");
  // Month card offered with one team.
  EXPECT_TRUE(tip->FindChild("content/item_yueka")->IsActiveSelf());
  EXPECT_EQ(tip->GetText("tips"), Lang::GetString("mcity_bbuilding_up_info_tips1"));
  SetServerNow(now + 1);
  Step(2);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(quick, "Text")), Lang::GetString("mcity_tip_jiasu_free"));
  EXPECT_EQ(mygui_ext::GetSpriteName(quick->GetComponent<Image>()), "btn_3");
  // The timer reaches 0 here and no record is pushed, so the tip has to close by the clock alone.
  SetServerNow(now + 601);
  Step(3);
  EXPECT_FALSE(tip->IsShow());
  // Gives the real time back to the tests that run after this one.
  SetServerNow(real);
}

}  // namespace
}  // namespace dravik
