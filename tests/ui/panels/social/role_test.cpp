#include "data/db/tables/role.h"

#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/character_defs.h"
#include "data/defs/equip_defs.h"
#include "data/entity/character.h"
#include "data/entity/role.h"
#include "features/equip/equip_messages.h"
#include "features/gang/gang_boss_control.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_boss_model.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/main_ui/stat/stat_panel.h"
#include "features/role/character_control.h"
#include "features/role/counter_model.h"
#include "features/role/profile/change_server_panel.h"
#include "features/role/profile/role_change_head_panel.h"
#include "features/role/profile/role_change_name_panel.h"
#include "features/role/profile/role_info_panel.h"
#include "features/role/profile/role_level_up_panel.h"
#include "features/role/system/account_bind_panel.h"
#include "features/role/system/change_lan_panel.h"
#include "features/role/system_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/character.h"
#include "net/opcodes/push.h"
#include "net/opcodes/system.h"
#include "net/records/character.h"
#include "net/records/character_messages.h"
#include "net/records/counters.h"
#include "platform/host/screen.h"
#include "resource/lang/lang.h"
#include "startup/login/login_control.h"
#include "startup/sdk/push_messages.h"
#include "startup/sdk/sdk_control.h"
#include "startup/sdk/sdk_model.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "tools/gm_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/light/light_list.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

/// A role of level 12 with a frame and a pin, on the sandbox's server, with every feature open.
void SampleRole() {
  UILogic::GetFuncOpenHandler = [](int) { return true; };
  const auto role = New<entity::Character>();
  role->id = 100234;
  role->nick = "Wanderer";
  role->head_id = 2;
  role->gender = 2;
  role->level = 12;
  role->exp = 300;
  role->vit = 52;
  role->max_vit = 60;
  role->head_frame_id = 2;
  role->head_drawing_pin_id = 1;
  role->build_sum_level = 17;
  role->max_tollgate_id = 111030;
  PluginMM::character->model->Character = role;
  const auto& login = BaseMM::login->model;
  if (login->ServerList.empty()) {
    for (const auto& [id, name, open, inited] : {std::tuple{1, "Sandbox", 100, true}, {2, "Sandbox 2", 200, false}}) {
      const auto server = New<ServerInfoRegion>();
      server->server_id = id;
      server->server_name = name;
      server->login_url = Format("http://127.0.0.1/{0}", id);
      server->open_time = open;
      server->Inited = inited;
      login->ServerList.push_back(server);
    }
  }
  login->Server = login->ServerList[0];
}

PANEL_ROW(RoleInfoPanel) {
  SampleRole();
  RoleInfoPanel::selectID = RoleInfoPanel::Role;
  return PluginMM::character->ShowRoleInfo(RoleInfoPanel::Role);
}

PANEL_ROW(RoleInfoPanel_Settings) {
  SampleRole();
  return PluginMM::character->ShowRoleInfo("menu_setting");
}
PANEL_ROW(RoleInfoPanel_Runes) {
  SampleRole();
  return PluginMM::character->ShowRoleInfo(RoleInfoPanel::Rune);
}

// The profile's facts: a row the player has not reached greys with its lock text, a chest stage names the stage
// before it, the last level fills the bar, and the best hero is the first met of the strongest, whose power is that
// of the five strongest heroes.
class RoleFacts : public Panels {
 public:
  static void Heroes(std::initializer_list<int32_t> powers) {
    auto& heroes = PluginMM::hero->model->heroList;
    heroes.clear();
    int index = 0;
    for (const int32_t power : powers) {
      heroes.push_back(PluginMM::hero->model->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([&](auto& d) {
        d.ch_hero_id = 700 + index;
        d.hero_id = 10101 + index % 5;
        d.level = 10;
        d.fight_capacity = power;
      })));
      ++index;
    }
  }
  static std::string Fact(const Ref<RoleInfoPanel>& panel, std::string_view key) {
    return mygui_ext::GetText(
        panel->FindChild(Format("content/menu_player/scroll_rect_info/content/item_{0}/text", key)));
  }
  static bool Grey(const Ref<RoleInfoPanel>& panel, std::string_view key) {
    const Weak<SceneObject> row =
        panel->FindChild(Format("content/menu_player/scroll_rect_info/content/item_{0}", key));
    return row->GetComponent<Image>()->show_type() == GraphicShowType::Gray;
  }
};

TEST_F(RoleFacts, GreyWhatIsNotReachedAndCountTheFiveStrongestHeroes) {
  SampleRole();
  const auto& role = PluginMM::character->model->Character;
  role->max_tollgate_id = 101021;  // the chest after "Tideline Skirmish"
  role->level = 30;                // the table's last level
  role->arena_level = 0;
  Heroes({});
  const Ref<RoleInfoPanel> panel = PluginMM::character->ShowRoleInfo(RoleInfoPanel::Role);
  WaitUntilShown(panel);
  EXPECT_EQ(Fact(panel, "guanka"), "Tideline Skirmish");
  EXPECT_FALSE(Grey(panel, "guanka"));
  const Weak<SceneObject> box = panel->FindChild("content/menu_player/card/lv_box");
  EXPECT_TRUE(mygui_ext::FindChild(box, "max")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(box, "bars/exp_add_bar/percent")), "");
  for (const std::string_view key : {"arena_rank", "best_hero", "best_power"}) {
    EXPECT_TRUE(Grey(panel, key)) << key;
    EXPECT_EQ(Fact(panel, key), Lang::GetString("func_open_tip3")) << key;
  }

  // Two of the strongest tie: the first met is the best; fewer than five heroes all count.
  role->level = 12;
  Heroes({500, 900, 900});
  PluginMM::character->model->EventCharacterUpdate.Invoke();
  EXPECT_EQ(Fact(panel, "best_hero"), "Maris");
  EXPECT_EQ(Fact(panel, "best_power"), "#5912300");
  EXPECT_FALSE(Grey(panel, "best_power"));
  EXPECT_FALSE(mygui_ext::FindChild(box, "max")->IsActiveSelf());
  Heroes({100, 700, 200, 600, 300, 500, 400});
  PluginMM::character->model->EventCharacterUpdate.Invoke();
  EXPECT_EQ(Fact(panel, "best_hero"), "Maris");
  EXPECT_EQ(Fact(panel, "best_power"), "#5912500");
}

PANEL_ROW(AccountBindPanel) { return PluginMM::system->ShowBindRewardPanel(); }
Ref<IPanel> OpenAppStoreRatePanel();
// Each hiding tells the server that the window was closed; unanswered here.
TEST_F(Panels, AppStoreRatePanel) {
  sandbox.game.On(C2S::C2M_GAME_RATING_OPER, [](auto&...) {});
  Check(OpenAppStoreRatePanel, "AppStoreRatePanel");
}
Ref<IPanel> OpenAppStoreRatePanel() { return PluginMM::system->showRatePanel(4); }
PANEL_ROW(ChangeLanPanel) { return PluginMM::system->ShowChangeLan(); }
// The areas that the platform's table offers and does not close; a choice is asked first and then stored.
class AreaWindow : public Panels {
 public:
  static std::vector<std::string> Listed(const Ref<RoleChangeAreaPanel>& panel) {
    std::vector<std::string> seen;
    const Weak<List> list = panel->FindChild<List>("content/list");
    for (int i = 0; i < list->ItemCount(); ++i) seen.push_back(list->GetItem(i)->name);
    return seen;
  }
};

TEST_F(AreaWindow, ListsTheOfferedOpenAreasAndStoresAConfirmedChoice) {
  sdk->settings.Set("sdk.GetProductAreaInfo", R"({"eu": {"status": "0"}, "eu2": {"status": "1"}, "asia": {}})");
  const Ref<RoleChangeAreaPanel> panel = PluginMM::system->ShowChangeArea();
  WaitUntilShown(panel);
  EXPECT_EQ(Listed(panel), std::vector<std::string>{"areaitemeu2"});
  Tap(FindNode("areaitemeu2"));
  WaitForNode("btn1");
  RunFor(0.5);
  Tap("btn1");
  WaitUntil("the area stored", [] { return MyPlayerPrefs::GetString("area_id") == "eu2"; });
  WaitUntil("its mark", [] { return FindNode("areaitemeu2")->GetComponent<Toggle>()->isOn(); });
}

// Without the platform's table only the build's own area is listed.
TEST_F(AreaWindow, WithoutThePlatformsTableListsTheBuildsArea) {
  sdk->settings.Set("sdk.GetProductAreaInfo", "");
  const ExpectedErrors no_table;
  const Ref<RoleChangeAreaPanel> panel = PluginMM::system->ShowChangeArea();
  WaitUntilShown(panel);
  EXPECT_EQ(Listed(panel), std::vector<std::string>{"areaitem" + BuilderConfig::area_id});
  EXPECT_TRUE(no_table.Has("arealist is null"));
}

PANEL_ROW(RoleChangeAreaPanel) { return PluginMM::system->ShowChangeArea(); }
Ref<IPanel> OpenPushSettingPanel();
// The window asks for the list at each showing; unanswered here, it draws the sample.
TEST_F(Panels, PushSettingPanel) {
  sandbox.game.On(C2S::C2M_GET_PUSH_MESSAGE_INFO, [](auto&...) {});
  Check(OpenPushSettingPanel, "PushSettingPanel");
}

Ref<IPanel> OpenPushSettingPanel() {
  auto& sdk = *PluginMM::sdk->model;
  sdk.pushsetlist = SharedArray<Ref<PackPushMessage::SETList>>::Make();
  for (int32_t sort = 1; sort <= 3; ++sort) {
    sdk.pushsetlist->push_back(Make<PackPushMessage::SETList>([&](auto& entry) {
      entry.sort_id = sort;
      entry.status = sort == 2 ? 0 : 1;
    }));
  }
  return ShowNew<PushSettingPanel>();
}
PANEL_ROW(ChangeServerPanel) {
  SampleRole();
  return ShowNew<ChangeServerPanel>();
}
Ref<IPanel> OpenRoleChangeHeadPanel();
// The head tab asks for the owned heads at each showing; unanswered here, it draws the sample.
TEST_F(Panels, RoleChangeHeadPanel) {
  sandbox.game.On(C2S::C2M_CHARACTER_GET_HEAD_ID, [](auto&...) {});
  Check(OpenRoleChangeHeadPanel, "RoleChangeHeadPanel");
}
Ref<IPanel> OpenRoleChangeHeadPanel() {
  SampleRole();
  auto& role = *PluginMM::character->model;
  role.role_own_heads = SharedArray<int32_t>::Make();
  for (const int32_t head : {1, 2, 5}) role.role_own_heads->push_back(head);
  role.HeadFramesList = SharedArray<Ref<PackCharacter::HeadFrameList>>::Make();
  role.HeadFramesList->push_back(Make<PackCharacter::HeadFrameList>([](auto& f) { f.head_frame_id = 2; }));
  return ShowNew<RoleChangeHeadPanel>();
}
// A row of four choices fits the window's list on every screen, as wide as the window stays: the first's tick and the
// last's edge were cut by the list's mask.
TEST_F(Panels, RoleChangeHeadPanel_ARowOfFourFitsItsList) {
  sandbox.game.On(C2S::C2M_CHARACTER_GET_HEAD_ID, [](auto&...) {});
  SampleRole();
  auto& role = *PluginMM::character->model;
  role.role_own_heads = SharedArray<int32_t>::Make();
  for (const int32_t head : {1, 2, 3, 4, 5}) role.role_own_heads->push_back(head);
  const Ref<RoleChangeHeadPanel> panel = ShowNew<RoleChangeHeadPanel>();
  WaitUntilShown(panel);
  const Weak<List> list = panel->FindChild<List>("content/menu_head/content");
  ASSERT_GE(list->ItemCount(), 4);
  const Rect view = ScreenRectOf(list->sceneObject());
  for (int i = 0; i < 4; ++i) {
    const Rect cell = ScreenRectOf(list->GetItem(i));
    EXPECT_GE(cell.xMin(), view.xMin()) << i;
    EXPECT_LE(cell.xMax(), view.xMax()) << i;
  }
}
// The head window marks what the role wears as the server's times have it, lists the owned heads alone by their order,
// every frame and pin with the owned ones first unless still within their time, and asks the server only for what the
// player owns: another's tip instead, and the worn one again.
TEST_F(Panels, RoleChangeHeadPanel_MarksWhatIsWornAndAsksOnlyForWhatIsOwned) {
  sandbox.game.On(C2S::C2M_CHARACTER_GET_HEAD_ID, [](auto&...) {});
  sandbox.game.On(C2S::C2M_CHARACTER_REPLACE_HEAD_FRAME_ID, [](auto&...) {});
  sandbox.game.On(C2S::C2M_CHARACTER_REPLACE_HEAD_DRAWING_PIN_ID, [](auto&...) {});
  sandbox.game.RecordRequests();
  SampleRole();
  const int64_t now = TimeUtils::GetServerTimeSec();
  auto& model = *PluginMM::character->model;
  model.Character->head_id = 5;
  model.Character->head_frame_id = 2;
  model.Character->head_frame_id_time = static_cast<int32_t>(now - 60);  // ended a minute ago
  model.Character->head_drawing_pin_id = 3;
  model.Character->head_drawing_pin_id_time = static_cast<int32_t>(now + 3600);
  model.role_own_heads = SharedArray<int32_t>::Make();
  for (const int32_t head : {5, 1}) model.role_own_heads->push_back(head);
  model.HeadFramesList = SharedArray<Ref<PackCharacter::HeadFrameList>>::Make();
  for (const auto& [id, over] : {std::pair<int32_t, int64_t>{4, now + 3600}, {2, now - 60}, {3, 0}}) {
    model.HeadFramesList->push_back(Make<PackCharacter::HeadFrameList>([&](auto& f) {
      f.head_frame_id = id;
      f.over_time = static_cast<int32_t>(over);
    }));
  }
  model.HeadPinList = SharedArray<Ref<PackCharacter::HeadDrawingPinList>>::Make();
  model.HeadPinList->push_back(Make<PackCharacter::HeadDrawingPinList>([&](auto& p) {
    p.head_drawing_pin_id = 3;
    p.over_time = static_cast<int32_t>(now + 3600);
  }));
  const Ref<RoleChangeHeadPanel> panel = ShowNew<RoleChangeHeadPanel>();
  WaitUntilShown(panel);
  const auto names = [&](std::string_view tab) {
    std::vector<std::string> seen;
    const Weak<List> list = panel->FindChild<List>(Format("content/{0}/content", tab));
    for (int i = 0; i < list->ItemCount(); ++i) seen.push_back(list->GetItem(i)->name);
    return seen;
  };
  const auto on = [&](std::string_view item) { return FindNode(item)->GetComponent<Toggle>()->isOn(); };
  const auto grey = [&](std::string_view item) {
    return FindNode(item)->Find("border")->GetComponent<Image>()->show_type() == GraphicShowType::Gray;
  };
  EXPECT_EQ(names("menu_head"), (std::vector<std::string>{"headitem1", "headitem5"}));
  EXPECT_TRUE(on("headitem5"));

  panel->FindChild<ToggleGroup>("menulist")->SelectItemById(RoleChangeHeadPanel::HEADFRAME);
  Step(2);
  // Frame 4 is owned but within its time, so it keeps its place in the table.
  EXPECT_EQ(names("menu_headframe"),
            (std::vector<std::string>{"frameitem0", "frameitem2", "frameitem3", "frameitem1", "frameitem4"}));
  EXPECT_TRUE(on("frameitem0")) << "the frame's time is over";
  EXPECT_FALSE(on("frameitem2"));
  for (const auto& [item, owned] : {std::pair{"frameitem0", true}, {"frameitem1", false}, {"frameitem4", true}})
    EXPECT_EQ(grey(item), !owned) << item;
  Tap(FindNode("frameitem1"));
  WaitUntil("the frame's tip", [] { return BaseMM::notice->LastTip() == "Won by reaching the top of the arena."; });
  Tap(FindNode("frameitem3"));
  WaitUntil("frame 3 asked",
            [&] { return sandbox.game.Requests<PackCharacter::C2M_CHARACTER_REPLACE_HEAD_FRAME_ID>().size() == 1; });
  Tap(FindNode("frameitem0"));
  WaitUntil("the plain frame asked",
            [&] { return sandbox.game.Requests<PackCharacter::C2M_CHARACTER_REPLACE_HEAD_FRAME_ID>().size() == 2; });
  EXPECT_EQ(sandbox.game.Requests<PackCharacter::C2M_CHARACTER_REPLACE_HEAD_FRAME_ID>()[1]->head_frame_id, 0);

  panel->FindChild<ToggleGroup>("menulist")->SelectItemById(RoleChangeHeadPanel::HEADPIN);
  Step(2);
  EXPECT_EQ(names("menu_pin"), (std::vector<std::string>{"pinitem1", "pinitem2", "pinitem3"}));
  EXPECT_TRUE(on("pinitem3")) << "within its time";
  Tap(FindNode("pinitem2"));
  WaitUntil("the pin's tip", [] { return BaseMM::notice->LastTip() == "Won in a guild war."; });
  EXPECT_TRUE(sandbox.game.Requests<PackCharacter::C2M_CHARACTER_REPLACE_HEAD_DRAWING_PIN_ID>().empty());
  Tap(FindNode("pinitem3"));
  WaitUntil("the worn pin asked again", [&] {
    return sandbox.game.Requests<PackCharacter::C2M_CHARACTER_REPLACE_HEAD_DRAWING_PIN_ID>().size() == 1;
  });
  EXPECT_TRUE(on("pinitem3")) << "its mark waits for the server";
}

PANEL_ROW(RoleChangeNamePanel) {
  SampleRole();
  // The rename card's price, as the login brings it.
  using PackChEquip::M2C_CH_EQUIP_GET_LANGUAGE_PRICE;
  OpcodeMap::DispatchProbuf(ToInt(M2C_CH_EQUIP_GET_LANGUAGE_PRICE::kOpcode),
                            Make<M2C_CH_EQUIP_GET_LANGUAGE_PRICE>([](auto& r) {
    r.arr_equip_price = Array{Make<PackLanguagePrice::LanguagePrice>([](auto& price) {
      price.price_key = EquipDefs::FUNCTION_EQUIP_ID_RENAME;
      price.price_value = 200;
    })};
  }));
  return PluginMM::character->ShowChangeName(true);
}
// The question of the price stands over the window as its frame's twin: the window's ribbon and close button, which
// stand out beside the box's own, showed through the box's dim as a second ribbon and close button.
class RenameLooks : public Panels {
 public:
  RenameLooks() : Panels(HostOptions::Display::kOffscreen) {}
};

TEST_F(RenameLooks, TheQuestionOfThePriceHidesTheWindowsRibbonAndCloseButton) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto rename = Cast<MyPanel2>(OpenRoleChangeNamePanel());
    WaitUntilShown(rename);
    const Rect ribbon = ScreenRectOf(rename->FindChild("title"));
    const Rect close = ScreenRectOf(rename->FindChild("btn_exit"));
    const Picture alone = CaptureFrame();
    const auto box = CommonMessagePanel::ShowYesNo("", "This costs 200 diamonds. Go ahead?");
    WaitUntilShown(box);
    const Picture frame = CaptureFrame();
    // With a margin for the frame's corners and the ribbon's ends, which stand out of their nodes.
    const auto widened = [](const Rect& r) { return Rect{r.x - 12, r.y - 12, r.width + 24, r.height + 24}; };
    const SceneObject& box_frame = box->FindChild("title")->transform()->Parent()->OwningObject();
    const std::initializer_list<Rect> box_parts = {widened(ScreenRect(box_frame)),
                                                   widened(ScreenRectOf(box->FindChild("title"))),
                                                   widened(ScreenRectOf(box->FindChild("btn_exit")))};
    for (const auto& [name, area] : {std::pair{"ribbon", ribbon}, std::pair{"close button", close}}) {
      const auto [seen, count] = BrightestOutside(frame, area, box_parts);
      ASSERT_GT(count, 20) << "the " << name << " stands out beside the box at " << width << "x" << height;
      EXPECT_LT(seen, BrightestOutside(alone, area, {}).first / 5)
          << "the " << name << " at " << width << "x" << height;
    }
    box->Hide();
    rename->Hide();
    Step(2);
  }
}

Ref<IPanel> OpenRoleChangeGenderPanel();
// Each showing asks for a random name; unanswered here.
TEST_F(Panels, RoleChangeGenderPanel) {
  sandbox.game.On(C2S::C2B_CHARACTER_GET_RANDOM_NICk, [](auto&...) {});
  Check(OpenRoleChangeGenderPanel, "RoleChangeGenderPanel");
}
Ref<IPanel> OpenRoleChangeGenderPanel() {
  SampleRole();
  return PluginMM::character->ShowChangeGender(true);
}
PANEL_ROW(RoleLevelUpPanel) {
  SampleRole();
  PluginMM::character->ShowLevelUp(8, 9);
  return FindOne<RoleLevelUpPanel>();
}
// The level-up shows each gain that the new level's row brings, from what it was to what it is now, and hides the
// others; the level tip offers only the ways whose features are open.
class LevelWindows : public Panels {};

TEST_F(LevelWindows, TheLevelUpShowsTheRowsGainsAndTheTipOnlyTheOpenWays) {
  SampleRole();
  OpenEveryFeature();
  PluginMM::conter->model->counters[CounterDefs::COUNTER_BASE_ID_ARENA_TIMES] =
      Make<PackCounters::counter>([](auto& c) {
    c.base_id = CounterDefs::COUNTER_BASE_ID_ARENA_TIMES;
    c.count = 1;
    c.now_storeup_count = 6;
  });
  PluginMM::gang_boss->model->boss_info = Make<PackGangBoss::B2C_GANG_BOSS_INFO>([](auto& b) { b.times = 3; });
  DB::LevelUpgradeMap[9]->gang_boss_counter = 1;
  DB::LevelUpgradeMap[10]->vit = 0;
  const auto gain = [](const Ref<RoleLevelUpPanel>& panel, std::string_view row) -> std::string {
    const Weak<SceneObject> go = panel->FindChild(row);
    return go->IsActiveSelf() ? mygui_ext::GetText(mygui_ext::FindChild(go, "value")) : "hidden";
  };
  PluginMM::character->ShowLevelUp(8, 9);
  const Ref<RoleLevelUpPanel> panel = FindOne<RoleLevelUpPanel>();
  WaitUntilShown(panel);
  EXPECT_EQ(gain(panel, "arenaitem"), "3#584<color=green1>5</color>");
  EXPECT_EQ(gain(panel, "bossitem"), "2#584<color=green1>3</color>");
  EXPECT_EQ(gain(panel, "vititem"), "42#584<color=green1>52</color>");
  panel->Hide();
  Step(2);
  PluginMM::character->ShowLevelUp(9, 10);
  WaitUntilShown(panel);
  for (const std::string_view row : {"arenaitem", "bossitem", "vititem"}) EXPECT_EQ(gain(panel, row), "hidden") << row;
  EXPECT_GT(panel->FindChild<LightList>("list/itemlist")->ItemCount(), 0) << "the rewards alone";
  panel->Hide();

  for (const bool open : {false, true}) {
    UILogic::GetFuncOpenHandler = open ? [](int) { return true; } : [](int) { return false; };
    const Ref<RoleUpgradeTipPanel> tip = ShowNew<RoleUpgradeTipPanel>(20);
    WaitUntilShown(tip);
    for (const std::string_view way : {"btn_building", "btn_stage", "btn_douman", "btn_event"})
      EXPECT_EQ(tip->FindChild(way)->IsActiveSelf(), open) << way;
    tip->Hide();
    Step(2);
  }
}

// A level beyond the table's last row is logged; the window still names the level, with no reward and no gain.
TEST_F(LevelWindows, ALevelThatTheTableLacksIsLoggedAndDrawsItsTitleAlone) {
  SampleRole();
  OpenEveryFeature();
  constexpr int32_t kLast = 30;
  ASSERT_TRUE(DB::LevelUpgradeMap.HasKey(kLast));
  ASSERT_FALSE(DB::LevelUpgradeMap.HasKey(kLast + 1));
  const ExpectedErrors errors;
  PluginMM::character->ShowLevelUp(kLast, kLast + 1);
  const Ref<RoleLevelUpPanel> panel = FindOne<RoleLevelUpPanel>();
  WaitUntilShown(panel);
  EXPECT_TRUE(errors.Has("LevelUpgrade")) << Join(errors.Lines(), "\n");
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("title2/Text")), Lang::GetString("role_tip1", kLast + 1));
  EXPECT_EQ(panel->FindChild<LightList>("list/itemlist")->ItemCount(), 0);
  for (const std::string_view row : {"arenaitem", "bossitem", "vititem"})
    EXPECT_FALSE(panel->FindChild(row)->IsActiveSelf()) << row;
}

PANEL_ROW(RoleUpgradeTipPanel) {
  SampleRole();
  return ShowNew<RoleUpgradeTipPanel>(20);
}
PANEL_ROW(StatPanel) {
  PluginMM::gm->is_stat_open = true;
  return ShowNew<StatPanel>();
}

}  // namespace
}  // namespace dravik
