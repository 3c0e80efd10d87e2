// The guides of the later features, each on the state that it waits for: its guide forgotten by the server, its
// window opened from home, and its pointer on the declared control.

#include "battle/dialogs/fail_tips_panel.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/item.h"
#include "features/alchemy/daxue/daxue_main_panel.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_model.h"
#include "features/babel/panels/babel_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/tollgate_auto_fight_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/gang/find/gang_list_panel.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/guide/guide_base.h"
#include "features/guide/guide_id.h"
#include "features/guide/guide_messages.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/guide/register_click_info.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/roster/hero_select_panel.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_explore_model.h"
#include "features/island/island_expore_help_panel.h"
#include "features/island/island_expore_task_panel.h"
#include "features/lineup/pickers/zhenrong_select_equip_panel.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/pickers/zhenrong_select_juanzhou_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"
#include "features/task/season/lantu_control.h"
#include "features/task/season/lantu_messages.h"
#include "features/task/season/lantu_panels.h"
#include "features/task/task_guide_control.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/screen.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/tasks.h"
#include "tests/play/guide/guide_states.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using task_guide::GuideArrowPanel;
using task_guide::GuideBase;

/// The academy's position in the sample town.
constexpr int kAcademy = 22;

/// A seed on which the careless player loses the campaign's next stage.
constexpr uint32_t kLosingSeed = 10;

class LaterGuides : public GuidesAtHome {};

/// The line-up of the campaign's first stage, through its entry.
Ref<ZhenrongPanel> OpenFirstStagesLineUp(sandbox::ClientDriver& driver) {
  sandbox::Roads::OpenCampaignMap(driver);
  driver.Tap("pass111010");
  driver.WaitForPanel<TollgateEnterPanel>();
  driver.Tap("btn_enter");
  return driver.WaitForPanel<ZhenrongPanel>();
}

TEST_F(LaterGuides, TheGuildListsLessonEndsOnAnyTapAndIsReportedOnce) {
  ForgetGuides(*this, {160});
  sandbox.game.RecordRequests();
  Tap("gang");
  WaitForPanel<GangListPanel>();
  ExpectPointer(160, "bottom");
  Click({static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2});  // Beside any control.
  WaitUntil("the pointer gone", [] { return !UIManager::FindPanel<GuideArrowPanel>(); });
  WaitUntil("the report", [&] { return GuideReports(*this, 160) == 1; });
  RunFor(1);
  EXPECT_EQ(GuideReports(*this, 160), 1);
  EXPECT_EQ(GuideBase::current(), nullptr);
}

TEST_F(LaterGuides, TheGuildBossesTabPointsAtTheWholeWindow) {
  ForgetGuides(*this, {161});
  sandbox::Roads::OpenGuildTab(*this, "gang_boss2");
  ExpectPointer(161, "common_bg");
}

TEST_F(LaterGuides, TheExpeditionsTabPointsAtTheFirstIslandsExploration) {
  ForgetGuides(*this, {280});
  sandbox::Roads::OpenGuildTab(*this, "gang_expedition");
  ExpectPointer(280, "btn_tansuo");
}

// The academy's last lesson, once the course lesson (63) is done: its close button, inside the title, which closes the
// window and completes the guide.
TEST_F(LaterGuides, TheAcademysLastLessonPointsAtItsCloseButton) {
  ForgetGuides(*this, {65});
  WaitUntil("the academy", [] { return PluginMM::mainCity->GetCityBuilding(kAcademy) != nullptr; });
  sandbox.game.RecordRequests();
  const Ref<DaxueMainPanel> academy = sandbox::Roads::OpenBuilding<DaxueMainPanel>(*this, kAcademy);
  const Ref<GuideArrowPanel> pointer = ExpectPointer(65, "btn_exit");
  EXPECT_TRUE(pointer->target()->IsChildOf(academy->FindChild("title")));
  Tap(pointer->target());
  WaitUntil("the academy closed", [&] { return !academy->IsShow(); });
  WaitUntil("the report", [&] { return GuideReports(*this, 65) == 1; });
}

// While the boss's window is open, its lesson points at the fight button.
TEST_F(LaterGuides, TheWorldBossPointsAtItsFightWhileItsWindowIsOpen) {
  ForgetGuides(*this, {210, 211});
  sandbox::Roads::OpenHubCard<WorldBossMainPanel>(*this, kWorldBossCard);
  ExpectPointer(211, "btn_tiaozhan");
}

// The tower's lesson, at its first floor: two lines, each ended by a tap anywhere, and then the first floor's stage.
TEST_F(LaterGuides, TheTowersLessonTellsTwiceAndThenPointsAtTheFirstFloor) {
  ForgetGuides(*this, {220});
  ASSERT_TRUE(PluginMM::babel->model->isFirstLevel());
  sandbox::Roads::OpenHubCard<BabelPanel>(*this, kTowerCard);
  for (const char* line : {"taskguide_task220_1", "taskguide_task220_2"}) {
    const Ref<GuideArrowPanel> told = ExpectPointer(220, "info");
    EXPECT_EQ(told->register_info()->dialog_id, line);
    Click({static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 4});
    WaitUntil("the line gone", [&] { return !told->IsShow(); });
  }
  ExpectPointer(220, "stage1");
}

// The hard stages' lesson points at the map's switch of difficulty, which hides on the current island: there it waits,
// with no pointer shown and closed again at every choice. On an island before the current one it points at the
// switch, whose copy's press changes the path; its second line then tells of the hard stages, and the lesson is
// reported once, over and not chosen again.
TEST_F(LaterGuides, TheHardStagesLessonWaitsForTheSwitchOfDifficultyToShow) {
  ForgetGuides(*this, {81});
  MyPlayerPrefs::SetInt("prefight_tollgateid", 103100);  // Kept before the stage whose first win brings the lesson.
  const Ref<TollgateMapPanel> map = sandbox::Roads::OpenCampaignMap(*this);
  const GuideWindowsShown shown;
  RunFor(3);
  ASSERT_FALSE(map->FindChild("stage_info/btn_exchange")->IsActiveSelf()) << "10111 is current";
  EXPECT_EQ(shown.count(), 0);
  EXPECT_EQ(GuideBase::current(), nullptr);

  const auto progress = Make<PackTollgate::M2C_TOLLGATE_INFO>([](auto& r) { r.pass_tollgate_id = 111080; });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(progress->kOpcode), progress);
  Tap("btn_leave");
  const Weak<TollgateBigMap2> view = map->_big_map1;
  WaitUntil("the world view", [&] { return !view->isexpand && view->canMove; });
  Tap(view->FindSlot(10111)->Find("body/chapterbase/btn_chapter"));
  const Ref<GuideArrowPanel> told = ExpectPointer(81, "btn_exchange");
  EXPECT_EQ(told->register_info()->showtype, task_guide::GuideShowType::SHOWTYPE_C);
  const int32_t shown_path = map->difficulty;  // A passed island opens on its hard stages.
  Picture("Guide81_1");
  Tap(told->FindChild("select_area/btn_click"));
  WaitForPointerGone(told);
  WaitUntil("the other path", [&] { return map->difficulty != shown_path; });

  // Its second line, on the same switch, which a tap anywhere ends; the lesson is reported once, at its end.
  const Ref<GuideArrowPanel> second = ExpectPointer(81, "btn_exchange");
  EXPECT_EQ(second->register_info()->showtype, task_guide::GuideShowType::SHOWTYPE_D);
  EXPECT_EQ(second->register_info()->dialog_id, "taskguide_task9_02");
  EXPECT_EQ(GuideReports(*this, 81), 0);
  RunFor(0.5);
  Picture("Guide81_2");
  TapBeside();
  WaitForPointerGone(second);
  WaitUntil("the report", [&] { return GuideReports(*this, 81) == 1; });
  EXPECT_NE(map->difficulty, shown_path) << "the tap reached nothing";
  RunFor(3);
  EXPECT_EQ(GuideReports(*this, 81), 1);
  EXPECT_EQ(shown.count(), 2);
  EXPECT_EQ(GuideBase::current(), nullptr);
}

// At the title task of fighting a stage again, the entry of a won hard stage tells of the automatic fight in a line
// that a tap anywhere ends, and then points at its button; the guide, bound to its task, stays on the client.
TEST_F(LaterGuides, AWonStagesEntryTellsOfTheAutomaticFightAndPointsAtIt) {
  constexpr int32_t kWonHardStage = 104030;
  ForgetGuides(*this, {270});
  OpenTitleTask(*this, 49);
  const Ref<TollgateMapPanel> map = sandbox::Roads::OpenCampaignMap(*this);
  // The first island passed, and the hard stage won: the sample campaign stops short of it.
  const auto progress = Make<PackTollgate::M2C_TOLLGATE_INFO>([](auto& r) {
    r.pass_tollgate_id = 111080;
    r.passed_hard_tollgates = Array<int32_t>{111510, kWonHardStage};
  });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(progress->kOpcode), progress);
  ASSERT_TRUE(PluginMM::tollgate->CheckTollgateFighted(kWonHardStage));
  Tap("btn_leave");
  const Weak<TollgateBigMap2> view = map->_big_map1;
  WaitUntil("the world view", [&] { return !view->isexpand && view->canMove; });
  Tap(view->FindSlot(10111)->Find("body/chapterbase/btn_chapter"));
  WaitUntil("the island", [&] { return map->choose_chapter_id == 10111 && view->isexpand; });
  if (map->difficulty != 2) Tap("btn_exchange");
  Tap(WaitForNode(Format("pass{0}", kWonHardStage)));
  const Ref<TollgateEnterPanel> entry = WaitForPanel<TollgateEnterPanel>();
  EXPECT_EQ(entry->tollgate_id, kWonHardStage);
  const Ref<GuideArrowPanel> told = ExpectPointer(270, "content");
  EXPECT_EQ(told->register_info()->dialog_id, "taskguide_task270");
  RunFor(0.5);
  Picture("Guide270_1");
  TapBeside();
  WaitForPointerGone(told);
  const Ref<GuideArrowPanel> sweep = ExpectPointer(270, "btn_sweep");
  EXPECT_EQ(sweep->target()->Parent()->name, "btn_sweep_group");
  EXPECT_TRUE(sweep->target()->IsChildOf(entry->FindChild("bg_bottom/btns")));
  RunFor(0.5);
  Picture("Guide270_2");
  // The player presses the sweep button: its window opens, and the pointer ends with the press, the entry still open.
  Tap(entry->FindChild("btns/btn_sweep"));
  const Ref<TollgateAutoFightPanel> sweeps = WaitForPanel<TollgateAutoFightPanel>();
  WaitForPointerGone(sweep);
  EXPECT_TRUE(entry->IsShow());
  RunFor(1);
  EXPECT_EQ(task_guide::GuideBase::current(), nullptr);
  EXPECT_EQ(GuideReports(*this, 270), 0) << "a guide kept on the client only";
  Tap(sweeps->FindChild("btn_exit"));
  WaitUntil("the sweep's window closed", [&] { return !sweeps->IsShow(); });
}

// The line-up's lesson on equipment, once no team wears a piece: the first slot that a free piece fits carries its dot,
// at which the lesson points.
TEST_F(LaterGuides, TheLineUpsEquipmentLessonPointsAtTheDottedSlot) {
  ForgetGuides(*this, {100, 101});
  const Array<int32_t> worn{101, 104, 106, 108, 110};  // The sample's first team's pieces.
  PluginMM::zhenrong->model->SendUnbindEquip(worn);
  WaitUntil("no piece worn", [] {
    for (const auto& place : PluginMM::zhenrong->model->zhenrongData->GetZhenrong(1)->heroList) {
      for (const auto& slot : place->equips) {
        if (slot->ch_equip) return false;
      }
    }
    return true;
  });
  const Ref<ZhenrongPanel> editor = OpenFirstStagesLineUp(*this);
  // The lesson waits for a stage past 105019, which the sample campaign lacks: the number passed stands in.
  PluginMM::tollgate->model->tollgote_info->pass_tollgate_id = 111010;
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
  const Ref<GuideArrowPanel> pointer = ExpectPointer(100, "equipment1");
  EXPECT_TRUE(pointer->target()->Children().Any([](const Ref<SceneObject>& child) {
    return child->name == "flag" && child->IsActiveInHierarchy();
  })) << "the slot's dot";
  EXPECT_TRUE(pointer->target()->IsChildOf(editor->FindChild("equiplist")));
  Picture("Guide100");

  // The slot's pieces: the next lesson points at the first one's button, whose press is reported once.
  Tap(pointer->target());
  const Ref<ZhenrongSelectEquipPanel> pieces = WaitForPanel<ZhenrongSelectEquipPanel>();
  const Ref<GuideArrowPanel> wear = ExpectPointer(101, "btn_equip");
  EXPECT_EQ(wear->target()->Parent()->name, "right_info");
  EXPECT_TRUE(wear->target()->IsChildOf(pieces->FindChild("content/list")));
  Picture("Guide101");
  Tap(wear->target());
  WaitUntil("the report", [&] { return GuideReports(*this, 101) == 1; });
  RunFor(1);
  EXPECT_EQ(GuideReports(*this, 101), 1);
  EXPECT_EQ(GuideBase::current(), nullptr) << "neither lesson again";
}

// The line-up's lesson on scrolls, before its line-up carries any and with one in the bag: the first scroll slot, and
// in the scrolls that it offers, the one that the lesson names. The lesson waits for stage 103090, which the sample
// campaign lacks: the current stage stands in.
TEST_F(LaterGuides, TheLineUpsScrollsLessonLeadsFromTheFirstSlotToTheNamedScroll) {
  constexpr int32_t kNamedScroll = 21020004;
  ForgetGuides(*this, {82});
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::Account& account = sandbox::AccountOf(session);
    for (const auto& lineup : account.lineups) {
      for (const auto& scroll : lineup->juanzhou_equips) {
        scroll->equip_id = 0;
        scroll->equip_num = 0;
      }
    }
    session.Send(Make<PackZhenRong::M2C_ZHENRONG_LIST>([&](auto& r) {
      r.data = account.lineups;
      r.defense_zhenrong = account.defense_zhenrong;
      r.attack_zhenrong = account.attack_zhenrong;
    }));
    sandbox::AccountChange change(session, account);
    change.AddItem(kNamedScroll, 2);
    change.Send();
  });
  WaitUntil("the scroll in the bag", [] { return PluginMM::package->model->GetEquipNumberByID(kNamedScroll) == 2; });
  // Scrolls are put in by themselves from a later stage on: before it, the line-up's slots stay as they are.
  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_YAOSHUI_ZIDONG)->is_open = false;
  OpenFirstStagesLineUp(*this);
  PluginMM::tollgate->model->curInfo.cur_tollgate_id = 103090;
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
  const Ref<GuideArrowPanel> slot = ExpectPointer(82, "juanzhouitem1");
  EXPECT_EQ(slot->register_info()->dialog_id, "taskguide_task10_01");
  RunFor(0.5);
  Picture("Guide82_1");
  Tap(slot->target());
  WaitForPanel<ZhenrongSelectJuanzhouPanel>();
  Ref<GuideArrowPanel> named;
  WaitUntil("the pointer at the named scroll", [&] {
    named = UIManager::FindPanel<GuideArrowPanel>();
    return named && named->Visible() && named->target() && named->register_info()->dialog_id == "taskguide_task10_02";
  });
  EXPECT_EQ(named->register_info()->dialog_id, "taskguide_task10_02");
  const Ref<entity::EquipItem> entry = mygui_ext::GetData(named->target()).As<entity::EquipItem>();
  ASSERT_TRUE(entry) << named->target()->name;
  EXPECT_EQ(entry->equip_id, kNamedScroll);
  RunFor(0.5);
  Picture("Guide82_2");
  Tap(named->target());
  WaitUntil("the report", [&] { return GuideReports(*this, 82) == 1; });
}

// The line-up's lesson on scrolls, at the stage before the scrolls' island, on a line-up that carries some: a line from
// the top that a tap anywhere ends. The lesson waits for stage 103090, which the sample campaign lacks: the current
// stage stands in.
TEST_F(LaterGuides, TheLineUpsScrollsAreToldOnALineUpThatCarriesThem) {
  ForgetGuides(*this, {82, 83});
  OpenFirstStagesLineUp(*this);
  PluginMM::tollgate->model->curInfo.cur_tollgate_id = 103090;
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
  const Ref<GuideArrowPanel> told = ExpectPointer(83, "content");
  EXPECT_EQ(told->register_info()->dialog_id, "taskguide_task82_1");
  EXPECT_EQ(told->register_info()->dialog_dir, 1);
  Picture("Guide83");
  TapBeside();
  WaitForPointerGone(told);
  RunFor(1);
  EXPECT_EQ(GuideReports(*this, 83), 1);
}

/// The guild's expeditions tab, once its islands have come.
void OpenExpeditions(sandbox::ClientDriver& driver) {
  sandbox::Roads::OpenGuildTab(driver, "gang_expedition");
  sandbox::ClientDriver::WaitUntil("the islands", [] { return PluginMM::island->model->ExploreInfo != nullptr; });
}

// An island's task with none of the player's heroes placed points at its first place.
TEST_F(LaterGuides, AnExpeditionsTaskPointsAtItsFirstPlace) {
  ForgetGuides(*this, {281});
  OpenExpeditions(*this);
  Tap("btn_tansuo");
  WaitForPanel<IslandExporeTaskPanel>();
  const Ref<GuideArrowPanel> place = ExpectPointer(281, "btn_add");
  EXPECT_EQ(place->target()->Parent()->Parent()->name, "hero_item_1");
}

// With the task's three places filled, the guide points at the expedition's start once the window is next pressed, and
// a tap there reports it.
TEST_F(LaterGuides, AFullExpeditionTeamPointsAtItsStart) {
  ForgetGuides(*this, {282});
  OpenExpeditions(*this);
  Tap("btn_tansuo");
  const Ref<IslandExporeTaskPanel> task = WaitForPanel<IslandExporeTaskPanel>();
  WaitUntil("the task shown", [&] { return task->Visible(); });
  sandbox.game.RecordRequests();
  Tap(task->FindChild("hero_item_1"));
  RunFor(0.3);
  // Three of the picker's heroes, tapped as the player would.
  const Array<Ref<HeroInfo>> offered = task->Picker()->ShowHeroList();
  ASSERT_GE(offered.size(), 3);
  for (int i = 0; i < 3; ++i) {
    Tap(task->FindChild(Format("heroitem{0}", offered[i]->ch_heroid())));
    RunFor(0.3);
  }
  Tap(task->FindChild("btn_surechange"));  // The picker's confirmation, which tells the guides nothing.
  WaitUntil("the team full", [&] { return task->Places()[2].ch_hero_id > 0; });
  // The window's next press does: here its colour condition, which tells it in a line.
  Tap(task->FindChild("condition_item_1"));
  const Ref<GuideArrowPanel> start = ExpectPointer(282, "btn_expediton");
  EXPECT_EQ(start->target()->Parent()->name, "bottom");
  Tap(start->target());
  WaitUntil("the report", [&] { return GuideReports(*this, 282) == 1; });
}

// After the lesson on an expedition's start, the page points at the lent heroes' button, whose tap opens their window.
TEST_F(LaterGuides, TheExpeditionsPagePointsAtTheLentHeroesAfterTheStartsLesson) {
  ForgetGuides(*this, {283});
  OpenExpeditions(*this);
  const Ref<GuideArrowPanel> lent = ExpectPointer(283, "btn_zhuzhan");
  EXPECT_EQ(lent->target()->Parent()->name, "bottom");
  EXPECT_TRUE(lent->target()->IsActiveInHierarchy()) << "the shown page's button";
  EXPECT_EQ(lent->register_info()->dialog_id, "taskguide_task280_3");
  RunFor(0.5);
  Picture("Guide283");
  Tap(lent->target());
  WaitForPanel<IslandExporeHelpPanel>();
  WaitUntil("the report", [&] { return GuideReports(*this, 283) == 1; });
}

// The lent heroes' window points at its first place without a hero.
TEST_F(LaterGuides, TheLentHeroesWindowPointsAtItsFirstEmptyPlace) {
  ForgetGuides(*this, {284});
  OpenExpeditions(*this);
  Tap("btn_zhuzhan");
  WaitForPanel<IslandExporeHelpPanel>();
  const Ref<GuideArrowPanel> place = ExpectPointer(284, "no_hero");
  EXPECT_EQ(place->target()->Parent()->name, "hero_items_1");
}

// The season track's first lesson points at its tabs, and a tap anywhere ends it.
TEST_F(LaterGuides, TheSeasonTracksLessonPointsAtItsTabs) {
  ForgetGuides(*this, {250});
  Tap(WaitForNode("lantu"));
  WaitForPanel<LantuMainPanel>();
  const Ref<GuideArrowPanel> tabs = ExpectPointer(250, "tap_group");
  Click({static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2});
  WaitUntil("the lesson ended", [&] { return !tabs->IsShow(); });
}

// Early in a season, with the first level's reward to claim, the next lessons point at the rewards' tab and then at the
// first row's normal reward and its advanced one, each reported once.
TEST_F(LaterGuides, TheSeasonTracksRewardsAreShownTabThenNormalThenAdvanced) {
  ForgetGuides(*this, {251, 252, 253});
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const auto& lantu = sandbox::SubjectOf<sandbox::Season>(session).lantu;
    lantu->vision->star = 50;  // The first level's stars, and half the second's.
    lantu->vision->reward_level = 0;
    session.Send(lantu);
  });
  WaitUntil("the season's start", [] { return PluginMM::lantu->model->lantu_info->vision->reward_level == 0; });
  sandbox.game.RecordRequests();
  Tap(WaitForNode("lantu"));
  WaitForPanel<LantuMainPanel>();
  const Ref<GuideArrowPanel> tab = ExpectPointer(251, "reward");
  EXPECT_EQ(tab->target()->Parent()->name, "tap_group");
  Tap(tab->target());
  WaitUntil("the report", [&] { return GuideReports(*this, 251) == 1; });
  const Ref<GuideArrowPanel> normal = ExpectPointer(252, "normal_item");
  EXPECT_EQ(normal->register_info()->dialog_id, "taskguide_task250_3");
  Tap(normal->target());
  WaitUntil("the report", [&] { return GuideReports(*this, 252) == 1; });
  const Ref<CommonRewardPanel> claimed = WaitForPanel<CommonRewardPanel>();
  Tap(claimed->FindChild("btn_ok"));

  // The advanced reward, which the wish card has not opened: a press beside its lock shows what it holds.
  const Ref<GuideArrowPanel> advanced = ExpectPointer(253, "advance_item");
  EXPECT_EQ(advanced->register_info()->dialog_id, "taskguide_task250_4");
  Click(CenterOf(mygui_ext::FindChild(advanced->target(), "bottombox")));
  WaitUntil("the report", [&] { return GuideReports(*this, 253) == 1; });
}

// The campaign's next stage lost while the college is idle: the defeat's advice to train is pointed at, and its press,
// which reports the lesson, leads home to the college's choice of hero, whose first is pointed at in turn.
TEST_F(LaterGuides, ALostStagesDefeatLeadsToTheCollegesFirstHero) {
  ForgetGuides(*this, {110, 111});
  ASSERT_TRUE(PluginMM::mainCity->HasIdleCollege());
  sandbox.game.RecordRequests();
  sandbox::SeedFights(kLosingSeed);
  sandbox::Player player(sandbox::Player::Style::kCareless);
  player.ReachBattle();
  for (int i = 0; i < 2; ++i) Tap("toggle_speed_up");
  ASSERT_FALSE(player.PlayBattle().is_win);
  // A revive is offered first, while the player has the diamonds, and declined.
  WaitUntil("the defeat",
            [] { return UIManager::FindPanel<FailTipsPanel>() || UIManager::FindPanel<CommonMessagePanel>(); });
  if (const Ref<CommonMessagePanel> revive = UIManager::FindPanel<CommonMessagePanel>())
    Tap(revive->FindChild("btn_no"));
  const Ref<FailTipsPanel> defeat = WaitForPanel<FailTipsPanel>();
  const Ref<GuideArrowPanel> advice = ExpectPointer(110, "btn_upgrade");
  EXPECT_TRUE(advice->target()->IsChildOf(defeat->FindChild("list")));
  RunFor(0.5);
  Picture("Guide110");
  Tap(advice->target());
  WaitUntil("the report", [&] { return GuideReports(*this, 110) == 1; });

  const Ref<HeroSelectPanel> picker = WaitForPanel<HeroSelectPanel>();
  WaitUntil("the heroes listed", [&] { return !picker->HeroDataList().empty(); });
  const Ref<GuideArrowPanel> first = ExpectPointer(111, Format("heroitem{0}", picker->HeroDataList()[0]->ch_heroid()));
  EXPECT_TRUE(first->target()->IsChildOf(picker->FindChild("content/herobox/herocontent/herolist")));
  RunFor(0.5);
  Picture("Guide111");
  Tap(first->target());
  WaitForPanel<HeroInfoPanel>();
  WaitUntil("the report", [&] { return GuideReports(*this, 111) == 1; });
  EXPECT_EQ(GuideReports(*this, 110), 1);
}

}  // namespace
}  // namespace dravik
