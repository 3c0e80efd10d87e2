#include <functional>
#include <iostream>
#include <utility>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/item.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_help_panel.h"
#include "features/arena/arena_main_panel.h"
#include "features/arena/arena_messages.h"
#include "features/arena/arena_notice_panel.h"
#include "features/arena/fight/arena_finish_panel.h"
#include "features/arena/fight/arena_vs_panel.h"
#include "features/arena/fight/fight_vs_panel.h"
#include "features/arena/levels/arena_daily_reward_panel.h"
#include "features/arena/levels/arena_first_reward_panel.h"
#include "features/arena/levels/arena_jicheng_panel.h"
#include "features/arena/levels/arena_level_up_panel.h"
#include "features/arena/record/arena_record_panel.h"
#include "features/arena/record/arena_record_tips_panel.h"
#include "features/lineup/zhenrong_info.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "features/notice/notice_messages.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/counters.h"
#include "platform/host/screen.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/player/frame_driver.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "tests/support/timing.h"
#include "tests/ui/panels/campaign/lineup_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackArena;

template <class Record>
void Push(const Ref<Record>& record) {
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
}

Ref<ArenaEnemy> Enemy(int32_t id, std::string nick, int32_t power, bool robot) {
  return Make<ArenaEnemy>([&](auto& e) {
    e.id = id;
    e.nick = std::move(nick);
    e.arena_level = 1;
    e.rank = id;
    e.score = 680 + 10 * id;
    e.fight_capacity = power;
    e.is_robot = robot ? 1 : 0;
    e.unique_key = robot ? "" : Format("player{0}", id);
    e.timestamp = 1000 + id;
    e.reward = Make<ArenaReward>([](auto& r) {
      r.silver = 2000;
      r.iron = 400;
      r.win_score = 300;
      r.lose_score = 50;
    });
    Array<Ref<EnemyHeroBase>> heroes;
    for (int index = 0; index < 5; ++index) {
      heroes.push_back(Make<EnemyHeroBase>([&](auto& h) {
        h.hero_id = 10101 + (index + id) % 5;
        h.level = 12 + index;
      }));
    }
    e.hero_bases = heroes;
  });
}

Array<Ref<ArenaEnemy>> SampleEnemies() {
  return {Enemy(1, "Brannoc", 5200, false), Enemy(2, "Ilsabet", 9800, false), Enemy(3, "Odo", 6100, false),
          Enemy(4, "Training Dummy", 4000, true)};
}

/// Three of five tickets left, the next back in forty minutes.
/// Gives the second of the next ticket.
int32_t PushTickets(int32_t seconds_to_next = 2400) {
  const int32_t next = static_cast<int32_t>(TimeUtils::GetServerTimeSec()) + seconds_to_next;
  Push(Make<PackCounters::M2C_COUNTER_UPDATE>([&](auto& r) {
    r.counters = Array{Make<PackCounters::counter>([&](auto& c) {
      c.base_id = 1;
      c.count = 2;
      c.now_storeup_count = 5;
      c.update_sec = next;
    })};
  }));
  return next;
}

Ref<ArenaPkChInfo> Side(std::string nick) {
  return Make<ArenaPkChInfo>([&](auto& s) { s.nick = std::move(nick); });
}

Ref<ArenaPkResult> Result(int32_t score, int32_t silver) {
  return Make<ArenaPkResult>([&](auto& r) {
    r.score = score;
    r.silver = silver;
    r.fc = 5400;
    r.new_score = 700 + score;
    r.hero_ids = Array<int32_t>{10101, 10102, 10103, 10104, 10105};
    r.levels = Array<int32_t>{12, 13, 14, 15, 16};
  });
}

/// A held defence, a lost one not yet read and an own won attack, newest first.
Array<Ref<ArenaPkLog>> SampleLog() {
  const auto entry = [](int32_t id, int32_t attacker, int32_t attacked, int32_t is_win, std::string other) {
    return Make<ArenaPkLog>([&](auto& log) {
      log.id = id;
      log.attacker_id = attacker;
      log.attacked_id = attacked;
      log.is_win = is_win;
      const bool own_attack = attacker == 1001;
      log.attacker_info = Side(own_attack ? "Mara" : other);
      log.attacked_info = Side(own_attack ? other : "Mara");
      const bool attacker_won = is_win == 1;
      log.attacker_result = Result(attacker_won ? 300 : -50, attacker_won ? 2000 : 0);
      log.attacked_result = Result(attacker_won ? -50 : 50, attacker_won ? -1500 : 0);
      log.timestamp = static_cast<int32_t>(TimeUtils::GetServerTimeSec()) - 3600 * id;
      log.md5 = "ab";
      log.random = 7;
      log.replay_id = id == 1 ? "" : Format("replay{0}", id);
    });
  };
  return {entry(3, 1001, 2, 1, "Ilsabet"), entry(2, 4, 1001, 1, "Odo"), entry(1, 3, 1001, 2, "Brannoc")};
}

void PushLog() {
  Push(Make<M2C_ARENA_CH_LOG_INFO>([](auto& r) {
    r.last_attacked = 2;
    r.last_log = 3;
    r.readed_pklog = 1;
    r.revenges = Array<int32_t>{};
  }));
  Push(Make<M2C_ARENA_GET_PK_LOG>([](auto& r) { r.pk_logs = SampleLog(); }));
}

Ref<PackBuildings::BuildingsPositionDetail> SilverTower() {
  return Make<PackBuildings::BuildingsPositionDetail>([](auto& d) {
    d.position_id = 8;
    d.buildings_base_id = 8;
    d.buildings_level = 1;
    d.data_watch_tower = Make<PackWatchTower::WatchTower>([](auto& t) {
      t.building_base_id = 8;
      t.reward_hour_nums = 1000;
      t.reward_max = 10000;
      t.reward2_hour_nums = 200;
      t.reward2_max = 2000;
      t.last_collect_time = static_cast<int32_t>(TimeUtils::GetServerTimeSec()) - 5400;
      t.cd_time = 0;
      t.statics_num = 0;
      t.statics_num2 = 0;
      t.passed_num = 4;
    });
  });
}

void PushStanding(int32_t level, int32_t score, Array<Ref<ArenaEnemy>> enemies = {}) {
  Push(Make<M2C_ARENA_GET_ARENA_INFO>([&](auto& r) {
    r.arena = Make<ChArenaInfo>([&](auto& a) {
      a.arena_level = level;
      a.rank = 12;
      a.score = score;
      a.id = 1001;
      a.max_arena_level = level;
    });
    r.enemies = enemies;
  }));
}

Ref<M2C_ARENA_BATTLE_FIN> Finish(bool won) {
  return Make<M2C_ARENA_BATTLE_FIN>([&](auto& r) {
    r.end_type = won ? 1 : 2;
    r.old_dt = Make<ArenaBattleResult>([](auto& d) {
      d.arena_level = 1;
      d.score = 700;
    });
    r.new_dt = Make<ArenaBattleResult>([&](auto& d) {
      d.arena_level = won ? 2 : 1;
      d.score = won ? 1000 : 650;
    });
    if (won) {
      const auto item = [](uint32_t id, uint32_t num) {
        return Make<PackReward::RewardEquipItem>([&](auto& e) {
          e.equip_id = id;
          e.num = num;
        });
      };
      r.equips = Array{item(21011501, 2000), item(21011502, 400), item(21010004, 20)};
    } else {
      r.refight = Make<Refight>([](auto& f) {
        f.refight_times = 0;
        f.fight_total_times = 2;
      });
    }
  });
}

}  // namespace

/// An unread lost defence: its losses in the harbour's line, and the log of three fights.
PANEL_ROW(ArenaRecordPanel) {
  SampleBag({{21010005, 1}});
  PushStanding(1, 700);
  PushLog();
  return ArenaRecordPanel::ShowPanel(SilverTower());
}

// A lost defence once avenged offers its revenge no more: the row's button is grey, and a tap only says so.
TEST_F(Panels, ArenaRecordPanel_AnAvengedDefenceOffersNoSecondRevenge) {
  SampleBag({{21010005, 1}});
  PushStanding(1, 700);
  PushLog();
  const Ref<ArenaRecordPanel> record = ArenaRecordPanel::ShowPanel(SilverTower());
  WaitUntilShown(record);
  const auto revenge_of = [&] {
    for (const Ref<SceneObject>& row : record->FindChild("record/scroll/list")->Children()) {
      const auto log = mygui_ext::FindData<ArenaPkLog>(row);
      if (log && log->id == 2) return mygui_ext::FindChild(row, "btn_fight");
    }
    return Weak<SceneObject>();
  };
  const auto grey = [](const Weak<SceneObject>& button) {
    for (const Weak<Graphic> graphic : button->GetComponentsInChildren<Graphic>(true)) {
      if (graphic->show_type() != GraphicShowType::Gray) return false;
    }
    return true;
  };
  ASSERT_TRUE(revenge_of());
  EXPECT_FALSE(grey(revenge_of()));
  Push(Make<M2C_ARENA_CH_LOG_INFO>([](auto& r) {
    r.last_attacked = 2;
    r.last_log = 3;
    r.readed_pklog = 2;
    r.revenges = Array<int32_t>{2};
  }));
  Push(Make<M2C_ARENA_GET_PK_LOG>([](auto& r) { r.pk_logs = SampleLog(); }));
  RunFor(0.5);
  ASSERT_TRUE(revenge_of() && revenge_of()->IsActiveSelf());
  EXPECT_TRUE(grey(revenge_of()));
  Tap(revenge_of());
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("arena_fanji_hasfuchou"); });
}

/// The lost defence's report: the player's heroes against the attacker's.
PANEL_ROW(ArenaRecordTipsPanel) {
  SampleBag({{21010005, 1}});
  PushStanding(1, 700);
  return ArenaRecordTipsPanel::ShowPanel(SampleLog()[1]);
}

/// The arena's defence edited against the attack line-up.
PANEL_ROW(FightVsPanel) {
  SampleTeam();
  SampleBag({{21010005, 1}});
  PushStanding(2, 1260);
  return FightVsPanel::ShowVsPanel(PluginMM::zhenrong->model->zhenrongData->GetZhenrong(1), 18);
}

// The test's button stands at the screen's foot on every screen: the page kept its content's height, so that the button
// hung under the defence, 287 px above the foot of a 9:16 screen and 497 px above that of a 9:19.5 one.
TEST_F(Panels, FightVsPanel_TheTestStandsAtTheFoot) {
  ExpectItFillsTheScreenToItsFoot(OpenFightVsPanel, "state_vs", "btn_fight");
}

PANEL_ROW(ArenaHelpPanel) {
  PushStanding(2, 1260);
  return ArenaHelpPanel::ShowPanel(0);
}

/// The first-reach table of a player who reached Gold once and stands in Silver.
PANEL_ROW(ArenaHelpPanel_FirstReach) {
  PushStanding(2, 1260);
  PluginMM::arena->model->arena_info->arena->max_arena_level = 3;
  return ArenaHelpPanel::ShowPanel(3);
}

// The first-reach table from the highest class: its rank's label, a lock on each reward above the best class reached
// and a tick on each up to it, whose row says so; the tab goes once the highest class has been reached.
TEST_F(Panels, ArenaHelpPanel_TheFirstReachTableMarksWhatTheBestClassTook) {
  const auto panel = Cast<ArenaHelpPanel>(OpenArenaHelpPanel_FirstReach());
  WaitUntilShown(panel);
  const Weak<List> table = panel->FindChild<List>("viewstack/first_reward/scroll/content");
  ASSERT_EQ(table->ItemCount(), 8);
  const std::string_view labels[] = {"name_1st", "name_2nd", "name_3rd", "name", "name", "name", "name", "name"};
  for (int index = 0; index < table->ItemCount(); ++index) {
    const Weak<SceneObject> row = table->GetItem(index);
    const int32_t id = 8 - index;  // The highest class first.
    for (const std::string_view label : {"name", "name_1st", "name_2nd", "name_3rd"}) {
      EXPECT_EQ(mygui_ext::FindChild(row, label)->IsActiveSelf(), label == labels[index]) << id << " " << label;
    }
    const Weak<List> rewards = mygui_ext::FindChild<List>(row, "rewardlist");
    ASSERT_GT(rewards->ItemCount(), 0) << id;
    for (int reward = 0; reward < rewards->ItemCount(); ++reward) {
      EXPECT_EQ(mygui_ext::FindChild(rewards->GetItem(reward), "lock")->IsActiveSelf(), id > 3) << id;
      EXPECT_EQ(mygui_ext::FindChild(rewards->GetItem(reward), "icon_get")->IsActiveSelf(), id <= 3) << id;
    }
    EXPECT_EQ(mygui_ext::FindChild(row, "player_tips")->IsActiveSelf(), id == 3) << id;
    EXPECT_EQ(mygui_ext::FindChild(row, "select")->IsActiveSelf(), id == 2) << id;
  }
  EXPECT_TRUE(panel->FindChild("tags/btn_first_reward")->IsActiveSelf());
  panel->Hide();

  PluginMM::arena->model->arena_info->arena->max_arena_level = 8;
  const Ref<ArenaHelpPanel> again = ArenaHelpPanel::ShowPanel(0);
  WaitUntilShown(again);
  EXPECT_FALSE(again->FindChild("tags/btn_first_reward")->IsActiveSelf());
}

PANEL_ROW(ArenaLevelUpPanel) {
  PushStanding(2, 1260);
  return ArenaLevelUpPanel::ShowPanel();
}

PANEL_ROW(ArenaDailyRewardPanel) {
  PushStanding(2, 1260);
  return ArenaDailyRewardPanel::ShowPanel();
}

/// The best of three redraws of the record's list of that many fights.
double RecordRedrawSeconds(int fights) {
  PushStanding(1, 700);
  const Ref<ArenaRecordPanel> record = ArenaRecordPanel::ShowPanel(SilverTower());
  Panels::WaitUntilShown(record);
  const auto log = Make<M2C_ARENA_GET_PK_LOG>([&](auto& r) {
    Array<Ref<ArenaPkLog>> logs;
    for (int index = 0; index < fights; ++index) logs.push_back(SampleLog()[index % 3]);
    r.pk_logs = logs;
  });
  const double best = BestSeconds(3, [&] { Push(log); });
  record->Hide();
  return best;
}

TEST_F(Panels, ArenaRecordPanel_TwoHundredFightsRedrawInAboutTwiceTheTimeOfAHundred) {
  SampleBag({{21010005, 1}});
  const auto [half, whole, ratio] =
      BestInTurns(3, [] { return RecordRedrawSeconds(100); }, [] { return RecordRedrawSeconds(200); });
  std::cout << "record: " << whole * 1000 << " ms for 200, " << half * 1000 << " ms for 100\n";
  EXPECT_LE(ratio, 2.2) << whole << " s for 200, " << half << " s for 100";
}

/// A won fight: honour first though the message lists it last.
PANEL_ROW(ArenaFinishPanel) {
  Push(Finish(true));
  const Ref<ArenaFinishPanel> panel = ArenaFinishPanel::ShowPanel();
  // After the rewards' reveal and the score's rise.
  Panels::WaitUntilShown(panel);
  sandbox::FrameDriver::RunFor(2.5);
  return panel;
}

/// Of the rewards, how many lead the list shown, and whether one is shown behind a hidden one.
std::pair<int, bool> RevealedOf(const Ref<ArenaFinishPanel>& panel) {
  if (!panel->Visible()) return {0, false};
  const Weak<List> rewards = panel->FindChild<List>("reward/win/rewards/list");
  int lead = 0;
  bool out_of_turn = false;
  for (int i = 0; i < rewards->ItemCount(); ++i) {
    const bool shown = mygui_ext::FindChild(rewards->GetItem(i), "itembox")->IsActiveSelf();
    out_of_turn = out_of_turn || (shown && lead != i);
    if (shown) ++lead;
  }
  return {lead, out_of_turn};
}

// Mid-way through the rewards' reveal: honour shown in the well's first place, the others still to come, and the score
// not risen yet. The picture is taken there, not once the window stands still, as a row's is.
TEST_F(Panels, ArenaFinishPanel_Revealing) {
  Push(Finish(true));
  const Ref<ArenaFinishPanel> panel = ArenaFinishPanel::ShowPanel();
  ASSERT_TRUE(sandbox::FrameDriver::RunUntil([&] { return RevealedOf(panel).first == 1; }, 3));
  const Weak<List> rewards = panel->FindChild<List>("reward/win/rewards/list");
  EXPECT_EQ(rewards->ItemCount(), 3);
  EXPECT_FALSE(RevealedOf(panel).second);
  EXPECT_TRUE(mygui_ext::GetText(panel->FindChild("season_info/content/season/jifen_info/Text")).empty());
  if (WantsPictures()) Screenshot("ArenaFinishPanel_Revealing");
}

// A reward pops in half as large again and from higher up, and lands in its place: looked at in short frames from the
// first to the last, every reward shown lies within the well's mask, those of the first row and the outer columns too.
TEST_F(Panels, ArenaFinishPanel_APoppingRewardStaysWithinTheWell) {
  Push(Finish(true));
  const Ref<ArenaFinishPanel> panel = ArenaFinishPanel::ShowPanel();
  ASSERT_TRUE(sandbox::FrameDriver::RunUntil([&] { return panel->Visible(); }, 5));
  const Weak<List> rewards = panel->FindChild<List>("reward/win/rewards/list");
  const Rect well = ScreenRectOf(panel->FindChild("reward/win/rewards"));
  int popping = 0;  // Frames that caught a reward larger than it lands.
  for (int frame = 0; frame < 400 && RevealedOf(panel).first < rewards->ItemCount(); ++frame) {
    sandbox::FrameDriver::StepOf(0.01);
    for (int i = 0; i < rewards->ItemCount(); ++i) {
      const Weak<SceneObject> box = mygui_ext::FindChild(rewards->GetItem(i), "itembox");
      if (!box->IsActiveSelf()) continue;
      const Rect drawn = ScreenRectOf(box);
      if (drawn.width > ScreenRectOf(rewards->GetItem(i)).width) ++popping;
      EXPECT_TRUE(drawn.xMin() >= well.xMin() && drawn.xMax() <= well.xMax() && drawn.yMin() >= well.yMin() &&
                  drawn.yMax() <= well.yMax())
          << "reward " << i << " at frame " << frame;
    }
  }
  EXPECT_EQ(RevealedOf(panel).first, rewards->ItemCount());
  EXPECT_GT(popping, 0) << "no frame caught a reward popping";
}

// The reveal waits by time between its rewards, and a slow frame, such as a busy phone's, takes one of its steps: a
// frame longer than the waits shows one more reward at most, never the rest at once.
TEST_F(Panels, ArenaFinishPanel_RevealsOneRewardAFrameThoughTheFramesAreSlow) {
  Push(Finish(true));
  const Ref<ArenaFinishPanel> panel = ArenaFinishPanel::ShowPanel();
  // Filled as it shows, and hidden for the reveal, which waits more than half a second first.
  ASSERT_TRUE(sandbox::FrameDriver::RunUntil([&] { return panel->Visible(); }, 5));
  const Weak<List> rewards = panel->FindChild<List>("reward/win/rewards/list");
  const int count = rewards->ItemCount();
  ASSERT_GE(count, 3);
  const Weak<SceneObject> score = panel->FindChild("season_info/content/season/jifen_info/Text");
  int shown = 0;
  int frames = 0;
  while (shown < count && frames < 100) {
    sandbox::FrameDriver::StepOf(0.3);
    ++frames;
    const auto [lead, out_of_turn] = RevealedOf(panel);
    EXPECT_FALSE(out_of_turn) << "frame " << frames;
    EXPECT_LE(lead - shown, 1) << "frame " << frames;
    EXPECT_TRUE(lead == count || mygui_ext::GetText(score).empty()) << "the score rose before the rewards";
    shown = lead;
  }
  EXPECT_EQ(shown, count);
}

/// A lost fight with both of the day's re-fights left.
PANEL_ROW(ArenaFinishPanel_Lost) {
  Push(Finish(false));
  return ArenaFinishPanel::ShowPanel();
}

// The score's change rises last, its sign before its size; an unchanged score reads "-0". Honour leads the rewards.
TEST_F(Panels, ArenaFinishPanel_TheScoresChangeAndHonourFirst) {
  const std::pair<int32_t, std::string_view> cases[] = {{712, "+12"}, {693, "-7"}, {700, "-0"}};
  for (const auto& [score, text] : cases) {
    const auto finish = Finish(true);
    finish->new_dt->score = score;
    Push(finish);
    const Ref<ArenaFinishPanel> panel = ArenaFinishPanel::ShowPanel();
    Panels::WaitUntilShown(panel);
    const Weak<SceneObject> change = panel->FindChild("season_info/content/season/jifen_info");
    WaitUntil("the score's change", [&] {
      return change->IsActiveSelf() && !mygui_ext::GetText(mygui_ext::FindChild(change, "Text")).empty();
    }, 5);
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(change, "Text")), text) << score;
    const Weak<List> rewards = panel->FindChild<List>("reward/win/rewards/list");
    ASSERT_EQ(rewards->ItemCount(), 3);
    EXPECT_EQ(mygui_ext::FindData<entity::EquipItem>(mygui_ext::FindChild(rewards->GetItem(0), "itembox"))->equip_id,
              21010004);
    panel->Hide();
    RunFor(1);
  }
}

// A list that the server leaves out reads as empty: a win without rewards plays on to the score's rise under the win's
// effect, and a carry-over notice without its values offers the climb.
TEST_F(Panels, ArenaFinishPanel_AnAbsentListReadsAsEmpty) {
  const struct {
    std::string_view what;
    std::function<Ref<MyPanel2>()> open;
    std::function<bool(const Ref<MyPanel2>&)> done;
  } cases[] = {
      {"a win without rewards",
       [] {
    const auto finish = Finish(true);
    finish->equips = nullptr;
    Push(finish);
    return Ref<MyPanel2>(ArenaFinishPanel::ShowPanel());
  },
       [](const Ref<MyPanel2>& panel) {
    const auto won = panel->FindChild("title_win")->GetComponentsInChildren<ParticalInstance>();
    return panel->FindChild<List>("reward/win/rewards/list")->ItemCount() == 0 && won.size() == 1 &&
           won[0]->res_id == 404076 &&
           mygui_ext::GetText(panel->FindChild("season_info/content/season/jifen_info/Text")) == "+300";
  }},
      {"a carry-over without its values",
       [] {
    Push(Make<PackNotice::M2C_NOTICE_QUEUE>([](auto& r) {
      r.msgs = Array{Make<PackNotice::QueueNoticeMsg>([](auto& n) {
        n.id = 1;
        n.queue_sort_id = 1;
      })};
    }));
    return Ref<MyPanel2>(ArenaJichengPanel::ShowPanel());
  }, [](const Ref<MyPanel2>& panel) { return panel->FindChild("btn_jicheng")->IsActiveSelf(); }},
  };
  for (const auto& test : cases) {
    const Ref<MyPanel2> panel = test.open();
    WaitUntilShown(panel);
    WaitUntil(test.what, [&] { return test.done(panel); }, 5);
    panel->Hide();
    RunFor(0.5);
  }
}

PANEL_ROW(ArenaNoticePanel) { return ArenaNoticePanel::ShowPanel(); }

/// Silver reached for the first time.
PANEL_ROW(ArenaFirstRewardPanel) {
  PushStanding(2, 1000);
  return ArenaFirstRewardPanel::ShowPanel();
}

/// Silver, part way to Gold: the bar on the player's own class, and the sample account's team 1 on defence, as no
/// team of its own is set for it.
PANEL_ROW(ArenaMainPanel) {
  SampleTeam();
  SampleBag({{21010005, 1}});
  PushStanding(2, 1260);
  return ArenaMainPanel::ShowPanel();
}

// The hub's cards take no tap while the arena is open, and lay under it unshaded on a tall screen, below the window.
TEST_F(Panels, ArenaMainPanel_ShadesTheScreenBeneathIt) {
  Screen::SetResolution(540, 1170);
  const auto panel = OpenArenaMainPanel();
  WaitUntilShown(panel);
  const Weak<SceneObject> shade = Cast<ArenaMainPanel>(panel)->FindChild("shade");
  ASSERT_TRUE(shade);
  EXPECT_TRUE(LiesWithin(WholeScreen(), ScreenRect(*shade)));
  EXPECT_GT(shade->GetComponent<Graphic>()->color().a, 0.5F);
}

TEST_F(Panels, ArenaMainPanel_TheDefenceShowsItsHeroes) {
  const auto panel = Cast<ArenaMainPanel>(OpenArenaMainPanel());
  WaitUntilShown(panel);
  const Weak<List> defence = panel->FindChild<List>("team_info/teamcontent/teamlist");
  ASSERT_EQ(defence->ItemCount(), 5);
  for (int index = 0; index < 5; ++index) {
    const Weak<SceneObject> place = defence->GetItem(index);
    EXPECT_EQ(mygui_ext::FindData<ZhenRongHeroInfo>(place)->ch_hero->ch_heroid(), index + 1) << index;
    EXPECT_FALSE(mygui_ext::FindChild(place, "add")->IsActiveSelf()) << index;
  }
}

/// The ladder snaps: the class that a drag leaves in the middle is the one the score is measured against and the one
/// lit, while the bar stays on the player's own; the return comes back to it.
TEST_F(Panels, ArenaMainPanel_TheClassADragLeavesInTheMiddleIsShown) {
  const auto panel = Cast<ArenaMainPanel>(OpenArenaMainPanel());
  WaitUntilShown(panel);
  RunFor(1);
  const Weak<List> ladder = panel->FindChild<List>("arena_info/scroll_rect_arena/content");
  const Weak<SceneObject> score = panel->FindChild("arena_info/cup_progress/text");
  const auto lit = [&] {
    Array<int> classes;
    for (int index = 0; index < ladder->ItemCount(); ++index) {
      if (!ladder->GetItem(index)->GetComponentsInChildren<ParticalInstance>().empty()) classes.push_back(index + 1);
    }
    return classes;
  };
  ASSERT_EQ(mygui_ext::GetText(score), "1260/1500");
  EXPECT_EQ(lit(), Array<int>{2});

  // Gold, the third class, dragged to where Silver stood.
  Drag(CenterOf(ladder->GetItem(2)), CenterOf(ladder->GetItem(1)), 60);  // Slowly, so that it does not fly on.
  RunFor(2);
  EXPECT_EQ(mygui_ext::GetText(score), "1260/2000");
  EXPECT_EQ(lit(), Array<int>{3});
  const float middle = CenterOf(panel->FindChild("arena_info/scroll_rect_arena")).x;
  EXPECT_NEAR(CenterOf(ladder->GetItem(2)).x, middle, 20);
  EXPECT_TRUE(mygui_ext::FindChild(ladder->GetItem(1), "process_bar")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(ladder->GetItem(2), "process_bar")->IsActiveSelf());

  Tap(panel->FindChild("btn_return"));
  RunFor(2);
  EXPECT_EQ(mygui_ext::GetText(score), "1260/1500");
  EXPECT_EQ(lit(), Array<int>{2});
}

// A reply with the opponents but without the player's own standing: the home lists every class with no bar and stands
// unplaced, its score and line-up undrawn, with a line in the log, and browsing draws no score; the help window stays
// as it is built.
TEST_F(Panels, ArenaMainPanel_AReplyWithoutTheStandingListsTheClassesOnly) {
  SampleTeam();
  SampleBag({{21010005, 1}});
  Push(Make<M2C_ARENA_GET_ARENA_INFO>([](auto& r) { r.enemies = SampleEnemies(); }));
  {
    const ExpectedErrors errors;
    const Ref<ArenaMainPanel> home = ArenaMainPanel::ShowPanel();
    WaitUntilShown(home);
    const Weak<List> ladder = home->FindChild<List>("arena_info/scroll_rect_arena/content");
    ASSERT_EQ(ladder->ItemCount(), 8);
    for (int index = 0; index < ladder->ItemCount(); ++index) {
      EXPECT_FALSE(mygui_ext::FindChild(ladder->GetItem(index), "process_bar")->IsActiveSelf()) << index;
    }
    EXPECT_EQ(home->FindChild<List>("team_info/teamcontent/teamlist")->ItemCount(), 0);
    const std::string score = mygui_ext::GetText(home->FindChild("arena_info/cup_progress/text"));
    Tap(home->FindChild("right"));
    RunFor(1);
    EXPECT_EQ(mygui_ext::GetText(home->FindChild("arena_info/cup_progress/text")), score);
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_TRUE(errors.Has("the arena's reply holds no standing of the player's"));
    home->Hide();
    RunFor(0.5);
  }
  const Ref<ArenaHelpPanel> help = ArenaHelpPanel::ShowPanel(3);
  WaitUntilShown(help);
  EXPECT_TRUE(help->FindChild("tags/btn_daily_reward")->IsActiveSelf());
  EXPECT_EQ(help->FindChild<List>("viewstack/first_reward/scroll/content")->ItemCount(), 0);
}

/// A carry-over from Gold down to Silver, before the climb is offered.
PANEL_ROW(ArenaJichengPanel) {
  Push(Make<PackNotice::M2C_NOTICE_QUEUE>([](auto& r) {
    r.msgs = Array{Make<PackNotice::QueueNoticeMsg>([](auto& n) {
      n.id = 1;
      n.queue_sort_id = 1;
      n.msg_params = Array<std::string>{"3", "1760", "2", "1260"};
    })};
  }));
  return ArenaJichengPanel::ShowPanel();
}

/// The opponents on offer, the second one stronger than the attack line-up.
PANEL_ROW(ArenaVsPanel) {
  SampleTeam();
  SampleBag({{21010005, 1}});
  PushTickets();
  PushStanding(1, 700, SampleEnemies());
  return ArenaVsPanel::ShowPanel();
}

/// A re-fight of the first opponent: the versus page at once.
PANEL_ROW(ArenaVsPanel_Versus) {
  SampleTeam();
  SampleBag({{21010005, 1}});
  PushTickets();
  const auto enemies = SampleEnemies();
  PushStanding(1, 700, enemies);
  return ArenaVsPanel::ShowVsPanel(enemies[0], nullptr, true);
}

// The opponents reach down to the tickets and the fight at the screen's foot on every screen: their list was as tall
// as on 9:16, so that a taller screen left an empty band under the buttons.
TEST_F(Panels, ArenaVsPanel_TheOpponentsReachTheButtonsAtTheFoot) {
  ExpectItFillsTheScreenToItsFoot(OpenArenaVsPanel, "state_select", "btnlist");
}

// A long name reads clear of the red note that the opponent is stronger, and the note clear of the power, the score and
// the team, on every screen: the note lay at the card's top right over the end of "Sparring Automaton", and then the
// numbers' line, centred under the name, reached into it once they were long.
TEST_F(Panels, ArenaVsPanel_ALongNameStaysClearOfTheStrongerNote) {
  SampleTeam();
  SampleBag({{21010005, 1}});
  PushTickets();
  // Six figures of power and five of score make the line of numbers as wide as a late opponent's.
  const Ref<ArenaEnemy> veteran = Enemy(3, "Sparring Automaton", 123450, false);
  veteran->score = 12345;
  PushStanding(1, 700, {Enemy(1, "Sparring Automaton", 9800, false), Enemy(2, "Ilsabet", 9800, false), veteran});
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const Ref<IPanel> shown = ArenaVsPanel::ShowPanel();
    WaitUntilShown(shown);
    const Weak<List> list = Cast<MyPanel2>(shown)->FindChild<List>("state_select/content");
    ASSERT_EQ(list->ItemCount(), 3);
    for (int index = 0; index < list->ItemCount(); ++index) {
      const Weak<SceneObject> item = list->GetItem(index);
      ASSERT_TRUE(mygui_ext::FindChild(item, "tip")->IsActiveInHierarchy());
      const Rect name = DrawnRect(*mygui_ext::FindChild<Text>(item, "player_name"));
      const Rect note = DrawnRect(*mygui_ext::FindChild<Text>(item, "tip"));
      const Rect power = DrawnRect(*mygui_ext::FindChild<Text>(mygui_ext::FindChild(item, "power"), "Text"));
      ASSERT_GT(name.width, 0);
      EXPECT_FALSE(name.Overlaps(note)) << mygui_ext::GetText(mygui_ext::FindChild(item, "player_name")) << ": "
                                        << testing::PrintToString(name) << " under " << testing::PrintToString(note);
      EXPECT_FALSE(power.Overlaps(note)) << testing::PrintToString(power) << " under " << testing::PrintToString(note);
      const Rect points = DrawnRect(*mygui_ext::FindChild<Text>(item, "arena_points/text_points"));
      EXPECT_FALSE(points.Overlaps(note))
          << testing::PrintToString(points) << " under " << testing::PrintToString(note);
      EXPECT_FALSE(note.Overlaps(ScreenRectOf(mygui_ext::FindChild(item, "teamcontent")))) << "over the team";
    }
    UIManager::HidePanel<ArenaVsPanel>();
    RunFor(0.5);
  }
}

// The tickets' tip counts to the next ticket as its seconds turn, drawn anew with each, and to the moment that a later
// reply of the server sets.
TEST_F(Panels, ArenaVsPanel_TheTicketsTipCountsToTheNextTicketAndFollowsTheServer) {
  SampleTeam();
  SampleBag({{21010005, 1}});
  const int32_t due = PushTickets(90);
  PushStanding(1, 700, SampleEnemies());
  const Ref<IPanel> shown = ArenaVsPanel::ShowPanel();
  WaitUntilShown(shown);
  Tap(Cast<MyPanel2>(shown)->FindChild("btnlist/ticket"));
  Ref<CommonTipPanel2> tip;
  WaitUntil("the tip", [&] { return (tip = UIManager::FindPanel<CommonTipPanel2>()) && tip->Visible(); });
  const auto reads = [&](int32_t at) {
    const std::string text =
        Format(Lang::GetString("arena_vs_ticket_desc"), LangUtils::GetTimeStr(at - TimeUtils::GetServerTimeSec()));
    return tip->content() == text && mygui_ext::GetText(tip->FindChild("content")) == text;
  };
  WaitUntil("the time to the next ticket", [&] { return reads(due); });
  const std::string first = tip->content();
  RunFor(1.5);
  EXPECT_NE(tip->content(), first);
  WaitUntil("the time to the next ticket, a second on", [&] { return reads(due); });

  const int32_t later = PushTickets(4000);
  WaitUntil("the time to the later ticket", [&] { return reads(later); });
}

namespace {

/// The looping effects that the node's subtree plays.
Array<int32_t> EffectsUnder(const Weak<SceneObject>& node) {
  Array<int32_t> ids;
  for (const Weak<ParticalInstance> effect : node->GetComponentsInChildren<ParticalInstance>()) {
    ids.push_back(effect->res_id);
  }
  return ids;
}

}  // namespace

// A reply that leaves the player's standing or an opponent's heroes out, and a hero that the tables lack, leave both
// pages whole: every row with its rewards, the tickets, the own line-ups, the other side and its effect. Without the
// standing the points stay empty, an opponent without heroes has an empty team, and what is missing is logged. The
// standing and the heroes stopped the drawing at the first page's points, and at the row and the versus page of that
// opponent.
TEST_F(Panels, ArenaVsPanel_WhatTheReplyOrTheTablesLeaveOutLeavesBothPagesWhole) {
  struct Case {
    std::string_view name;
    bool standing;
    std::function<void(const Array<Ref<ArenaEnemy>>&)> change;  // To the second opponent, the one faced.
    std::string_view logged;                                    // Empty: nothing.
    int heroes;
  };
  const Case cases[] = {
      {"no standing", false, [](const auto&) {}, "no standing of the player's", 5},
      {"no heroes", true, [](const auto& enemies) { enemies[1]->hero_bases = nullptr; }, "", 0},
      {"a hero the tables lack", true, [](const auto& enemies) { (*enemies[1]->hero_bases)[0]->hero_id = 99999; },
       "key:99999", 5},
  };
  SampleTeam();
  SampleBag({{21010005, 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PushTickets();
    const Array<Ref<ArenaEnemy>> enemies = SampleEnemies();
    c.change(enemies);
    if (c.standing) {
      PushStanding(1, 700, enemies);
    } else {
      Push(Make<M2C_ARENA_GET_ARENA_INFO>([&](auto& r) { r.enemies = enemies; }));
    }
    const std::string points = c.standing ? "700" : "";
    const ExpectedErrors errors;

    const Ref<ArenaVsPanel> select = ArenaVsPanel::ShowPanel();
    WaitUntilShown(select);
    EXPECT_EQ(select->page_status(), ArenaVsPanel::kSelectPage);
    EXPECT_EQ(mygui_ext::GetText(select->FindChild("player_pow_info/arena_points/text_points")), points);
    EXPECT_EQ(mygui_ext::GetText(select->FindChild("btnlist/ticket/money")), "#5793/5");
    const Weak<List> rows = select->FindChild<List>("state_select/content");
    ASSERT_EQ(rows->ItemCount(), 4);
    for (int index = 0; index < rows->ItemCount(); ++index) {
      EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(rows->GetItem(index), "bottom/gold")), "#5712000") << index;
    }
    EXPECT_EQ(mygui_ext::FindChild<List>(rows->GetItem(1), "teamcontent/teamlist")->ItemCount(), c.heroes);
    select->Hide();
    RunFor(0.5);

    const Ref<ArenaVsPanel> versus = ArenaVsPanel::ShowVsPanel(enemies[1], nullptr, false);
    WaitUntilShown(versus);
    EXPECT_EQ(versus->page_status(), ArenaVsPanel::kVersusPage);
    EXPECT_GE(versus->FindChild<List>("state_vs/self/teamcontent/teamlist")->ItemCount(), 1);
    EXPECT_EQ(mygui_ext::GetText(versus->FindChild("state_vs/self/topinfo/arena_points/text_points")), points);
    EXPECT_EQ(mygui_ext::GetText(versus->FindChild("state_vs/other/topinfo/player_name")), "Ilsabet");
    EXPECT_EQ(mygui_ext::GetText(versus->FindChild("state_vs/other/bottom/gold")), "#5712000");
    EXPECT_EQ(versus->FindChild<List>("state_vs/other/teamcontent/teamlist")->ItemCount(), c.heroes);
    EXPECT_EQ(mygui_ext::GetText(versus->FindChild("btnlist/ticket/money")), "#5793 / 5");
    EXPECT_EQ(EffectsUnder(versus->FindChild("state_vs/effect")), Array<int32_t>{404073});
    versus->Hide();
    RunFor(0.5);

    if (c.logged.empty()) {
      EXPECT_EQ(errors.Count(), 0) << testing::PrintToString(errors.Lines());
    } else {
      EXPECT_TRUE(errors.Has(c.logged)) << testing::PrintToString(errors.Lines());
      for (const std::string& line : errors.Lines()) EXPECT_NE(line.find(c.logged), std::string::npos) << line;
    }
  }
}

// The versus page writes its tickets with a spaced slash, and the counters' next refresh in their own form.
TEST_F(Panels, ArenaVsPanel_TheVersusPageSpacesTheTicketsUntilTheirNextRefresh) {
  SampleTeam();
  SampleBag({{21010005, 1}});
  PushTickets();
  const auto enemies = SampleEnemies();
  PushStanding(1, 700, enemies);
  const Ref<ArenaVsPanel> versus = ArenaVsPanel::ShowVsPanel(enemies[0], nullptr, false);
  WaitUntilShown(versus);
  EXPECT_EQ(mygui_ext::GetText(versus->FindChild("btnlist/ticket/money")), "#5793 / 5");
  PushTickets();
  RunFor(0.5);
  EXPECT_EQ(mygui_ext::GetText(versus->FindChild("btnlist/ticket/money")), "#5793/5");
}

// After a reply without opponents, whose page keeps the rows drawn, a row's power still selects its row.
TEST_F(Panels, ArenaVsPanel_ARowsPowerSelectsItAfterAReplyWithoutOpponents) {
  SampleTeam();
  SampleBag({{21010005, 1}});
  PushTickets();
  PushStanding(1, 700, SampleEnemies());
  const Ref<ArenaVsPanel> select = ArenaVsPanel::ShowPanel();
  WaitUntilShown(select);
  const Weak<List> rows = select->FindChild<List>("state_select/content");
  {
    const ExpectedErrors errors;
    PushStanding(1, 700);
    RunFor(0.2);
    EXPECT_TRUE(errors.Has("_arena_info enemy count 0"));
  }
  ASSERT_EQ(rows->ItemCount(), 4);
  Tap(mygui_ext::FindChild(rows->GetItem(2), "topinfo/power"));
  RunFor(0.5);
  const auto chosen = rows->GetFirstSelectedData().As<ArenaEnemy>();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen->id, 3);
}

// Without an attack line-up the fight counts no heroes, and asks for five.
TEST_F(Panels, ArenaVsPanel_WithoutAnAttackLineUpTheFightAsksForFiveHeroes) {
  SampleBag({{21010005, 1}});
  PushTickets();
  const auto enemies = SampleEnemies();
  PushStanding(1, 700, enemies);
  const Ref<ArenaVsPanel> versus = ArenaVsPanel::ShowVsPanel(enemies[0], nullptr, false);
  WaitUntilShown(versus);
  ASSERT_FALSE(versus->cur_zhenrong());
  Tap(versus->FindChild("btnlist/btn_fight"));
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("arena_zhenrong_less5"); });
  EXPECT_TRUE(versus->IsShow());
}

// The tower's hourly yields with its runes' bonus, in whole numbers with any fraction dropped: the rate was read in
// single precision, short of whole figures by a hair, and showed one less.
TEST_F(Panels, ArenaRecordPanel_TheTowersHourlyYieldsAddTheRunesBonusInWholeNumbers) {
  struct Case {
    int32_t silver, iron, runes;
    std::string_view gold_text, iron_text;
  };
  const Case cases[] = {
      {100, 60, 1, "#571105", "#57063"},       {1400, 3000, 1, "#5711470", "#5703150"},
      {1400, 3000, 6, "#5711820", "#5703900"}, {1000, 200, 4, "#5711200", "#570240"},
      {63, 0, 1, "#57166", "#5700"},
  };
  PushStanding(1, 700);
  PushLog();
  const Ref<ArenaRecordPanel> record = ArenaRecordPanel::ShowPanel(SilverTower());
  WaitUntilShown(record);
  const Weak<SceneObject> rune = record->FindChild("content/rune/fuwen_info");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.silver << " and " << c.iron << " with " << c.runes);
    const auto tower = SilverTower();
    tower->data_watch_tower->reward_hour_nums = c.silver;
    tower->data_watch_tower->reward2_hour_nums = c.iron;
    tower->data_watch_tower->passed_num = c.runes;
    PluginMM::mainCity->model->EventBuildingInfoUpdate.Invoke(tower);
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(rune, "gold")), c.gold_text);
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(rune, "iron")), c.iron_text);
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(rune, "Text1")), Format("x{0}", c.runes));
  }
}

// A hero of a record that the tables lack is logged, and the others of its side are drawn.
TEST_F(Panels, ArenaRecordTipsPanel_AHeroTheTablesLackIsLogged) {
  PushStanding(1, 700);
  const Ref<ArenaPkLog> log = SampleLog()[1];
  (*log->attacker_result->hero_ids)[2] = 99999;
  const ExpectedErrors errors;
  const Ref<ArenaRecordTipsPanel> tips = ArenaRecordTipsPanel::ShowPanel(log);
  WaitUntilShown(tips);
  EXPECT_EQ(tips->FindChild<List>("state_vs/other/teamcontent/teamlist")->ItemCount(), 5);
  EXPECT_TRUE(errors.Has("key:99999"));
}

}  // namespace dravik
