/*
 * Plays whole sample battles against the scripted engine without a scene, keeping a second account
 * of the fight on the client's side. Each move starts from a hint on the local board, goes to the
 * engine as a checked unit, and comes back as effects that are applied to the local fighters and
 * pieces. The health reached by adding up those effects must equal the health the engine reports,
 * and both boards must hold the same pieces after each move. Replies therefore have to be applied
 * completely and in order, or the accounts drift apart.
 */
#include "tests/battle/sample_engine.h"

#include "battle/protocol/fight_messages.h"
#include "data/defs/battle_defs.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "tests/battle/headless_board.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using namespace PackFight;
using Pluzzles::HeadlessBoard;

enum class Player { kSensible, kCareless };

/// Plays the sample battle as the director would, and checks every reply against what the client knows.
class Duel {
 public:
  // _game is built from *_info, not from the moved-from parameter, so _info must stay declared
  // before _game.
  Duel(Ref<LuaManager> lua, Ref<M2C_FIGHT_INFO> info) : _lua(std::move(lua)), _info(std::move(info)), _game(*_info) {
    EXPECT_TRUE(_lua->InitFightInfo(_info));
    Apply(Ask(New<C2M_GAME_START>(), [](auto& request) { request.is_need_resp = true; }));
  }

  /// A sensible player aims at the enemies and uses skills; a careless one takes the first move and forgets them.
  bool Play(Player player) {
    // A bound on rounds turns a battle that never ends into a failure instead of a hang.
    constexpr int kMaxRounds = 200;
    for (int round = 0; round < kMaxRounds; ++round) {
      // Heroes are looked at first, so a round that leaves both sides dead counts as a loss.
      if (AllDead(_info->heros)) return false;
      if (AllDead(Enemies())) {
        // Moving _wave on also changes what Enemies() returns. With two waves, clearing the first
        // makes it 1 and asks for the next, and clearing the second makes it 2 and wins. After a
        // win _wave is past the last wave, so Play must not be called again.
        if (++_wave == _info->waves.size()) return true;
        Apply(Ask(New<C2M_FIGHT_NEXT_WAVE>()));
        continue;
      }
      if (player == Player::kSensible) UseSkills();
      // A skill may have killed the last enemy and a move may do so too, so each step checks again
      // before it acts on a wave that is already over.
      if (!AllDead(Enemies())) Move(player);
      if (!AllDead(Enemies())) Apply(Ask(New<C2M_FIGHT_OP_FIN>()));
    }
    ADD_FAILURE() << "The battle does not end";
    return false;
  }

  // The engine chooses the new pieces and the local board takes them over. A fair reshuffle has no
  // match lying ready at any cell, yet leaves at least one possible move.
  void Reshuffle() {
    _game.board->SetArrayData(Check(HeadlessBoard::NewUnit(FightDefs::OP_MY_XIPAI))->op_xipai->xipai_items);
    for (const auto& item : _game.board->Cells()) EXPECT_FALSE(_game.board->GetMatches(item, Pluzzles::OpType::Auto));
    EXPECT_FALSE(Hint(Player::kCareless).empty());
  }

  void Revive() {
    const auto reply = Ask(New<C2M_FIGHT_REVIVE>(), [](auto& request) {
      request.index = request.token = 1;
      request.skill_random = request.supply_random = 7;
    });
    // The reply states the new health outright instead of as hits, so it is copied without going
    // through Apply. _wave is untouched, and Play can carry on in the wave where the heroes fell.
    for (const auto& update : reply->fight_result->objs_update) Fighter(update->id).hp = *update->hp;
  }

  std::set<std::string> seen;  ///< Kinds of effects.

 private:
  // The request's client member supplies the reply type, and the request's type name is the name
  // of the script call. type_identity_t keeps fill out of template deduction, so a generic lambda
  // can be passed. Each request gets the next sequence id, which the reply must echo.
  template <class Request>
  decltype(Request::client) Ask(Ref<Request> request, std::type_identity_t<std::function<void(Request&)>> fill = {}) {
    using Reply = std::remove_cvref_t<decltype(*request->client)>;
    request->packet_seq_id = ++_sequence_id;
    if (fill) fill(*request);
    auto reply = Cast<Reply>(_lua->d3->Call(request->Type().Name(), request, RecordTypeOf<Reply>()).reply);
    EXPECT_EQ(*reply->packet_seq_id, _sequence_id);
    return reply;
  }
  Ref<FightUnit> Check(const Ref<FightUnit>& unit) {
    return Ask(New<C2M_FIGHT_CHECK>(), [&](auto& request) { request.op_unit = unit; })->op_unit;
  }

  // Fighter ids start at 1, so fighter 6 is objs[5].
  FightObject& Fighter(int32_t id) const { return *_info->objs[id - 1]; }
  Repeated<int32_t> Enemies() const { return _info->waves[_wave]->enemies; }
  bool AllDead(const Repeated<int32_t>& ids) const {
    return !ids->Any([&](int32_t id) { return Fighter(id).hp > 0; });
  }

  // A careless player leaves the priority empty, while a sensible one marks each column that a
  // living enemy covers. Columns count from 1 and bits from 0: an enemy at column 3 with body_size
  // 2 sets bits 2 and 3.
  Pluzzles::ItemList Hint(Player player) const {
    Pluzzles::HintPriority priority;
    for (const int32_t id : Enemies()) {
      const FightObject& enemy = Fighter(id);
      if (player == Player::kCareless || enemy.hp <= 0) continue;
      for (int i = 0; i < enemy.body_size; ++i)
        priority.monster_columns.set(FieldPosition(enemy.position).column() - 1 + i);
    }
    Pluzzles::ItemList hint;
    Pluzzles::PluzzlesUtility::GetPotentialMatches(*_game.board, hint, priority);
    return hint;
  }

  void Move(Player player) {
    if (Hint(player).empty()) Reshuffle();
    // The hint is taken anew, since a reshuffle may just have replaced the pieces. Each unit that
    // the move produces is checked by the engine and applied before the boards are compared.
    EXPECT_TRUE(_game.Play(Hint(player), [&](const auto& unit) { Apply(Check(unit)); }));
    ExpectSameBoardInTheEngine();
  }

  // Both sides are written as color/ice_layer in board order, so one string comparison covers
  // every cell. The script reads the global board that the fixture's constructor sets up.
  void ExpectSameBoardInTheEngine() const {
    Array<std::string> pieces;
    for (const auto& item : _game.board->Cells()) pieces.push_back(Format("{0}/{1}", item->Type, item->ice_layer));
    EXPECT_EQ(Join(pieces, " "), *_lua->luaEnv->DoString(R"(
      local pieces = {}
      for index, position in ipairs(Board.POSITIONS) do
        pieces[index] = board.pieces[position].color .. "/" .. board.pieces[position].ice_layer
      end
      return table.concat(pieces, " "))"));
  }

  void UseSkills() {
    for (const int32_t id : _info->heros) {
      const FightObject& hero = Fighter(id);
      // Worked out afresh for each hero, because an earlier hero's skill may have killed the last
      // enemy. The engine must agree both when a hero is ready and when not.
      const bool is_ready = hero.hp > 0 && hero.mp >= hero.effect->max_mp && !AllDead(Enemies());
      EXPECT_EQ(_lua->IsCanUserSkill(id), is_ready);
      if (!is_ready) continue;
      Apply(Ask(New<C2M_FIGHT_USE_SKILL>(), [&](auto& request) {
        request.skill_id = hero.effect->h_skill_id;
        request.fighter_aoi_id = id;
      })->fight_result);
    }
  }

  void ChangeHp(int32_t id, int64_t change) {
    // Health stops at both ends: with 30 left, a hit of 50 gives 0, not -20. Without this,
    // overkill and excess healing would break the comparison with the reported values.
    Fighter(id).hp = Clamp<int64_t>(Fighter(id).hp + change, 0, Fighter(id).effect->max_hp);
  }

  void Apply(const Repeated<SkillEffect>& effects) {
    for (const auto& effect : effects) {
      ChangeHp(effect->target_id, effect->hp_change.value_or(0));
      if (effect->hp_change.value_or(0) > 0) seen.insert("heal");
      if (effect->harm_type) seen.insert(Format("harm {0}", effect->harm_type));
      if (effect->buffer && effect->buffer->insert_buffers) {
        seen.insert(Format("buffer {0}", effect->buffer->insert_buffers[0]->buff_id));
      }
      if (!effect->extra_effect) continue;
      // The first parameter is the position of the piece and the second its new type.
      const Repeated<int32_t> change = effect->extra_effect->effect_params;
      _game.board->GetItemByPostion(ZhuPosition(change[0]))->Type = static_cast<Pluzzles::ItemType>(change[1]);
      seen.insert("board change");
    }
  }

  /// The hits that the client would show must add up to the values that it is told.
  void Apply(const Ref<FightUnit>& unit) {
    if (!unit) return;
    EXPECT_FALSE(unit->error);
    if (unit->op_swap || unit->op_supply) {
      for (const auto& harm : unit->op_swap ? unit->op_swap->harms : unit->op_supply->harms) Apply(harm->harms);
      if (!(unit->op_swap ? unit->op_swap->ice_bombs : unit->op_supply->ice_bombs).empty()) seen.insert("ice");
    }
    if (unit->op_skill) Apply(unit->op_skill->between);
    if (unit->op_before) Apply(unit->op_before->buffer_effects);
    for (const auto& bubble : unit->op_after ? unit->op_after->zhu_updates : nullptr) {
      _game.board->GetItemByPostion(ZhuPosition(bubble->zhu_position))->Life = *bubble->bubble_life;
      seen.insert("bubble");
    }
    for (const auto& trigger : unit->drop ? unit->drop->triggers : nullptr) {
      for (const auto& effect : trigger->drop_effects) ChangeHp(effect->target_id, *effect->hp_change);
      seen.insert("drop");
    }
    // This must come last: health is compared only after all the unit's hits are added up. Mp is
    // not derived from effects here, so it is simply taken over.
    for (const auto& update : unit->objs_update) {
      EXPECT_EQ(*Fighter(update->id).hp, *update->hp);
      Fighter(update->id).mp = *update->mp;
    }
  }

  void Apply(const Ref<M2C_FIGHT_OP_FIN>& turn) {
    // The parts are applied in turn order, because each one that reports health is compared with
    // the running total at that point. Absent parts are null and are skipped.
    for (const auto& unit : {turn->my_after, turn->enemy_before}) Apply(unit);
    for (const auto& unit : turn->enemy_use_skill) Apply(unit);
    for (const auto& unit : {turn->enemy_after, turn->my_before}) Apply(unit);
  }

  Ref<LuaManager> _lua;
  Ref<M2C_FIGHT_INFO> _info;  // Its fighters are kept up to date.
  HeadlessBoard _game;
  int _wave = 0;
  int32_t _sequence_id = 0;
};

class SampleEngine : public testing::Test {
 protected:
  SampleEngine() {
    // Wraps Board.new so that the newest board is also kept in a global, where the comparison
    // script can find it. The lua member is already initialised when this body runs.
    lua->PrintLuaCmd("local new = Board.new; function Board.new(items) board = new(items); return board end");
  }

  static constexpr int kBattles = 12;
  const Ref<LuaManager> lua = NewSampleEngine();
};

TEST_F(SampleEngine, ASensiblePlayerWinsAndSeesEveryKindOfEffect) {
  std::set<std::string> seen;
  for (int seed = 1; seed <= kBattles; ++seed) {
    // The sample battles stand no drop on the field: these set one up, the healing spring of the sample tables from
    // the second round, set off by two hits, so that its effect is seen too.
    const auto info = sandbox::SampleFight(seed);
    info->drop_configs = Array{Make<DropConfig>([](auto& r) {
      r.drop_id = 601;
      r.drop_type = BattleDropDefs::SORT_ID_ADD_HPMP;
      r.drop_params = Array<int32_t>{2, 2};
    })};
    Duel duel(lua, info);
    EXPECT_TRUE(duel.Play(Player::kSensible)) << seed;
    seen.merge(duel.seen);
  }
  // The match is exact over all battles together: a kind that never appears fails, and so does one
  // that is not listed.
  EXPECT_THAT(seen, testing::UnorderedElementsAre("harm 1", "harm 2", "harm 3", "heal", "buffer 501", "buffer 502",
                                                  "buffer 503", "board change", "drop", "ice", "bubble"));
}

TEST_F(SampleEngine, ACarelessPlayerOftenLosesAndCanWinAfterARevive) {
  int losses = 0;
  for (int seed = 1; seed <= kBattles; ++seed) {
    Duel duel(lua, sandbox::SampleFight(seed));
    if (duel.Play(Player::kCareless)) continue;
    ++losses;
    duel.Revive();
    EXPECT_TRUE(duel.Play(Player::kSensible)) << seed;
  }
  // With twelve battles, at least four must be lost, so the revive path is sure to be exercised.
  EXPECT_GE(losses, kBattles / 3);
}

TEST_F(SampleEngine, FollowsABoardWithIceBubblesAndReshuffles) {
  for (int seed = 1; seed <= 4; ++seed) {
    const auto info = sandbox::SampleFight(seed);
    info->rules = Pluzzles::MixedItemRules();
    info->waves[0]->is_first_hand = true;
    Duel duel(lua, info);
    duel.Reshuffle();
    // The result is not checked, since winning is not the point here; the checks inside Duel are.
    duel.Play(Player::kSensible);
  }
}

TEST_F(SampleEngine, AnswersTheQueriesAndRefusesABrokenSetUp) {
  const auto info = sandbox::SampleFight(1);
  ASSERT_TRUE(Duel(lua, info).Play(Player::kSensible));
  int32_t enemy_hp = 0;
  // Only fighters with a wave_id above 0 are enemies. After a win all of them have lost their full
  // health, which the engine's total harm must match.
  for (const auto& fighter : info->objs) enemy_hp += fighter->wave_id > 0 ? *fighter->effect->max_hp : 0;
  EXPECT_EQ(lua->GetTotalHarm(), enemy_hp);
  EXPECT_EQ(lua->GetDefenceWithBuffer(6), *info->objs[5]->effect->defence);
  EXPECT_GE(lua->GetAttackWithBuffer(1), *info->objs[0]->effect->attack);
  EXPECT_EQ(lua->GetReplayPerc(6, "hp"), 0);
  EXPECT_FALSE(lua->IsForbiddenMP(1) || lua->IsCanUseEquip(1));

  // Declared ahead of the bad call so that the error it logs is collected as an expected one.
  const ExpectedErrors errors;
  info->heros->push_back(99);
  EXPECT_FALSE(lua->InitFightInfo(info));
  EXPECT_TRUE(errors.Has("LUA : initBattle return error outdata has data"));
}

}  // namespace
}  // namespace dravik
