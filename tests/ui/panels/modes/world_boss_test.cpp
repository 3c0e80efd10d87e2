#include <atomic>
#include <set>

#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/battle.h"
#include "data/entity/character.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "features/boss/world/panels/world_boss_fight_hp_panel.h"
#include "features/boss/world/panels/world_boss_finish_panel.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/boss/world/panels/world_boss_toplist_panel.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/role/other/view_character_messages.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/counters.h"
#include "net/records/gift_equip.h"
#include "platform/host/screen.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/game_server.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/campaign/lineup_samples.h"
#include "tests/ui/panels/modes/world_boss_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackWorldBoss;

void SampleWorldBossFinish(int64_t hp) {
  PluginMM::world_boss->model->finish_info = Make<B2C_WORLD_BOSS_FINISH>([&](auto& r) {
    r.equips = Array{Make<PackChEquip::gift_equip>([](auto& e) {
      e.equip_id = 21011702;
      e.equip_num = 120;
    })};
    r.hp = hp;
    r.max_hp = 3'000'000;
    r.harm = 61000;
    r.boss_id = 30301;
    r.evaluate = 4;
    if (hp == 0) {
      r.killer_nick = "Kestrel";
      r.killer_unique_key = "roster_kestrel";
    }
  });
}

PANEL_ROW(WorldBossMainPanel) {
  Panels::WaitForModels({12201});
  SampleWorldBoss();
  SampleWorldBossBoard();
  return WorldBossMainPanel::ShowPanel();
}

PANEL_ROW(WorldBossMainPanel_Resting) {
  Panels::WaitForModels({21060, 21061, 21062});
  SampleWorldBoss(true);
  return WorldBossMainPanel::ShowPanel();
}

PANEL_ROW(WorldBossTipPanel) { return WorldBossTipPanel::ShowPanel(30301); }

PANEL_ROW(WorldBossLevelUpPanel) {
  SampleWorldBossDailyReward(4);
  return WorldBossLevelUpPanel::ShowPanel(4);
}

PANEL_ROW(WorldBossToplistPanel) {
  SampleWorldBoss();
  SampleWorldBossBoard();
  return WorldBossToplistPanel::ShowPanel();
}

PANEL_ROW(WorldBossRankRisePanel) {
  SampleWorldBoss();
  SampleWorldBossBoard();
  return WorldBossRankRisePanel::ShowPanel();
}

PANEL_ROW(WorldBossDailyReward) {
  SampleWorldBoss();
  SampleWorldBossDailyReward();
  return WorldBossDailyReward::ShowPanel();
}

PANEL_ROW(WorldBossRewardPanel) {
  SampleWorldBoss();
  SampleWorldBossBoard();
  return WorldBossRewardPanel::ShowPanel();
}

PANEL_ROW(WorldBossFightHpPanel) {
  SampleWorldBoss();
  return WorldBossFightHpPanel::ShowPanel();
}

// The kill's banner over the health bar, within its second.
PANEL_ROW(WorldBossFightHpPanel_Slain) {
  SampleWorldBoss()->hp = 0;
  const Ref<IPanel> panel = WorldBossFightHpPanel::ShowPanel();
  Panels::WaitUntilShown(panel);
  SampleWorldBossFinish(0);
  PluginMM::world_boss->model->RecvWorldBossFinish.Invoke();
  return panel;
}

PANEL_ROW(WorldBossFinishPanel) {
  SampleWorldBoss();
  SampleWorldBossFinish(1'200'000);
  return WorldBossFinishPanel::ShowPanel();
}

PANEL_ROW(WorldBossFinishPanel_Slain) {
  SampleWorldBoss();
  SampleWorldBossFinish(0);
  return WorldBossFinishPanel::ShowPanel();
}

PANEL_ROW(WorldBossKillerPanel) {
  PluginMM::world_boss->model->killer_info = Make<B2C_WORLD_BOSS_GET_KILLERS_INFO>([](auto& r) {
    r.killers = Array{Make<PackWorldBoss::KillerInfo>([](auto& k) {
      k.nick = "Kestrel";
      k.gang_title = "Ember Pact";
      k.timestamp = 1767000000 + 7 * 3600 + 5 * 60;
    }),
                      Make<PackWorldBoss::KillerInfo>([](auto& k) {
      k.nick = "Aldric";
      k.gang_title = "";
      k.timestamp = 1767000000 - 86400;
    })};
  });
  return WorldBossKillerPanel::ShowPanel();
}

// The damage lines drift across their strip over the boss, each lane taking a new line once the last has gone 800
// units on: a line starts whole at the strip's right edge, where it began beyond it and ran off the window's edge, and
// where a line longer than those 800 units, as the sandbox's longest names make, met the next one of its lane.
TEST_F(Panels, WorldBossMainPanel_TheDamageLinesStartWithinTheWindowAndKeepApart) {
  Panels::WaitForModels({12201});
  const Ref<B2C_WORLD_BOSS_INFO> boss = SampleWorldBoss();
  SampleWorldBossBoard();
  boss->harms = Array<Ref<PackWorldBoss::WorldBossHarm>>();
  for (int i = 0; i < 12; ++i) {
    boss->harms->push_back(Make<PackWorldBoss::WorldBossHarm>([&](auto& h) {
      h.harm = 1'234'567 + i;
      h.nick = i % 2 ? "Ysolde Brightwater" : "Garrick Ashfield";
      h.type = i % 3;
    }));
  }
  constexpr double kFrame = 0.1;
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    Screen::SetResolution(width, height);
    const Ref<WorldBossMainPanel> panel = WorldBossMainPanel::ShowPanel();
    WaitUntilShown(panel);
    const Rect window = ScreenRect(*panel->FindChild("monster_info"));
    const Rect strip = ScreenRect(*panel->FindChild("monster_info/chat_box"));
    EXPECT_TRUE(LiesWithin(strip, window)) << shape;
    const Weak<List> list = panel->FindChild<List>("monster_info/chat_box/list");
    std::vector<bool> was_drifting(list->ItemCount());
    int started = 0;
    // Long enough for every line to start and the first ones to cross.
    for (int frame = 0; frame < 30 / kFrame; ++frame) {
      RunFor(kFrame);
      std::vector<Rect> shown;
      for (int i = 0; i < list->ItemCount(); ++i) {
        const Weak<SceneObject> line = list->GetItem(i);
        const bool drifting = line->IsActiveSelf();
        const Rect drawn = drifting ? DrawnRect(*line->GetComponent<Text>()) : Rect{};
        if (drifting && !was_drifting[i]) {
          ++started;
          EXPECT_TRUE(LiesWithin(drawn, strip)) << shape << " " << mygui_ext::GetText(line);
        }
        was_drifting[i] = drifting;
        if (!drifting || drawn.xMax() <= strip.xMin()) continue;
        for (const Rect& other : shown) EXPECT_FALSE(drawn.Overlaps(other)) << shape << " " << mygui_ext::GetText(line);
        shown.push_back(drawn);
      }
      if (WantsPictures() && frame == 50) Screenshot(Format("WorldBossMainPanel_DamageLines_{0}", shape));
    }
    EXPECT_GE(started, 10) << shape;
    panel->Hide();
    RunFor(0.2);
  }
}

// The damage board reaches down to the tickets and the attack at the screen's foot on every screen: the window was as
// tall as on 9:16, so that a taller screen left an empty band under the buttons.
// The bar over the battle fills by the health left, and a boss whose maximum is not known leaves it empty rather than
// dividing by nothing.
TEST_F(Panels, WorldBossFightHpPanel_TheBarFillsByTheHealthLeftAndEmptyWithoutAMaximum) {
  const Ref<PackWorldBoss::B2C_WORLD_BOSS_INFO> boss = SampleWorldBoss();
  for (const int64_t max_hp : {int64_t{3'000'000}, int64_t{0}}) {
    SCOPED_TRACE(max_hp);
    boss->max_hp = max_hp;
    const auto panel = WorldBossFightHpPanel::ShowPanel();
    Panels::WaitUntilShown(panel);
    const auto slider = panel->FindChild<Image>("progress_bar/slider");
    ASSERT_TRUE(slider);
    EXPECT_FLOAT_EQ(slider->fillAmount(), max_hp > 0 ? 1'850'000.0F / 3'000'000.0F : 0.0F);
    panel->Hide();
    RunFor(0.5);
  }
}

TEST_F(Panels, WorldBossMainPanel_TheBoardReachesTheButtonsAtTheFoot) {
  ExpectItFillsTheScreenToItsFoot(OpenWorldBossMainPanel, "monster_info/jisha_info/scroll_rect_info", "bottom");
}

// The boss's backdrop was stretched to the window, whose height follows the screen's, so that its halo drew as an
// oval: on every screen it keeps its picture's shape and still covers the whole window.
TEST_F(Panels, WorldBossMainPanel_TheBackdropKeepsItsShapeAndCoversTheWindow) {
  SampleWorldBoss();
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    Screen::SetResolution(width, height);
    const Ref<WorldBossMainPanel> panel = WorldBossMainPanel::ShowPanel();
    WaitUntilShown(panel);
    const Weak<RawImage> backdrop = panel->FindChild<RawImage>("monster_info/bg");
    ASSERT_TRUE(backdrop && backdrop->texture()) << shape;
    const Rect drawn = ScreenRect(*backdrop->sceneObject());
    const float picture =
        static_cast<float>(backdrop->texture()->width()) / static_cast<float>(backdrop->texture()->height());
    EXPECT_NEAR(drawn.width / drawn.height, picture, 0.01F) << shape;
    EXPECT_TRUE(LiesWithin(ScreenRect(*panel->FindChild("monster_info")), drawn)) << shape;
    if (WantsPictures()) Screenshot(Format("WorldBossMainPanel_Backdrop_{0}", shape));
    panel->Hide();
    RunFor(0.2);
  }
}

// A board's player shows a line-up of five heroes: the fifth ran past the row's right edge and the board cut it, on
// every screen.
TEST_F(Panels, WorldBossMainPanel_ARowsFiveHeroesLieWithinTheRow) {
  SampleWorldBoss();
  SampleWorldBossBoard();
  const Ref<B2C_WORLD_BOSS_TOPLIST> board = PluginMM::world_boss->model->toplist_info;
  board->toplist[0]->heros->hero_ids = Array<int32_t>{10101, 10102, 10103, 10104, 10105};
  board->toplist[0]->heros->hero_lvs = Array<int32_t>{40, 38, 36, 34, 32};
  sandbox.game.On<C2B_WORLD_BOSS_TOPLIST>(
      [board](sandbox::Session& session, const Ref<C2B_WORLD_BOSS_TOPLIST>&) { session.Send(board); });
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    Screen::SetResolution(width, height);
    const Ref<WorldBossMainPanel> panel = WorldBossMainPanel::ShowPanel();
    WaitUntilShown(panel);
    const Weak<List> list = panel->FindChild<List>("monster_info/jisha_info/scroll_rect_info/content");
    WaitUntil("the board", [&] { return list->GetFirstItem() != nullptr; });
    Step(2);
    const Weak<SceneObject> row = list->GetFirstItem();
    const Weak<SceneObject> heroes = mygui_ext::FindChild(row, "hero_list");
    ASSERT_TRUE(heroes) << shape;
    int shown = 0;
    for (const auto& hero : heroes->Children()) {
      if (!hero->IsActiveSelf()) continue;
      ++shown;
      EXPECT_TRUE(LiesWithin(ScreenRect(*hero), ScreenRect(*row))) << shape << ", hero " << shown;
    }
    EXPECT_EQ(shown, 5) << shape;
    if (WantsPictures()) Screenshot(Format("WorldBossMainPanel_FiveHeroes_{0}", shape));
    panel->Hide();
    RunFor(0.2);
  }
}

// A ranked hero that the tables lack is logged and left out of its row, and the rest of the window is drawn: the
// tickets and the countdown that follow the board.
TEST_F(Panels, WorldBossMainPanel_ARankedHeroWithoutItsRowLeavesTheRestDrawn) {
  SampleWorldBoss();
  SampleWorldBossBoard();
  const Ref<B2C_WORLD_BOSS_TOPLIST> board = PluginMM::world_boss->model->toplist_info;
  board->toplist[0]->heros->hero_ids = Array<int32_t>{10101, 99999, 10103};
  sandbox.game.On<C2B_WORLD_BOSS_TOPLIST>(
      [board](sandbox::Session& session, const Ref<C2B_WORLD_BOSS_TOPLIST>&) { session.Send(board); });
  const ExpectedErrors errors;
  const Ref<WorldBossMainPanel> panel = WorldBossMainPanel::ShowPanel();
  WaitUntilShown(panel);
  RunFor(0.5);
  EXPECT_TRUE(errors.Has("Key not exist, key:99999"));
  EXPECT_EQ(panel->GetText("bottom/btn_tiaozhan/Text"), Lang::GetString("arena_main_tickets_ok"));
  EXPECT_TRUE(panel->IsTaskRuning("_UpdateTime"));
  const Weak<SceneObject> row =
      panel->FindChild<List>("monster_info/jisha_info/scroll_rect_info/content")->FindItemByData(board->toplist[0]);
  ASSERT_TRUE(row);
  const Weak<List> heroes = mygui_ext::FindChild<List>(row, "hero_list");
  EXPECT_TRUE(heroes->GetItem(0)->IsActiveSelf());
  EXPECT_FALSE(heroes->GetItem(1)->IsActiveSelf()) << "the hero without its row";
  EXPECT_TRUE(heroes->GetItem(2)->IsActiveSelf());
}

// The board draws only the players in view. A row's background goes by its place on the board, the first with it: a
// row that a scroll brings into view has its own place's, not the next in the order that rows were drawn, and a tap
// on it opens that player.
TEST_F(Panels, WorldBossMainPanel_ARowScrolledIntoViewHasItsPlacesBackgroundAndOpensItsPlayer) {
  constexpr int kRows = 60;
  SampleWorldBoss();
  SampleWorldBossBoard();
  const Ref<B2C_WORLD_BOSS_TOPLIST> board = PluginMM::world_boss->model->toplist_info;
  Array<Ref<HarmTopllist>> rows;
  for (int i = 0; i < kRows; ++i) {
    rows.push_back(Make<HarmTopllist>([&](auto& e) {
      e.rank = i + 1;
      e.nick = Format("Player {0}", i);
      e.gang_title = "";
      e.evaluate = 4;
      e.harm = 100'000 - i;
      e.unique_key = Format("p{0}", i);
    }));
  }
  board->toplist = rows;
  sandbox.game.On<C2B_WORLD_BOSS_TOPLIST>(
      [board](sandbox::Session& session, const Ref<C2B_WORLD_BOSS_TOPLIST>&) { session.Send(board); });
  const Ref<WorldBossMainPanel> panel = WorldBossMainPanel::ShowPanel();
  WaitUntilShown(panel);
  const Weak<List> list = panel->FindChild<List>("monster_info/jisha_info/scroll_rect_info/content");
  WaitUntil("the board", [&] { return list->GetInnerDataList().size() == kRows && list->GetFirstItem(); });
  // The rows in view by their places, each checked for its background.
  const auto places = [&] {
    std::vector<int> shown;
    for (const auto& row : list->sceneObject()->Children()) {
      if (!row->IsActiveSelf()) continue;
      const std::string nick = mygui_ext::GetText(mygui_ext::FindChild(row, "Text1"));
      const int place = ConvertUtils::ToInt(nick.substr(nick.find(' ') + 1));
      EXPECT_EQ(mygui_ext::FindChild(row, "bg")->IsActiveSelf(), place % 2 == 0) << nick;
      shown.push_back(place);
    }
    return shown;
  };
  const std::vector<int> first = places();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), 0);
  EXPECT_LT(first.size(), kRows);
  const Vector2 middle = CenterOf(list->sceneObject()->Parent());
  Drag(middle, middle + Vector2(0, 370));
  WaitUntil("the board at rest", [&] { return list->scrollRect()->velocity == Vector2(0); });
  const std::vector<int> scrolled = places();
  ASSERT_FALSE(scrolled.empty());
  EXPECT_GT(scrolled.front(), 2);
  // The board that comes again redraws the rows in view, from the first in view up and then down, wherever the
  // first is: centred on two neighbours, the first in view is once even and once odd.
  std::set<int> first_parities;
  for (const int centred : {30, 31}) {
    list->MoveToItem(rows[centred], true, false);
    WaitUntil("the board at rest", [&] { return list->scrollRect()->velocity == Vector2(0); });
    RunFor(0.1);
    const std::vector<int> before = places();
    OpcodeMap::DispatchProbuf(ToInt(B2C_WORLD_BOSS_TOPLIST::kOpcode), board);
    RunFor(0.1);
    const std::vector<int> redrawn = places();
    EXPECT_EQ(redrawn, before);
    if (!redrawn.empty()) first_parities.insert(redrawn.front() % 2);
  }
  EXPECT_EQ(first_parities.size(), 2);
  const Ref<HarmTopllist> tapped = rows[32];
  sandbox.game.RecordRequests();
  Tap(list->FindItemByData(tapped));
  using PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER;
  WaitUntil("the player asked for", [&] { return !sandbox.game.Requests<C2B_CHARACTERS_VIEW_OTHER>().empty(); });
  EXPECT_EQ(sandbox.game.Requests<C2B_CHARACTERS_VIEW_OTHER>()[0]->unique_key.value_or(""), *tapped->unique_key);
}

// The board's rows are drawn from the board that comes, and each of them is five heroes to draw: the boss's own
// answer leaves them as drawn, a new board redraws them, and the next showing draws on the rows of the last.
TEST_F(Panels, WorldBossMainPanel_TheBoardsRowsAreDrawnByTheBoardAndKeptAcrossShowings) {
  static constexpr int kRows = 40;
  SampleWorldBoss();
  const auto board_of = [](std::string_view name) {
    SampleWorldBossBoard();
    const Ref<B2C_WORLD_BOSS_TOPLIST> board = PluginMM::world_boss->model->toplist_info;
    const Ref<Heros> heroes = board->toplist[0]->heros;
    Array<Ref<HarmTopllist>> rows;
    for (int i = 0; i < kRows; ++i) {
      rows.push_back(Make<HarmTopllist>([&](auto& e) {
        e.rank = i + 1;
        e.nick = Format("{0} {1}", name, i);
        e.gang_title = "";
        e.evaluate = 4;
        e.harm = 100'000 - i;
        e.unique_key = Format("p{0}", i);
        e.heros = heroes;
      }));
    }
    board->toplist = rows;
    return board;
  };
  board_of("Player");
  Ref<WorldBossMainPanel> panel = WorldBossMainPanel::ShowPanel();
  WaitUntilShown(panel);
  Weak<List> list = panel->FindChild<List>("monster_info/jisha_info/scroll_rect_info/content");
  const auto rows_in_view = [&] {
    std::set<SceneObject*> shown;
    for (const auto& row : list->sceneObject()->Children()) shown.insert(row.get());
    return shown;
  };
  const auto names = [&] {
    std::vector<std::string> shown;
    for (const auto& row : list->sceneObject()->Children())
      shown.push_back(mygui_ext::GetText(mygui_ext::FindChild(row, "Text1")));
    return shown;
  };
  WaitUntil("the board",
            [&] { return list->GetInnerDataList().size() == kRows && !names().empty() && names()[0] == "Player 0"; });
  const std::set<SceneObject*> first = rows_in_view();
  for (const auto& row : list->sceneObject()->Children()) mygui_ext::SetText(row, "Text1", "drawn before");

  OpcodeMap::DispatchProbuf(ToInt(B2C_WORLD_BOSS_INFO::kOpcode), SampleWorldBoss());
  RunFor(0.1);
  for (const std::string& name : names()) EXPECT_EQ(name, "drawn before");

  OpcodeMap::DispatchProbuf(ToInt(B2C_WORLD_BOSS_TOPLIST::kOpcode), board_of("Rival"));
  RunFor(0.1);
  const std::vector<std::string> redrawn = names();
  ASSERT_FALSE(redrawn.empty());
  for (int i = 0; i < redrawn.size(); ++i) EXPECT_EQ(redrawn[i], Format("Rival {0}", i));
  EXPECT_EQ(rows_in_view(), first);

  panel->Hide();
  RunFor(0.2);
  panel = WorldBossMainPanel::ShowPanel();
  WaitUntilShown(panel);
  list = panel->FindChild<List>("monster_info/jisha_info/scroll_rect_info/content");
  WaitUntil("the board again",
            [&] { return list->GetInnerDataList().size() == kRows && !names().empty() && names()[0] == "Rival 0"; });
  for (SceneObject* row : rows_in_view()) EXPECT_TRUE(first.contains(row));
}

// A star row is drawn one item a star, and the star comes from a reward's text or the server's reply: a star of a
// million would have built a million items.
// The grade board counted down to a boss's end that the boss's news had since moved: the news redraws it, and a boss
// that has gone to rest turns the board to the wait for the next.
TEST_F(Panels, WorldBossToplistPanel_TheBossesNewsRedrawsTheBoard) {
  const Ref<B2C_WORLD_BOSS_INFO> boss = SampleWorldBoss();
  SampleWorldBossBoard();
  const auto panel = WorldBossToplistPanel::ShowPanel();
  Panels::WaitUntilShown(panel);
  const auto time_text = [&] { return mygui_ext::GetText(panel->FindChild("time_info/Text")); };
  const std::string open = time_text();
  ASSERT_TRUE(panel->FindChild("player_info")->IsActiveSelf());
  boss->end_time = TimeUtils::GetServerTimeSec() - 60;
  boss->next_time = TimeUtils::GetServerTimeSec() + 1800;
  PluginMM::world_boss->model->RecvBossInfo.Invoke();
  const int32_t left = *boss->next_time - TimeUtils::GetServerTimeSec();
  EXPECT_NE(time_text(), open);
  EXPECT_EQ(time_text(), Lang::GetString("wolrd_boss_toplist_time_unopen", LangUtils::GetTimeStr(left)));
  EXPECT_FALSE(panel->FindChild("player_info")->IsActiveSelf());
}

// The grade rows: the player's own with their head and damage, the others with the damage each grade needs, grade SS's
// at least the tenth place's once that comes, and a row's corner label where the table gives one.
TEST_F(Panels, WorldBossToplistPanel_TheRowsShowThePlayersOwnAndSSAtLeastTheTenthPlacesDamage) {
  SampleWorldBoss();
  SampleWorldBossBoard();  // The player's 41000, grade B.
  const Ref<entity::WorldBossReward> s_row = WorldBossGrades::RowOf(3, 1, 4);
  s_row->desc = "Next star";
  const auto panel = WorldBossToplistPanel::ShowPanel();
  Panels::WaitUntilShown(panel);
  PluginMM::world_boss->model->RecvTenScore.Invoke(150000);
  const Weak<List> rows = panel->FindChild<List>("toplist_info/content");
  ASSERT_EQ(rows->ItemCount(), 5);  // SS, S, A, B, C.
  const auto row = [&](int i) { return rows->GetItem(i); };
  const auto harm = [&](int i) { return mygui_ext::GetText(mygui_ext::FindChild(row(i), "harm")); };
  EXPECT_EQ(harm(0), Lang::GetString("world_boss_harm_csv", 150000));
  EXPECT_EQ(harm(1), Lang::GetString("world_boss_harm_csv", 60000));
  EXPECT_TRUE(mygui_ext::FindChild(row(3), "head_hero")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(row(3), "harm")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(row(3), "head_hero/level")), "41000");
  for (int i : {0, 1, 2, 4}) EXPECT_FALSE(mygui_ext::FindChild(row(i), "head_hero")->IsActiveSelf()) << i;
  EXPECT_TRUE(mygui_ext::FindChild(row(1), "jiaobiao")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(row(1), "jiaobiao/title2")), "Next star");
  EXPECT_FALSE(mygui_ext::FindChild(row(0), "jiaobiao")->IsActiveSelf());

  // The day's reward keeps the table's SS.
  SampleWorldBossDailyReward();
  const Ref<WorldBossDailyReward> reward = WorldBossDailyReward::ShowPanel();
  WaitUntilShown(reward);
  const Weak<List> earned = reward->FindChild<List>("result_info/toplist_info/content");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(earned->GetItem(0), "harm")),
            Lang::GetString("world_boss_harm_csv", 120000));
}

// The grade button's hint that a little more damage raises the grade: near grade S's damage, below grade S, with a
// ticket left and the window open.
TEST_F(Panels, WorldBossMainPanel_TheRankRiseHintShowsNearGradeSWithATicketWhileTheWindowIsOpen) {
  const Ref<B2C_WORLD_BOSS_INFO> boss = SampleWorldBoss();
  SampleWorldBossBoard();
  const Ref<WorldBossMainPanel> panel = WorldBossMainPanel::ShowPanel();
  WaitUntilShown(panel);
  struct Case {
    int32_t harm;
    int32_t evaluate;
    int32_t used;  ///< Of three tickets.
    bool open;
    bool hint;
  };
  // Star 3's grade S asks 60000 of colour 1: the hint comes above 54000.
  for (const Case& c :
       {Case{55000, 2, 1, true, true}, Case{54000, 2, 1, true, false}, Case{55000, 3, 1, true, true},
        Case{55000, 4, 1, true, false}, Case{55000, 2, 3, true, false}, Case{55000, 2, 1, false, false}}) {
    PluginMM::world_boss->model->toplist_info->harm = c.harm;
    PluginMM::world_boss->model->toplist_info->evaluate = c.evaluate;
    PluginMM::conter->model->counters[CounterDefs::COUNTER_BASE_ID_WORLD_BOSS]->count = c.used;
    boss->end_time = TimeUtils::GetServerTimeSec() + (c.open ? 3600 : -60);
    PluginMM::world_boss->model->RecvBossInfo.Invoke();
    EXPECT_EQ(panel->FindChild("bottom/btn_toplist/Text_rank_rise")->IsActiveSelf(), c.hint)
        << c.harm << " of grade " << c.evaluate << ", " << c.used << " used, open " << c.open;
    EXPECT_EQ(panel->FindChild("bottom/btn_toplist/times")->IsActiveSelf(), c.hint);
    if (WantsPictures() && c.hint && c.evaluate == 2) Screenshot("WorldBossMainPanel_RankRiseHint");
  }
}

// The window's own line and, under it, what the next star needs: the hint wrote over the line, so it never showed.
TEST_F(Panels, WorldBossToplistPanel_TheTipsSayWhatTheWindowAsksAndWhatTheNextStarNeeds) {
  const Ref<B2C_WORLD_BOSS_INFO> boss = SampleWorldBoss();
  SampleWorldBossBoard();  // 41000 of damage, where star 3's grade S asks 60000.
  const auto panel = WorldBossToplistPanel::ShowPanel();
  Panels::WaitUntilShown(panel);
  const auto text = [&](const char* path) { return mygui_ext::GetText(panel->FindChild(path)); };
  EXPECT_EQ(text("tips"), Lang::GetString("world_boss_toplist_tip_open"));
  EXPECT_EQ(text("tips/Text"), Lang::GetString("world_boss_toplist_next", 19000, 4));

  PluginMM::world_boss->model->toplist_info->harm = 65000;
  boss->end_time = TimeUtils::GetServerTimeSec() - 60;
  PluginMM::world_boss->model->RecvBossInfo.Invoke();
  EXPECT_EQ(text("tips"), Lang::GetString("world_boss_toplist_tip_unopen"));
  EXPECT_EQ(text("tips/Text"), Lang::GetString("world_boss_toplist_get", 4));

  boss->star = 5;  // The colour's last star: no next.
  PluginMM::world_boss->model->RecvBossInfo.Invoke();
  EXPECT_FALSE(panel->FindChild("tips")->IsActiveSelf());
}

TEST_F(Panels, WorldBossLevelUpPanel_AMillionStarsDrawTen) {
  SampleWorldBossDailyReward(1'000'000);
  const Ref<WorldBossLevelUpPanel> rise = WorldBossLevelUpPanel::ShowPanel(1'000'000);
  WaitUntilShown(rise);
  EXPECT_EQ(rise->FindChild<List>("star_group")->ItemCount(), WorldBossControl::kMostStars);
}

// A boss whose row the table lacks is logged once a redraw, and the header keeps nothing of the boss before it: no name
// and no tips; its health is drawn as ever.
TEST_F(Panels, WorldBossMainPanel_ABossWithoutItsRowIsLoggedAndLeavesNoNameBehind) {
  const Ref<PackWorldBoss::B2C_WORLD_BOSS_INFO> boss = SampleWorldBoss();
  SampleWorldBossBoard();
  const Ref<WorldBossMainPanel> panel = WorldBossMainPanel::ShowPanel();
  WaitUntilShown(panel);
  ASSERT_EQ(panel->GetText("monster_info/boss_name"), DB::MonsterBaseMap[30301]->title);
  const ExpectedErrors errors;
  boss->boss_id = 99999;
  boss->hp = 1'500'000;
  PluginMM::world_boss->model->RecvBossInfo.Invoke();
  RunFor(0.2);
  EXPECT_EQ(errors.Count(), 1) << Join(errors.Lines(), "\n");
  EXPECT_TRUE(errors.Has("99999"));
  EXPECT_EQ(panel->GetText("monster_info/boss_name"), "");
  EXPECT_FALSE(panel->FindChild<RawImage>("monster_info/bg")->texture()) << "the picture of the boss before";
  EXPECT_FALSE(mygui_ext::GetData(panel->FindChild("monster_info/btn_tips")).As<entity::MonsterBase>());
  EXPECT_FLOAT_EQ(panel->FindChild<ClipSlider>("monster_info/boss_hp_progress/bar")->GetValue(), 0.5F);
}

// The challenge answers the counter by its store against its count: a count past the store still opens the line-up
// editor, with the tickets shown as none; only a count equal to the store offers a ticket.
TEST_F(Panels, WorldBossMainPanel_TheChallengeOpensTheEditorWhileTheCounterDiffers) {
  struct Case {
    int32_t used;  ///< Of three tickets.
    const char* money;
    const char* button;
    bool editor;
  };
  PluginMM::character->model->Character = New<entity::Character>();
  OpenEveryFeature();
  SampleTeam();
  SampleWorldBoss();
  SampleWorldBossBoard();
  const Ref<WorldBossMainPanel> panel = WorldBossMainPanel::ShowPanel();
  WaitUntilShown(panel);
  for (const Case& c :
       {Case{2, "#6151/3", "arena_main_tickets_ok", true}, Case{4, "#6150/3", "arena_main_tickets_ok", true},
        Case{3, "#6150/3", "arena_main_tickets_short", false}}) {
    PluginMM::conter->model->counters[CounterDefs::COUNTER_BASE_ID_WORLD_BOSS]->count = c.used;
    PluginMM::conter->model->CountersChangeEvent.Invoke();
    EXPECT_EQ(panel->GetText("bottom/number/money"), c.money) << c.used;
    EXPECT_EQ(panel->GetText("bottom/btn_tiaozhan/Text"), Lang::GetString(c.button)) << c.used;
    Tap(panel->FindChild("bottom/btn_tiaozhan"));
    RunFor(0.5);
    const Ref<ZhenrongPanel> editor = UIManager::FindPanel<ZhenrongPanel>();
    EXPECT_EQ(editor && editor->Visible(), c.editor) << c.used;
    if (c.editor && editor) EXPECT_EQ(editor->ZhenrongView->Wanfaid, WanFaDefs::WANFA_SORT_ID_WORLD_BOSS);
    if (editor) editor->Hide();
    RunFor(0.3);
  }
}

// A related hero whose row the table lacks is logged and left out; the boss's other heroes are drawn.
TEST_F(Panels, WorldBossTipPanel_ARelatedHeroWithoutItsRowIsLoggedAndTheOthersDrawn) {
  DB::MonsterBaseMap[30301]->relate_heros = {10101, 99999, 10104};
  const ExpectedErrors errors;
  const Ref<WorldBossTipPanel> tip = WorldBossTipPanel::ShowPanel(30301);
  WaitUntilShown(tip);
  EXPECT_EQ(errors.Count(), 1) << Join(errors.Lines(), "\n");
  EXPECT_TRUE(errors.Has("99999"));
  const Weak<List> heroes = tip->FindChild<List>("hero_info/hero_list");
  ASSERT_EQ(heroes->ItemCount(), 2);
  for (const int i : {0, 1}) {
    const Ref<entity::HeroBase> base = mygui_ext::GetData(heroes->GetItem(i)).As<entity::HeroBase>();
    ASSERT_TRUE(base) << i;
    EXPECT_EQ(base->id, i == 0 ? 10101 : 10104);
  }
  EXPECT_TRUE(tip->FindChild("hero_info")->IsActiveSelf());
}

// A boss whose maximum health comes as nought, as a damaged reply gives it, leaves the bars of the screen, its history
// and the finish empty, where the share of nought was no number.
TEST_F(Panels, WorldBossMainPanel_ABossWithoutAMaximumLeavesItsBarsEmpty) {
  SampleWorldBoss()->max_hp = 0;
  SampleWorldBossBoard();
  const Ref<WorldBossMainPanel> panel = WorldBossMainPanel::ShowPanel();
  WaitUntilShown(panel);
  const auto fill = [&](const Ref<MyPanel2>& window, const char* path) {
    return window->FindChild<ClipSlider>(path)->GetValue();
  };
  EXPECT_EQ(fill(panel, "monster_info/boss_hp_progress/bar"), 0.0F);
  PluginMM::world_boss->model->history_info = Make<B2C_WORLD_BOSS_PK_HISTORY>([](auto& r) {
    r.hp = 5;
    r.max_hp = 0;
    r.timestamp = 1;
  });
  PluginMM::world_boss->model->RecvHistory.Invoke();
  EXPECT_EQ(fill(panel, "monster_info/boss_hp_progress/bar"), 0.0F);

  SampleWorldBossFinish(1'200'000);
  PluginMM::world_boss->model->finish_info->max_hp = 0;
  const Ref<WorldBossFinishPanel> finish = WorldBossFinishPanel::ShowPanel();
  WaitUntilShown(finish);
  EXPECT_EQ(fill(finish, "boss_info/progress_bar/slider"), 0.0F);
}

// The killers of the bosses before, each at the server's hour and minute of the kill; a list without any says so.
TEST_F(Panels, WorldBossKillerPanel_ListsTheKillersAtTheServersTimeOfDay) {
  const int64_t midnight =
      TimeUtils::GetServerTimeSecByDateTime(TimeUtils::GetStartTime(TimeUtils::GetServerTimeSec()));
  PluginMM::world_boss->model->killer_info = Make<B2C_WORLD_BOSS_GET_KILLERS_INFO>([&](auto& r) {
    r.killers = Array{Make<PackWorldBoss::KillerInfo>([&](auto& k) {
      k.nick = "Kestrel";
      k.gang_title = "Ember Pact";
      k.timestamp = midnight + 7 * 3600 + 5 * 60;
    })};
  });
  const Ref<WorldBossKillerPanel> panel = WorldBossKillerPanel::ShowPanel();
  WaitUntilShown(panel);
  const Weak<List> rows = panel->FindChild<List>("toplist_info/scroll_rect_info/content");
  ASSERT_EQ(rows->ItemCount(), 1);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(rows->GetItem(0), "title1")), "07:05");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(rows->GetItem(0), "title2")), "Kestrel");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(rows->GetItem(0), "title3")), "Ember Pact");
  EXPECT_FALSE(panel->FindChild("no_info")->IsActiveSelf());
  panel->Hide();

  PluginMM::world_boss->model->killer_info->killers = Array<Ref<PackWorldBoss::KillerInfo>>{};
  const Ref<WorldBossKillerPanel> none = WorldBossKillerPanel::ShowPanel();
  WaitUntilShown(none);
  EXPECT_TRUE(none->FindChild("no_info")->IsActiveSelf());
}

// The finish's damage line, and under it the new grade's icon when a grade above none came.
TEST_F(Panels, WorldBossFinishPanel_TheDamageLineAddsTheGradeThatCame) {
  SampleWorldBoss();
  const std::string damage = Lang::GetString("world_boss_finish_harm", 61000);
  for (const auto& [evaluate, shown] :
       {std::pair{Optional<int32_t>(5), damage + "\n" + Lang::GetString("world_boss_newevaluate", "#609")},
        std::pair{Optional<int32_t>(0), damage}, std::pair{Optional<int32_t>(), damage}}) {
    SampleWorldBossFinish(1'200'000);
    PluginMM::world_boss->model->finish_info->evaluate = evaluate;
    const Ref<WorldBossFinishPanel> finish = WorldBossFinishPanel::ShowPanel();
    WaitUntilShown(finish);
    EXPECT_EQ(finish->GetText("item2/times"), shown) << evaluate.value_or(-1);
    finish->Hide();
    RunFor(0.1);
  }
}

// The next star's icons: one more than the boss's stars, ten at most.
TEST_F(Panels, WorldBossRankRisePanel_AMillionStarsDrawTen) {
  for (const auto& [star, icons] : {std::pair{3, 4}, std::pair{1'000'000, WorldBossControl::kMostStars}}) {
    SampleWorldBoss()->star = star;
    SampleWorldBossBoard();
    const Ref<WorldBossRankRisePanel> rise = WorldBossRankRisePanel::ShowPanel();
    WaitUntilShown(rise);
    std::string shown;
    for (int32_t i = 0; i < icons; ++i) shown += "#595";
    EXPECT_EQ(rise->GetText("title/Text"), Lang::GetString("world_boss_rise_star", shown)) << star;
    rise->Hide();
    RunFor(0.1);
  }
}

TEST_F(Panels, WorldBossFinishPanel_AMillionStarsDrawTen) {
  SampleWorldBoss()->star = 1'000'000;
  SampleWorldBossFinish(1'200'000);
  const Ref<WorldBossFinishPanel> finish = WorldBossFinishPanel::ShowPanel();
  WaitUntilShown(finish);
  EXPECT_EQ(finish->FindChild<List>("boss_info/star_group")->ItemCount(), WorldBossControl::kMostStars);
}

// The finish's fight again attacks whenever the counter's store differs from its count, a count past the store too;
// only a count equal to it offers the ticket.
TEST_F(Panels, WorldBossFinishPanel_TheFightAgainAttacksWhileTheCounterDiffers) {
  std::atomic<int> entries = 0;
  sandbox.game.On<C2B_WORLD_BOSS_ENTRY>(
      [&](sandbox::Session& /*session*/, const Ref<C2B_WORLD_BOSS_ENTRY>& /*request*/) { ++entries; });
  PluginMM::character->model->Character = New<entity::Character>();
  OpenEveryFeature();
  SampleTeam();
  for (const int32_t used : {2, 4, 3}) {
    SampleWorldBoss();
    SampleWorldBossFinish(1'200'000);
    PluginMM::conter->model->counters[CounterDefs::COUNTER_BASE_ID_WORLD_BOSS]->count = used;
    const Ref<WorldBossFinishPanel> finish = WorldBossFinishPanel::ShowPanel();
    WaitUntilShown(finish);
    const int before = entries.load();
    Tap(finish->FindChild("item4/btn_group/btn_play"));
    RunFor(0.5);
    EXPECT_EQ(entries.load(), before + (used != 3 ? 1 : 0)) << used;
    finish->Hide();
    RunFor(0.1);
  }
}

}  // namespace
}  // namespace dravik
