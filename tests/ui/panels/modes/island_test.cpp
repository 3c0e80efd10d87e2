#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/city.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_expore_help_panel.h"
#include "features/island/island_expore_result_panel.h"
#include "features/island/island_expore_task_panel.h"
#include "features/island/island_expore_toplist_panel.h"
#include "features/island/island_messages.h"
#include "features/island/island_yueka_tips_panel.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_messages.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/screen.h"
#include "platform/particles/particle_emitter.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "tests/support/screen_rects.h"
#include "tests/support/test.h"
#include "tests/ui/panels/guild/own_guild_sample.h"
#include "tests/ui/panels/heroes/own_hero_sample.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackIslandExplore;

/// The sandbox's first state: two open islands and a locked one, team 1 idle, team 2 back from the first island, the
/// month card's team and two of points; two lent heroes, one use of them unfetched.
void SampleIslands(int32_t points = 80) {
  const auto& model = PluginMM::island->model;
  const int32_t now = TimeUtils::GetServerTimeSec();
  const auto island = [](int32_t id, int32_t unlock, int32_t team, int32_t task) {
    return Make<IslandList>([&](auto& i) {
      i.island_id = id;
      i.unlock = unlock;
      i.team_id = team;
      i.task_id = task;
    });
  };
  const auto team = [&](int32_t id, int32_t state, int32_t hero) {
    return Make<TeamList>([&](auto& t) {
      t.team_id = id;
      t.state = state;
      t.hero_id = hero;
      t.explore_expire_time = now + 3000;
      t.ch_hero_id_list = state >= 2 ? Array<int32_t>{1, 2, 3} : Array<int32_t>();
    });
  };
  model->ExploreInfo = Make<M2C_GET_ISLAND_LIST_INFO>([&](auto& r) {
    r.island_list = Array{island(10111, 1, 2, 1), island(10112, 1, 0, 3), island(10113, 0, 0, 5)};
    r.team_list = Array{team(1, 1, 0), team(2, 3, 10101), team(3, 0, 0), team(4, 0, 0), team(5, 0, 0)};
    r.explore_point = points;
  });
  model->SelfHelpList = Array<int32_t>{1, 7};
  model->SelfHelpLog = Array{Make<HelpLog>([&](auto& l) {
    l.hero_id = 10202;
    l.help_name = "Brisa Vale";
    l.award = 0;
    l.log_id = 2;
    l.help_time = now - 3600;
  }),
                             Make<HelpLog>([&](auto& l) {
    l.hero_id = 10101;
    l.help_name = "Aldric Fenn";
    l.award = 1;
    l.log_id = 1;
    l.help_time = now - 6 * 3600;
  })};
  model->SelfHeroHelpInfo = Array{Make<HelpHeroInfo>([](auto& i) {
    i.ch_hero_id = 7;
    i.help_nums = 1;
    i.like_nums = 1;
    i.next_use_time = 0;
  })};
}

Ref<HelpHeroDetail> SampleHelper(int32_t hero_id, int32_t ch_hero_id, int32_t level, const char* owner) {
  return Make<HelpHeroDetail>([&](auto& d) {
    d.datail_base = Make<PackHero::HeroDetail>([&](auto& h) {
      h.hero_id = hero_id;
      h.ch_hero_id = ch_hero_id;
      h.level = level;
      h.star_level = 4;
    });
    d.name = owner;
    d.unique_key = std::string("sample-") + owner;
    d.is_help = 1;
  });
}

/// The particles that the effects of that id under the node draw.
int ParticlesOf(const Weak<SceneObject>& node, int32_t res_id) {
  int particles = 0;
  for (const Weak<ParticalInstance> effect : node->GetComponentsInChildren<ParticalInstance>()) {
    if (effect->res_id != res_id) continue;
    for (const Weak<ParticleEmitter> emitter : effect->sceneObject()->GetComponentsInChildren<ParticleEmitter>()) {
      particles += emitter->ParticleCount();
    }
  }
  return particles;
}

/// The guild window on its expeditions, drawn from the sample with a team's points past their price.
Ref<GangMainPanel> ShowExpeditions() {
  OwnGuildSample::Join(4);
  OpenEveryFeature();
  const Ref<GangMainPanel> guild = Cast<GangMainPanel>(GangMainPanel::ShowPanel("gang_expedition"));
  Panels::WaitUntilShown(guild);
  Panels::RunFor(1.5);
  SampleIslands(150);
  PluginMM::island->model->EventInfoUpdate.Invoke();
  Panels::RunFor(0.3);
  return guild;
}

Weak<SceneObject> TeamItem(const Ref<GangMainPanel>& guild, int32_t team_id) {
  const Weak<List> teams = guild->FindChild<List>("viewstack/gang_expedition/team_list");
  for (const Ref<TeamList> team : PluginMM::island->model->ExploreInfo->team_list) {
    if (team->team_id == team_id) return teams->FindItemByData(Value(team));
  }
  return nullptr;
}

}  // namespace

/// The tab in the guild window, with a team's points past their price.
PANEL_ROW(GangMainPanel_Expeditions) {
  OwnGuildSample::Join(4);
  OpenEveryFeature();
  SampleIslands(150);
  return GangMainPanel::ShowPanel("gang_expedition");
}

PANEL_ROW(IslandExporeTaskPanel) {
  SampleIslands();
  return ShowNew<IslandExporeTaskPanel>(10112, 1);
}

PANEL_ROW(IslandExporeHelpPanel) {
  SampleIslands();
  return ShowNew<IslandExporeHelpPanel>();
}

PANEL_ROW(IslandExporeResultPanel) {
  const auto result = Make<M2C_FINISH_ISLAND_EXPLORE>([](auto& r) {
    r.island_id = 10111;
    r.team_id = 2;
    r.award_type = 2;
    r.hero_datail = Array{SampleHelper(10101, 1, 12, "player"), SampleHelper(10102, 2, 8, "player"),
                          SampleHelper(10103, 3, 9, "player"), SampleHelper(11401, 2902, 19, "aldric")};
    r.hero_datail[3]->name = "Aldric Fenn";
    r.like = 0;
    r.perfect_percent = 86;
    r.award_equip = Array{Make<rewardEquip>([](auto& e) {
      e.equip_id = 21011505;
      e.equip_num = 6000;
    }),
                          Make<rewardEquip>([](auto& e) {
      e.equip_id = 21010115;
      e.equip_num = 10;
    })};
  });
  return ShowOne<IslandExporeResultPanel>(result);
}

PANEL_ROW(IslandExporeToplistPanel) {
  const auto row = [](int32_t rank, int32_t hero_id, const char* nick) {
    return Make<HelpToplist>([&](auto& t) {
      t.hero_id = hero_id;
      t.rank = rank;
      t.help_nums = 60 - 3 * rank;
      t.like_nums = 30 - 2 * rank;
      t.nick = nick;
      t.gang = "";
      t.unique_key = "sample";
      t.hero_level = 20;
      t.ch_hero_id = 2900 + rank;
    });
  };
  PluginMM::island->model->Toplist = Array{row(1, 10101, "Aldric Fenn"), row(2, 11401, "Bram"), row(3, 10203, "Brisa")};
  return ShowOne<IslandExporeToplistPanel>();
}

PANEL_ROW(IslandExporeToplistPanel_Empty) {
  PluginMM::island->model->Toplist = nullptr;
  return ShowOne<IslandExporeToplistPanel>();
}

// A player with no hero to lend opens the picker from a slot: its empty list has no row to measure, and it stays
// empty rather than failing on every frame.
TEST_F(Panels, IslandExporeHelpPanel_APickerWithNoHeroToOfferStaysQuiet) {
  const Ref<IslandExporeHelpPanel> panel = Cast<IslandExporeHelpPanel>(OpenIslandExporeHelpPanel());
  WaitUntilShown(panel);
  Tap(panel->FindChild("teamlist/hero_items_1"));
  RunFor(0.5);
  EXPECT_TRUE(panel->Picker()->ShowHeroList().empty());
}

// The result shown keeps its team: a second result while it is up is dropped, and only its own team's like marks the
// like given. Shown again, a normal result of three heroes has no perfect marks, no like and no lent hero.
TEST_F(Panels, IslandExporeResultPanel_KeepsItsResultAndHearsOnlyItsOwnLike) {
  const auto panel = Cast<IslandExporeResultPanel>(OpenIslandExporeResultPanel());
  WaitUntilShown(panel);
  const auto normal = Make<M2C_FINISH_ISLAND_EXPLORE>([](auto& r) {
    r.island_id = 10112;
    r.team_id = 1;
    r.award_type = 1;
    r.hero_datail = Array{SampleHelper(10101, 1, 12, "player"), SampleHelper(10102, 2, 8, "player"),
                          SampleHelper(10103, 3, 9, "player")};
    r.like = 0;
    r.perfect_percent = 40;
    r.award_equip = Array<Ref<rewardEquip>>();
  });
  PluginMM::island->ShowResultPanel(normal);
  Step(2);
  EXPECT_EQ(*panel->Result->team_id, 2);
  EXPECT_EQ(panel->GetText("precent_info/num"), "86%");

  PluginMM::island->model->EventLikeUpdate.Invoke(1);
  RunFor(0.3);
  EXPECT_TRUE(panel->FindChild("btn_zan/on")->IsActiveSelf()) << "another team's like";
  EXPECT_EQ(ParticlesOf(panel->FindChild("btn_zan"), 404297), 0) << "another team's like";
  PluginMM::island->model->EventLikeUpdate.Invoke(2);
  RunFor(0.3);
  EXPECT_FALSE(panel->FindChild("btn_zan/on")->IsActiveSelf());
  EXPECT_GT(ParticlesOf(panel->FindChild("btn_zan"), 404297), 0) << "the like's glow had no look";

  panel->Hide();
  WaitUntil("the result closed", [&] { return !panel->Visible(); });
  PluginMM::island->ShowResultPanel(normal);
  WaitUntilShown(panel);
  EXPECT_EQ(*panel->Result->team_id, 1);
  EXPECT_EQ(panel->GetText("title/Text"), Lang::GetString("explore_normal_result"));
  for (const char* hidden : {"icon_prefect", "precent_info", "hero_item4", "btn_zan", "right"}) {
    EXPECT_FALSE(panel->FindChild(hidden)->IsActiveSelf()) << hidden;
  }
  EXPECT_TRUE(panel->FindChild("hero_item3")->IsActiveSelf());
  EXPECT_EQ(panel->GetText("help_name"), "");
}

// The board draws only the rows in view, and a tap on a row opens the hero that it lent.
TEST_F(Panels, IslandExporeToplistPanel_ARowOpensItsLentHero) {
  WaitUntilShown(OpenIslandExporeToplistPanel());
  const Weak<List> list = FindOne<IslandExporeToplistPanel>()->FindChild<List>("content");
  const Ref<HelpToplist> second = (*PluginMM::island->model->Toplist)[1];
  WaitUntil("the rows", [&] { return list->FindItemByData(second) != nullptr; });
  Tap(list->FindItemByData(second));
  WaitForPanel<HeroInfoPanel>();
}

// The player's own hero on the board opens at the level it was lent at, and the roster's keeps its own: the tap wrote
// the board's level into the roster's hero, which every window of the roster then showed.
TEST_F(Panels, IslandExporeToplistPanel_TheOwnHeroOpensAtItsLentLevelAndTheRosterKeepsItsOwn) {
  const Ref<HeroInfo> own = OwnHeroSample::KeepOne();
  ASSERT_TRUE(own);
  const int32_t level = own->hero_level();
  PluginMM::island->model->Toplist = Array{Make<HelpToplist>([&](auto& t) {
    t.hero_id = own->heroid();
    t.rank = 1;
    t.help_nums = 12;
    t.like_nums = 4;
    t.nick = "Mara";
    t.gang = "";
    t.unique_key = "";
    t.hero_level = level + 9;
    t.ch_hero_id = 1;
  })};
  const auto board = Cast<IslandExporeToplistPanel>(ShowOne<IslandExporeToplistPanel>());
  WaitUntilShown(board);
  const Weak<List> list = board->FindChild<List>("content");
  const Ref<HelpToplist> entry = (*PluginMM::island->model->Toplist)[0];
  WaitUntil("the row", [&] { return list->FindItemByData(entry) != nullptr; });
  Tap(list->FindItemByData(entry));
  const Ref<HeroInfoPanel> card = WaitForPanel<HeroInfoPanel>();
  ASSERT_EQ(card->Herolist.size(), 1U);
  EXPECT_EQ(card->Herolist[0]->ch_heroid(), 1);
  EXPECT_EQ(card->Herolist[0]->hero_level(), level + 9);
  EXPECT_EQ(PluginMM::hero->model->GetHeroinfo(1)->hero_level(), level);
}

// Each row's hero and owner stand between its head and its uses on every screen: their column spanned the whole row,
// and the texts stood in its middle, where "Lent by Aldric Fenn" ran into "Uses".
TEST_F(Panels, IslandExporeToplistPanel_TheNamesStayClearOfTheUses) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto panel = Cast<IslandExporeToplistPanel>(OpenIslandExporeToplistPanel());
    WaitUntilShown(panel);
    Step(2);
    const Weak<List> list = panel->FindChild<List>("content");
    for (const Ref<HelpToplist> entry : *PluginMM::island->model->Toplist) {
      WaitUntil("the row", [&] { return list->FindItemByData(entry) != nullptr; });
      const Weak<SceneObject> row = list->FindItemByData(entry);
      const Rect uses = DrawnRect(*mygui_ext::FindChild<Text>(row, "zhuzhan_info/label"));
      const Rect head = ScreenRect(*mygui_ext::FindChild(row, "head"));
      for (const char* name : {"hero_tiltle", "player_name"}) {
        const Weak<Text> label = mygui_ext::FindChild<Text>(row, name);
        const Rect drawn = DrawnRect(*label);
        EXPECT_GT(drawn.xMin(), head.xMax()) << label->text() << " at " << width << "x" << height;
        EXPECT_LT(drawn.xMax(), uses.xMin()) << label->text() << " at " << width << "x" << height;
      }
    }
    panel->Hide();
    Step(2);
  }
}

PANEL_ROW(IslandYuekaTipsPanel) { return ShowNew<IslandYuekaTipsPanel>(3); }

// A locked team that the team table lacks stands locked, with no way to unlock it, and a team back with a hero that
// the hero table lacks has no head; both are logged, and the teams after them and the lent heroes' red dot are drawn.
// The locked team's row stopped the redraw at that team, and its tap failed.
TEST_F(Panels, GangMainPanel_TeamsThatTheTablesLackLeaveTheRestDrawn) {
  const Ref<GangMainPanel> guild = ShowExpeditions();
  const auto& model = PluginMM::island->model;
  const Ref<M2C_GET_ISLAND_LIST_INFO> info = model->ExploreInfo;
  Array<Ref<TeamList>> teams{Make<TeamList>([](auto& t) {
    t.team_id = 9;
    t.state = 0;
    t.hero_id = 0;
    t.explore_expire_time = 0;
    t.ch_hero_id_list = Array<int32_t>();
  })};
  for (const Ref<TeamList> team : info->team_list) teams.push_back(team);
  teams[2]->hero_id = 99999;  // Team 2, back from its island.
  info->team_list = teams;
  model->SelfHelpList = Array<int32_t>{1, 2, 3, 4, 5};
  model->SelfHelpLog = Array<Ref<HelpLog>>();
  const ExpectedErrors errors;
  model->EventInfoUpdate.Invoke();
  RunFor(0.3);
  const Weak<SceneObject> lacking = TeamItem(guild, 9);
  ASSERT_TRUE(lacking);
  EXPECT_TRUE(mygui_ext::FindChild(lacking, "lock_pic")->IsActiveSelf());
  for (const char* hidden : {"add_pic", "yueka_pic", "progress_bar"}) {
    EXPECT_FALSE(mygui_ext::FindChild(lacking, hidden)->IsActiveSelf()) << hidden;
  }
  ASSERT_TRUE(TeamItem(guild, 1));
  EXPECT_TRUE(mygui_ext::FindChild(TeamItem(guild, 1), "add_pic")->IsActiveSelf());
  ASSERT_TRUE(TeamItem(guild, 4));
  EXPECT_TRUE(mygui_ext::FindChild(TeamItem(guild, 4), "progress_bar")->IsActiveSelf());
  EXPECT_FALSE(guild->FindChild("viewstack/gang_expedition/bottom/btn_zhuzhan/red_dot")->IsActiveSelf());
  Tap(lacking);
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<IslandYuekaTipsPanel>());
  EXPECT_TRUE(errors.Has("key:9"));
  EXPECT_TRUE(errors.Has("key:99999"));
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

// A team unlocked bursts over its slot as it opens: the burst had no look, and played as nothing.
TEST_F(Panels, GangMainPanel_AnUnlockedTeamBurstsOverItsSlot) {
  const Ref<GangMainPanel> guild = ShowExpeditions();
  const auto& model = PluginMM::island->model;
  const Weak<SceneObject> slot = TeamItem(guild, 4);
  ASSERT_TRUE(slot);
  (*model->ExploreInfo->team_list)[3]->state = 1;
  model->EventTeamUnlock.Invoke(4);
  RunFor(0.3);
  EXPECT_GT(ParticlesOf(slot, 404298), 0);
}

// Without the row that prices the month card's teams, which is logged, the tip leaves its unlock button as it stands
// and a tap on it asks nothing: the price stopped the tip before the caption, and the tap failed.
TEST_F(Panels, IslandYuekaTipsPanel_WithoutItsPriceAsksNothing) {
  PluginMM::charge->model->month_plusinfo = Make<PackMonthCard::month_card_info>([](auto& m) { m.haveCard = true; });
  DB::IslandExploreTeamMap.Clear();
  for (const auto& row : DB::IslandExploreTeamList) {
    if (row->id != 1) DB::IslandExploreTeamMap.Set(row->id, row);
  }
  const ExpectedErrors errors;
  const Ref<IslandYuekaTipsPanel> panel = Cast<IslandYuekaTipsPanel>(ShowNew<IslandYuekaTipsPanel>(3));
  WaitUntilShown(panel);
  EXPECT_TRUE(panel->FindChild("is_plus")->IsActiveSelf());
  Tap(panel->FindChild("btn_unlock"));
  RunFor(0.5);
  const Ref<CommonMessagePanel> ask = UIManager::FindPanel<CommonMessagePanel>();
  EXPECT_FALSE(ask && ask->Visible());
  EXPECT_TRUE(errors.Has("key:1"));
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

// A board row's or a log entry's hero that the hero table lacks, and a task's camp that the camp table lacks, are
// logged, and the rest of the row, the entry and the camp's tip are drawn: they went unlogged.
TEST_F(Panels, IslandExporeToplistPanel_HeroesAndCampsThatTheTablesLackAreLogged) {
  PluginMM::island->model->Toplist = Array{Make<HelpToplist>([](auto& t) {
    t.hero_id = 99997;
    t.rank = 1;
    t.help_nums = 12;
    t.like_nums = 4;
    t.nick = "Bram";
    t.gang = "";
    t.unique_key = "sample";
    t.hero_level = 20;
    t.ch_hero_id = 2901;
  })};
  {
    const ExpectedErrors errors;
    const auto board = Cast<IslandExporeToplistPanel>(ShowOne<IslandExporeToplistPanel>());
    WaitUntilShown(board);
    const Weak<List> list = board->FindChild<List>("content");
    const Ref<HelpToplist> entry = (*PluginMM::island->model->Toplist)[0];
    WaitUntil("the row", [&] { return list->FindItemByData(entry) != nullptr; });
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(list->FindItemByData(entry), "zhuzhan_info/text")), "12");
    EXPECT_TRUE(errors.Has("key:99997"));
    board->Hide();
  }
  SampleIslands();
  (*PluginMM::island->model->SelfHelpLog)[0]->hero_id = 99996;
  {
    const ExpectedErrors errors;
    const auto lent = ShowNew<IslandExporeHelpPanel>();
    WaitUntilShown(lent);
    RunFor(0.3);
    EXPECT_TRUE(errors.Has("key:99996"));
    lent->Hide();
  }
  DB::IslandExploreTaskMap[3]->param = DB::IslandExploreTaskMap[4]->param;  // Camp 1, which the table is made to lack.
  DB::ZhenyingBaseMap.Clear();
  const ExpectedErrors errors;
  const auto task = ShowNew<IslandExporeTaskPanel>(10112, 1);
  WaitUntilShown(task);
  EXPECT_TRUE(task->FindChild("condition_item_2")->IsActiveSelf());
  Tap(task->FindChild("condition_item_2"));
  RunFor(0.3);
  EXPECT_TRUE(errors.Has("key:1, type:ZhenyingBase"));
}

}  // namespace dravik
