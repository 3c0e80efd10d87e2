// A mode's battle as every mode fights one: started by the sandbox against another player's line-up, ended in the
// step of its kind, and recorded for its replay.

#include "sandbox/server/game/mode_fight.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/director/battle.h"
#include "battle/director/ground_info.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/fighter/fighter.h"
#include "battle/protocol/fight_messages.h"
#include "battle/protocol/fight_replay.h"
#include "battle/replay/fight_replay_control.h"
#include "core/module/plugin_mm.h"
#include "data/defs/common_defs.h"
#include "features/hero/hero_messages.h"
#include "net/dispatch/network.h"
#include "net/records/ch_equip.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/players.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

using namespace PackFight;

constexpr int32_t kArena = WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE;
constexpr uint32_t kSeed = 5;

/// The finishes that each trial kind's step took.
std::atomic<int> g_arena_finishes = 0;
std::atomic<int> g_tower_finishes = 0;

/// What each fighter has left.
std::map<int32_t, int64_t> HitPoints(const fight::Battle& battle) {
  std::map<int32_t, int64_t> hit_points;
  for (const auto& fighter : battle.AllFighters()) hit_points[fighter->id] = fighter->hp;
  return hit_points;
}

/// The heroes with a tenth of their health and strength, so that the sample's team wins in a few rounds.
Array<Ref<PackHero::HeroDetail>> Weakened(const Array<Ref<PackHero::HeroDetail>>& heroes) {
  Array<Ref<PackHero::HeroDetail>> weakened;
  for (const auto& hero : heroes) {
    const auto copy = ConvertUtils::CopyProbufFields(hero, New<PackHero::HeroDetail>());
    copy->attrs = ConvertUtils::CopyProbufFields(hero->attrs, New<PackChEquip::Effects>());
    copy->attrs->max_hp = hero->attrs->max_hp.value_or(0) / 10;
    copy->attrs->attack = hero->attrs->attack.value_or(0) / 10;
    weakened.push_back(copy);
  }
  return weakened;
}

class ModeBattle : public PlayTest {
 protected:
  ModeBattle() : PlayTest(DisplayForPictures()) {
    // Two trial kinds take their places among the finish's steps, as a mode's own would.
    const auto count = [](std::atomic<int>& finishes) {
      return sandbox::RecordHandler<C2M_FIGHT_FINISH>(
          [&finishes](sandbox::Session& /*session*/, const Ref<C2M_FIGHT_FINISH>& /*request*/) { ++finishes; });
    };
    g_arena_finishes = 0;
    g_tower_finishes = 0;
    sandbox::AddFightKind("TrialArena", count(g_arena_finishes));
    sandbox::AddFightKind("TrialTower", count(g_tower_finishes));
    sandbox::OfferReplays("TrialArena");
    Array<std::string_view> order = sandbox::Handlers::OrderOf(C2S::C2M_FIGHT_FINISH);
    order.Insert(0, "TrialTower");
    order.Insert(0, "TrialArena");
    sandbox::Handlers::Order(C2S::C2M_FIGHT_FINISH, order);
  }
};

TEST_F(ModeBattle, AnotherPlayersLineUpIsFoughtAsEnemyHeroesEndedByItsKindAndReplayedToTheSameEnd) {
  EnterGame();
  // The lessons would hold up the battle that plays itself.
  PluginMM::fight->SetTeachedPaoPaoItem(true);
  PluginMM::fight->SetTeachedAddHpItem(true);
  sandbox.game.RecordRequests();
  const auto& roster = sandbox::OtherPlayers();
  const auto rival =
      std::ranges::find_if(roster, [](const auto& player) { return player.LineupOf(kArena) != nullptr; });
  ASSERT_NE(rival, roster.end());
  const Array<Ref<PackHero::HeroDetail>> enemies = Weakened(sandbox::EnemyOf(*rival, kArena));
  ASSERT_FALSE(enemies.empty());

  std::string replay_id;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::StartModeFight(session,
                            {.scene = sandbox::kVerifiedScene, .mode = "TrialArena", .enemy = enemies, .seed = kSeed});
    replay_id = sandbox::SubjectOf<sandbox::Fight>(session).replay_id;
  });
  WaitUntil("the battle", [] { return PluginMM::fight->Battle() && PluginMM::fight->Battle()->GetEnemyWave(); });
  const Weak<fight::Battle> battle = PluginMM::fight->Battle();
  RunFor(1);
  Screenshot("mode_fight_rival");
  Array<int32_t> shown;
  for (const auto& enemy : battle->GetEnemyWave()->fighter_list) {
    EXPECT_TRUE(enemy->is_pvp) << enemy->base_id;
    shown.push_back(enemy->base_id);
  }
  Array<int32_t> lined_up;
  for (const auto& hero : enemies) lined_up.push_back(hero->hero_id);
  // The head bars put the wave in the order of the heroes' places on the ground, which are in two lines.
  EXPECT_THAT(shown, testing::UnorderedElementsAreArray(lined_up));

  WaitUntil("the end", [&] { return battle->IsEnd; }, 300);
  const std::map<int32_t, int64_t> hit_points = HitPoints(*battle);
  const int rounds = battle->Round;
  const bool won = battle->IsWin;
  WaitUntil("the finish's step", [] { return g_arena_finishes == 1; });
  EXPECT_EQ(g_tower_finishes, 0);

  // The same finish again, as a client whose acknowledgement was lost sends it, reaches no step, and the player, who
  // missed the answers of the first, goes home.
  Network::SendProbuf(Make<C2M_FIGHT_FINISH>([&](auto& r) {
    r.packet_seq_id = battle->PackSeqID();
    r.is_win = won;
  }));
  WaitUntil("the second finish", [&] { return sandbox.game.Requests<C2M_FIGHT_FINISH>().size() == 2; });
  WaitUntil("home", [] { return IsHome(); });
  EXPECT_EQ(g_arena_finishes, 1);

  PluginMM::fight_replay->model->GetReplayData(replay_id, false);
  WaitUntil("the replay", [] { return PluginMM::fight->Battle() && PluginMM::fight->Battle()->IsReplay; });
  const Weak<fight::Battle> replay = PluginMM::fight->Battle();
  WaitForPanel<CommonMessagePanel>();
  Screenshot("mode_fight_replayed");
  EXPECT_EQ(HitPoints(*replay), hit_points);
  EXPECT_EQ(replay->Round, rounds);
  EXPECT_EQ(replay->IsAllEnemyDead(), won);
}

/// Another player's heroes are drawn two columns wide: five of them, a column apart in one row, stood in one clump. Two
/// of a row keep their widths apart, a hero of the line behind stands in a gap of the front line, and both lines show
/// the same turns until they strike.
TEST_F(ModeBattle, AnotherPlayersFiveHeroesStandApartInTwoLines) {
  EnterGame();
  const auto& roster = sandbox::OtherPlayers();
  const auto rival = std::ranges::find_if(roster, [](const auto& player) {
    const auto lineup = player.LineupOf(kArena);
    return lineup && sandbox::EnemyOf(player, kArena).size() == 5;
  });
  ASSERT_NE(rival, roster.end());
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::StartModeFight(session, {.scene = sandbox::kVerifiedScene,
                                      .mode = "TrialArena",
                                      .enemy = sandbox::EnemyOf(*rival, kArena),
                                      .seed = kSeed});
  });
  WaitUntil("the battle", [] { return PluginMM::fight->Battle() && PluginMM::fight->Battle()->GetEnemyWave(); });
  const Weak<fight::Battle> battle = PluginMM::fight->Battle();
  RunFor(1);
  Screenshot("mode_fight_rival_lines");
  const Array<Ref<fight::Fighter>>& enemies = battle->GetEnemyWave()->fighter_list;
  ASSERT_EQ(enemies.size(), 5);
  constexpr float kColumn = fight::GroundInfo::GroundWidth / Pluzzles::PluzzlesDef::DefaultColumn;
  const int front = std::ranges::min(enemies, {}, [](const auto& enemy) { return enemy->pos.row(); })->pos.row();
  const auto middle = [](const fight::Fighter& enemy) {
    return static_cast<float>(enemy.current_column()) + static_cast<float>(enemy.body_size) / 2;
  };
  for (const auto& one : enemies) {
    EXPECT_EQ(one->left_round - one->attack_line, enemies[0]->left_round - enemies[0]->attack_line) << one->id;
    EXPECT_EQ(one->pos.row() - front, one->attack_line) << one->id;
    for (const auto& other : enemies) {
      if (one == other) continue;
      const float widths = static_cast<float>(one->show_body_size() + other->show_body_size()) / 2;
      if (one->pos.row() == other->pos.row()) {
        EXPECT_GE(glm::length(one->postion - other->postion) / kColumn + 0.01F, widths) << one->id << ", " << other->id;
      } else {
        EXPECT_GE(std::abs(middle(*one) - middle(*other)), 1) << one->id << " behind or before " << other->id;
      }
    }
  }
}

TEST_F(ModeBattle, OnlyTheKindsThatOfferReplaysKeepTheirRecordingsTheLatestOfAnAccount) {
  EnterGame();
  const auto& roster = sandbox::OtherPlayers();
  const auto rival =
      std::ranges::find_if(roster, [](const auto& player) { return player.LineupOf(kArena) != nullptr; });
  ASSERT_NE(rival, roster.end());
  const Array<Ref<PackHero::HeroDetail>> enemies = sandbox::EnemyOf(*rival, kArena);
  // Finished at once, as the server records a finish.
  const auto fight = [&](sandbox::Session& session, std::string_view kind) {
    sandbox::BeginFight(session, kind, sandbox::kVerifiedScene, sandbox::SampleFight(kSeed, {}, enemies));
    sandbox::RecordFinish(session, Make<M2C_FIGHT_FINISH>([](auto& r) {
      r.packet_seq_id = 1;
      r.is_win = true;
    }));
    return *sandbox::SubjectOf<sandbox::Fight>(session).replay_id;
  };
  std::string stage;
  Array<std::string> rivals;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    stage = fight(session, "TrialTower");
    for (int i = 0; i < 51; ++i) rivals.push_back(fight(session, "TrialArena"));
  });
  EXPECT_EQ(sandbox::ReplayText(stage), "");
  EXPECT_EQ(sandbox::ReplayText(rivals[0]), "") << "the oldest gave way";
  for (const std::string& id : rivals.span().subspan(1)) {
    EXPECT_THAT(sandbox::ReplayText(id), testing::StartsWith(Format("{0}|", sandbox::kVerifiedScene))) << id;
  }
}

}  // namespace
}  // namespace dravik
