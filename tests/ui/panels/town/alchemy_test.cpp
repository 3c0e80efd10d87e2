#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "data/entity/item.h"
#include "features/alchemy/alchemy_control.h"
#include "features/alchemy/alchemy_messages.h"
#include "features/alchemy/alchemy_model.h"
#include "features/alchemy/alchemy_panels.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/features/main_city/town_records.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackBuildings;
using namespace town_records;

constexpr int kHouse = 11;
constexpr int32_t kFireSalt = 21012101;  // Researched by the fresh account.
constexpr int32_t kTincture = 21012102;  // Not yet.

/// The fresh town's house at level 3, at work on a recipe, or idle without one.
Detail House(int work = 0, int32_t product = 0) {
  return AtWork(Building(kHouse, 25, 3), work, product, {.cd_id = 7, .step = 10, .left = 95, .most = 12});
}

/// The fresh account's scrolls: the first recipe researched, and those named, the rest to research.
void AlchemyScrolls(std::initializer_list<int32_t> researched = {kFireSalt}) {
  const auto list = New<PackLianJinHouse::M2C_LIAN_JIN_HOUSE_MAIN>();
  for (int32_t id = kFireSalt; id <= 21012107; ++id) {
    list->data_juanzhou.Ensure().push_back(Make<PackLianJinHouse::BuildingsJuanZhou>([&](auto& scroll) {
      scroll.equip_id = id;
      scroll.status = std::ranges::find(researched, id) != researched.end() ? 3 : 1;
    }));
  }
  OpcodeMap::DispatchProbuf(ToInt(list->kOpcode), list);
}

void Purse(std::initializer_list<int32_t> researched = {kFireSalt}) {
  AlchemyScrolls(researched);
  const auto role = New<entity::Character>();
  role->silver = 5000;
  role->iron = 800;
  role->max_silver = role->max_iron = 100000;
  PluginMM::character->model->Character = role;
}

// The unlocked recipes, then the next two to unlock; a house of no known level unlocks none.
TEST_F(Panels, AlchemyMainPanel_ListsTheUnlockedRecipesAndTheNextTwo) {
  Purse();
  const auto listed = [](const Detail& house) {
    const auto panel = AlchemyMainPanel::ShowPanel(house);
    WaitUntilShown(panel);
    Array<int32_t> shown;
    for (int32_t id : {21020001, 21012101, 21012102, 21012103, 21012104, 21012105, 21012106, 21012107}) {
      if (panel->FindChild(Format("item_{0}", id), false, false)) shown.push_back(id);
    }
    panel->Hide();
    RunFor(0.5);
    return shown;
  };
  EXPECT_EQ(listed(House()), (Array<int32_t>{21020001, 21012101, 21012102, 21012103, 21012104, 21012105, 21012106}));
  const Detail unknown = House();
  unknown->buildings_level = std::nullopt;
  EXPECT_EQ(listed(unknown), (Array<int32_t>{21020001, 21012101}));
}

TEST_F(Panels, AlchemyMessagePanel_TheResultsShowTheirCountAndTheShortLinesTheirNeedInRed) {
  for (const auto& [type, number, text] :
       {std::tuple{AlchemyMessagePanel::kCrafted, true, "alchemy_create_message"},
        std::tuple{AlchemyMessagePanel::kResearch, false, "alchemy_research_message"}}) {
    const auto result = AlchemyMessagePanel::ShowPanel(kFireSalt, type, 5);
    WaitUntilShown(result);
    EXPECT_EQ(result->FindChild("item/number")->IsActiveSelf(), number) << text;
    if (number) EXPECT_EQ(result->GetText("item/number"), "x5");
    EXPECT_EQ(result->GetText("Text"), Lang::GetString(text));
    result->Hide();
    RunFor(0.5);
  }

  Purse();  // 5000 silver.
  const auto lines = Array{Make<entity::EquipItem>([](auto& i) {
    i.equip_id = 21011501;
    i.stack_num = 6000;
  }),
                           Make<entity::EquipItem>([](auto& i) {
    i.equip_id = 21011501;
    i.stack_num = 5000;
  })};
  const auto shortage = AlchemyMaterialShortPanel::ShowPanel(lines, {});
  WaitUntilShown(shortage);
  const Weak<List> list = shortage->FindChild<List>("rewards/list");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(list->GetItem(0), "number")), "<color=red>6000</color>/5000");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(list->GetItem(1), "number")), "<color=green1>5000</color>/5000");
}

// A recipe whose product the tables lack, a scroll without its product and a material entry that is no pair: each
// window draws the rest, where each threw at its first row and stopped half drawn.
TEST_F(Panels, AlchemyMainPanel_AndItsWindowsDrawEveryRowPastWhatTheTablesAndTheServerLeaveOut) {
  constexpr int32_t kUnknown = 99999901;
  Purse({kFireSalt, kTincture});
  PluginMM::alchemy->model->main_info->data_juanzhou.Ensure().push_back(
      Make<PackLianJinHouse::BuildingsJuanZhou>([](auto& scroll) { scroll.status = 3; }));
  const auto unknown = New<entity::BuildingsLianJinHouse>(*Recipe(kTincture));
  unknown->id = 999;
  unknown->equip_id = kUnknown;
  DB::BuildingsLianJinHouseList.Insert(0, unknown);
  Recipe(kFireSalt)->zhizao_cost_equips = Value::ListOf({Value::ListOf({"21012001"})}).AsList();
  const ExpectedErrors errors;

  const auto house = AlchemyMainPanel::ShowPanel(House(3, kFireSalt));
  WaitUntilShown(house);
  EXPECT_EQ(house->FindChild<List>("content/building_list")->ItemCount(), 8);
  const auto row = [&](int32_t id, std::string_view node) {
    return mygui_ext::GetText(house->FindChild(Format("item_{0}/{1}", id, node)));
  };
  EXPECT_EQ(row(kUnknown, "builiding_info/title"), "");
  EXPECT_EQ(row(kUnknown, "state1"), "");
  EXPECT_EQ(row(kUnknown, "btnlist/text"), Lang::GetString("alchemy_lock_level", 1));
  EXPECT_EQ(row(kFireSalt, "state3/tip/value"), "50") << "5000 silver at 100 a unit, the bad material left out";
  EXPECT_EQ(row(21012106, "btnlist/text"), Lang::GetString("alchemy_lock_level", 5)) << "the last row is drawn";
  house->Hide();

  const auto tips = AlchemyTipsPanel::ShowPanel(House(), unknown);
  WaitUntilShown(tips);
  EXPECT_EQ(tips->GetText("topbox/name"), "");
  EXPECT_EQ(tips->FindChild<List>("item_info/scroll_rect_item/item_group")->ItemCount(), 2) << "silver, tincture's";
  tips->Hide();

  const auto create = AlchemyCreatePanel::ShowPanel(House(), unknown);
  WaitUntilShown(create);
  EXPECT_EQ(create->GetText("title/Text"), "");
  EXPECT_EQ(create->GetText("times"), LangUtils::GetTimeStr(unknown->zhizao_need_cd));
  create->Hide();

  const auto result = AlchemyMessagePanel::ShowPanel(kUnknown, AlchemyMessagePanel::kCrafted, 3);
  WaitUntilShown(result);
  EXPECT_EQ(result->GetText("item/number"), "x3");
  EXPECT_EQ(result->GetText("name"), "");
  EXPECT_EQ(result->GetText("Text"), Lang::GetString("alchemy_create_message"));

  EXPECT_TRUE(errors.Has("a scroll without its product is left out"));
  EXPECT_TRUE(errors.Has("key:99999901"));
  for (const std::string& line : errors.Lines()) {
    EXPECT_EQ(line.find("Error:"), std::string::npos) << line;
  }
}

// A count typed down to none keeps every line of what the recipe costs, at none, beside those of more units.
TEST_F(Panels, AlchemyCreatePanel_ATypedCountOfNoneKeepsEveryPriceLine) {
  Purse();
  const auto create = AlchemyCreatePanel::ShowPanel(House(), Recipe(kFireSalt));
  WaitUntilShown(create);
  for (const int units : {2, 0}) {
    create->FindChild<InputField>("input_bar/num_input")->set_text(ToText(units));
    RunFor(0.2);
    ASSERT_EQ(create->num, units);
    const Weak<List> lines = create->FindChild<List>("condition_info/scroll/list");
    Array<std::pair<int32_t, int32_t>> shown;
    for (int i = 0; i < lines->ItemCount(); ++i) {
      if (const auto line = mygui_ext::FindData<entity::EquipItem>(lines->GetItem(i))) {
        shown.push_back({line->equip_id, line->stack_num});
      }
    }
    EXPECT_EQ(shown, (Array<std::pair<int32_t, int32_t>>{{21011501, 100 * units}, {21012001, units}})) << units;
  }
}

PANEL_ROW(AlchemyMainPanel) {
  Purse();
  return AlchemyMainPanel::ShowPanel(House());
}

PANEL_ROW(AlchemyMainPanel_Researching) {
  Purse();
  return AlchemyMainPanel::ShowPanel(House(1, kTincture));
}

PANEL_ROW(AlchemyMainPanel_ResearchDone) {
  Purse();
  return AlchemyMainPanel::ShowPanel(House(2, kTincture));
}

/// Crafting the first recipe: its units left, time and affordable count, the other rows' buttons greyed, a researched
/// one's crafting among them.
PANEL_ROW(AlchemyMainPanel_Crafting) {
  Purse({kFireSalt, kTincture});
  return AlchemyMainPanel::ShowPanel(House(3, kFireSalt));
}

/// Silver enough for the research, and no iron asked.
PANEL_ROW(AlchemyResearchPanel) {
  Purse();
  return AlchemyResearchPanel::ShowPanel(House(), Recipe(kTincture));
}

/// Silver for the units, and the material short: its line shows red.
PANEL_ROW(AlchemyCreatePanel) {
  Purse();
  const auto panel = AlchemyCreatePanel::ShowPanel(House(), Recipe(kFireSalt));
  panel->num = 3;
  return panel;
}

PANEL_ROW(AlchemyTipsPanel) {
  Purse();
  return AlchemyTipsPanel::ShowPanel(House(), Recipe(kFireSalt));
}

/// Five units collected.
PANEL_ROW(AlchemyMessagePanel) { return AlchemyMessagePanel::ShowPanel(kFireSalt, AlchemyMessagePanel::kCrafted, 5); }

PANEL_ROW(AlchemyMessagePanel_Research) {
  return AlchemyMessagePanel::ShowPanel(kTincture, AlchemyMessagePanel::kResearch, 0);
}

/// Silver short, iron enough, the material short.
PANEL_ROW(AlchemyMaterialShortPanel) {
  Purse();
  return AlchemyMaterialShortPanel::ShowPanel(LianjinOrderPanel::CraftLines(*Recipe(21012103), 10), {});
}

// On a taller screen the recipes stopped short of the foot, over an empty band, with rows still below.
TEST_F(Panels, AlchemyMainPanel_ReachesTheBottomOfATallScreen) {
  EXPECT_LT(GapBelowOnATallScreen(OpenAlchemyMainPanel, "building_list_scroll"), 0.05F);
}

}  // namespace
}  // namespace dravik
