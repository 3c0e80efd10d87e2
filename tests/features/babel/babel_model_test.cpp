#include "data/entity/item.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/hero/roster/hero_info.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

Ref<HeroInfo> Hero(int32_t ch_hero_id, int32_t max_hp) {
  const auto hero = New<HeroInfo>();
  hero->ch_info = New<ChHerodata>();
  hero->ch_info->ch_hero_id = ch_hero_id;
  hero->ch_info->attrs = New<entity::Effects>();
  hero->ch_info->attrs->max_hp = max_hp;
  return hero;
}

/// The one model of the test, holding a state with these shares.
Ref<BabelModel> TowerOf(std::initializer_list<std::pair<int32_t, int32_t>> shares) {
  static const Ref<BabelModel> model = New<BabelModel>();
  model->babel_data = New<PackBabel::M2C_BABEL_INFO>();
  for (const auto& [hero, share] : shares) model->babel_data->heros_hp.Ensure().Set(hero, share);
  return model;
}

TEST(BabelModel, AHerosHealthIsItsShareOfItsWholeRoundedHalfToEven) {
  const Ref<BabelModel> tower = TowerOf({{1, 0}, {2, 5000}, {3, 1}, {4, 5000}});
  const struct {
    int32_t hero, max_hp;
    int64_t hp;
  } cases[] = {
      {1, 900, 0},     // down, whatever its whole
      {2, 1001, 500},  // 500.5 goes to the even neighbour
      {3, 3000, 0},    // alive, yet under one point, so the editor refuses it
      {4, 1003, 502},  // 501.5 goes up
      {9, 777, 777},   // not recorded: whole
  };
  for (const auto& c : cases) EXPECT_EQ(tower->GetHeroHp(Hero(c.hero, c.max_hp)), c.hp) << c.hero;
  tower->babel_data = nullptr;
  EXPECT_EQ(tower->GetHeroHp(Hero(9, 777)), 0);  // no state yet
}

TEST(BabelModel, OnlyAShareOfNoughtIsDownAndOnlyOneBelowTheWholeIsHurt) {
  EXPECT_FALSE(TowerOf({})->haveDeadHero());
  EXPECT_FALSE(TowerOf({{1, 10000}, {2, 12000}})->haveHurtHero());
  EXPECT_FALSE(TowerOf({{1, 0}})->haveHurtHero());
  EXPECT_TRUE(TowerOf({{1, 0}})->haveDeadHero());
  EXPECT_TRUE(TowerOf({{1, 9999}})->haveHurtHero());
  const Ref<BabelModel> none = TowerOf({});
  none->babel_data = nullptr;
  EXPECT_FALSE(none->isFirstLevel());
}

}  // namespace
}  // namespace dravik
