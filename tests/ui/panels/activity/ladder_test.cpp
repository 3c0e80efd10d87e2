#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/entity/activities/activity.h"
#include "data/entity/item.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "features/bag/package_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_info.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/active.h"
#include "net/records/character.h"
#include "platform/host/folders.h"
#include "platform/host/screen.h"
#include "tests/support/screen_rects.h"
#include "tests/support/test.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kLadderFestival = 7;

/// The festival running for a week from an hour ago, its ladder with it.
void ListTheLadderFestival() {
  const int now = TimeUtils::GetServerTimeSec();
  PluginMM::period_activity->model->ActiveList = Array{Make<PackActive::ActiveList>([&](auto& r) {
    r.active_id = kLadderFestival;
    r.start_time = now - 3600;
    r.end_time = now + 7 * 24 * 3600;
    r.left_time = now + 8 * 24 * 3600;
    r.entrace_time = now - 24 * 3600;
    r.entrace_time_second = now - 3600;
  })};
}

using namespace PackActivityTollgate;

/// A whole line-up, as a board's player holds one.
Ref<PackWorldBoss::Heros> FiveHeroes() {
  return Make<PackWorldBoss::Heros>([](auto& h) {
    h.hero_ids = Array<int32_t>{10101, 11401, 10203, 11408, 10101};
    h.hero_lvs = Array<int32_t>{26, 19, 30, 12, 8};
  });
}

Ref<TollgatePerson> Person(int rank, std::string nick, int score) {
  return Make<TollgatePerson>([&](auto& r) {
    r.rank = rank;
    r.nick = nick;
    r.appear = Make<PackCharacter::CharacterAppearBase>([](auto& a) { a.head_id = 5; });
    r.heros = FiveHeroes();
    r.score = score;
    r.unique_key = "sample-" + nick;
  });
}

/// Two stages passed, the third open (or passed too, `cleared`), as the sandbox lists them, and a board of three of
/// each difficulty.
void SendTheLadder(int difficult, bool cleared = false) {
  const auto list = Make<B2C_ACTIVITY_TOLLGATE_LIST>([&](auto& r) {
    r.difficult = difficult;
    r.activity_id = kLadderFestival;
    r.my_value = 1620;
    r.my_rank_id = 2;
    r.total_player_num = 3;
    r.get_chapter_award = 0;
    r.get_rank_award = 0;
    r.items = Array<Ref<TollgateItem>>();
    for (int i = 1; i <= 3; ++i) {
      r.items->push_back(Make<TollgateItem>([&](auto& stage) {
        stage.id = i;
        stage.chapter_unique_id = 601000 + difficult * 10 + i;
        stage.difficult = difficult;
        stage.status = cleared || i < 3 ? TollgateItem::STATUS_PASSED : TollgateItem::STATUS_OPEN;
        if (i < 3) stage.my_score = 800 + 20 * i;
        stage.persons = Array{Person(1, "aldric", 900 + i), Person(2, "bram", 850)};
      }));
    }
  });
  OpcodeMap::DispatchProbuf(ToInt(B2C_ACTIVITY_TOLLGATE_LIST::kOpcode), list);
  const auto ranking = Make<B2C_ACTIVITY_TOLLGATE_GET_RANK>([&](auto& r) {
    r.activity_id = kLadderFestival;
    r.ranks = Array<Ref<ScoreRank>>();
    for (int level = 1; level <= 3; ++level) {
      r.ranks->push_back(Make<ScoreRank>([&](auto& board) {
        board.difficult = level;
        board.persons = Array<Ref<RankPerson>>();
        int rank = 0;
        for (const auto& [nick, value] : {std::pair{"aldric", 2700}, {"bram", 1620}, {"brisa", 1400}}) {
          board.persons->push_back(Make<RankPerson>([&](auto& p) {
            p.rank_id = ++rank;
            p.nick = nick;
            p.value = value;
            p.heros = FiveHeroes();
            p.unique_key = std::string("sample-") + nick;
          }));
        }
      }));
    }
  });
  OpcodeMap::DispatchProbuf(ToInt(B2C_ACTIVITY_TOLLGATE_GET_RANK::kOpcode), ranking);
}

/// The window with the festival's ladder as the server lists it.
Ref<ActiveTollgateMainPanel> OpenLadder(std::string tag, int difficult, bool cleared = false) {
  ListTheLadderFestival();
  const auto panel = ActiveTollgateMainPanel::ShowPanel(kLadderFestival, std::move(tag), difficult);
  Panels::WaitUntilShown(panel);
  SendTheLadder(difficult, cleared);
  PlayTest::RunFor(0.5);
  return panel;
}

PANEL_ROW(ActiveTollgateMainPanel) { return OpenLadder("tiaozhan", 1); }
PANEL_ROW(ActiveTollgateMainPanel_Ranking) { return OpenLadder("toplist", 2); }
PANEL_ROW(ActiveTollgateMainPanel_Rewards) { return OpenLadder("reward", 1); }
PANEL_ROW(ActiveTollgateMainPanel_RewardsCleared) { return OpenLadder("reward", 1, true); }

/// A fight that scored 900, a new best, with the stage's rewards.
void FinishALadderFight(bool win, int history) {
  const auto item = [](int id, int count) {
    return Make<PackChItemPackage::ItemPackageAdd>([&](auto& r) {
      r.equip_id = id;
      r.equip_num = count;
    });
  };
  PluginMM::tollgate->model->finish_info = Make<PackTollgate::M2C_TOLLGATE_FINISH>([&](auto& r) {
    r.is_win = win;
    r.tollgate_id = 601011;
    r.reward_equips_ex = Array{item(21010119, 20), item(21010115, 2)};
    r.activity_tollgate_finish = Make<PackTollgate::ActivityTollgateFinishInfo>([&](auto& f) {
      f.hurt_score = 400;
      f.time_score = 300;
      f.combo_score = 150;
      f.left_hp_score = 50;
      f.active_id = kLadderFestival;
      f.difficult = 1;
      f.history_max_score = history;
      f.cost_time = 95;
      f.max_combo = 7;
      f.can_get_score = 1;
    });
  });
}

PANEL_ROW(ActiveTollgateFinishPanel) {
  FinishALadderFight(true, 899);
  const Ref<ActiveTollgateFinishPanel> panel = ActiveTollgateFinishPanel::ShowPanel(kLadderFestival);
  // The rewards pop in after the score's animation.
  Panels::WaitUntilShown(panel);
  PlayTest::RunFor(1.6);
  return panel;
}
// Once revealed, the rewards stand side by side inside their box.
TEST_F(Panels, ActiveTollgateFinishPanel_TheRevealedRewardsStandApart) {
  FinishALadderFight(true, 899);
  const Ref<ActiveTollgateFinishPanel> panel = ActiveTollgateFinishPanel::ShowPanel(kLadderFestival);
  WaitUntilShown(panel);
  RunFor(4);
  const Weak<List> rewards = panel->FindChild<List>("content/rewards/list");
  ASSERT_EQ(rewards->ItemCount(), 2);
  const Rect first = ScreenRect(*rewards->GetItem(0)->Child(0));
  const Rect second = ScreenRect(*rewards->GetItem(1)->Child(0));
  EXPECT_FALSE(first.Overlaps(second));
  for (const Rect& box : {first, second})
    EXPECT_PRED2(LiesWithin, box, ScreenRect(*panel->FindChild("content/rewards")));
}

// A reward that names an item of no row is listed last, without its box, and the others are drawn in their order.
TEST_F(Panels, ActiveTollgateFinishPanel_ARewardOfNoItemGoesLastAndTheRestAreDrawn) {
  static constexpr int32_t kNoItem = 21999999;
  FinishALadderFight(true, 899);
  auto& rewards_sent = PluginMM::tollgate->model->finish_info->reward_equips_ex;
  rewards_sent = Array{Make<PackChItemPackage::ItemPackageAdd>([](auto& r) {
    r.equip_id = kNoItem;
    r.equip_num = 1;
  }),
                       (*rewards_sent)[0], (*rewards_sent)[1]};
  const ExpectedErrors errors;
  const Ref<ActiveTollgateFinishPanel> panel = ActiveTollgateFinishPanel::ShowPanel(kLadderFestival);
  WaitUntilShown(panel);
  RunFor(4);
  const Weak<List> rewards = panel->FindChild<List>("content/rewards/list");
  Array<int32_t> listed;
  for (int i = 0; i < rewards->ItemCount(); ++i) {
    listed.push_back(mygui_ext::FindData<entity::EquipItem>(rewards->GetItem(i))->equip_id);
  }
  EXPECT_EQ(listed, (Array<int32_t>{21010119, 21010115, kNoItem}));
  EXPECT_TRUE(errors.Has(Format("no item {0}", kNoItem)));
}

PANEL_ROW(ActiveTollgateFinishPanel_Lost) {
  FinishALadderFight(false, 900);
  return ActiveTollgateFinishPanel::ShowPanel(kLadderFestival);
}

/// Two heroes above the easy difficulty's quality, as the line-up's check finds them.
PANEL_ROW(ActiveTollgateTipsPanel) {
  Array<Ref<ZhenRongHeroInfo>> heroes;
  for (const int32_t hero_id : {10101, 11401}) {
    const auto place = New<ZhenRongHeroInfo>();
    place->ch_hero = PluginMM::hero->model->CreateHeroInfoByHeroBase(hero_id);
    heroes.push_back(place);
  }
  return ActiveTollgateTipsPanel::ShowPanel(kLadderFestival, heroes, {});
}

Weak<List> Stages(const Ref<ActiveTollgateMainPanel>& panel) {
  return panel->FindChild<List>("stage_info/scroll_rect_stage/content");
}

int PlayersShown(const Weak<List>& stages, int index) {
  return mygui_ext::FindChild<List>(stages->GetItem(index), "zhenrong_list")->ItemCount();
}

// Unfolding a stage folds the one open before it, whose flag stays set: its next tap only clears the flag.
TEST_F(Panels, ActiveTollgateMainPanel_AStagesPlayersUnfoldOneStageAtATime) {
  const Ref<ActiveTollgateMainPanel> panel = OpenLadder("tiaozhan", 1);
  const Weak<List> stages = Stages(panel);
  ASSERT_EQ(stages->ItemCount(), 3);
  EXPECT_EQ(PlayersShown(stages, 2), 1);  // The open stage shows its best player.
  const auto arrow = [&](int index) { return mygui_ext::FindChild(stages->GetItem(index), "stage/arrow"); };
  Tap(arrow(0));
  RunFor(0.3);
  EXPECT_EQ(PlayersShown(stages, 0), 2);
  EXPECT_EQ(PlayersShown(stages, 2), 0);
  Tap(arrow(1));
  RunFor(0.3);
  EXPECT_EQ(PlayersShown(stages, 0), 0);
  EXPECT_EQ(PlayersShown(stages, 1), 2);
  Tap(arrow(0));  // Clears stage 1's flag, and folds stage 2.
  RunFor(0.3);
  EXPECT_EQ(PlayersShown(stages, 0), 0);
  EXPECT_EQ(PlayersShown(stages, 1), 0);
  Tap(arrow(0));
  RunFor(0.3);
  EXPECT_EQ(PlayersShown(stages, 0), 2);
}

/// Each hero of the row's line-up lies within the row.
void ExpectTheLineUpWithin(const Weak<SceneObject>& row) {
  const Weak<List> heroes = mygui_ext::FindChild<List>(row, "hero_list");
  ASSERT_EQ(heroes->ItemCount(), 5);
  for (int i = 0; i < heroes->ItemCount(); ++i) {
    EXPECT_PRED2(LiesWithin, ScreenRect(*heroes->GetItem(i)), ScreenRect(*row)) << "hero " << i;
  }
}

// A stage's best player and a place of the board each show a line-up of five inside their row.
TEST_F(Panels, ActiveTollgateMainPanel_AWholeLineUpFitsItsRow) {
  const Ref<ActiveTollgateMainPanel> panel = OpenLadder("toplist", 2);
  const Weak<List> board = panel->FindChild<List>("toplist_info/scroll_rect_info/content");
  ExpectTheLineUpWithin(board->FindItemByData(board->GetInnerDataList()[0]));
  Tap(panel->FindChild("bottom/menu_group/btn_tiaozhan"));
  RunFor(0.5);
  ExpectTheLineUpWithin(mygui_ext::FindChild<List>(Stages(panel)->GetItem(2), "zhenrong_list")->GetItem(0));
}

// The stages and the board's places kept a fixed width while the ladder stretched to the screen's, so that on a 3:4
// screen they stood in the middle of a wide, empty frame: on every screen each row spans the ladder.
TEST_F(Panels, ActiveTollgateMainPanel_TheRowsSpanTheLadder) {
  // A stage's best player stands a little in from the stage above it.
  const auto expect_spans = [](const Weak<SceneObject>& row, const Rect& ladder, const std::string& what,
                               float inset = 0.04F) {
    ASSERT_TRUE(row) << what;
    const Rect drawn = ScreenRect(*row);
    EXPECT_LT(drawn.x - ladder.x, inset * ladder.width) << what;
    EXPECT_LT(ladder.xMax() - drawn.xMax(), inset * ladder.width) << what;
  };
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    Screen::SetResolution(width, height);
    const Ref<ActiveTollgateMainPanel> panel = OpenLadder("toplist", 2);
    const Rect ladder = ScreenRect(*panel->FindChild("bodies"));
    const Weak<List> board = panel->FindChild<List>("toplist_info/scroll_rect_info/content");
    ASSERT_FALSE(board->GetInnerDataList().empty()) << shape;
    for (const Value& place : board->GetInnerDataList())
      expect_spans(board->FindItemByData(place), ladder, shape + " place");
    Tap(panel->FindChild("bottom/menu_group/btn_tiaozhan"));
    RunFor(0.5);
    const Weak<List> stages = Stages(panel);
    ASSERT_EQ(stages->ItemCount(), 3) << shape;
    for (int i = 0; i < stages->ItemCount(); ++i) {
      expect_spans(mygui_ext::FindChild(stages->GetItem(i), "stage"), ladder, Format("{0} stage {1}", shape, i));
    }
    expect_spans(mygui_ext::FindChild<List>(stages->GetItem(2), "zhenrong_list")->GetItem(0), ladder, shape + " best",
                 0.08F);
    if (WantsPictures()) Screenshot("ActiveTollgateMainPanel_Rows_" + shape);
    panel->Hide();
    RunFor(0.3);
  }
}

// The board's names shrank to a box narrower than the room that their rows give them, so that each name longer than
// the box came a size or two smaller than the shorter ones beside it: a name that fits its row keeps the one size.
TEST_F(Panels, ActiveTollgateMainPanel_TheBoardsNamesShareOneSize) {
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    Screen::SetResolution(width, height);
    const Ref<ActiveTollgateMainPanel> panel = OpenLadder("toplist", 2);
    ActiveTollgateModel& ladder = *PluginMM::active_tollgate->model;
    const Ref<ScoreRank> board =
        ladder.GetRankInfo(kLadderFestival)->ranks->Find([](const auto& rank) { return rank->difficult == 2; });
    const Array<std::string> nicks{"Fenwick Oaks", "Hargan Stone", "Corvin Gale"};
    for (int i = 0; i < nicks.size(); ++i) (*board->persons)[i]->nick = nicks[i];
    ladder.RecvRankInfo.Invoke(kLadderFestival);
    RunFor(0.3);
    const Weak<List> rows = panel->FindChild<List>("toplist_info/scroll_rect_info/content");
    ASSERT_EQ(rows->GetInnerDataList().size(), nicks.size()) << shape;
    for (const Value& place : rows->GetInnerDataList()) {
      const Weak<Text> name = mygui_ext::FindChild<Text>(rows->FindItemByData(place), "Text1");
      EXPECT_EQ(name->LineLayout().FontSizeUsed(), name->fontSize()) << shape << " " << name->text();
    }
    if (WantsPictures()) Screenshot("ActiveTollgateMainPanel_Names_" + shape);
    panel->Hide();
    RunFor(0.3);
  }
}

// The board is kept as the player leaves the ranking tab for another, not as the window closes.
TEST_F(Panels, ActiveTollgateMainPanel_TheBoardIsKeptOnLeavingTheRankingTab) {
  const Files::Path kept = Folders::Cache() / "activetollgate" / "active_7_difficult_2";
  const Ref<ActiveTollgateMainPanel> panel = OpenLadder("toplist", 2);
  EXPECT_FALSE(Files::Exists(kept));
  Tap(panel->FindChild("bottom/menu_group/btn_reward"));
  RunFor(0.5);
  EXPECT_TRUE(Files::Exists(kept));
  EXPECT_TRUE(panel->FindChild("reward_info")->IsActiveSelf());

  Files::Remove(kept);
  Tap(panel->FindChild("bottom/menu_group/btn_toplist"));
  RunFor(0.5);
  panel->Hide();
  RunFor(0.5);
  EXPECT_FALSE(Files::Exists(kept));
}

// The arrows compare the board with the one kept: up or down by the places moved, none for a newcomer.
TEST_F(Panels, ActiveTollgateMainPanel_TheArrowsShowTheMovesSinceTheKeptBoard) {
  Files::Write(Folders::Cache() / "activetollgate" / "active_7_difficult_2",
               R"([[5,"sample-aldric"],[1,"sample-bram"]])");
  const Ref<ActiveTollgateMainPanel> panel = OpenLadder("toplist", 2);
  const Weak<List> board = panel->FindChild<List>("toplist_info/scroll_rect_info/content");
  ASSERT_EQ(board->GetInnerDataList().size(), 3);
  const auto shown = [&](int row, std::string_view arrow) {
    const Weak<SceneObject> node = mygui_ext::FindChild(board->FindItemByData(board->GetInnerDataList()[row]), arrow);
    return node->IsActiveSelf() ? mygui_ext::GetText(mygui_ext::FindChild(node, "Text")) : "";
  };
  EXPECT_EQ(shown(0, "rank_up"), "4");
  EXPECT_EQ(shown(0, "rank_down"), "");
  EXPECT_EQ(shown(1, "rank_down"), "1");
  EXPECT_EQ(shown(2, "rank_up") + shown(2, "rank_down"), "");
}

// Back from a fight, the rank and score that the window showed as it closed turn into the new ones, once.
TEST_F(Panels, ActiveTollgateMainPanel_AFightsChangeOfRankAndScorePlaysOnce) {
  ActiveTollgateModel::Standing& last = PluginMM::active_tollgate->model->last_standing;
  last = {.rank_id = 3, .total_rank = 3, .total_score = 1000};
  FinishALadderFight(true, 0);
  const Ref<ActiveTollgateMainPanel> panel = OpenLadder("tiaozhan", 1);
  const auto score = [&] { return mygui_ext::GetText(panel->FindChild("my_info/content/Text2/number")); };
  EXPECT_FALSE(PluginMM::tollgate->model->finish_info);
  EXPECT_EQ(score(), "1000");
  RunFor(1.5);
  EXPECT_EQ(score(), "1620");

  // The snapshot now equals the list: no change, and a later result stays.
  panel->Hide();
  RunFor(0.5);
  EXPECT_EQ(last.total_score, 1620);
  FinishALadderFight(true, 0);
  const Ref<ActiveTollgateMainPanel> again = OpenLadder("tiaozhan", 1);
  EXPECT_TRUE(PluginMM::tollgate->model->finish_info);
}

// A line-up sent without its levels shows no heroes, in a place of the board as in a stage's best player, as the
// activity boss's board shows one: each of its heroes showed at level 0.
TEST_F(Panels, ActiveTollgateMainPanel_ALineUpWithoutItsLevelsShowsNoHeroes) {
  const Ref<ActiveTollgateMainPanel> panel = OpenLadder("toplist", 1);
  ActiveTollgateModel& ladder = *PluginMM::active_tollgate->model;
  for (const Ref<ScoreRank>& board : *ladder.GetRankInfo(kLadderFestival)->ranks) {
    for (const Ref<RankPerson>& person : *board->persons) person->heros->hero_lvs = Array<int32_t>();
  }
  for (const Ref<TollgateItem>& stage : *ladder.GetTollgateList(kLadderFestival, 1)->items) {
    for (const Ref<TollgatePerson>& person : *stage->persons) person->heros->hero_lvs = Array<int32_t>();
  }
  ladder.RecvRankInfo.Invoke(kLadderFestival);
  RunFor(0.3);
  const Weak<List> board = panel->FindChild<List>("toplist_info/scroll_rect_info/content");
  ASSERT_EQ(board->GetInnerDataList().size(), 3);
  for (const Value& place : board->GetInnerDataList()) {
    EXPECT_EQ(mygui_ext::FindChild<List>(board->FindItemByData(place), "hero_list")->ItemCount(), 0);
  }
  Tap(panel->FindChild("bottom/menu_group/btn_tiaozhan"));
  RunFor(0.5);
  const Weak<List> best = mygui_ext::FindChild<List>(Stages(panel)->GetItem(2), "zhenrong_list");
  ASSERT_EQ(best->ItemCount(), 1);
  EXPECT_EQ(mygui_ext::FindChild<List>(best->GetItem(0), "hero_list")->ItemCount(), 0);
}

// A reward of an item that the tables lack is told and drawn as an empty box, and an entry that is no [item id, count]
// pair is told and left out, and the tab draws every row with its items: it stopped at that row, with no item drawn.
TEST_F(Panels, ActiveTollgateMainPanel_ARewardOfNoItemOrNoPairIsToldAndTheOthersAreDrawn) {
  static constexpr int32_t kNoItem = 21999999;
  DB::ActivityTollgateList.Find([](const auto& row) { return row->id == 1; })->rank_awards =
      ValueList(Array<Value>{Value::ListOf({kNoItem, 5}), Value::ListOf({21010119}), Value::ListOf({21010115, 2})});
  const ExpectedErrors errors;
  const Ref<ActiveTollgateMainPanel> panel = OpenLadder("reward", 1);
  const Weak<List> rows = panel->FindChild<List>("reward_info/scroll_rect_info/content/jifen_info");
  ASSERT_EQ(rows->ItemCount(), 6);
  // The items drawn in a row, by id.
  const auto items = [&](int row) {
    Array<int32_t> ids;
    const Weak<List> group = mygui_ext::FindChild<List>(rows->GetItem(row), "item_group");
    for (int i = 0; i < group->ItemCount(); ++i) {
      ids.push_back(mygui_ext::FindData<entity::EquipItem>(group->GetItem(i))->equip_id);
    }
    ids.Sort([](int32_t a, int32_t b) { return a < b; });
    return ids;
  };
  EXPECT_EQ(items(3), (Array<int32_t>{21010115, kNoItem}));  // The first band's.
  EXPECT_EQ(items(5), (Array<int32_t>{21010119}));
  EXPECT_TRUE(errors.Has(Format("Key not exist, key:{0}", kNoItem)));
  EXPECT_TRUE(errors.Has("ActivityTollgate 1: the reward"));
}

}  // namespace
}  // namespace dravik
