// The money bar and the number effects, on the sample sub-views of a client that is not logged in.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "core/unlock/open_func_messages.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "features/equip/item_get_panel.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_model.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/recovery_messages.h"
#include "features/shop/shop_buy_coin_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/character.h"
#include "net/opcodes/gang/gang.h"
#include "platform/host/screen.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/screens/loading_screen_control.h"
#include "tests/play/play.h"
#include "tests/support/allocations.h"
#include "ui/common/effects/num_change_effects.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/player/common_player_info_panel.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// A window around the sample sub-views, so that a money bar can run without home's screen.
class MoneyHost : public MyPanel2 {
 public:
  MoneyHost() : MyPanel2({.tree = "common_sub_views"}) {}

  // The initializer runs after the base class is constructed, so AddChild already has a panel to
  // attach the bar to.
  const Ref<MoneyBarLogic> money = AddChild<MoneyBarLogic>("money_bar");
};

/// A bar on a part that holds none of its entries.
class BareMoneyHost : public MyPanel2 {
 public:
  BareMoneyHost() : MyPanel2({.tree = "common_sub_views"}) {}

  const Ref<MoneyBarLogic> money = AddChild<MoneyBarLogic>("numbers");
};

// Every test here starts from a client halted at the character list, with a character made by hand
// and a bar already visible. Tests change the character's fields and then ask the bar to redraw.
class CommonWindowsTest : public PlayTest {
 public:
  void SetUp() override {
    // The handler sends no reply, so the login stops in this phase and no character from the
    // server replaces the one made below.
    sandbox.game.On(C2S::C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID, [](auto&...) {});
    WaitForPhase("get_chlist");
    BaseMM::loading_screen->Hide();
    role = New<entity::Character>();
    // The amounts sit right at the edges that the tests cross: gold one below 10,000,000, silver
    // one below its store's size, energy exactly full, and iron in a store of size 0.
    role->gold = 9'999'999;
    role->silver = 99'999;
    role->max_silver = 100'000;
    role->iron = 5;
    role->max_iron = 0;
    role->vit = role->max_vit = 60;
    PluginMM::character->model->Character = role;
    host = ShowNew<MoneyHost>();
    WaitUntil("the bar", [this] { return host->Visible(); });
    // The mask is a set of bits, one for each currency. Honour is left out, so its entry starts
    // hidden and tests can add it.
    host->money->set_mask(static_cast<int32_t>(MoneyMask::Gold) | static_cast<int32_t>(MoneyMask::Silver) |
                          static_cast<int32_t>(MoneyMask::Iron) | static_cast<int32_t>(MoneyMask::Energy));
  }

  Weak<SceneObject> Entry(std::string_view name) const { return mygui_ext::FindChild(host->sceneObject(), name); }
  // The text comes back with its markup, so an expectation for a red value must include the color
  // tag.
  std::string ValueOf(std::string_view name) const {
    return mygui_ext::GetText(mygui_ext::FindChild(Entry(name), "Text"));
  }
  // This is the name of the bar's sprite, which differs between a full and an unfilled store, and
  // not how far the bar is filled.
  std::string FillOf(std::string_view name) const {
    return mygui_ext::GetSpriteName(mygui_ext::FindChild(Entry(name), "progress_bar/bar")->GetComponent<Image>());
  }

  // The character model holds this same object, so a field written here is what the bar reads at
  // its next redraw. The entries keep their old text until then.
  Ref<entity::Character> role;
  Ref<MoneyHost> host;
};

TEST_F(CommonWindowsTest, TheBarShowsItsMaskRedAtAFullStoreAndAnEmptyStoreAsFull) {
  EXPECT_TRUE(Entry("gold_item")->IsActiveSelf());
  EXPECT_FALSE(Entry("honor_item")->IsActiveSelf());
  EXPECT_EQ(ValueOf("gold_item"), "9999999");
  // Silver stands at 99,999 of 100,000 here and keeps the first sprite. The one point added below
  // makes the store full, which switches the sprite and turns the text red.
  EXPECT_EQ(FillOf("silver_item"), "img_money_progress1");
  EXPECT_EQ(ValueOf("energy_item"), "<color=#ff4562>60/60</color>");
  // A store of no size is full, not infinitely so.
  EXPECT_EQ(FillOf("iron_item"), "img_money_progress2");
  EXPECT_FALSE(mygui_ext::FindChild(Entry("energy_item"), "progress_bar")->IsActiveSelf());

  role->gold = 10'000'000;
  role->silver = 100'000;
  host->money->UpdateUI();
  // 9,999,999 is still written out digit by digit; one more and the bar uses another form. Only
  // the change of form is checked, not its wording.
  EXPECT_NE(ValueOf("gold_item"), "10000000");
  EXPECT_THAT(ValueOf("silver_item"), testing::StartsWith("<color=#ff4562>"));
  EXPECT_EQ(FillOf("silver_item"), "img_money_progress2");
  EXPECT_TRUE(host->money->GetTypePosObj(MoneyType::Iron));
}

// Home's bar counts the next point down every half second: rewriting a text as long as before allocates nothing.
TEST_F(CommonWindowsTest, TheEnergyCountdownCountsWithoutAllocating) {
  if (!CountsAllocations()) GTEST_SKIP() << "a sanitizer's allocator is not counted";
  RunFor(6);  // past the crash report's trail, written in the first seconds
  const auto energy = New<PackRecovery::Recovery>();
  energy->sort_id = 1;
  // Past the minute's first seconds: the text, of hours and minutes, stays as it is.
  energy->tm = TimeUtils::GetGameTimeSec() + 3725;
  PluginMM::character->model->Recoverylist = Array<Ref<PackRecovery::Recovery>>{energy};
  role->vit = 10;
  host->money->UpdateUI();
  // The bar has at least one half-second look before the count starts, so that first-time
  // allocations fall outside it. The 3,725 seconds are 1 hour, 2 minutes and 5 seconds. The 0.6
  // and 3 seconds run here use up less than the 5 spare ones, so the minute shown does not change.
  RunFor(0.6);
  const std::string shown = mygui_ext::GetText(mygui_ext::FindChild(Entry("energy_item"), "times"));
  ASSERT_GT(shown.size(), std::string().capacity()) << "a text that a string holds in place proves nothing";
  const int64_t start = AllocationsSoFar();
  RunFor(3);
  EXPECT_EQ(AllocationsSoFar() - start, 0);
}

TEST_F(CommonWindowsTest, TheEnergyCountdownShowsTheNextPointOnlyWhileTheStoreIsNotFull) {
  const auto energy = New<PackRecovery::Recovery>();
  energy->sort_id = 1;
  energy->tm = TimeUtils::GetGameTimeSec() + 3725;
  PluginMM::character->model->Recoverylist = Array<Ref<PackRecovery::Recovery>>{energy};
  const auto shown = [&] { return mygui_ext::GetText(mygui_ext::FindChild(Entry("energy_item"), "times")); };
  role->vit = 10;
  host->money->UpdateUI();
  RunFor(0.1);
  const std::string first = shown();
  // The expected text is worked out from the clock at the moment of the check, since time has
  // moved on since tm was set.
  EXPECT_EQ(first, LangUtils::GetTimeStr(int64_t{energy->tm} - TimeUtils::GetGameTimeSec()));
  // A later point shows at the next look, half a second on. Hours and minutes are shown: no second can tip them.
  energy->tm = TimeUtils::GetGameTimeSec() + 7325;
  // UpdateUI is not called here on purpose of the check: the bar has to notice the new time by its
  // own look. 7,325 seconds are 2 hours, 2 minutes and 5 seconds, an hour more than before, so the
  // two texts must differ.
  RunFor(0.6);
  EXPECT_EQ(shown(), LangUtils::GetTimeStr(int64_t{energy->tm} - TimeUtils::GetGameTimeSec()));
  EXPECT_NE(shown(), first);

  const auto plate = [&] { return mygui_ext::FindChild(Entry("energy_item"), "times")->IsActiveSelf(); };
  EXPECT_TRUE(plate());

  // The countdown's plate goes with its text: an empty one would stand bare under the entry.
  role->vit = 60;
  host->money->UpdateUI();
  RunFor(0.1);
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(plate());
  // One point below 60 is enough to bring the plate back; the recovery record from above is still
  // in the model.
  role->vit = 59;
  host->money->UpdateUI();
  RunFor(0.1);
  EXPECT_TRUE(plate());
}

TEST_F(CommonWindowsTest, ATapOnAnEntryActsAndItsPlusPassesTheTapOn) {
  // With the store full, a tap on the silver entry leads to a tip and not to the purchase window,
  // so the tip's arrival shows that the entry itself got the tap.
  role->silver = 100'000;
  host->money->UpdateUI();
  // The plus takes no taps of its own: the entry under it gets the tap.
  RunFor(0.3);
  Click(CenterOf(mygui_ext::FindChild(Entry("silver_item"), "btn_add")));
  WaitForPanel<CommonTipPanel2>();
}

TEST_F(CommonWindowsTest, OnlyADifferentMaskRedrawsTheBar) {
  role->gold = 42;
  const auto mask = static_cast<int32_t>(host->money->mask());
  // Setting the mask it already has leaves the bar undrawn: gold is 42 by now, but the text is
  // still that of SetUp. The added honour bit makes the mask differ, and the redraw picks up the
  // 42.
  host->money->set_mask(mask);
  EXPECT_EQ(ValueOf("gold_item"), "9999999");
  host->money->set_mask(mask | static_cast<int32_t>(MoneyMask::Honor));
  EXPECT_EQ(ValueOf("gold_item"), "42");
}

TEST_F(CommonWindowsTest, AFullStoreTellsItsProductionWithOrWithoutABonus) {
  const auto& city = PluginMM::mainCity->model;
  // Silver has no bonus set and takes the tip with one rate. Iron's 500 an hour include the bonus
  // of 200, so its tip names them apart: 500 - 200 = 300, and 200.
  city->SilverEachHour = 300;
  city->IronEachHour = 500;
  city->IronEachHour_Add = 200;
  role->silver = 100'000;
  role->iron = role->max_iron = 2'000;
  host->money->UpdateUI();
  RunFor(0.3);
  struct Case {
    std::string_view entry;
    std::string text;
  };
  for (const Case& c : {Case{"silver_item", Lang::GetString("moneybar_tip1", 300, LangUtils::GetNumStr(100'000))},
                        Case{"iron_item", Lang::GetString("moneybar_tip8", 300, 200, LangUtils::GetNumStr(2'000))}}) {
    SCOPED_TRACE(c.entry);
    Click(CenterOf(Entry(c.entry)));
    const Ref<CommonTipPanel2> tip = WaitForPanel<CommonTipPanel2>();
    EXPECT_EQ(tip->content(), c.text);
    EXPECT_FALSE(UIManager::FindPanel<ShopBuyCoinPanel>());
    tip->Hide();
    // The next round waits for a panel of the same type, so this one must be gone first or its old
    // text would be compared with the next entry's.
    WaitUntil("the tip gone", [] { return !UIManager::FindPanel<CommonTipPanel2>(); });
  }
}

// Below its size a store's entry opens the purchase of that resource, and no tip.
TEST_F(CommonWindowsTest, AStoreBelowItsSizeOpensThePurchaseOfItsResource) {
  // Iron is one short of its size, and silver still has the 99,999 of 100,000 from SetUp, so both
  // entries are just below full.
  role->iron = 1'999;
  role->max_iron = 2'000;
  host->money->UpdateUI();
  RunFor(0.3);
  for (const auto& [entry, type] :
       {std::pair{"silver_item", ShopBuyCoinPanel::COIN_TYPE}, std::pair{"iron_item", ShopBuyCoinPanel::IRON_TYPE}}) {
    SCOPED_TRACE(entry);
    Click(CenterOf(Entry(entry)));
    const Ref<ShopBuyCoinPanel> purchase = WaitForPanel<ShopBuyCoinPanel>();
    EXPECT_EQ(purchase->shoptype, type);
    EXPECT_FALSE(UIManager::FindPanel<CommonTipPanel2>());
    purchase->Hide();
    // Both rounds open the same panel type, so a purchase window still open would be taken for the
    // next one.
    WaitUntil("the purchase closed", [] { return !UIManager::FindPanel<ShopBuyCoinPanel>(); });
  }
}

// The honour entry waits for the merchant's feature, and comes in when that opens, with the window still open. A bar
// whose part has no entries has no landing place for any currency, and a value written to it goes nowhere.
TEST_F(CommonWindowsTest, TheHonourEntryComesInWithItsFeatureAndABarWithoutEntriesHasNoLandingPlace) {
  const auto features = New<PackOpenFunc::M2C_OPENFUNC_BASE_INFO>();
  // Each id up to the last one used here gets a record, and only the merchant's carries a
  // condition. That leaves one closed feature for the update below to open.
  for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
    features->arr_open_func.Ensure().push_back(Make<PackOpenFunc::OpenFuncInfo>([&](auto& feature) {
      feature.open_func_id = id;
      feature.condition = id == OpenFuncDefs::ID_SHOP_RAND ? 1 : 0;  // A task still to be done.
    }));
  }
  // The message goes through the opcode map as one from the server would, so the client's own
  // handlers take it in.
  OpcodeMap::DispatchProbuf(ToInt(features->kOpcode), features);
  role->honor = 321;
  role->max_honor = 1'000;
  host->money->set_mask(static_cast<int32_t>(host->money->mask()) | static_cast<int32_t>(MoneyMask::Honor));
  // The honour bit is in the mask by now, yet the entry stays hidden: the bit alone does not show
  // it while the feature is closed.
  EXPECT_FALSE(Entry("honor_item")->IsActiveSelf());

  const auto opened = Make<PackOpenFunc::M2C_OPENFUNC_CHARACTER_UPDATE>([](auto& update) {
    update.character_open_func.Ensure().push_back(Make<PackOpenFunc::CharacterOpenFunc>([](auto& feature) {
      feature.open_func_id = OpenFuncDefs::ID_SHOP_RAND;
      feature.is_open = 1;
    }));
  });
  OpcodeMap::DispatchProbuf(ToInt(opened->kOpcode), opened);
  // Neither set_mask nor UpdateUI is called after the update, so the entry has to appear through
  // the bar's own reaction to it.
  RunFor(0.1);
  EXPECT_TRUE(Entry("honor_item")->IsActiveSelf());
  EXPECT_EQ(ValueOf("honor_item"), "321");

  const auto bare = ShowNew<BareMoneyHost>();
  WaitUntil("the bare bar", [&] { return bare->Visible(); });
  // The loop casts each number from 0 up to COUNT to a MoneyType, so the enum must stay without
  // gaps and keep COUNT last.
  for (int type = 0; type < static_cast<int>(MoneyType::COUNT); ++type) {
    EXPECT_FALSE(bare->money->GetTypePosObj(static_cast<MoneyType>(type))) << type;
  }
  // There is nothing to expect afterwards: the calls pass if they return, with a null entry and
  // with no entries at all.
  bare->money->UpdateItemValue(MoneyType::Gold, nullptr, "77", 0);
  bare->money->UpdateUI();
}

TEST_F(CommonWindowsTest, TheFruitEntryShowsWhereGrowthFruitIsHad) {
  // This replaces the mask of SetUp instead of adding to it, so the fruit entry is the only one
  // asked for.
  host->money->set_mask(static_cast<int32_t>(MoneyMask::Guoshi));
  RunFor(0.3);
  Click(CenterOf(Entry("guoshi_item")));
  EXPECT_EQ(WaitForPanel<ItemGetPanel>()->need_item(), EquipDefs::FUNCTION_EQUIP_ID_FRUIT_B);
}

TEST_F(CommonWindowsTest, APowerRollsUpFromItsOldValueAndSettles) {
  const Weak<SceneObject> power = mygui_ext::FindChild(host->sceneObject(), "numbers/power");
  const auto effect = power->GetOrAddComponent<NumChangeEffect>();
  effect->set_Value(1000);
  // The first value gets time to settle, so that the roll to 1,500 starts from 1,000.
  RunFor(1.2);
  effect->set_Value(1500);
  // Directly after the setter the text already reads the new value; the roll takes it over in the
  // frames that follow. Half a second in, the number lies strictly between old and new. After 1.2
  // seconds in all it has settled, and the arrow is gone.
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(power, "Text")), "1500");
  RunFor(0.5);
  const int shown = std::stoi(mygui_ext::GetText(mygui_ext::FindChild(power, "Text")));
  EXPECT_GT(shown, 1000);
  EXPECT_LT(shown, 1500);
  EXPECT_TRUE(mygui_ext::FindChild(power, "up")->IsActiveSelf());
  RunFor(0.7);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(power, "Text")), "1500");
  EXPECT_FALSE(mygui_ext::FindChild(power, "up")->IsActiveSelf());
  EXPECT_FALSE(effect->CanChange);
}

TEST_F(CommonWindowsTest, AGainDrainsIntoItsNumber) {
  const Weak<SceneObject> text = mygui_ext::FindChild(host->sceneObject(), "numbers/gain");
  const auto effect = text->GetOrAddComponent<NumChangeEffect2>();
  effect->set_Value(100);
  EXPECT_EQ(mygui_ext::GetText(text), "100");
  // The flag is set by hand before the second value, so that it comes in as a gain. The
  // difference, 130 - 100 = 30, first stands beside the old number; 1.5 seconds later it has gone
  // into the 130.
  effect->CanChange = true;
  effect->set_Value(130);
  RunFor(1.2);
  EXPECT_EQ(mygui_ext::GetText(text), "100 <color=green2>+30</color>");
  RunFor(1.5);
  EXPECT_EQ(mygui_ext::GetText(text), "130");
}

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

// A player with three teams, 1, 2 and 106, none of them with heroes. The two maps lead from a mode
// to a team's id: mode 15 attacks with team 106, and mode 1 defends with team 2. A mode in neither
// map has no team of its own.
Ref<OtherRoleInfo> RivalWithTeams() {
  const auto rival = New<OtherRoleInfo>();
  rival->unique_key = "rival";
  rival->nick = "Ilse";
  rival->appear = New<ViewOtherAppear>();
  rival->zhengrongData = New<RoleZhenrongInfo>();
  for (const int32_t id : {1, 2, 106}) {
    const auto team = New<ZhenRongDetail>();
    team->id = id;
    rival->zhengrongData->addOneZhenrong(team);
  }
  rival->zhengrongData->Attack_zhenrong = OrderedMap<int32_t, int32_t>{{15, 106}};
  rival->zhengrongData->Defense_zhenrong = OrderedMap<int32_t, int32_t>{{1, 2}};
  return rival;
}

TEST_F(CommonWindowsTest, AnotherPlayersCardShowsTheTeamsOfItsMode) {
  // Without a mode given, the card takes mode 1. It lists two of the three teams and selects team
  // 2, the one that the defence map names for that mode.
  const auto arena = CommonPlayerInfoPanel::ShowPanel(RivalWithTeams());
  WaitUntil("the card", [&] { return arena->Visible(); });
  EXPECT_EQ(arena->wanfa_id, 1);
  EXPECT_EQ(arena->ZhenrongView->ZhenRongList().size(), 2);
  EXPECT_EQ(arena->ZhenrongView->SelectTeamId, 2);
  // This rival has no guild, so the part for the guild's title stays hidden.
  EXPECT_FALSE(mygui_ext::FindChild(arena->sceneObject(), "roleinfo/role_title_info")->IsActiveSelf());
  // Both teams in the strip, each with its tab, the chosen one's name above, and nothing to change them by.
  EXPECT_EQ(arena->FindChild<List>("team_box_logic/teamcontent/teamlist")->ItemCount(), 2);
  EXPECT_EQ(arena->FindChild<List>("team_box_logic/zhenrong_selecttab")->ItemCount(), 2);
  const Weak<InputField> name = arena->FindChild<InputField>("team_box_logic/teamname");
  EXPECT_EQ(name->text(), arena->ZhenrongView->CurZhenRong->nick());
  EXPECT_FALSE(name->interactable());
  EXPECT_TRUE(arena->ZhenrongView->isOtherPanel());

  // Mode 15 leads through the attack map to team 106, which stands alone under the mode's title.
  // Each card gets a newly built rival, so a name given to a team on one card cannot show up on
  // another.
  const auto boss = CommonPlayerInfoPanel::ShowPanel(RivalWithTeams(), 15, 0);
  WaitUntil("the card", [&] { return boss->Visible(); });
  ASSERT_EQ(boss->ZhenrongView->ZhenRongList().size(), 1);
  EXPECT_EQ(boss->ZhenrongView->ZhenRongList()[0]->id, 106);
  EXPECT_EQ(boss->ZhenrongView->ZhenRongList()[0]->nick(), Lang::GetString("commonplayer_wanfa_title4"));
  EXPECT_EQ(boss->FindChild<InputField>("team_box_logic/teamname")->text(),
            Lang::GetString("commonplayer_wanfa_title4"));

  // A mode without a team of its own shows the first one under the mode's name.
  const auto world = CommonPlayerInfoPanel::ShowPanel(RivalWithTeams(), 6, 0);
  WaitUntil("the card", [&] { return world->Visible(); });
  ASSERT_EQ(world->ZhenrongView->ZhenRongList().size(), 1);
  EXPECT_EQ(world->ZhenrongView->ZhenRongList()[0]->id, 1);
  EXPECT_EQ(world->ZhenrongView->ZhenRongList()[0]->nick(), Lang::GetString("commonplayer_wanfa_title5"));
}

TEST_F(CommonWindowsTest, AnArenaDefenceCardShowsOneNamedTeamAndAGuildMemberTheirGuild) {
  // The several-teams feature is not open here: the defence team of the arena stands for them all.
  const Ref<OtherRoleInfo> rival = RivalWithTeams();
  rival->appear->gang_id = 7;
  rival->appear->gang_title = "Ravens";
  rival->appear->gang_job = 1;
  int asked = 0;
  // The handler only counts the request and sends nothing back, so the card has to stay up without
  // an answer.
  sandbox.game.On(C2S::C2B_GANG_SIMPLE_INFO, [&](sandbox::Session&, auto&) { ++asked; });
  const auto card = CommonPlayerInfoPanel::ShowPanel(rival, 18);
  WaitUntil("the card", [&] { return card->Visible(); });
  ASSERT_EQ(card->ZhenrongView->ZhenRongList().size(), 1);
  // Team 2 is the one that the defence map holds under mode 1, although the card is opened for
  // mode 18.
  EXPECT_EQ(card->ZhenrongView->ZhenRongList()[0]->id, 2);
  EXPECT_EQ(card->ZhenrongView->ZhenRongList()[0]->nick(), Lang::GetString("commonplayer_wanfa_title1"));
  EXPECT_EQ(card->ZhenrongView->SelectTeamId, 2);
  // No arena class was set on this rival, so the badge beside the head is hidden, while the level
  // on the head itself stays.
  EXPECT_FALSE(card->FindChild("roleinfo/level")->IsActiveSelf());
  EXPECT_FALSE(card->FindChild("roleinfo/text")->IsActiveSelf());
  EXPECT_TRUE(card->FindChild("roleinfo/head/level")->IsActiveSelf());
  EXPECT_TRUE(card->FindChild("roleinfo/role_title_info")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(card->FindChild("roleinfo/role_title_info/Text")), "Ravens");
  EXPECT_EQ(mygui_ext::GetText(card->FindChild("roleinfo/role_title_info/Text2")), Lang::GetString("gang_job_1"));

  RunFor(0.3);
  Click(CenterOf(card->FindChild("btn_check")));
  // The check for exactly 1 means that a single click must send a single request.
  WaitUntil("the guild asked for", [&] { return asked == 1; });
  EXPECT_TRUE(card->Visible());
}

// A hold on a hero of another player's team opens that hero's detail.
TEST_F(CommonWindowsTest, AHoldOnAnotherPlayersHeroOpensItsDetail) {
  const Ref<OtherRoleInfo> rival = RivalWithTeams();
  // The hero is built from a server record by the hero model, as a received one would be, and not
  // filled in field by field.
  const Ref<HeroInfo> hero = PluginMM::hero->model->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([](auto& d) {
    d.ch_hero_id = 41;
    d.hero_id = 10102;
    d.level = 12;
    d.star_level = 2;
    d.skill_levels = Array<int32_t>{1};
  }));
  const auto position = New<ZhenRongHeroInfo>();
  position->ch_hero = hero;
  // Team 2 is the one that mode 1 selects, so the hero lands in the team the card shows first.
  // Ensure is needed because the rival's teams start without a hero list.
  rival->zhengrongData->GetZhenrong(2)->heroList.Ensure().push_back(position);
  const auto card = CommonPlayerInfoPanel::ShowPanel(rival, 1);
  WaitUntil("the card", [&] { return card->Visible(); });
  RunFor(0.3);
  // The hero's card in the team in view, the chosen one.
  Weak<SceneObject> hero_card;
  // The strip holds both teams side by side and the order is not assumed. The card wanted is the
  // one whose centre lies within the screen's width; a place that does not exist is skipped.
  for (int index = 0; index < 2 && !hero_card; ++index) {
    const Weak<SceneObject> place =
        card->FindChild(Format("team_box_logic/teamcontent/teamlist/teamitem{0}/heroitem0", index));
    if (place && CenterOf(place).x > 0 && CenterOf(place).x < Screen::Size().x) hero_card = place;
  }
  ASSERT_TRUE(hero_card);
  // The press is held until the detail is open. Letting go before that would make it a tap instead
  // of a hold.
  Press(CenterOf(hero_card));
  const Ref<HeroInfoPanel> detail = WaitForPanel<HeroInfoPanel>();
  Release();
  // The detail's list holds this one hero and nothing else.
  EXPECT_EQ(detail->Herolist, (Array<Ref<HeroInfo>>{hero}));
}

// A ranked player's card shows the class's badge beside the head, and the head keeps the player's level.
TEST_F(CommonWindowsTest, ARankedPlayersCardShowsTheClassBesideTheLevel) {
  const Ref<OtherRoleInfo> rival = RivalWithTeams();
  rival->level = 31;
  // This is what brings the badge out: the guild member's card above, with no class set, keeps it
  // hidden.
  rival->arena_level = 2;
  const auto card = CommonPlayerInfoPanel::ShowPanel(rival, 1);
  WaitUntil("the card", [&] { return card->Visible(); });
  const Weak<SceneObject> badge = card->FindChild("roleinfo/level");
  // The badge must hang under roleinfo and not under the head, where the player's own level is
  // shown.
  EXPECT_EQ(badge->ParentObject(), card->FindChild("roleinfo").get());
  EXPECT_TRUE(badge->IsActiveSelf());
  const Weak<RawImage> picture = badge->GetComponent<RawImage>();
  ASSERT_TRUE(picture);
  // The picture may arrive after the card is visible, so its texture is waited for and not checked
  // at once.
  WaitUntil("the class's picture", [&] { return picture->texture() != nullptr; });
  EXPECT_TRUE(card->FindChild("roleinfo/head/level")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(card->FindChild("roleinfo/head/level/Text")), "31");
}

}  // namespace
}  // namespace dravik
