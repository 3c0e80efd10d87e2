#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/db/tables/city.h"
#include "data/db/tables/shop.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "features/alchemy/alchemy_messages.h"
#include "features/alchemy/alchemy_panels.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "features/main_city/panels/city_building_upgrade_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/shop_item_tip_panel.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/screen.h"
#include "resource/lang/lang.h"
#include "tests/features/main_city/town_records.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

using namespace PackBuildings;
using namespace town_records;

constexpr int kDaxuePlot = 22;
constexpr int32_t kKaelCharter = 21013001;    // Researched here.
constexpr int32_t kNerineCharter = 21013002;  // Not yet.

/// The town hall at level 3 and the university at `level`; iron for the next level but one short.
MainCityModel::Detail SampleTown(int level) {
  const auto town = Main({Building(1, 1, 3), Building(kDaxuePlot, 27, level)}, 1, 1);
  OpcodeMap::DispatchProbuf(ToInt(town->kOpcode), town);
  const auto role = New<entity::Character>();
  role->silver = role->max_silver = role->max_iron = 100000;
  role->iron = 2999;
  role->fruit_capacity = role->course_capacity = 1000;
  PluginMM::character->model->Character = role;
  // The money bar's courses wait for the university's feature, which the game opens at login.
  OpenEveryFeature();
  return PluginMM::mainCity->model->GetBuildingDetail(kDaxuePlot);
}

/// Level 2 to 3: two new figures, the recipe of level 3, ten more courses, the iron short in red.
PANEL_ROW(DaxueUpgradePanel) { return DaxueUpgradePanel::ShowPanel(SampleTown(2)); }

// The town's level caps the university's: at the town's level the window says which the town needs.
TEST_F(Panels, DaxueUpgradePanel_NamesTheTownLevelThatTheNextLevelNeeds) {
  const auto daxue = SampleTown(2);
  ASSERT_EQ(PluginMM::mainCity->model->McityLevel, 3);
  auto panel = DaxueUpgradePanel::ShowPanel(daxue);
  WaitUntilShown(panel);
  EXPECT_FALSE(panel->FindChild("situation")->IsActiveSelf());
  panel->Hide();
  RunFor(0.5);
  PluginMM::mainCity->model->McityLevel = 2;
  panel = DaxueUpgradePanel::ShowPanel(daxue);
  WaitUntilShown(panel);
  EXPECT_TRUE(panel->FindChild("situation")->IsActiveSelf());
  EXPECT_EQ(panel->GetText("situation"), Lang::GetString("mcity_level_limit", 3));
}

// The next level's recipe and a research's result naming a product that the tables lack: each window draws the
// rest, where each stopped at the product, with the look-ups' lines alone.
TEST_F(Panels, DaxueUpgradePanel_AndTheResultDrawTheRestPastAProductTheTablesLack) {
  const auto daxue = SampleTown(2);
  const auto recipe = DB::BuildingsLianJinHouseList.Find(
      [](const auto& row) { return row->buildings_base_id == 27 && row->buildings_level == 3; });
  ASSERT_TRUE(recipe);
  recipe->equip_id = 99999992;
  const ExpectedErrors errors;

  const auto upgrade = DaxueUpgradePanel::ShowPanel(daxue);
  WaitUntilShown(upgrade);
  EXPECT_EQ(upgrade->GetText("info/text_pz/Text"), "");
  EXPECT_FALSE(upgrade->GetText("times").empty());
  const auto cost = PluginMM::mainCity->model->GetBuildingUpgradeInfo(27, 2);
  ASSERT_TRUE(cost);
  EXPECT_EQ(upgrade->GetText("btn_upgrade/price"), Format("#570<color=red1>{0}</color>", cost->cost_iron));
  const auto courses = [](int level) {
    return DB::BuildingsUpgradeList
        .Find([&](const auto& row) {
      return row->buildings_base_id == 27 && row->level == level;
    })->course_volume;
  };
  EXPECT_EQ(upgrade->GetText("info/text_course"), Lang::GetString("daxue_upgrade_course", courses(3) - courses(2)));
  EXPECT_FALSE(upgrade->FindChild("situation")->IsActiveSelf());
  EXPECT_EQ(errors.Count(), 1) << Join(errors.Lines(), "; ");
  EXPECT_TRUE(errors.Has("Key not exist, key:99999992"));
  upgrade->Hide();

  const auto message = DaxueMessagePanel::ShowPanel(99999991, 0, 0);
  WaitUntilShown(message);
  EXPECT_EQ(message->GetText("text1/Text"), Lang::GetString("alchemy_research_message"));
  EXPECT_EQ(message->GetText("item/text_pz/Text"), "");
  EXPECT_FALSE(message->FindChild("item/text_pz/icon")->IsActiveSelf());
  EXPECT_FALSE(message->FindChild("name")->IsActiveSelf());
  EXPECT_EQ(errors.Count(), 2) << Join(errors.Lines(), "; ");
  EXPECT_TRUE(errors.Has("Key not exist, key:99999991"));
}

/// At the top there is no next level: the current one alone, without the upgrade.
PANEL_ROW(DaxueUpgradePanel_Top) { return DaxueUpgradePanel::ShowPanel(SampleTown(3)); }

/// The university at `level`, at work on a recipe, or idle without one.
Detail Daxue(int level, int work = 0, int32_t product = 0) {
  return AtWork(Building(kDaxuePlot, 27, level), work, product, {.cd_id = 9, .step = 20, .left = 75, .most = 5});
}

/// The first charter researched, the rest to research; silver for a few heroes and courses for three.
void DaxueScrolls() {
  const auto list = New<PackLianJinHouse::M2C_LIAN_JIN_HOUSE_MAIN>();
  for (const auto& row : DB::BuildingsLianJinHouseList) {
    if (row->buildings_base_id != 27) continue;
    list->data_juanzhou.Ensure().push_back(Make<PackLianJinHouse::BuildingsJuanZhou>([&](auto& scroll) {
      scroll.equip_id = row->equip_id;
      scroll.status = row->equip_id == kKaelCharter ? 3 : 1;
    }));
  }
  OpcodeMap::DispatchProbuf(ToInt(list->kOpcode), list);
  SampleTown(3);
  PluginMM::character->model->Character->silver = 5000;
  PluginMM::character->model->Character->course_capacity = 10;
  const auto bag = town_records::Bag({{21010107, 6}});
  OpcodeMap::DispatchProbuf(ToInt(bag->kOpcode), bag);
}

/// Level 2: the two recipes of its levels, and those of levels 3, 5 and 20 dimmed.
PANEL_ROW(DaxueMainPanel) {
  DaxueScrolls();
  return DaxueMainPanel::ShowPanel(Daxue(2));
}

/// Level 12: the recipes up to level 11, and those of 19 and 20 dimmed.
PANEL_ROW(DaxueMainPanel_Level12) {
  DaxueScrolls();
  return DaxueMainPanel::ShowPanel(Daxue(12));
}

/// Training the first charter: the heroes left, the time and how many more can be paid for; the others greyed.
PANEL_ROW(DaxueMainPanel_Crafting) {
  DaxueScrolls();
  return DaxueMainPanel::ShowPanel(Daxue(2, 3, kKaelCharter));
}

/// At its top every recipe is open.
PANEL_ROW(DaxueMainPanel_Top) {
  DaxueScrolls();
  return DaxueMainPanel::ShowPanel(Daxue(20));
}

PANEL_ROW(DaxueMainPanel_ResearchDone) {
  DaxueScrolls();
  return DaxueMainPanel::ShowPanel(Daxue(2, 2, kNerineCharter));
}

/// Silver enough for the research: the price green, need before held.
PANEL_ROW(DaxueResearchPanel) {
  DaxueScrolls();
  return DaxueResearchPanel::ShowPanel(Daxue(2), Recipe(kNerineCharter));
}

/// Two heroes: silver enough, and the courses short, held before need in red.
PANEL_ROW(DaxueCreatePanel) {
  DaxueScrolls();
  const auto panel = DaxueCreatePanel::ShowPanel(Daxue(2), Recipe(kKaelCharter));
  panel->num = 4;
  return panel;
}

PANEL_ROW(DaxueMessagePanel) { return DaxueMessagePanel::ShowPanel(kKaelCharter, 0, 0); }

// What an upgrade or a purchase costs reads on the button's face within a dark edge, as the button's name does: cream
// on the gold or the green, the figures could hardly be told from the face.
class PriceLooks : public Panels {
 public:
  PriceLooks() : Panels(HostOptions::Display::kOffscreen) {}
};

TEST_F(PriceLooks, ThePricesOnTheUpgradeAndBuyButtonsReadWithinADarkEdge) {
  struct Case {
    std::string_view window;
    Opener open;
    std::string_view price;
  };
  const Case cases[] = {
      {"the town hall's upgrade",
       [] {
    SampleTown(2);
    PluginMM::mainCity->ShowUpgradePanel(PluginMM::mainCity->model->GetBuildingDetail(1));
    return Ref<IPanel>(UILogic::FindLogic<CityBuildingUpgradePanel>());
  }, "bottom/btn_upgrade/price"},
      {"the university's upgrade", [] { return Ref<IPanel>(DaxueUpgradePanel::ShowPanel(SampleTown(2))); },
       "btn_upgrade/price"},
      {"a shop entry's purchase",
       [] { return Ref<IPanel>(ShowNew<ShopItemTipPanel>(DB::ShopEquipBasicMap[4], nullptr)); }, "btn_buy/price"},
  };
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    for (const Case& each : cases) {
      SCOPED_TRACE(Format("{0} at {1}x{2}", each.window, width, height));
      const auto panel = Cast<MyPanel2>(each.open());
      WaitUntilShown(panel);
      const auto price = panel->FindChild<Text>(each.price);
      ASSERT_TRUE(price);
      EXPECT_GE(CountPixelsInText(*price, kInk, 40), 5);
      panel->Hide();
      RunFor(0.5);
    }
  }
}

// On a taller screen the charters stopped two thirds of the way down, over an empty band, with rows still below.
TEST_F(Panels, DaxueMainPanel_ReachesTheBottomOfATallScreen) {
  EXPECT_LT(GapBelowOnATallScreen(OpenDaxueMainPanel, "building_list_scroll"), 0.05F);
}

}  // namespace
}  // namespace dravik
