/*
 * Exercises single fighters and whole enemy waves against small hand-written tables, from shown
 * values and buffers up to targeting, boss rules and drops. The fixture's constructor loads those
 * tables before each test, since building a fighter reads its colour and kind from them. Record
 * makes a protocol object, which either goes through FightUtils::FighterFormat to become a Fighter
 * or is handed to Wave, which files it by id for EnemyWave::InitWave. Where a test also cares what
 * the display is told, it sets a RecordingView as the fighter's appear and reads back the notices.
 */
#include "battle/director/battle_tuning.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/fighter/fight_utils.h"
#include "battle/protocol/fight_info.h"
#include "battle/view/fighter_appear.h"
#include "data/db/db.h"
#include "data/entity/skill.h"
#include "platform/host/clock.h"
#include "tests/support/test.h"

namespace dravik::fight {
namespace {

using testing::ElementsAre, testing::Pair;

// These are row ids of the MonsterBase table loaded by the fixture, so they must change together
// with it.
constexpr int32_t kGrunt = 1, kBoss = 2, kCannon = 3, kSnowman = 4, kPart = 5, kHand = 6;

// Keeps the notices in order of arrival and leaves the rest of the interface inert, so a test can
// check both what was announced and that nothing else was.
struct RecordingView : FighterAppear {
  using FighterAppear::FighterAppear;
  Vector2 GetHeadUIPostion() const override { return {}; }
  Vector2 GetCenterUIPostion(bool) const override { return {}; }
  void PlayDieEffect() override {}
  void PlayBodyEffect(int32_t) override {}
  void Destroy() override {}
  Weak<SceneObject> GetRetinueObj(int32_t) const override { return nullptr; }
  void OnNotice(FighterNotice notice, const Value& param) override { notices.emplace_back(notice, param); }

  std::vector<std::pair<FighterNotice, Value>> notices;
};

class FighterTest : public testing::Test {
 protected:
  FighterTest() {
    DB::ParseAndInitCsvData("MonsterBase",
                            "Rows\nid,res_id,color_sort_id,monster_sort_id\n"
                            "1,100,1,1\n2,200,4,2\n3,11334,1,1\n4,21010,1,2\n5,500,1,1\n6,21051,1,1\n");
    DB::ParseAndInitCsvData("HeroBase", "Rows\nid,res_id,color_sort_id\n1,11,2\n2,12,7\n");
    DB::ParseAndInitCsvData("ArtConfig", "Rows\nid,is_boss_part\n500,1\n");
    // Row 5 sorts last and has no buffer_params, while rows 10 and 20 share sort_id 1; the
    // grouping and the tips tests depend on these differences.
    DB::ParseAndInitCsvData("BufferBase",
                            "Rows\nid,sort_id,buffer_sort_id,client_effect,intro,buffer_params\n"
                            "10,1,1110,0,<VAL> <VAL_PERCENT>,{value=-0.1}\n20,1,1190,1,<VAL_PERCENT>,{value=0.05}\n"
                            "5,5,1072,3,<VAL>,\n");
  }

  // The id decides the side: up to 5 it gives obj_type 1, whose base_id is a HeroBase row, and
  // from 6 on obj_type 3, whose base_id is a MonsterBase row. Health (80 of 100) and mp (8 of 12)
  // start below their maximum, so that a cap at the current value can be told from one at the
  // maximum.
  static Ref<PackFight::FightObject> Record(int32_t id, int32_t base_id, int32_t c_turn = 3) {
    const auto obj = New<PackFight::FightObject>();
    obj->id = id;
    obj->obj_type = id > 5 ? 3 : 1;
    obj->base_id = base_id;
    obj->position = 3;
    obj->body_size = 2;
    obj->c_turn = c_turn;
    obj->hp = 80;
    obj->mp = 8;
    const auto effect = New<PackFight::FightEffect>();
    effect->max_hp = 100;
    effect->max_mp = 12;
    effect->attack = effect->defence = effect->level = effect->c_skill_id = effect->h_skill_id = 1;
    obj->effect = effect;
    return obj;
  }

  // The id list and the map come from the same records, so every listed id can be found; the ids
  // must differ, because they are the map's keys.
  static Ref<EnemyWave> Wave(const Array<Ref<PackFight::FightObject>>& enemies, EnemyWave::Drops reward = nullptr) {
    const auto data = New<PackFight::Wave>();
    data->wave_id = 1;
    data->is_first_hand = false;
    data->reward_equips = reward;
    OrderedMap<int32_t, Ref<PackFight::FightObject>> all;
    for (const auto& enemy : enemies) all.Add(enemy->id, enemy);
    data->enemies = all.Keys();
    const auto wave = New<EnemyWave>();
    wave->InitWave(data, all);
    return wave;
  }
};

TEST_F(FighterTest, ShownValuesStayWithinTheReportedOnes) {
  const auto hero = FightUtils::FighterFormat(Record(1, 1));
  hero->mp = 10;
  hero->ChangeUIMp(5);
  // The cap is the reported mp of 10, not max_mp of 12.
  EXPECT_EQ(hero->ui_mp, 10);
  hero->ChangeUIMp(-20);
  EXPECT_EQ(hero->ui_mp, 0);
  hero->ChangeUIHp(500);
  // Health is capped differently from mp: it may rise to max_hp, 100, although the reported hp is
  // 80.
  EXPECT_EQ(hero->ui_hp, 100);
  hero->ChangeUIHp(-500);
  // Only the shown health has run out; hp is still 80, so the fighter itself lives.
  EXPECT_TRUE(hero->IsUIDead() && !hero->IsDead());

  const auto view = New<RecordingView>(hero);
  hero->appear = view;
  hero->ResetUIHp();
  // The first reset brings the shown health from 0 back to 80 and sends a notice; the second finds
  // nothing to change and must stay silent.
  hero->ResetUIHp();
  EXPECT_EQ(hero->ui_hp, 80);
  EXPECT_EQ(view->notices.size(), 1);
}

TEST_F(FighterTest, FloatingNumbersStartAgainAfterSixOrAPause) {
  Fighter fighter;
  HostClock::Advance(0.1);
  std::vector<int> slots;
  for (int i = 0; i < 8; ++i) {
    slots.push_back(fighter.PlayUIHpIndex());
    fighter.AddPlayUIIndex();
  }
  EXPECT_THAT(slots, ElementsAre(1, 2, 3, 4, 5, 6, 1, 2));
  // Eleven steps make a pause of 1.1 seconds. Without it the next slot would be 3, since eight
  // numbers have already been played.
  for (int i = 0; i < 11; ++i) HostClock::Advance(0.1);
  EXPECT_EQ(fighter.PlayUIHpIndex(), 1);
}

TEST_F(FighterTest, BuffersAreGroupedSortedAndAnnounced) {
  const auto hero = FightUtils::FighterFormat(Record(1, 1));
  const auto view = New<RecordingView>(hero);
  hero->appear = view;
  int32_t id = 0;
  // The buffers are added out of their display order, and the three stacks of base 10 have lives
  // 3, 1 and 2, so that neither the first nor the last added holds the lowest.
  for (const auto [base_id, life] : {std::pair{5, 9}, {20, 4}, {10, 3}, {10, 1}, {10, 2}}) {
    hero->AddBuffer(New<FighterBuffer>(++id, base_id, life, 0));
  }
  const auto list = hero->BufferList();
  std::vector<std::array<int, 3>> groups;
  for (const auto& group : list) groups.push_back({group->base_id, group->count, group->left_round});
  // A group shows the shortest life among its stacks, here 1 for base 10. Bases 10 and 20 tie on
  // sort_id, yet 10 comes first although it was added later.
  EXPECT_THAT(groups, ElementsAre(ElementsAre(10, 3, 1), ElementsAre(20, 1, 4), ElementsAre(5, 1, 9)));
  EXPECT_TRUE(hero->BufferList() == list);
  EXPECT_FALSE(hero->IsSleeping() || hero->CanUseSkill());
  // Stacks may share a base id but not their own id: 1 is already taken by the buffer of base 5.
  EXPECT_THROW(hero->AddBuffer(New<FighterBuffer>(1, 10, 1, 0)), KeyError);

  // Removal goes by the buffer's own id, so these two take away bases 5 and 20 and leave the three
  // stacks of base 10 as one group.
  hero->RemoveBuffer(1);
  hero->RemoveBuffer(2);
  EXPECT_EQ(hero->BufferList().size(), 1);
  EXPECT_TRUE(hero->IsSleeping() && hero->CanUseSkill());
  EXPECT_THAT(view->notices, ElementsAre(Pair(FighterNotice::BufferMianYi, Value(true)),
                                         Pair(FighterNotice::LangWaiPo_night, Value(4)),
                                         Pair(FighterNotice::BufferMianYi, Value(false))));
}

TEST_F(FighterTest, BufferTipsAddOrCompoundTheStacks) {
  // Two stacks of -0.1 compound to 1 - 0.9 * 0.9 = 0.19, whereas three of 0.05 simply add up to
  // 0.15. Without parameters the placeholder stays in the text.
  EXPECT_EQ(FightUtils::GetBufferTips(DB::BufferBaseMap[10], 2), "0.19 19.00");
  EXPECT_EQ(FightUtils::GetBufferTips(DB::BufferBaseMap[20], 3), "15.00");
  EXPECT_EQ(FightUtils::GetBufferTips(DB::BufferBaseMap[5], 1), "<VAL>");
}

TEST_F(FighterTest, SpecialMonstersAndBadColoursAreSettledOnConstruction) {
  BattleTuning::no_move_round_1 = false;
  const auto cannon = FightUtils::FighterFormat(Record(6, kCannon, 5));
  cannon->Update2DPos();
  EXPECT_EQ(cannon->left_round, 1);
  EXPECT_EQ(cannon->start_row, 11);
  EXPECT_EQ(cannon->pos.code, 93);

  const auto snowman = Record(7, kSnowman);
  snowman->appear = 1;
  EXPECT_EQ(FightUtils::FighterFormat(snowman)->third_skill_cnt, 0);

  const auto recoloured = Record(1, 1);
  // A colour of 7 in the record's effect is taken as it is and overrides the table's 2. The same 7
  // read from the HeroBase row is refused: it is logged and replaced by 1.
  recoloured->effect->color_sort_id = 7;
  EXPECT_EQ(FightUtils::FighterFormat(recoloured)->color_type, 7);
  const ExpectedErrors errors;
  EXPECT_EQ(FightUtils::FighterFormat(Record(2, 2))->color_type, 1);
  EXPECT_TRUE(errors.Has("hero_baseid 2, color_type 7"));
}

TEST_F(FighterTest, ColumnsOnTheBoardAndTheDragonsStacksCountByTheirBounds) {
  Fighter enemy;
  enemy.body_size = 1;
  enemy.pos = FieldPosition(5, 1);
  EXPECT_TRUE(enemy.InColumn(0));
  enemy.pos = FieldPosition(5, 2);
  EXPECT_FALSE(enemy.InColumn(0));
  enemy.body_size = 3;
  // A position's column 1 is board column 0, and a body extends upwards from its first column.
  // With width 3, offset -1 covers -2 to 0 and still touches the board, while -2 ends at -1 and is
  // off it.
  for (const auto [column, on_board] : {std::pair{7, true}, {8, true}, {9, false}, {-1, true}, {-2, false}}) {
    enemy.pos = FieldPosition(5, 0);
    enemy.column_offset = column;
    EXPECT_EQ(enemy.ColumnInFight(), on_board) << column;
  }
  enemy.body_size = 0;
  enemy.pos = FieldPosition(5, 4);
  EXPECT_FALSE(enemy.ColumnInFight());

  DB::ParseAndInitCsvData("BufferBase", "Rows\nid,sort_id,buffer_sort_id,client_effect\n1441,1,1,0\n");
  Fighter dragon;
  dragon.res_id = 21060;
  for (int32_t id = 1; id <= 16; ++id) dragon.AddBuffer(New<FighterBuffer>(id, 1441, 2, 0));
  EXPECT_EQ(dragon.GetSanTouBufferCount(), 16);
  // Sixteen stacks are not enough: the threshold has to be exceeded, which the seventeenth does.
  EXPECT_FALSE(dragon.NeedSanTouLong_BeiDong2());
  dragon.AddBuffer(New<FighterBuffer>(17, 1441, 2, 0));
  EXPECT_TRUE(dragon.NeedSanTouLong_BeiDong2());
}

TEST_F(FighterTest, TheBoardReachesTheNearestEnemyThatShows) {
  const auto wave = Wave({Record(6, kGrunt, 3), Record(7, kGrunt, 4)});
  for (const auto& enemy : wave->fighter_list) enemy->Update2DPos();
  // Both enemies have position 3 and width 2, so they cover columns 2 and 3; 0 means that the
  // column holds no enemy.
  EXPECT_EQ(wave->GetFirstRowOnColumn(1), 0);
  EXPECT_EQ(wave->GetFirstRowOnColumn(3), 8);
  EXPECT_EQ(wave->GetFirstRowOnColumn(4), 0);

  const auto hidden = wave->GetFighter(6);
  hidden->is_hide_monster = true;
  // With 2 rounds left this enemy would be the nearer one, but being hidden it is passed over, and
  // the row is that of enemy 7.
  hidden->left_round = 2;
  hidden->Update2DPos();
  EXPECT_EQ(wave->GetFirstRowOnColumn(2), 9);

  hidden->hp = 0;
  EXPECT_EQ(wave->GetSkillTargets(0)[0]->id, 7);
  wave->GetFighter(7)->hp = 0;
  EXPECT_TRUE(wave->IsAllDead() && !wave->GetSkillTargets(0) && !wave->HasMonterInColumns(2));
}

TEST_F(FighterTest, ABossWithItsPartsStandsAlone) {
  const auto part = Record(7, kPart), hand = Record(8, kHand);
  // The links carry the boss's object id within the wave, not its base id.
  part->parent_id = hand->parent_id = part->noumenon_obj_id = hand->noumenon_obj_id = 6;
  const auto wave = Wave({Record(6, kBoss), part, hand});
  // Neither the part nor the hand counts as a companion, whereas an ordinary grunt beside the boss
  // does.
  EXPECT_TRUE(wave->OnlyBoss);
  EXPECT_EQ(wave->BossColor, 4);
  EXPECT_EQ(wave->GetFighter(7)->VirtualPartParentFighter->id, 6);
  EXPECT_EQ(wave->GetFighter(6)->ShiPoHands[0]->id, 8);
  EXPECT_FALSE(Wave({Record(6, kBoss), Record(7, kGrunt)})->OnlyBoss);
}

TEST_F(FighterTest, TheRewardFallsFromTheBossOrElseTheMiddleEnemy) {
  const OrderedMap<int32_t, int32_t> reward{{5, 2}, {7, 1}};
  const auto boss = Record(6, kBoss);
  boss->kill_rewards = OrderedMap<int32_t, int32_t>{{5, 1}};
  const auto wave = Wave({boss, Record(7, kBoss)}, reward);
  EXPECT_FALSE(wave->GetDropInfo(7));
  // The wave's reward is added to the boss's own kill_rewards: item 5 gives 2 + 1 = 3 and item 7
  // gives 1. Of two bosses the first one takes it.
  EXPECT_THAT(wave->GetDropInfo(6)->Values(), ElementsAre(3, 1));
  // Clearing an enemy that carries nothing must leave the boss's drop alone.
  wave->ClearDrop(7);
  EXPECT_THAT(wave->GetDropInfo(6)->Values(), ElementsAre(3, 1));
  wave->ClearDrop(6);
  EXPECT_FALSE(wave->GetDropInfo(6));

  EXPECT_EQ(Wave({Record(6, kGrunt), Record(7, kGrunt), Record(8, kGrunt)}, reward)->GetDropInfo(7).size(), 2);
}

TEST_F(FighterTest, AWaveWithoutEnemiesOrWithAStrayIdAndTheLoneBossRules) {
  {
    const ExpectedErrors errors;
    const auto empty = Wave({});
    EXPECT_TRUE(errors.Has("第1波没有怪物"));
    // With no enemies the checks for all being dead or done hold trivially, but OnlyBoss needs an
    // actual boss.
    EXPECT_TRUE(!empty->OnlyBoss && empty->IsAllDead() && empty->IsServerBossDead() && empty->AppearIsDone());
  }
  const auto data = New<PackFight::Wave>();
  data->wave_id = 2;
  data->is_first_hand = false;
  data->enemies = Array<int32_t>{6};
  // An id listed in the wave but absent from the object map is an error and is not skipped.
  EXPECT_THROW(New<EnemyWave>()->InitWave(data, {}), KeyError);

  const auto lone = Record(6, kBoss);
  EXPECT_TRUE(Wave({lone})->OnlyBoss);
  EXPECT_EQ(Wave({lone})->BossColor, 4);
  EXPECT_FALSE(Wave({Record(6, kGrunt)})->OnlyBoss);
  EXPECT_FALSE(Wave({Record(6, kBoss), Record(7, kBoss)})->OnlyBoss);

  const auto stray = Record(7, kPart);
  // No enemy 9 exists in this wave; unlike a missing enemy id, a missing parent is tolerated and
  // just leaves the link empty.
  stray->parent_id = 9;
  const auto wave = Wave({Record(6, kBoss), stray});
  EXPECT_FALSE(wave->GetFighter(7)->VirtualPartParentFighter);
  EXPECT_TRUE(wave->GetFighter(6)->ShiPoHands.empty());
  // Holds as long as no enemy is marked as IsServerBoss, even though the boss monster is alive.
  EXPECT_TRUE(wave->IsServerBossDead());
  wave->GetFighter(6)->IsServerBoss = true;
  EXPECT_FALSE(wave->IsServerBossDead());
  wave->GetFighter(6)->hp = 0;
  EXPECT_TRUE(wave->IsServerBossDead());

  const OrderedMap<int32_t, int32_t> reward{{5, 2}};
  const auto four = Wave({Record(6, kGrunt), Record(7, kGrunt), Record(8, kGrunt), Record(9, kGrunt)}, reward);
  // With an even count the later of the two middle enemies gets the reward: index 4 / 2 = 2 is id
  // 8.
  EXPECT_FALSE(four->GetDropInfo(7));
  EXPECT_THAT(four->GetDropInfo(8)->Values(), ElementsAre(2));
}

}  // namespace
}  // namespace dravik::fight
