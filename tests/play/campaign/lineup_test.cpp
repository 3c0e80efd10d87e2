// The line-ups and counters of a logged-in player, against the sandbox's account.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/open_func_messages.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_model.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/equip/equip_control.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/skill/skill_select_panel.h"
#include "features/hero/skill/zhenying_skill_panel.h"
#include "features/hero/utils/eat_item_utils.h"
#include "features/lineup/pickers/zhenrong_select_equip_panel.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/pickers/zhenrong_select_juanzhou_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/task/task_guide_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/heroes/hero_growth.h"
#include "startup/loader/base_loader_control.h"
#include "tests/play/play.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using PackZhenRong::C2M_ZHENRONG_ADD;
using PackZhenRong::C2M_ZHENRONG_CHANGE;
using PackZhenRong::C2M_ZHENRONG_KUOCHONG;
using PackZhenRong::C2M_ZHENRONG_LIST;
using PackZhenRong::C2M_ZHENRONG_RENAME;
using PackZhenRong::M2C_ZHENRONG_UPDATE;
using ZhenrongUtils::ZHENRONG_ATTACK;
using ZhenrongUtils::ZHENRONG_DEFENSE;

class LineupTest : public PlayTest {
 public:
  LineupTest() { sandbox.game.RecordRequests(); }

  const Ref<Object> listener = New<Object>();

  const Ref<ZhenrongModel>& model() const { return PluginMM::zhenrong->model; }

  void EnterWithLineups() {
    EnterGame();
    WaitUntil("the line-ups", [this] { return !model()->zhenrongData->isEmpty(); });
  }

  /// A roster hero that the line-ups can hold.
  static Ref<HeroInfo> Hero(int32_t ch_hero_id, int32_t hero_id) {
    const auto hero = New<HeroInfo>();
    hero->ch_info = New<ChHerodata>();
    hero->ch_info->ch_hero_id = ch_hero_id;
    hero->ch_info->hero_id = hero_id;
    hero->ch_info->star_level = 1;
    return hero;
  }
};

TEST_F(LineupTest, TheLoginGivesTheTeamsInColourOrderWithTheirMapsAndTheCounters) {
  EnterWithLineups();
  const auto& lineups = model()->zhenrongData->zhenrongList;
  ASSERT_EQ(lineups.size(), 2);
  EXPECT_EQ(lineups[0]->id, 1);
  EXPECT_EQ(lineups[1]->color, 2);
  EXPECT_EQ(lineups[1]->nick(), Lang::GetString("zhenrong_name") + "2");
  EXPECT_EQ(lineups[0]->nick(), Lang::GetString("zhenrong_tip16", 1));
  EXPECT_EQ(lineups[0]->heroList.size(), 5);
  EXPECT_EQ(lineups[0]->items.size(), 4);
  // The heroes are the roster's own, and the power is theirs and their pieces'.
  int32_t power = 0;
  for (const auto& position : lineups[0]->heroList) {
    ASSERT_TRUE(position->ch_hero);
    EXPECT_EQ(position->ch_hero, PluginMM::hero->model->GetHeroinfo(position->ch_hero->ch_heroid()));
    power += position->ch_hero->ch_info->fight_capacity;
    power += position->equips[0]->ch_equip ? position->equips[0]->ch_equip->fight_capacity : 0;
  }
  EXPECT_EQ(lineups[0]->fight_capacity, power);
  // The pieces are the cache's own, and the scrolls their rows.
  const Ref<entity::ChEquip>& worn = lineups[0]->heroList[0]->equips[0]->ch_equip;
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn, PluginMM::equip->model->GetEquip(101, 22010101));
  ASSERT_TRUE(lineups[0]->items[1]->base_info);
  EXPECT_EQ(lineups[0]->items[1]->base_info->id, 21010402);
  EXPECT_FALSE(lineups[0]->items[2]->base_info);
  EXPECT_EQ(PluginMM::zhenrong->GetZhenrongByWanfa(ZHENRONG_DEFENSE, 1), lineups[0]);
  EXPECT_FALSE(model()->zhenrongData->Attack_zhenrong);

  WaitUntil("the counters", [] { return !PluginMM::conter->model->counters.empty(); });
  EXPECT_TRUE(PluginMM::conter->GetSubCounter(8, 3));
  EXPECT_EQ(PluginMM::conter->GetRemainTime(1), 5);
  EXPECT_TRUE(PluginMM::conter->HasRemainTime(0));
  EXPECT_TRUE(sandbox.game.Requests<PackCounters::C2M_COUNTER_GET_COUNTER>().empty());
}

TEST_F(LineupTest, AnEditedCopyIsSavedAndComesBackWithTheUpdate) {
  EnterWithLineups();
  const Ref<ZhenRongDetail> team = model()->zhenrongData->GetZhenrong(1);
  const Ref<ZhenRongDetail> copy = model()->GetZherongCopy(team);
  EXPECT_EQ(copy->nick(), team->nick());
  EXPECT_NE(copy->heroList[0], team->heroList[0]);

  // An empty position is refused before anything is sent.
  copy->heroList[4]->ch_hero = nullptr;
  model()->SendChange(copy);
  RunFor(0.5);
  EXPECT_TRUE(Contains(UIManager::DumpTree(), Lang::GetString("zhenrong_tip14")));
  EXPECT_TRUE(sandbox.game.Requests<C2M_ZHENRONG_CHANGE>().empty());

  for (int i = 0; i < 5; ++i) copy->heroList[i]->ch_hero = Hero(i + 1, 10101 + i);
  copy->other_param = "season 3";
  int updates = 0;
  model()->OnZhenrongUpdate.AddLisenter({listener, [&] { ++updates; }});
  model()->SendChange(copy);
  WaitUntil("the update", [&] { return updates > 0; });
  const auto sent = sandbox.game.Requests<C2M_ZHENRONG_CHANGE>();
  ASSERT_EQ(sent.size(), 1);
  const auto& wire = sent[0]->data;
  EXPECT_EQ(wire->hero_info[4]->ch_hero_id, 5);
  EXPECT_EQ(wire->hero_info[4]->equips.size(), 1);
  EXPECT_EQ(wire->juanzhou_equips.size(), 4);
  EXPECT_EQ(*wire->fight_capacity, copy->fight_capacity);
  EXPECT_EQ(*wire->leader_hero_id, 0);
  EXPECT_EQ(*wire->other_param, "season 3");
  EXPECT_FALSE(wire->nick.has_value());
  EXPECT_FALSE(wire->color.has_value());
  EXPECT_EQ(model()->zhenrongData->GetZhenrong(1), team);
  EXPECT_EQ(team->other_param, "season 3");
}

TEST_F(LineupTest, AModesOwnLineUpIsMadeOnceAndKept) {
  EnterWithLineups();
  const Ref<ZhenRongDetail> first = PluginMM::zhenrong->GetZhenrongByWanfa(ZHENRONG_ATTACK, 13);
  const Ref<ZhenRongDetail> again = PluginMM::zhenrong->GetZhenrongByWanfa(ZHENRONG_ATTACK, 13);
  ASSERT_TRUE(first);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first->id, 104);
  EXPECT_EQ(first->sort_id, 13);
  EXPECT_FALSE(ZhenrongModel::HaveHero(first));
  WaitUntil("the new line-up", [&] { return sandbox.game.Requests<C2M_ZHENRONG_ADD>().size() == 1; });
  EXPECT_EQ(PluginMM::zhenrong->GetZhenrongByWanfa(ZHENRONG_ATTACK, 2)->id, 1);

  // The server keeps it across a reconnection.
  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  WaitUntil("the list again", [&] { return model()->zhenrongData->GetZhenrong(104) != nullptr; });
  EXPECT_NE(model()->zhenrongData->GetZhenrong(104), first);
  EXPECT_EQ(sandbox.game.Requests<C2M_ZHENRONG_ADD>().size(), 1);
}

TEST_F(LineupTest, TheFeaturesShortcutOpensTheEditorForTheArena) {
  EnterWithLineups();
  PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_ZHENRONG);
  const Ref<ZhenrongPanel>& editor = PluginMM::zhenrong->zhenrongpanel;
  ASSERT_TRUE(editor);
  EXPECT_TRUE(PluginMM::zhenrong->IsZhenrongPanelVisable());
  EXPECT_EQ(editor->ZhenrongView->Wanfaid, 1);
  EXPECT_EQ(editor->ZhenrongView->Btn1_text, Lang::GetString("btn_ok"));
  editor->ZhenrongView->tollgateid = 101;
  PluginMM::zhenrong->ShowMain({.SelectTeamId = 1});
  EXPECT_EQ(editor->ZhenrongView->Wanfaid, 0);
  EXPECT_EQ(editor->ZhenrongView->tollgateid, 101);
}

TEST_F(LineupTest, TheEditorRefusesAnEmptyPlaceAndSavesTheEditedTeamBeforeTheFight) {
  EnterWithLineups();
  int fights = 0;
  const Ref<ZhenrongPanel> editor = PluginMM::zhenrong->ShowMain({
      .SelectTeamId = 1,
      .Btn1_text = "Fight",
      .Btn1_callback = {listener, [&](const Ref<ZhenRongDetail>& chosen) { fights += chosen->id == 1 ? 1 : 100; }},
  });
  const Ref<ZhenrongLogic>& view = editor->ZhenrongView;
  WaitUntil("the editor", [&] { return view->CurZhenRong != nullptr && PluginMM::zhenrong->IsZhenrongPanelVisable(); });
  const Ref<ZhenRongDetail> team = model()->zhenrongData->GetZhenrong(1);
  ASSERT_NE(view->CurZhenRong, team);
  const Ref<HeroInfo> first = view->CurZhenRong->heroList[0]->ch_hero;
  const Ref<HeroInfo> second = view->CurZhenRong->heroList[1]->ch_hero;
  ASSERT_TRUE(first && second);

  // A hero taken out leaves a place empty: the fight button says so, and sends nothing.
  view->OutClick("btn_edit");
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(first));
  EXPECT_EQ(view->GetSelectedHero(), 4);
  EXPECT_TRUE(view->ChangeFlag());
  EXPECT_EQ(team->heroList[0]->ch_hero, first);
  view->OutClick("btn1");
  RunFor(0.5);
  EXPECT_TRUE(Contains(UIManager::DumpTree(), Lang::GetString("zhenrong_tip14")));
  EXPECT_TRUE(sandbox.game.Requests<C2M_ZHENRONG_CHANGE>().empty());
  EXPECT_EQ(fights, 0);

  // The two first heroes change places; the team is sent before the mode's fight, and the editor closes.
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(second));
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(second));
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(first));
  view->SelectHeroLogic->OutClick("btn_surechange");
  view->OutClick("btn1");
  EXPECT_EQ(fights, 1);
  ASSERT_EQ(sandbox.game.Requests<C2M_ZHENRONG_CHANGE>().size(), 1);
  WaitUntil("the update", [&] {
    return team->heroList[0]->ch_hero && team->heroList[0]->ch_hero->ch_heroid() == second->ch_heroid();
  });
  EXPECT_EQ(team->heroList[1]->ch_hero->ch_heroid(), first->ch_heroid());
  WaitUntil("the editor closed", [] { return !PluginMM::zhenrong->IsZhenrongPanelVisable(); });

  // Without a change the fight goes on and nothing is sent.
  PluginMM::zhenrong->ShowMain(
      {.SelectTeamId = 1, .Btn1_callback = {listener, [&](const Ref<ZhenRongDetail>&) { ++fights; }}});
  // It starts from fresh copies of the saved teams.
  WaitUntil("the editor again", [&] { return PluginMM::zhenrong->IsZhenrongPanelVisable() && !view->ChangeFlag(); });
  ASSERT_TRUE(view->CurZhenRong);
  EXPECT_EQ(view->CurZhenRong->heroList[0]->ch_hero->ch_heroid(), second->ch_heroid());
  view->OutClick("btn1");
  EXPECT_EQ(fights, 2);
  EXPECT_EQ(sandbox.game.Requests<C2M_ZHENRONG_CHANGE>().size(), 1);
}

// A mode that closes the editor itself keeps it open past its fight, until it hides it through the control.
TEST_F(LineupTest, AnEditorThatTheModeClosesStaysOpenPastTheFight) {
  EnterWithLineups();
  int fights = 0;
  PluginMM::zhenrong->ShowMain(
      {.SelectTeamId = 1, .Btn1_callback = {listener, [&](const Ref<ZhenRongDetail>&) { ++fights; }}, .NotHide = true});
  const Ref<ZhenrongLogic>& view = PluginMM::zhenrong->zhenrongpanel->ZhenrongView;
  WaitUntil("the editor", [&] { return view->CurZhenRong != nullptr && PluginMM::zhenrong->IsZhenrongPanelVisable(); });
  view->OutClick("btn1");
  RunFor(0.5);
  EXPECT_EQ(fights, 1);
  EXPECT_TRUE(PluginMM::zhenrong->IsZhenrongPanelVisable());
  PluginMM::zhenrong->HideZhenrongPanel();
  WaitUntil("the editor closed", [] { return !PluginMM::zhenrong->IsZhenrongPanelVisable(); });
  EXPECT_EQ(fights, 1);
}

TEST_F(LineupTest, LeavingTheEditorAsksAboutAChangedTeamButNotAnIncompleteOne) {
  EnterWithLineups();
  const Ref<ZhenrongLogic>& view = PluginMM::zhenrong->ShowMain({.SelectTeamId = 1})->ZhenrongView;
  const auto shown_fresh = [&] {
    return PluginMM::zhenrong->IsZhenrongPanelVisable() && !view->ChangeFlag() && view->GetSelectedHero() == 5;
  };
  WaitUntil("the editor", shown_fresh);
  const Ref<HeroInfo> first = view->CurZhenRong->heroList[0]->ch_hero;

  // A place left empty: the editor closes at once and the edit is gone.
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(first));
  Tap("btn_exit");
  WaitUntil("the editor closed", [] { return !PluginMM::zhenrong->IsZhenrongPanelVisable(); });
  EXPECT_FALSE(Contains(UIManager::DumpTree(), Lang::GetString("zhenrong_tip1")));
  EXPECT_EQ(model()->zhenrongData->GetZhenrong(1)->heroList[0]->ch_hero, first);

  // A complete team that changed: the question comes, and "no" leaves without sending.
  PluginMM::zhenrong->ShowMain({.SelectTeamId = 1});
  WaitUntil("the editor again", shown_fresh);
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(first));
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(first));
  EXPECT_TRUE(view->ChangeFlag());
  Tap("btn_exit");
  WaitUntil("the question", [] { return Contains(UIManager::DumpTree(), Lang::GetString("zhenrong_tip1")); });
  EXPECT_TRUE(PluginMM::zhenrong->IsZhenrongPanelVisable());
  Tap("btn_no");
  WaitUntil("the editor closed", [] { return !PluginMM::zhenrong->IsZhenrongPanelVisable(); });
  EXPECT_TRUE(sandbox.game.Requests<C2M_ZHENRONG_CHANGE>().empty());
}

TEST_F(LineupTest, AnUpdateOfAnUnknownTeamSkipsOnlyThatTeam) {
  EnterWithLineups();
  const auto update = New<M2C_ZHENRONG_UPDATE>();
  for (const int32_t id : {1, 250, 2}) {
    const auto& record = update->data.Ensure().emplace_back(New<PackZhenRong::ZhenRongDetail>());
    record->id = id;
    record->sort_id = 1;
    record->other_param = "changed";
  }
  int updates = 0;
  model()->OnZhenrongUpdate.AddLisenter({listener, [&] { ++updates; }});
  {
    const ExpectedErrors errors;
    OpcodeMap::DispatchProbuf(ToInt(M2C_ZHENRONG_UPDATE::kOpcode), update);
  }
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(model()->zhenrongData->GetZhenrong(2)->other_param, "changed");
  EXPECT_FALSE(model()->zhenrongData->GetZhenrong(250));
}

// A team as the server sends it: any number of places, pieces without a hero, scrolls without a count.
TEST_F(LineupTest, AnUpdatedTeamHasFivePlacesAndKeepsOnlyCountedScrollsWithARow) {
  EnterWithLineups();
  const Ref<ZhenRongDetail> team = model()->zhenrongData->GetZhenrong(1);
  Array<int32_t> heroes;
  for (const auto& position : team->heroList) heroes.push_back(position->ch_hero->ch_heroid());
  const auto send = [&](int places) {
    const auto update = New<M2C_ZHENRONG_UPDATE>();
    const auto& record = update->data.Ensure().emplace_back(New<PackZhenRong::ZhenRongDetail>());
    record->id = 1;
    record->sort_id = 1;
    for (int i = 0; i < places; ++i) {
      const auto& place = record->hero_info.Ensure().emplace_back(New<PackZhenRong::ZhenRongHeroInfo>());
      // The first place has no hero but wears a piece; the rest take the team's heroes round again.
      place->ch_hero_id = i == 0 ? 0 : heroes[i % 5];
      place->hero_id = i == 0 ? 0 : team->heroList[i % 5]->ch_hero->ch_info->hero_id;
      const auto& piece = place->equips.Ensure().emplace_back(New<PackChEquip::ChEquip>());
      piece->id = i == 0 ? 101 : 0;
      piece->equip_id = i == 0 ? 22010101 : 0;
    }
    for (const auto& [item, count] : {std::pair{21010402, 0}, {21010402, 2}, {99999999, 1}}) {
      const auto& scroll = record->juanzhou_equips.Ensure().emplace_back(New<PackZhenRong::ZhenRongEquip>());
      scroll->equip_id = item;
      scroll->equip_num = count;
    }
    const ExpectedErrors errors;  // The table has no row for the third scroll.
    OpcodeMap::DispatchProbuf(ToInt(M2C_ZHENRONG_UPDATE::kOpcode), update);
  };

  send(7);
  ASSERT_EQ(team->heroList.size(), 5);
  EXPECT_FALSE(team->heroList[0]->ch_hero);
  EXPECT_EQ(team->heroList[0]->equips[0]->ch_equip, PluginMM::equip->model->GetEquip(101, 22010101));
  for (int i = 1; i < 5; ++i) EXPECT_EQ(team->heroList[i]->ch_hero->ch_heroid(), heroes[i]) << i;
  ASSERT_EQ(team->items.size(), 4);
  EXPECT_FALSE(team->items[0]->base_info);  // None taken.
  ASSERT_TRUE(team->items[1]->base_info);
  EXPECT_EQ(team->items[1]->base_info->id, 21010402);
  EXPECT_EQ(team->items[1]->max_num, 3);    // The row's, not the count sent.
  EXPECT_FALSE(team->items[2]->base_info);  // No such item.
  EXPECT_FALSE(team->items[3]->base_info);

  send(3);
  ASSERT_EQ(team->heroList.size(), 5);
  EXPECT_EQ(team->heroList[2]->ch_hero->ch_heroid(), heroes[2]);
  EXPECT_FALSE(team->heroList[3]->ch_hero);
  EXPECT_FALSE(team->heroList[4]->ch_hero);
  EXPECT_EQ(team->heroList[4]->hero_index, 4);
}

// A scroll slot sends what the bag holds of the item, at most what the team takes into a fight, and the id even when
// the bag holds none.
// A position goes out with its hero's configuration id from the hero's own record, also for a hero that the tables
// lack, and an empty one with nothing.
TEST_F(LineupTest, ASentPositionNamesItsHeroByTheHerosOwnRecord) {
  EnterWithLineups();
  const Ref<ZhenRongDetail> copy = model()->GetZherongCopy(model()->zhenrongData->GetZhenrong(1));
  copy->heroList[0]->ch_hero = Hero(7, 98765);
  copy->heroList[1]->ch_hero = Hero(8, 10101);
  copy->heroList[2]->ch_hero = nullptr;
  const auto wire = model()->GetZhenrongSendData(copy);
  ASSERT_EQ(wire->hero_info.size(), 5);
  const std::pair<int32_t, int32_t> kSent[] = {{98765, 7}, {10101, 8}, {0, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(wire->hero_info[i]->hero_id, kSent[i].first) << i;
    EXPECT_EQ(wire->hero_info[i]->ch_hero_id, kSent[i].second) << i;
  }
}

TEST_F(LineupTest, ASentScrollCountsTheBagUpToWhatTheTeamTakes) {
  EnterWithLineups();
  const Ref<ZhenRongDetail> copy = model()->GetZherongCopy(model()->zhenrongData->GetZhenrong(1));
  copy->items[0]->base_info = DB::EquipBaseDic[21010402];
  copy->items[0]->max_num = 3;
  copy->items[1]->clear();
  using Stacks = std::vector<std::pair<int32_t, int64_t>>;
  for (const auto& [stacks, sent] : {std::pair{Stacks{{21010402, 2}}, 2},
                                     {Stacks{{21010402, 2}, {21010401, 9}, {21010402, 4}}, 3},
                                     {Stacks{{21010401, 9}}, 0}}) {
    PluginMM::package->model->ItemList.clear();
    for (const auto& [item, count] : stacks) {
      PluginMM::package->model->ItemList.push_back(Make<PackChItemPackage::ItemPackage>([&](auto& e) {
        e.equip_id = item;
        e.stack_num = count;
      }));
    }
    const auto wire = model()->GetZhenrongSendData(copy);
    ASSERT_EQ(wire->juanzhou_equips.size(), 4);
    EXPECT_EQ(wire->juanzhou_equips[0]->equip_id, 21010402);
    EXPECT_EQ(wire->juanzhou_equips[0]->equip_num, sent) << stacks.size();
    EXPECT_EQ(wire->juanzhou_equips[1]->equip_id, 0);
    EXPECT_EQ(wire->juanzhou_equips[1]->equip_num, 0);
  }
}

// A hero's place number counts every team before its own, the modes' teams too, though those are not searched; a
// team's name falls back on its colour, then its place of arrival, then its id; a copy keeps the name it was made with.
TEST_F(LineupTest, PlaceNumbersCountModeTeamsAndNamesFallBackInOrder) {
  EnterWithLineups();
  auto& lineups = model()->zhenrongData->zhenrongList;
  const Ref<ZhenRongDetail> mode_team = PluginMM::zhenrong->GetZhenrongByWanfa(ZHENRONG_ATTACK, 13);
  const Ref<ZhenRongDetail> team = model()->zhenrongData->GetZhenrong(1);
  lineups = Array<Ref<ZhenRongDetail>>{mode_team, team, model()->zhenrongData->GetZhenrong(2)};
  const int32_t hero = team->heroList[2]->ch_hero->ch_heroid();
  mode_team->heroList[0]->ch_hero = team->heroList[2]->ch_hero;
  EXPECT_EQ(model()->GetHeroInZhenRongPos(hero), 8);
  EXPECT_EQ(model()->GetHeroInZhenRongPos(987654), 0);
  team->heroList[2]->ch_hero = nullptr;
  EXPECT_EQ(model()->GetHeroInZhenRongPos(hero), 0);  // Only in the mode's team.

  const auto named = [](int32_t id, int32_t color, int32_t teamindex) {
    const auto lineup = New<ZhenRongDetail>();
    lineup->id = id;
    lineup->color = color;
    lineup->teamindex = teamindex;
    return lineup->nick();
  };
  EXPECT_EQ(named(103, 2, 0), Lang::GetString("zhenrong_name") + "2");
  EXPECT_EQ(named(3, 0, 2), Lang::GetString("zhenrong_tip16", 3));
  EXPECT_EQ(named(103, 0, 2), Lang::GetString("zhenrong_tip26", Lang::GetString("wanfazhenrong_tip") + "103"));

  const std::string before = team->nick();
  const Ref<ZhenRongDetail> copy = model()->GetZherongCopy(team);
  int updates = 0;
  model()->OnZhenrongUpdate.AddLisenter({listener, [&] { ++updates; }});
  for (const int32_t id : {250, 1}) {
    OpcodeMap::DispatchProbuf(ToInt(PackZhenRong::M2C_ZHENRONG_RENAME::kOpcode),
                              Make<PackZhenRong::M2C_ZHENRONG_RENAME>([&](auto& r) {
      r.id = id;
      r.nick = "Vanguard";
    }));
    EXPECT_EQ(updates, id == 1 ? 1 : 0) << id;  // No team 250: nothing changes.
  }
  EXPECT_EQ(team->nick(), "Vanguard");
  EXPECT_EQ(copy->nick(), before);
}

// A bag piece marks a worn one as bettered only when it fits the hero and is both stronger and of a higher quality.
TEST_F(LineupTest, ABetterPieceNeedsMorePowerAndAHigherQuality) {
  EnterWithLineups();
  const Ref<entity::EquipBase> row = DB::EquipBaseDic[22010401];  // Of colour 3, as the worn piece.
  const int32_t quality = row->quality;
  struct Restore {
    Ref<entity::EquipBase> row;
    int32_t quality;
    ~Restore() { row->quality = quality; }
  } restore{row, quality};
  const auto position = New<ZhenRongHeroInfo>();
  position->ch_hero = Hero(30, 10103);
  const auto& slot = position->equips.emplace_back(New<ZhenrongEquipInfo>());
  slot->ch_equip = PluginMM::equip->model->GetEquip(601, 22010301);
  slot->ch_equip->fight_capacity = 100;
  ASSERT_EQ(DB::EquipBaseDic[22010301]->quality, 3);
  struct Case {
    int32_t item, quality, power;
    bool better;
  };
  int32_t instance = 610;
  for (const auto& [item, with_quality, power, better] :
       {Case{22010401, 4, 120, true},
        {22010401, 3, 120, false},
        {22010401, 5, 100, false},
        {22010201, 5, 500, false}}) {  // The last is of another colour.
    DB::EquipBaseDic[item]->quality = item == 22010401 ? with_quality : DB::EquipBaseDic[item]->quality;
    const auto stack = Make<PackChItemPackage::ItemPackage>([&](auto& e) {
      e.equip_id = item;
      e.ch_equip_id = ++instance;
      e.stack_num = 1;
    });
    stack->ch_equipinfo()->fight_capacity = power;
    EXPECT_EQ(model()->haveBetterEquip({stack}, slot, position, 1, nullptr), better) << with_quality << " " << power;
  }
}

// The scroll picker offers each scroll item of the bag once, with its stacks added up and the slot that already holds
// it; a bag without scrolls opens nothing and says so.
TEST_F(LineupTest, TheScrollPickerAddsUpStacksAndShowsTheSlotHoldingEach) {
  EnterWithLineups();
  const Ref<ZhenRongDetail> copy = model()->GetZherongCopy(model()->zhenrongData->GetZhenrong(1));
  for (const auto& slot : copy->items) slot->clear();
  copy->items[2]->base_info = DB::EquipBaseDic[21010402];
  const auto bag = [](std::initializer_list<std::pair<int32_t, int64_t>> stacks) {
    auto& items = PluginMM::package->model->ItemList;
    items.clear();
    for (const auto& [item, count] : stacks) {
      items.push_back(Make<PackChItemPackage::ItemPackage>([&](auto& e) {
        e.equip_id = item;
        e.stack_num = count;
      }));
    }
  };
  // Two stacks of one scroll, another scroll, an empty stack and an item of another kind.
  bag({{21010402, 2}, {21010401, 1}, {21010402, 4}, {21010403, 0}, {21010114, 3}});
  const Ref<ZhenrongSelectJuanzhouPanel> picker = PluginMM::zhenrong->ShowJuanzhouSelect(copy->items, {}, {}, {});
  ASSERT_TRUE(picker);
  EXPECT_EQ(PluginMM::zhenrong->juanzhoupanel, picker);
  std::map<int32_t, std::pair<int32_t, Ref<ZhenrongJuanzhouInfo>>> offered;
  for (const auto& item : picker->offered())
    offered[item->equip_id] = {item->stack_num, item->data.As<ZhenrongJuanzhouInfo>()};
  ASSERT_EQ(offered.size(), 2);
  EXPECT_EQ(offered[21010402].first, 6);
  EXPECT_EQ(offered[21010402].second, copy->items[2]);
  EXPECT_EQ(offered[21010401].first, 1);
  EXPECT_FALSE(offered[21010401].second);
  picker->Hide();

  bag({{21010403, 0}, {21010114, 3}});
  EXPECT_FALSE(PluginMM::zhenrong->ShowJuanzhouSelect(copy->items, {}, {}, {}));
  RunFor(0.5);
  EXPECT_TRUE(Contains(UIManager::DumpTree(), Lang::GetString("zhenrong_tip6")));
}

TEST_F(LineupTest, APieceTakenOffEveryTeamComesBackOffBeforeTheAnswer) {
  EnterWithLineups();
  const Ref<ZhenRongDetail> team = model()->zhenrongData->GetZhenrong(1);
  ASSERT_TRUE(team->heroList[0]->equips[0]->ch_equip);
  Array<int32_t> unbound;
  bool empty_at_answer = false;
  model()->OnEquipUnbind.AddLisenter({listener, [&](Array<int32_t> ids) {
    unbound = std::move(ids);
    empty_at_answer = !team->heroList[0]->equips[0]->ch_equip;
  }});
  model()->SendUnbindEquip({101});
  WaitUntil("the answer", [&] { return !unbound.empty(); });
  EXPECT_EQ(unbound, Array<int32_t>{101});
  EXPECT_TRUE(empty_at_answer);
  EXPECT_FALSE(ZhenrongUtils::isEquipUsed(PluginMM::equip->model->GetEquip(101, 22010101)));
}

TEST_F(LineupTest, AFurtherTeamIsPaidForInDiamondsAndRefusedWithoutThem) {
  EnterWithLineups();
  const auto server_gold = [this] {
    int64_t gold = 0;
    sandbox.game.ForEachSession(
        [&](sandbox::Session& session) { gold = sandbox::AccountOf(session).character->gold.value_or(0); });
    return gold;
  };
  const auto set_server_gold = [this](int64_t gold) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) { sandbox::AccountOf(session).character->gold = gold; });
  };
  const size_t teams = model()->zhenrongData->zhenrongList.size();

  set_server_gold(sandbox::kNewTeamPrice - 1);
  model()->SendExtend();
  WaitUntil("the refusal", [&] { return sandbox.game.Requests<C2M_ZHENRONG_KUOCHONG>().size() == 1; });
  RunFor(1);
  EXPECT_EQ(model()->zhenrongData->zhenrongList.size(), teams);
  EXPECT_EQ(server_gold(), sandbox::kNewTeamPrice - 1);

  set_server_gold(sandbox::kNewTeamPrice + 20);
  model()->SendExtend();
  WaitUntil("the new team", [&] { return model()->zhenrongData->zhenrongList.size() == teams + 1; });
  EXPECT_EQ(server_gold(), 20);
  WaitUntil("the diamonds on screen", [] { return PluginMM::character->model->Character->gold == 20; });
}

TEST_F(LineupTest, AWatchedAdvertGivesACountersUsesBack) {
  EnterWithLineups();
  WaitUntil("the counters", [] { return !PluginMM::conter->model->counters.empty(); });
  Array<int32_t> reset;
  PluginMM::conter->model->RecvAdReset.AddLisenter({listener, [&](int32_t id) { reset.push_back(id); }});
  PluginMM::conter->model->counters[4]->count = 3;
  PluginMM::conter->model->SendC2M_COUNTER_AD_RESET_TIMES(999);  // No such counter: refused, unanswered.
  PluginMM::conter->model->SendC2M_COUNTER_AD_RESET_TIMES(4);
  WaitUntil("the reset", [&] { return !reset.empty() && PluginMM::conter->model->counters[4]->count == 0; });
  EXPECT_EQ(reset, Array<int32_t>{4});
  EXPECT_EQ(PluginMM::conter->GetRemainTime(4), 3);
}

// A refresh time that has passed since the counters came asks for them again, one pair at a time: the looks while its
// answer is on the way ask nothing more.
TEST_F(LineupTest, APastRefreshTimeAsksOnceUntilTheAnswer) {
  EnterWithLineups();
  WaitUntil("the counters", [] { return !PluginMM::conter->model->counters.empty(); });
  RunFor(2);
  sandbox.game.On<PackCounters::C2M_COUNTER_GET_COUNTER>([](sandbox::Session&, auto) {});
  // No refresh time, or none given, asks for nothing.
  for (const Optional<int32_t> none : {Optional<int32_t>(0), Optional<int32_t>()}) {
    PluginMM::conter->model->counters[1]->update_sec = none;
    PluginMM::conter->GetCounter(1);
  }
  RunFor(0.5);
  EXPECT_TRUE(sandbox.game.Requests<PackCounters::C2M_COUNTER_GET_COUNTER>().empty());
  PluginMM::conter->model->counters[1]->update_sec = static_cast<int32_t>(TimeUtils::GetServerTimeSec() - 1);
  PluginMM::conter->GetCounter(1);
  PluginMM::conter->GetCounter(1);
  WaitUntil("a pair", [&] { return sandbox.game.Requests<PackCounters::C2M_COUNTER_GET_COUNTER>().size() == 1; });
  PluginMM::conter->GetCounter(1);
  PluginMM::conter->GetCounter(2);
  RunFor(0.5);
  EXPECT_EQ(sandbox.game.Requests<PackCounters::C2B_COUNTER_GET_COUNTER>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<PackCounters::C2M_COUNTER_GET_COUNTER>().size(), 1);
}

/// The editor on the campaign's team 1, once its copies are shown.
class EditorTest : public LineupTest {
 public:
  Ref<ZhenrongLogic> OpenEditor() {
    EnterWithLineups();
    WaitUntil("the bag", [] { return PluginMM::package->model->HasBag(); });
    const Ref<ZhenrongLogic>& view =
        PluginMM::zhenrong->ShowMain({.SelectTeamId = 1, .Wanfaid = 2, .Btn1_text = "Fight"})->ZhenrongView;
    WaitUntil("the editor",
              [&] { return PluginMM::zhenrong->IsZhenrongPanelVisable() && view->GetSelectedHero() == 5; });
    RunFor(0.5);
    return view;
  }
  static Array<int32_t> Placed(const Ref<ZhenRongDetail>& team) {
    Array<int32_t> ids;
    for (const auto& position : team->heroList) ids.push_back(position->ch_hero ? position->ch_hero->ch_heroid() : 0);
    return ids;
  }
};

// A colour's tab leaves the picker with the heroes of that colour; the first tab lists them all again.
TEST_F(EditorTest, ThePickersColourTabsKeepTheHeroesOfTheirColour) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  Tap("titlebox/btn_edit");
  WaitUntil("the picker", [&] { return view->changeHeroShow() && !view->SelectHeroLogic->ShowHeroList().empty(); });
  const auto colours = [&] {
    std::set<int32_t> seen;
    for (const auto& hero : view->SelectHeroLogic->ShowHeroList()) seen.insert(hero->base_info()->color_sort_id);
    return seen;
  };
  const std::set<int32_t> all = colours();
  ASSERT_GT(all.size(), 1);
  const int32_t colour = *all.rbegin();
  Tap(FindNode(Format("hero_selecttab/tap_{0}", colour)));
  WaitUntil("the colour's heroes", [&] { return colours() == std::set<int32_t>{colour}; });
  Tap(FindNode("hero_selecttab/tap_0"));
  WaitUntil("every hero", [&] { return colours() == all; });
}

TEST_F(EditorTest, ThePickerListsAllowedHeroesByPowerAndANewLeaderIsToldOfItsCamp) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  Tap("titlebox/btn_edit");
  WaitUntil("the picker", [&] { return view->changeHeroShow() && !view->SelectHeroLogic->ShowHeroList().empty(); });
  const auto& shown = view->SelectHeroLogic->ShowHeroList();
  EXPECT_EQ(shown.size(), std::ranges::count_if(PluginMM::hero->model->heroList,
                                                [](const auto& hero) { return hero->ch_info->star_level > 0; }));
  for (int i = 1; i < shown.size(); ++i) {
    EXPECT_GE(shown[i - 1]->ch_info->fight_capacity, shown[i]->ch_info->fight_capacity);
  }
  for (const auto& hero : shown) EXPECT_EQ(view->SelectHeroLogic->isHeroSelect(hero), hero->ch_heroid() <= 5);

  // The first leader in a team without one leads it, and its camp's tip opens; taking it out leaves no leader. Oren
  // leads the valley clans.
  const Ref<HeroInfo> leader = PluginMM::hero->model->GetHeroinfo(7);
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(view->CurZhenRong->heroList[0]->ch_hero));
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(leader));
  EXPECT_EQ(Placed(view->CurZhenRong)[0], 7);
  EXPECT_EQ(view->CurZhenRong->leader_chhero_id, 7);
  WaitUntil("the camp's tip", [] { return FindOne<ZhenyingSkillPanel>() && FindOne<ZhenyingSkillPanel>()->IsShow(); });
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(leader));
  EXPECT_EQ(view->CurZhenRong->leader_chhero_id, 0);
}

// The picker lets a waiting guide look for its cards once they are drawn: as it shows and at each rebuild it asks for
// the later of the guides' two choices, the one that leaves the cards time to settle.
TEST_F(EditorTest, ThePickerAsksTheGuidesLateChoiceAsItShowsAndRebuilds) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  int late = 0;
  int soon = 0;
  const Ref<Object> owner = New<Object>();
  PluginMM::task_guide->RecvLateUpdate.AddLisenter(owner, [&] { ++late; });
  PluginMM::task_guide->RecvGuideUpdate.AddLisenter(owner, [&] { ++soon; });
  Tap("titlebox/btn_edit");
  WaitUntil("the picker", [&] { return view->changeHeroShow() && !view->SelectHeroLogic->ShowHeroList().empty(); });
  // The show and each of its rebuilds (the show's own, the editor's, a tab put back); only the editor, for its own
  // part, asks the sooner choice.
  EXPECT_GE(late, 2);
  EXPECT_EQ(soon, 1);
  late = soon = 0;
  view->SelectHeroLogic->updateview();
  EXPECT_EQ(late, 1);
  EXPECT_EQ(soon, 0);
}

// Rowan of team 1 and Oren both lead the valley clans: with both placed, closing the picker asks which one leads.
TEST_F(EditorTest, ClosingThePickerOverTwoLeadersAsksWhichLeads) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  constexpr int32_t kRowan = 3;
  constexpr int32_t kOren = 7;
  Tap("titlebox/btn_edit");
  WaitUntil("the picker", [&] { return view->changeHeroShow() && !view->SelectHeroLogic->ShowHeroList().empty(); });
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(view->CurZhenRong->heroList[0]->ch_hero));
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(PluginMM::hero->model->GetHeroinfo(kOren)));
  // The first leader to join a team without one leads it.
  EXPECT_EQ(view->CurZhenRong->leader_chhero_id, kOren);
  Tap("btn_surechange");
  const Ref<SkillSelectPanel> choice = WaitForPanel<SkillSelectPanel>();
  WaitUntil("the choice", [&] { return choice->Visible(); });
  const Weak<List> rows = choice->FindChild<List>("list");
  ASSERT_EQ(rows->ItemCount(), 2);
  // Oren, who leads now, is chosen; Rowan takes over.
  EXPECT_TRUE(rows->FindItemByData(PluginMM::hero->model->GetHeroinfo(kOren))->GetComponent<Toggle>()->isOn());
  Tap(rows->FindItemByData(PluginMM::hero->model->GetHeroinfo(kRowan)));
  RunFor(0.5);
  Tap(choice->FindChild("btn_sure"));
  WaitUntil("the new leader", [&] { return view->CurZhenRong->leader_chhero_id == kRowan; });
  EXPECT_TRUE(view->ChangeFlag());
  // The colours' powers fly to the total, which pulses at each arrival.
  RunFor(2);
}

TEST_F(EditorTest, ATeamsTabScrollsTheStripToItsTeamAndChoosesIt) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  const int32_t first = view->CurZhenRong->id;
  Tap("teamindex1");
  WaitUntil("the second team", [&] { return view->CurZhenRong == view->ZhenRongList()[1]; });
  Tap("teamindex0");
  WaitUntil("the first team", [&] { return view->CurZhenRong->id == first; });
  EXPECT_EQ(view->CurZhenRong, view->ZhenRongList()[0]);
}

TEST_F(EditorTest, SwitchingTeamsWithEditsAsksAndNoDropsThem) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  const Array<int32_t> saved = Placed(model()->zhenrongData->GetZhenrong(1));
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(view->CurZhenRong->heroList[0]->ch_hero));
  ASSERT_TRUE(view->ChangeFlag());
  const Vector2 center = CenterOf(view->FindChild("teamcontent"));
  // Three fifths of a team's width, on a screen at half the layout's scale.
  // Beside the cards, on the team's own ground.
  Drag(center + Vector2{120, 65}, center + Vector2{-180, 65});
  WaitUntil("the question", [] { return Contains(UIManager::DumpTree(), Lang::GetString("zhenrong_tip1")); });
  // The view has moved on at once; the answer comes later.
  EXPECT_EQ(view->CurZhenRong->id, 2);
  Tap("btn_no");
  WaitUntil("the fresh copies", [&] { return !view->ChangeFlag(); });
  const Ref<ZhenRongDetail> first = view->ZhenRongList().Find([](const auto& team) { return team->id == 1; });
  EXPECT_EQ(Placed(first), saved);
  EXPECT_TRUE(sandbox.game.Requests<C2M_ZHENRONG_CHANGE>().empty());
}

TEST_F(EditorTest, AFifthScrollIsRefusedAndAPieceOfAnotherPlaceSwapsWithIt) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  // Three more books in the bag: with the team's two, five kinds.
  const auto books = New<PackChItemPackage::M2C_CHITEM_PACKAGE_UPDATE>();
  for (int16_t book = 3; book <= 5; ++book) {
    books->items.Ensure().push_back(Make<PackChItemPackage::ItemPackage>([&](auto& e) {
      e.order_by = static_cast<int16_t>(100 + book);
      e.equip_id = 21010400 + book;
      e.ch_equip_id = 9100 + book;
      e.stack_num = 2;
    }));
  }
  OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_UPDATE::kOpcode), books);
  RunFor(0.5);
  Tap("item_group/juanzhouitem3");
  const Ref<ZhenrongSelectJuanzhouPanel> picker = WaitForPanel<ZhenrongSelectJuanzhouPanel>();
  Tap("juanzhouitem21010403");
  Tap("juanzhouitem21010404");
  WaitUntil("four scrolls", [&] { return view->CurZhenRong->items[3]->base_info != nullptr; });
  Tap("juanzhouitem21010405");
  WaitUntil("the refusal", [] { return Contains(UIManager::DumpTree(), Lang::GetString("zhenrong_tip8")); });
  for (const auto& slot : view->CurZhenRong->items) EXPECT_NE(slot->base_info->id, 21010405);
  Tap("btn_ok");
  WaitUntil("the picker closed", [&] { return !picker->IsShow(); });
  EXPECT_TRUE(view->ChangeFlag());

  // Tamsin takes the second place; the first place's piece, chosen for her, swaps with hers, since both are of fire.
  Tap("titlebox/btn_edit");
  WaitUntil("the picker", [&] { return view->changeHeroShow(); });
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(PluginMM::hero->model->GetHeroinfo(2)));
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(PluginMM::hero->model->GetHeroinfo(6)));
  EXPECT_EQ(Placed(view->CurZhenRong)[1], 6);
  Tap("btn_surechange");
  WaitUntil("the picker closed", [&] { return !view->changeHeroShow(); });
  const Ref<entity::ChEquip> first = view->CurZhenRong->heroList[0]->equips[0]->ch_equip;
  const Ref<entity::ChEquip> second = view->CurZhenRong->heroList[1]->equips[0]->ch_equip;
  ASSERT_TRUE(first);
  Tap("equiplist/equipment2/equipment");
  WaitForPanel<ZhenrongSelectEquipPanel>();
  Tap(Format("equipitem{0}/right_info/btn_equip", first->id));
  WaitUntil("the swap", [&] { return view->CurZhenRong->heroList[1]->equips[0]->ch_equip == first; });
  EXPECT_EQ(view->CurZhenRong->heroList[0]->equips[0]->ch_equip, second);
  EXPECT_EQ(model()->zhenrongData->GetZhenrong(1)->heroList[0]->equips[0]->ch_equip, first);
}

TEST_F(EditorTest, ARenameIsSentAndAnEmptyNameIsPutBack) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  const Weak<InputField> name = FindNode("teamname")->GetComponent<InputField>();
  name->set_text("");
  name->onEndEdit.Invoke("");
  WaitUntil("the empty name's tip", [] { return Contains(UIManager::DumpTree(), Lang::GetString("common_kong")); });
  EXPECT_EQ(name->text(), view->CurZhenRong->nick());
  name->set_text("Vanguard");
  name->onEndEdit.Invoke("Vanguard");
  WaitUntil("the new name", [&] { return model()->zhenrongData->GetZhenrong(1)->nick() == "Vanguard"; });
  const auto renames = sandbox.game.Requests<C2M_ZHENRONG_RENAME>();
  ASSERT_EQ(renames.size(), 1);
  EXPECT_EQ(renames[0]->id, 1);
  EXPECT_EQ(renames[0]->nick, "Vanguard");
}

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

// What an opening does to the team on screen: a championship season other than the team's takes every hero off (the
// scrolls go too, and the editor's own filling puts the bag's back), the same season keeps them, and only the third
// stage fills the empty places of its team.
TEST_F(EditorTest, AnOpeningRenewsATeamOfAnotherSeasonAndFillsTheThirdStagesTeam) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  const Ref<ZhenRongDetail> team = model()->zhenrongData->GetZhenrong(1);
  const auto rules = New<ChampionshipZhenrongData>();
  rules->color_list = {1, 2, 3, 4, 5};
  rules->quality_list = {1, 2, 3, 4, 5};
  const auto open = [&](int32_t mode, Ref<Object> param, Optional<int32_t> stage) {
    PluginMM::zhenrong->ShowMain(
        {.SelectTeamId = 1, .Wanfaid = mode, .tollgateid = stage, .param = std::move(param), .Btn1_text = "Fight"});
    RunFor(0.3);
    return view->CurZhenRong;
  };

  rules->other_params = "season 9";
  const Ref<ZhenRongDetail> renewed = open(13, rules, {});
  EXPECT_EQ(view->ZhenRongList().size(), 1);  // The championship edits only its own.
  EXPECT_EQ(Placed(renewed), (Array<int32_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(renewed->other_param, "season 9");
  EXPECT_TRUE(view->ChangeFlag());
  EXPECT_TRUE(ZhenrongModel::IsValid(team));  // The model's own stays as the server sent it.

  rules->other_params = team->other_param;
  EXPECT_EQ(Placed(open(13, rules, {})), Placed(team));
  EXPECT_FALSE(view->ChangeFlag());

  team->heroList[4]->clearHero();
  const Ref<ZhenRongDetail> elsewhere = open(2, nullptr, 101020);
  EXPECT_FALSE(elsewhere->heroList[4]->ch_hero);
  EXPECT_FALSE(view->ChangeFlag());
  const Ref<ZhenRongDetail> filled = open(2, nullptr, 101030);
  EXPECT_TRUE(ZhenrongModel::IsValid(filled));
  EXPECT_TRUE(view->ChangeFlag());
  std::set<int32_t> heroes;
  for (const auto& position : filled->heroList) heroes.insert(position->ch_hero->ch_heroid());
  EXPECT_EQ(heroes.size(), 5);
}

TEST(LineupRules, EachModeHasItsLineUpIdAndGroup) {
  const std::vector<std::pair<int32_t, int32_t>> ids = {{0, 1},    {1, 1},    {6, 1},    {7, 99}, {8, 1},
                                                        {9, 100},  {19, 110}, {20, 111}, {21, 1}, {23, 1},
                                                        {24, 112}, {31, 119}, {32, 1}};
  for (const auto& [mode, id] : ids) EXPECT_EQ(ZhenrongUtils::GetZhenrongid(mode), id) << mode;
  EXPECT_FALSE(ZhenrongUtils::isActivityBoss(8));
  EXPECT_TRUE(ZhenrongUtils::is_champion(13));
  EXPECT_TRUE(ZhenrongUtils::IsNormalZhenrong(98));
  EXPECT_FALSE(ZhenrongUtils::IsNormalZhenrong(99));
}

/// A colour's flight to the power that lands once the hero picker has hidden the number plays nothing on it.
TEST_F(EditorTest, AFlightToThePowerThatLandsUnderThePickerPlaysNothing) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  Tap("titlebox/btn_edit");
  WaitUntil("the picker", [&] { return view->changeHeroShow(); });
  ASSERT_FALSE(FindNode("power/pow_info"));
  static_cast<IIconFlyInterface&>(*view).OnFlyToTarget(1, 3, 0);
}

// Under the picker a tap on a placed hero takes it out; a hold shows the hero instead, and its release takes nothing.
TEST_F(EditorTest, AHeldHeroUnderThePickerIsShownAndStaysPlaced) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  Tap("titlebox/btn_edit");
  WaitUntil("the picker", [&] { return view->changeHeroShow(); });
  const Array<int32_t> placed = Placed(view->CurZhenRong);
  const Weak<SceneObject> team = view->FindChild<List>("teamlist")->FindItemByData(Value(view->CurZhenRong));
  ASSERT_TRUE(team);
  int details = 0;
  MyPanel2::OnStartShowEvent.Add(listener, [&](const Ref<MyPanel2>& shown) {
    if (As<HeroInfoPanel>(shown)) ++details;
  });
  Press(CenterOf(mygui_ext::FindChild(team, "heroitem0")));
  WaitUntil("the hero's detail", [&] { return details > 0; });
  Release();
  RunFor(1);
  EXPECT_EQ(details, 1);
  EXPECT_EQ(Placed(view->CurZhenRong), placed);
}

// A team's cards are the line-up's own: each shows its hero's element and none of the roster's marks once the picker
// and the roster have counted the places, and the power only while the picker is open.
TEST_F(EditorTest, TheCardsShowTheirElementAndNoRosterMark) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  const auto cards = [&](bool power) {
    const Weak<SceneObject> team = view->FindChild<List>("teamlist")->FindItemByData(Value(view->CurZhenRong));
    ASSERT_TRUE(team);
    for (int i = 0; i < 5; ++i) {
      const Ref<HeroInfo>& hero = view->CurZhenRong->heroList[i]->ch_hero;
      ASSERT_TRUE(hero);
      const Weak<SceneObject> card = mygui_ext::FindChild(team, Format("heroitem{0}", i));
      EXPECT_FALSE(mygui_ext::FindChild(card, "hero/icon_zhenrong")->IsActiveSelf()) << i;
      EXPECT_EQ(mygui_ext::FindChild(card, "hero/arrtri_info")->IsActiveSelf(), power) << i;
      const Weak<SceneObject> element = mygui_ext::FindChild(card, "icon_element");
      ASSERT_TRUE(element);
      EXPECT_TRUE(element->IsActiveSelf()) << i;
      EXPECT_EQ(mygui_ext::GetSpriteName(element->GetComponent<Image>()),
                Format("icon_element{0}", hero->base_info()->color_sort_id))
          << i;
    }
  };
  Tap("titlebox/btn_edit");
  WaitUntil("the picker", [&] { return view->changeHeroShow(); });
  for (const auto& hero : PluginMM::hero->model->heroList) hero->in_zhenrong_pos = 1;
  view->updateTeamView();
  cards(true);
  view->SelectHeroLogic->OutClick("btn_surechange");
  WaitUntil("closed", [&] { return !view->changeHeroShow(); });
  cards(false);
}

// A piece worn by a hero whose kind the tables lack keeps its row, marked as worn here without a face, and the rows
// after it are drawn.
TEST_F(EditorTest, ThePiecePickerDrawsEveryRowThoughAWearerLacksItsRow) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  Ref<ZhenRongHeroInfo> worn_at;
  for (const auto& position : view->CurZhenRong->heroList) {
    if (position->ch_hero && position->equips[0]->ch_equip) worn_at = position;
  }
  ASSERT_TRUE(worn_at) << "no position wears a piece";
  Array<Ref<PackChItemPackage::ItemPackage>> stacks =
      EatitemUtils::GetAllEquipList([](const auto&) { return true; }, false);
  ASSERT_GE(stacks.size(), 2);
  const ExpectedErrors lacking;
  worn_at->ch_hero = Hero(worn_at->ch_hero->ch_heroid(), 999999);
  PluginMM::zhenrong->ShowEquipSelect(stacks, view->CurZhenRong->heroList[0]->equips[0], view->CurZhenRong, {});
  const Ref<ZhenrongSelectEquipPanel> picker = WaitForPanel<ZhenrongSelectEquipPanel>();
  WaitUntil("drawn", [&] { return picker->Visible(); });
  EXPECT_TRUE(lacking.Has("999999"));
  const Weak<List> list = picker->FindChild<List>("content/list");
  int rows = 0;
  for (const auto& stack : stacks) {
    const Weak<SceneObject> row = mygui_ext::FindChild(list, Format("equipitem{0}", stack->ch_equip_id));
    ASSERT_TRUE(row) << stack->ch_equip_id;
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(row, "title")), stack->equipbase()->title);
    ++rows;
    if (stack->ch_equip_id != worn_at->equips[0]->ch_equip->id) continue;
    EXPECT_TRUE(mygui_ext::FindChild(row, "heroicon")->IsActiveSelf());
    EXPECT_FALSE(mygui_ext::FindChild(row, "heroicon/icon")->IsActiveSelf());
  }
  EXPECT_EQ(rows, stacks.size());
}

// The stamina check before a stage's fight logs a stage that the tables lack, and leaves the entry to the mode.
TEST_F(EditorTest, AFightOfAStageTheTablesLackLogsIt) {
  OpenEditor();
  int fights = 0;
  PluginMM::zhenrong->ShowMain({.SelectTeamId = 1,
                                .Wanfaid = WanFaDefs::WANFA_SORT_ID_TOLLGATE,
                                .tollgateid = 999999,
                                .Btn1_text = "Fight",
                                .Btn1_callback = {listener, [&](const Ref<ZhenRongDetail>&) { ++fights; }}});
  const Ref<ZhenrongLogic>& view = PluginMM::zhenrong->zhenrongpanel->ZhenrongView;
  RunFor(0.5);
  const ExpectedErrors lacking;
  view->OutClick("btn1");
  EXPECT_EQ(fights, 1);
  EXPECT_TRUE(lacking.Has("999999"));
}

// A further team's question names the price that the server then takes for it.
TEST_F(EditorTest, AFurtherTeamsQuestionNamesThePriceTaken) {
  OpenEditor();
  const auto server_gold = [this] {
    int64_t gold = 0;
    sandbox.game.ForEachSession(
        [&](sandbox::Session& session) { gold = sandbox::AccountOf(session).character->gold.value_or(0); });
    return gold;
  };
  const int64_t gold = server_gold();
  ASSERT_GE(gold, sandbox::kNewTeamPrice);
  const size_t teams = model()->zhenrongData->zhenrongList.size();
  Tap("addteam");
  WaitUntil("the question", [] {
    return Contains(UIManager::DumpTree(),
                    Lang::GetString("zhenrong_tip9", Lang::GetString("consume_moshi", sandbox::kNewTeamPrice)));
  });
  Tap("btn_group/btn1");
  WaitUntil("the new team", [&] { return model()->zhenrongData->zhenrongList.size() == teams + 1; });
  EXPECT_EQ(server_gold(), gold - sandbox::kNewTeamPrice);
}

// The enemy's box draws each enemy's level and health left; a stage's colours take the button instead, in their own
// box, and the enemy's box stays shut.
TEST_F(EditorTest, TheEnemysBoxDrawsItsHeroesAndAStagesColoursTakeItsButton) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  const Ref<ZhenRongDetail> enemy = model()->GetZherongCopy(model()->zhenrongData->GetZhenrong(1));
  for (const auto& position : enemy->heroList) position->data = New<ZhenrongHeroHp>(250, 1000);
  PluginMM::zhenrong->ShowMain({.SelectTeamId = 1, .Wanfaid = 1, .EnemyZhenrong = enemy, .Btn1_text = "Fight"});
  RunFor(0.5);
  Tap("btn_eneym_info");
  RunFor(0.3);
  EXPECT_TRUE(view->FindChild("enemy_info")->IsActiveInHierarchy());
  const Weak<SceneObject> first = view->FindChild("enemy_list/enemyitem1");
  const Ref<HeroInfo> hero = enemy->heroList[0]->ch_hero;
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(first, "hero_card/level")),
            Lang::GetString("common_lv", hero->ch_info->level));
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(first, "hero_card/hp_info/value")), "250");
  EXPECT_NEAR(mygui_ext::FindChild<ClipSlider>(first, "hero_card/hp_info/slider")->GetValue(), 0.25F, 0.01F);

  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const auto push = New<PackOpenFunc::M2C_OPENFUNC_BASE_INFO>();
    for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
      push->arr_open_func.Ensure().push_back(Make<PackOpenFunc::OpenFuncInfo>([&](auto& feature) {
        feature.open_func_id = id;
        feature.condition = 0;
      }));
    }
    session.Send(push);
  });
  WaitUntil("the colours' feature", [] { return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_ZHENRONG_YUANSU); });
  const auto colours = New<TollgateElements>();
  colours->elements = {{3, 1}, {5, 2}};
  PluginMM::zhenrong->ShowMain(
      {.SelectTeamId = 1, .Wanfaid = 2, .param = colours, .EnemyZhenrong = enemy, .Btn1_text = "Fight"});
  RunFor(0.5);
  EXPECT_FALSE(view->FindChild("enemy_info")->IsActiveInHierarchy());
  Tap("btn_eneym_info");
  RunFor(0.3);
  EXPECT_TRUE(view->FindChild("mosnter_info")->IsActiveInHierarchy());
  EXPECT_EQ(mygui_ext::GetSpriteName(view->FindChild("mosnter_info/item_1")->GetComponent<Image>()), "icon_element5");
  EXPECT_FALSE(view->FindChild("enemy_info")->IsActiveInHierarchy());
}

// Closing the picker after a change of colours shows only the colours whose attack changed, each with both values,
// and the box then goes.
TEST_F(EditorTest, TheColourChangeShowsTheChangedColoursWithBothValues) {
  const Ref<ZhenrongLogic> view = OpenEditor();
  const Ref<ZhenRongDetail> before = model()->GetZherongCopy(view->CurZhenRong);
  Tap("titlebox/btn_edit");
  WaitUntil("the picker", [&] { return view->changeHeroShow(); });
  const Ref<HeroInfo> out = view->CurZhenRong->heroList[0]->ch_hero;
  Ref<HeroInfo> in;
  for (const auto& hero : PluginMM::hero->model->heroList) {
    if (!ZhenrongUtils::IsHeroInZhenrong(hero->ch_heroid(), view->CurZhenRong) && hero->ch_info->star_level > 0 &&
        hero->base_info()->color_sort_id != out->base_info()->color_sort_id) {
      in = hero;
      break;
    }
  }
  ASSERT_TRUE(in);
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(out));
  ASSERT_TRUE(view->SelectHeroLogic->OnSelectHero(in));
  view->SelectHeroLogic->OutClick("btn_surechange");
  RunFor(0.1);
  ASSERT_TRUE(view->FindChild("element_pow")->IsActiveSelf());
  int changed = 0;
  for (int c = 1; c <= 5; ++c) {
    const int32_t was = ZhenrongUtils::getZhuZiZhenrongFight(before, c);
    const int32_t now = ZhenrongUtils::getZhuZiZhenrongFight(view->CurZhenRong, c);
    const Weak<SceneObject> item = view->FindChild(Format("element_pow/arrtri{0}", c));
    EXPECT_EQ(item->IsActiveSelf(), was != now) << c;
    if (was == now) continue;
    ++changed;
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(item, "Text1")), ToText(was)) << c;
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(item, "Text2")), ToText(now)) << c;
  }
  EXPECT_GE(changed, 2);
  RunFor(3);
  EXPECT_FALSE(view->FindChild("element_pow")->IsActiveSelf());
}

class LineupFillTest : public LineupTest {
 public:
  /// The login's roster makes way for the heroes of each test.
  void EnterWithoutRoster() {
    EnterWithLineups();
    PluginMM::hero->model->heroList.clear();
    PluginMM::hero->model->herodic.clear();
  }
  /// Heroes of the sample rows, whose colour is the last digit of the row.
  Ref<HeroInfo> Owned(int32_t ch_hero_id, int32_t colour, int32_t fight) {
    const Ref<HeroInfo> hero = Hero(ch_hero_id, 10100 + colour);
    hero->ch_info->fight_capacity = fight;
    PluginMM::hero->model->heroList.push_back(hero);
    PluginMM::hero->model->herodic[ch_hero_id] = hero;
    return hero;
  }
  static Array<int32_t> Placed(const Ref<ZhenRongDetail>& team) {
    Array<int32_t> ids;
    for (const auto& position : team->heroList) ids.push_back(position->ch_hero ? position->ch_hero->ch_heroid() : 0);
    return ids;
  }
};

TEST_F(LineupFillTest, TheAutomaticTeamGivesEachPositionItsColourFirst) {
  EnterWithoutRoster();
  Owned(1, 1, 500);
  Owned(2, 1, 400);
  Owned(3, 3, 450);
  Owned(4, 3, 100);
  Owned(5, 1, 50);
  const Ref<ZhenRongDetail> team = model()->GetZherongCopy(model()->zhenrongData->GetZhenrong(1));
  EXPECT_TRUE(ZhenrongUtils::AutoHeroUp(team, nullptr));
  EXPECT_EQ(Placed(team), (Array<int32_t>{1, 3, 4, 2, 5}));
  // The power is the heroes' and the pieces' that the team took from the bag, of colour 3 only for the colour.
  int32_t pieces = 0;
  int32_t pieces_of_3 = 0;
  for (const auto& position : team->heroList) {
    const Ref<entity::ChEquip>& piece = position->equips[0]->ch_equip;
    pieces += piece ? piece->fight_capacity : 0;
    if (position->hero_index == 1 || position->hero_index == 2) pieces_of_3 += piece ? piece->fight_capacity : 0;
  }
  EXPECT_EQ(ZhenrongUtils::UpdateZhenrongFight(team), 1500 + pieces);
  EXPECT_EQ(team->fight_capacity, 1500 + pieces);
  EXPECT_EQ(ZhenrongUtils::getZhenrongFight(team, 3), 550 + pieces_of_3);
  // Heroes without an attribute set attack with nothing.
  EXPECT_EQ(ZhenrongUtils::getZhuZiZhenrongFight(team, 0), 1);
}

TEST_F(LineupFillTest, TooFewHeroesLeaveNoHeroTwiceAndCapsRefuseOrWarn) {
  EnterWithoutRoster();
  const Ref<HeroInfo> strong = Owned(1, 1, 500);
  Owned(2, 2, 400);
  const Ref<ZhenRongDetail> team = model()->GetZherongCopy(model()->zhenrongData->GetZhenrong(1));
  for (const auto& position : team->heroList) position->clearHero();
  team->heroList[3]->ch_hero = strong;
  EXPECT_TRUE(ZhenrongUtils::AutoHeroUp(team, nullptr));
  EXPECT_EQ(Placed(team), (Array<int32_t>{1, 2, 0, 0, 0}));

  // The sample heroes are of quality 3, the cap of the easy modes; the championship tests colour first.
  EXPECT_EQ(ZhenrongUtils::CanHeroSelectRes(9, strong, nullptr), ZhenrongUtils::ZhenrongHeroOk);
  const Ref<HeroInfo> above = Hero(9, 10101);
  const auto rules = New<ChampionshipZhenrongData>();
  rules->color_list = {2};
  rules->quality_list = {1};
  EXPECT_EQ(ZhenrongUtils::CanHeroSelectRes(13, strong, rules), ZhenrongUtils::ZhenrongHeroColorErr);
  EXPECT_EQ(ZhenrongUtils::CanHeroSelectRes(13, strong, nullptr), ZhenrongUtils::ZhenrongHeroOk);
  EXPECT_FALSE(ZhenrongUtils::IsWanfaQualityOk(13, 3, rules));
  EXPECT_TRUE(ZhenrongUtils::IsWanfaQualityOk(9, 3, nullptr));
  EXPECT_FALSE(ZhenrongUtils::IsWanfaQualityOk(15, 4, nullptr));

  team->sort_id = 13;
  team->wanfa_data = rules;
  team->heroList[1]->ch_hero = nullptr;
  EXPECT_FALSE(ZhenrongSelectHeroLogic::ClickZhenrongHeroItem(team, above));
  team->wanfa_data = nullptr;
  EXPECT_TRUE(ZhenrongSelectHeroLogic::ClickZhenrongHeroItem(team, above));
  EXPECT_EQ(Placed(team), (Array<int32_t>{1, 9, 0, 0, 0}));
  EXPECT_TRUE(ZhenrongSelectHeroLogic::ClickZhenrongHeroItem(team, strong));
  EXPECT_EQ(Placed(team), (Array<int32_t>{0, 9, 0, 0, 0}));
}

// What a tap on a hero the mode refuses does: the activity stages place a hero above their cap and say it fights at
// the cap, the activity bosses and the tower refuse with their reasons, and a full team takes nobody.
TEST_F(LineupFillTest, ARefusedHeroIsToldWhyAndOnlyTheActivityStagePlacesIt) {
  EnterWithoutRoster();
  PluginMM::babel->model->babel_data = nullptr;  // The tower's health is not known yet: every hero has none.
  const Ref<HeroInfo> strong = Owned(7, 0, 900);
  strong->ch_info->hero_id = 10202;  // Quality 4, above the cap of 3 of modes 9 and 15.
  const std::string quality = LangUtils::GetQualityStr(4);
  struct Case {
    int32_t mode;
    bool full;
    bool placed;
    std::string tip;
  };
  for (const auto& [mode, full, placed, tip] :
       {Case{9, false, true, Lang::GetString("zhenrong_tip29", quality, LangUtils::GetQualityStr(3))},
        Case{15, false, false, Lang::GetString("zhenrong_tip19", quality)},
        Case{7, false, false, Lang::GetString("babel_tip16")},
        Case{1, true, false, Lang::GetString("zhenrong_tip2")}}) {
    const Ref<ZhenRongDetail> team = model()->GetZherongCopy(model()->zhenrongData->GetZhenrong(1));
    team->sort_id = mode;
    for (int i = 0; i < 5; ++i) team->heroList[i]->ch_hero = full ? Owned(20 + i, i + 1, 100) : nullptr;
    EXPECT_EQ(ZhenrongSelectHeroLogic::ClickZhenrongHeroItem(team, strong), placed) << mode;
    EXPECT_EQ(ZhenrongUtils::IsHeroInZhenrong(7, team), placed) << mode;
    EXPECT_EQ(ZhenrongUtils::CanHeroSelect(mode, strong, nullptr), mode == 1) << mode;
    WaitUntil(Format("the tip of mode {0}", mode), [&] { return Contains(UIManager::DumpTree(), tip); });
  }
}

}  // namespace
}  // namespace dravik
