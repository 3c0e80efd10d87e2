// The alchemy house's windows, from its building in the fresh town: the recipes and their actions, a research started,
// sped up and claimed, crafting orders by the order window, by clicks and by holds, and the refusals.

#include "core/module/base_mm.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "data/entity/item.h"
#include "features/alchemy/alchemy_control.h"
#include "features/alchemy/alchemy_messages.h"
#include "features/alchemy/alchemy_panels.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "net/dispatch/network_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/game/net_pack.h"
#include "net/opcodes/character.h"
#include "net/opcodes/heroes/package.h"
#include "net/opcodes/town/alchemy.h"
#include "net/opcodes/town/buildings.h"
#include "platform/host/clock.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/town_work.h"
#include "tests/play/town/town_play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackBuildings;
using namespace PackLianJinHouse;
using namespace LianJinHouseDefs;

constexpr int kHouse = 11;
constexpr int kDaxue = 22;
constexpr int32_t kFireSalt = 21012101;     // Researched; 100 silver and a quicksilver a unit, 10 s.
constexpr int32_t kTincture = 21012102;     // Researched in 60 s for 500 silver.
constexpr int32_t kSunwater = 21012103;     // Research of 50000 silver, above the seed's 40000.
constexpr int32_t kQuicksilver = 21012001;  // Two in the seed.

class AlchemyWindows : public TownPlay {
 public:
  void SetUp() override {
    sandbox.game.RecordRequests();
    EnterTown();
    WaitUntil("the town's buildings", [] { return PluginMM::mainCity->GetCityBuilding(kHouse) != nullptr; });
    // The camera glides to the lot that can open.
    RunFor(1.5);
  }
  Ref<AlchemyMainPanel> OpenHouse() {
    TapInTown(kHouse);
    Tap("btn_func");
    const auto panel = WaitForPanel<AlchemyMainPanel>();
    WaitUntil("the house's rows", [&] { return panel->Visible() && FindNode(Row(kFireSalt, "sn")) != nullptr; });
    RunFor(0.3);
    return panel;
  }
  static std::string Row(int32_t equip_id, std::string_view node) { return Format("item_{0}/{1}", equip_id, node); }
  static bool Shows(int32_t equip_id, std::string_view node) { return FindNode(Row(equip_id, node)) != nullptr; }
  static AlchemyModel& model() { return *PluginMM::alchemy->model; }
  static int WorkOf(int position) { return *At(position)->data_lianjin->status; }
  static int64_t Held(int32_t id) { return PluginMM::package->model->GetItemNum(id); }
  Array<int32_t> Orders() const {
    Array<int32_t> nums;
    for (const auto& order : sandbox.game.Requests<C2M_LIAN_JIN_HOUSE_ZHIZAO>()) nums.push_back(*order->num);
    return nums;
  }
  /// The opcodes of the last packets that came, oldest first.
  static Array<OpCodes_S2C> LastPackets() {
    Array<OpCodes_S2C> opcodes;
    for (const auto& pack : PluginMM::network->RecentPackets()) opcodes.push_back(pack->Opcode());
    return opcodes;
  }
  /// The last of `first` came before the last of `then`.
  static bool Before(const Array<OpCodes_S2C>& packets, OpCodes_S2C first, OpCodes_S2C then) {
    const auto last = [&](OpCodes_S2C opcode) {
      for (int i = packets.size() - 1; i >= 0; --i) {
        if (packets[i] == opcode) return i;
      }
      return -1;
    };
    return last(first) >= 0 && last(then) > last(first);
  }
  /// Orders units of the first recipe through its window.
  void OrderFireSalt(int units) {
    OpenHouse();
    Tap(Row(kFireSalt, "btnlist/btn_create"));
    const auto craft = WaitForPanel<AlchemyCreatePanel>();
    // The money bar's entries have a plus of that name too. Ten is one more ten, less one.
    for (int more = 1; more < units; ++more) {
      Tap(craft->FindChild("btn_add"));
      RunFor(Selectable::default_click_cd);
    }
    WaitUntil("the count", [&] { return craft->num == units; });
    Tap("btn_forge");
    WaitUntil("the order", [&] { return !craft->IsShow() && WorkOf(kHouse) == LIAN_JIN_HOUSE_STATUS_ZHIZAO; });
    WaitUntil("the crafting row", [] { return Shows(kFireSalt, "state3/btn_add"); });
    RunFor(0.3);
  }
  /// The question of the yes/no box shown.
  static std::string Question() {
    const auto box = UIManager::FindPanel<CommonMessagePanel>();
    return box ? mygui_ext::GetText(box->FindChild("content")) : std::string();
  }
  void HoldOn(std::string_view node, double seconds) { Hold(CenterOf(WaitForNode(node)), seconds); }
};

TEST_F(AlchemyWindows, AResearchRunsFromItsRowThroughTheSpeedUpToItsClaim) {
  const auto house = OpenHouse();
  // Level 3: the five recipes of levels 1 to 3, and the next two dimmed with their level.
  EXPECT_EQ(house->FindChild<List>("content/building_list")->ItemCount(), 7);
  EXPECT_TRUE(Shows(21012105, "black_color"));
  EXPECT_EQ(TextOf(Row(21012106, "btnlist/text")), Lang::GetString("alchemy_lock_level", 5));
  EXPECT_FALSE(Shows(21012104, "black_color"));

  Tap(Row(kTincture, "btnlist/btn_research"));
  const auto research = WaitForPanel<AlchemyResearchPanel>();
  Tap("btn_forge");
  WaitUntil("the research", [&] { return !research->IsShow() && Shows(kTincture, "btnlist/btn_skip"); });
  const auto started = LastPackets();
  EXPECT_TRUE(Before(started, S2C::M2C_CHARACTER_UPDATE_ATTRIB, S2C::M2C_BUILDINGS_POSITION_UPDATE));
  EXPECT_TRUE(Before(started, S2C::M2C_BUILDINGS_POSITION_UPDATE, S2C::M2C_LIAN_JIN_HOUSE_YANJIU));
  EXPECT_EQ(TextOf(Row(kTincture, "state3/title")), Lang::GetString("alchemy_researching"));
  // The other rows wait, their buttons greyed.
  const Weak<Button> craft = mygui_ext::FindChild<Button>(WaitForNode(Row(kFireSalt, "btnlist")), "btn_create");
  EXPECT_FALSE(craft->interactable());
  EXPECT_TRUE(Shows(kFireSalt, "black_color"));

  Tap(Row(kTincture, "btnlist/btn_skip"));
  const auto speed_up = WaitForPanel<CityBuildingSpeedupPanel>();
  WaitUntil("the speed-up window", [&] { return speed_up->Visible(); });
  const Weak<List> entries = speed_up->FindChild<List>("content");
  Tap(entries->GetItem(entries->ItemCount() - 1));  // The gold, last.
  // The house's own head, selected in the town, has a button of that name too.
  Tap(speed_up->FindChild("btn_speedup"));
  Tap("btn1");
  WaitUntil("the finished research", [] { return WorkOf(kHouse) == LIAN_JIN_HOUSE_STATUS_YANJIU_DONE; });
  const auto boosts = sandbox.game.Requests<C2M_BUILDINGS_POSITION_CD_SPEED_UP>();
  ASSERT_EQ(boosts.size(), 1);
  EXPECT_EQ(*boosts[0]->cd_id, At(kHouse)->data_lianjin->cd_info->cd_id);
  WaitUntil("the speed-up to close", [&] { return !speed_up->IsShow(); });

  Tap(Row(kTincture, "btnlist/btn_done"));
  const auto message = WaitForPanel<AlchemyMessagePanel>();
  WaitUntil("the claim", [] { return WorkOf(kHouse) == LIAN_JIN_HOUSE_STATUS_FREE; });
  const auto packets = LastPackets();
  EXPECT_TRUE(Before(packets, S2C::M2C_LIAN_JIN_HOUSE_UPDATE, S2C::M2C_BUILDINGS_POSITION_UPDATE));
  EXPECT_TRUE(Before(packets, S2C::M2C_BUILDINGS_POSITION_UPDATE, S2C::M2C_LIAN_JIN_HOUSE_YANJIU_DONE));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("alchemy_research_ok"));
  WaitUntil("the message", [&] { return message->Visible(); });
  EXPECT_EQ(message->type, AlchemyMessagePanel::kResearch);
  EXPECT_FALSE(FindNode("item/number"));
  Tap("btn_ok");
  WaitUntil("the claimed row", [] { return Shows(kTincture, "btnlist/btn_create"); });
}

// A research waited out: the town asks for the house once its time is up, and the bubble claims it.
TEST_F(AlchemyWindows, AResearchWaitedOutIsClaimedByTheBubble) {
  OpenHouse();
  Tap(Row(kTincture, "btnlist/btn_research"));
  const auto research = WaitForPanel<AlchemyResearchPanel>();
  Tap("btn_forge");
  WaitUntil("the research", [&] { return !research->IsShow() && WorkOf(kHouse) == LIAN_JIN_HOUSE_STATUS_YANJIU; });
  UIManager::FindPanel<AlchemyMainPanel>()->Hide();
  RunFor(61);
  WaitUntil("the finished research", [] { return WorkOf(kHouse) == LIAN_JIN_HOUSE_STATUS_YANJIU_DONE; });
  EXPECT_FALSE(sandbox.game.Requests<C2M_BUILDINGS_POSITION_GET>().empty());
  Tap(PluginMM::mainCity->GetCityBuilding(kHouse)->GetHeadIconObject());
  WaitForPanel<AlchemyMessagePanel>();
  const auto claims = sandbox.game.Requests<C2M_LIAN_JIN_HOUSE_YANJIU_DONE>();
  ASSERT_EQ(claims.size(), 1);
  EXPECT_EQ(*claims[0]->equip_id, kTincture);
  WaitUntil("the claim", [] { return WorkOf(kHouse) == LIAN_JIN_HOUSE_STATUS_FREE; });
}

// The finished research's bubble covers the middle of the house: a tap on the house beside it still opens its menu.
TEST_F(AlchemyWindows, AHouseUnderItsFinishedResearchsBubbleOpensByATapBesideIt) {
  OpenHouse();
  Tap(Row(kTincture, "btnlist/btn_research"));
  const auto research = WaitForPanel<AlchemyResearchPanel>();
  Tap("btn_forge");
  WaitUntil("the research", [&] { return !research->IsShow() && WorkOf(kHouse) == LIAN_JIN_HOUSE_STATUS_YANJIU; });
  UIManager::FindPanel<AlchemyMainPanel>()->Hide();
  RunFor(61);
  WaitUntil("the finished research", [] { return WorkOf(kHouse) == LIAN_JIN_HOUSE_STATUS_YANJIU_DONE; });
  OpenHouse();
  EXPECT_TRUE(sandbox.game.Requests<C2M_LIAN_JIN_HOUSE_YANJIU_DONE>().empty()) << "the bubble took the tap";
}

TEST_F(AlchemyWindows, AnOrderIsRaisedByItsRowUntilTheMaterialIsShortAndCollectedByTheBubbleAndTheButton) {
  OrderFireSalt(2);
  EXPECT_EQ(Orders(), Array<int32_t>{2});
  EXPECT_EQ(Held(kQuicksilver), 0);

  // A third unit lacks its quicksilver: the list of needs, the material red.
  Tap(Row(kFireSalt, "state3/btn_add"));
  const auto shortage = WaitForPanel<AlchemyMaterialShortPanel>();
  ASSERT_EQ(shortage->equipItems.size(), 2);
  EXPECT_EQ(shortage->equipItems[1]->equip_id, kQuicksilver);
  WaitUntil("the needs", [&] { return shortage->Visible(); });
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(shortage->FindChild<List>("rewards/list")->GetItem(1), "number")),
            "<color=red>1</color>/0");
  Tap("btn_ok");
  EXPECT_EQ(Orders().size(), 1);

  // The first unit made is the bubble's.
  UIManager::FindPanel<AlchemyMainPanel>()->Hide();
  RunFor(10.5);
  Tap(PluginMM::mainCity->GetCityBuilding(kHouse)->GetHeadIconObject());
  const auto first = WaitForPanel<AlchemyMessagePanel>();
  WaitUntil("the first unit", [&] { return first->Visible(); });
  EXPECT_EQ(TextOf("item/number"), "x1");
  Tap("btn_ok");

  // Speed up with an item, and the button collects the rest.
  OpenHouse();
  town().SpeedUpBuilding(kHouse, 25, At(kHouse)->data_lianjin->cd_info->cd_id, 21050002, 1, false);
  WaitUntil("the finished job", [] { return WorkOf(kHouse) == LIAN_JIN_HOUSE_STATUS_ZHIZAO_DONE; });
  Tap(Row(kFireSalt, "btnlist/btn_collect"));
  const auto rest = WaitForPanel<AlchemyMessagePanel>();
  WaitUntil("the rest", [&] { return rest->Visible() && Held(kFireSalt) == 2; });
  EXPECT_TRUE(Before(LastPackets(), S2C::M2C_CHITEM_PACKAGE_UPDATE, S2C::M2C_BUILDINGS_POSITION_AWARD));
  EXPECT_EQ(TextOf("item/number"), "x1");
}

TEST_F(AlchemyWindows, ClicksGoAsOneOrderAndAHoldOrdersByItsLength) {
  Give("", 100, kQuicksilver);
  OrderFireSalt(1);

  // Two clicks within a second: one order of two, once their second and the next have passed.
  const int32_t clicked = TimeUtils::GetServerTimeSec();
  Tap(Row(kFireSalt, "state3/btn_add"));
  RunFor(Selectable::default_click_cd);
  Tap(Row(kFireSalt, "state3/btn_add"));
  ASSERT_LE(TimeUtils::GetServerTimeSec(), clicked + 1);
  EXPECT_EQ(Orders().size(), 1) << Join(Orders(), ",");
  WaitUntil("the clicks' order", [&] { return Orders().size() == 2; }, 4);
  EXPECT_EQ(Orders().back(), 2);
  WaitUntil("three units", [] { return *At(kHouse)->data_lianjin->cd_info->max_value == 3; });
  RunFor(0.5);

  // 75 frames after the hold began: the count of 1500 ms, and the release's click is no click.
  HoldOn(Row(kFireSalt, "state3/btn_add"), 0.5 + 1.5);
  WaitUntil("the hold's order", [&] { return Orders().size() == 3; });
  RunFor(2.5);
  EXPECT_EQ(Orders().size(), 3);
  EXPECT_EQ(Orders().back(), LianjinMainPanel::CalculateNumber(1500));
}

TEST_F(AlchemyWindows, AReduceHoldStopsAtTheLastUnitAndItsYesCancelsTheJobWithItsPriceBack) {
  Give("", 100, kQuicksilver);
  const int silver = Role().silver;
  const int64_t quicksilver = Held(kQuicksilver);
  OrderFireSalt(10);

  HoldOn(Row(kFireSalt, "state3/btn_reduce"), 0.5 + 2);
  WaitUntil("the last unit's question", [] { return FindNode("btn1") != nullptr; });
  EXPECT_EQ(Orders().back(), -9);
  EXPECT_EQ(Question(), Lang::GetString("alchemy_create_decrease_zero"));
  Tap("btn1");
  WaitUntil("the cancelled job", [] { return WorkOf(kHouse) == LIAN_JIN_HOUSE_STATUS_FREE; });
  EXPECT_EQ(Orders().back(), -1);
  WaitUntil("the price back", [&] { return Role().silver == silver && Held(kQuicksilver) == quicksilver; });
}

// The house's record comes while the row's add button is held, and every row is drawn again: the button stays the same
// object, so its release still ends the hold, which orders its count.
TEST_F(AlchemyWindows, AHoldOutlastsARedrawOfItsRow) {
  Give("", 100, kQuicksilver);
  OrderFireSalt(1);
  const auto panel = WaitForPanel<AlchemyMainPanel>();
  const Weak<SceneObject> add = WaitForNode(Row(kFireSalt, "state3/btn_add"));
  int frames = 0;
  bool redrawn_in_hold = false;
  const Ref<Object> hook = New<Object>();
  after_frame.Add({hook, [&] {
    if (++frames != 50) return;
    redrawn_in_hold = panel->ishold;
    const auto update = Make<M2C_BUILDINGS_POSITION_UPDATE>([](auto& r) { r.data.Ensure().push_back(At(kHouse)); });
    OpcodeMap::DispatchProbuf(ToInt(update->kOpcode), update);
  }});
  HoldOn(Row(kFireSalt, "state3/btn_add"), 0.5 + 1.5);
  ASSERT_TRUE(redrawn_in_hold);
  WaitUntil("the hold's order", [&] { return Orders().size() == 2; });
  EXPECT_FALSE(panel->ishold);
  EXPECT_EQ(Orders().back(), LianjinMainPanel::CalculateNumber(1500));
  EXPECT_TRUE(add) << "the row's button was given back and taken anew";
}

// A hold past what the silver pays orders what it pays, and prices the next unit by what it lacks; the yes orders that
// unit on top of any clicks not yet sent.
TEST_F(AlchemyWindows, AHoldPastTheSilverOrdersWhatItPaysAndOffersTheNextUnitForGold) {
  Give("", 100, kQuicksilver);
  Give("silver", 499 - Role().silver);
  OrderFireSalt(1);
  ASSERT_EQ(Role().silver, 399);

  HoldOn(Row(kFireSalt, "state3/btn_add"), 0.5 + 1.5);
  WaitUntil("the offer", [] { return !Question().empty(); });
  EXPECT_EQ(Orders().back(), 3);
  // The fourth unit lacks 400 - 399 silver: one gold.
  EXPECT_EQ(Question(), Lang::GetString("alchemy_cost_short1", 1));
  Tap("btn1");
  WaitUntil("the unit bought", [&] { return Orders().size() == 3; });
  EXPECT_EQ(Orders().back(), 1);
  WaitUntil("five units", [] { return *At(kHouse)->data_lianjin->cd_info->max_value == 5; });
}

// A count typed below none is none, and orders nothing.
TEST_F(AlchemyWindows, ATypedCountBelowNoneOrdersNothing) {
  OpenHouse();
  Tap(Row(kFireSalt, "btnlist/btn_create"));
  const auto craft = WaitForPanel<AlchemyCreatePanel>();
  WaitUntil("the order window", [&] { return craft->Visible(); });
  craft->FindChild<InputField>("input_bar/num_input")->set_text("-5");
  WaitUntil("the typed count", [&] { return craft->num == 0; });
  Tap("btn_forge");
  RunFor(1);
  EXPECT_TRUE(Orders().empty());
  EXPECT_TRUE(craft->IsShow());
}

// The last unit's question after a collected click: its yes takes off that click's unit too.
TEST_F(AlchemyWindows, TheLastUnitsYesSendsTheClicksNotYetSentWithIt) {
  OrderFireSalt(2);
  Tap(Row(kFireSalt, "state3/btn_reduce"));
  RunFor(Selectable::default_click_cd);
  Tap(Row(kFireSalt, "state3/btn_reduce"));
  WaitUntil("the last unit's question", [] { return !Question().empty(); });
  EXPECT_EQ(Question(), Lang::GetString("alchemy_create_decrease_zero"));
  Tap("btn1");
  WaitUntil("the cancelled job", [] { return WorkOf(kHouse) == LIAN_JIN_HOUSE_STATUS_FREE; });
  EXPECT_EQ(Orders(), (Array<int32_t>{2, -2}));
  EXPECT_EQ(Held(kQuicksilver), 2);
}

// A job whose every unit is made, before the town hears it is over: a reduce hold orders nothing, and asks.
TEST_F(AlchemyWindows, AReduceHoldOnAJobWithNoUnitLeftOrdersNothing) {
  OrderFireSalt(2);
  const MainCityModel::Detail house = New<BuildingsPositionDetail>(*At(kHouse));
  house->data_lianjin = New<BuildingsLianJinHouse>(*house->data_lianjin);
  house->data_lianjin->cd_info = New<BuildingsCdInfo>(*house->data_lianjin->cd_info);
  *house->data_lianjin->cd_info->updated -= 20;
  town().EventBuildingInfoUpdate.Invoke(house);
  WaitUntil("no unit left", [] { return Shows(kFireSalt, "state3/btn_reduce"); });
  HoldOn(Row(kFireSalt, "state3/btn_reduce"), 0.5 + 0.5);
  WaitUntil("the last unit's question", [] { return !Question().empty(); });
  EXPECT_EQ(Orders(), Array<int32_t>{2});
}

TEST_F(AlchemyWindows, ARefusedOrderChangesNothingAndShortSilverIsOfferedForGold) {
  sandbox.game.On<C2M_LIAN_JIN_HOUSE_ZHIZAO>([](sandbox::Session& session, Ref<C2M_LIAN_JIN_HOUSE_ZHIZAO>) {
    sandbox::Refuse(session, sandbox::ErrorRow::RecipeNotNow, "a scripted refusal");
  });
  OpenHouse();
  Tap(Row(kFireSalt, "btnlist/btn_create"));
  const auto craft = WaitForPanel<AlchemyCreatePanel>();
  Tap("btn_forge");
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == "That recipe cannot be worked on now."; });
  RunFor(0.5);
  EXPECT_TRUE(craft->IsShow());
  EXPECT_EQ(WorkOf(kHouse), LIAN_JIN_HOUSE_STATUS_FREE);
  EXPECT_EQ(Held(kQuicksilver), 2);
  craft->Hide();

  // 10000 silver short is 16 gold: too little gold goes to the mall, enough starts the research.
  Give("gold", 15 - Role().gold);
  Tap(Row(kSunwater, "btnlist/btn_research"));
  WaitForPanel<AlchemyResearchPanel>();
  Tap("btn_forge");
  WaitUntil("the offer", [] { return !Question().empty(); });
  EXPECT_EQ(Question(), Lang::GetString("alchemy_cost_short1", 16));
  Tap("btn1");
  WaitUntil("the mall's question", [] { return Question() == Lang::GetString("charge_moshibuzu"); });
  Tap("btn_no");
  WaitUntil("the mall's question to close", [] { return Question().empty(); });
  EXPECT_TRUE(sandbox.game.Requests<C2M_LIAN_JIN_HOUSE_YANJIU>().empty());
  Give("gold", 1);
  Tap("btn_forge");
  WaitUntil("the offer", [] { return !Question().empty(); });
  Tap("btn1");
  WaitUntil("the research", [] { return WorkOf(kHouse) == LIAN_JIN_HOUSE_STATUS_YANJIU; });
  EXPECT_EQ(Role().gold, 0);
  EXPECT_EQ(Role().silver, 0);
}

TEST_F(AlchemyWindows, TheUniversitysRecordsLeaveTheHousesWindowAlone) {
  const auto house = OpenHouse();
  model().SendC2M_LIAN_JIN_HOUSE_YANJIU(kDaxue, 27, 21013001);
  WaitUntil("the university's research", [] { return WorkOf(kDaxue) == LIAN_JIN_HOUSE_STATUS_YANJIU; });
  Step(2);
  EXPECT_EQ(house->alchemy_info->position_id, kHouse);
  EXPECT_TRUE(Shows(kFireSalt, "btnlist/btn_create"));
}

}  // namespace
}  // namespace dravik
