// The war views' rules that need no screen: the order of a side's cards, the war's clocks and the defence heroes'
// health.

#include "features/boss/world/world_boss_messages.h"
#include "features/gangwar/detail/gang_war_detail_panel.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_map_logic.h"
#include "features/hero/hero_id_level.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using namespace PackGangWar;

GangWarMapLogic::OccupyList Side(std::initializer_list<int32_t> jobs) {
  GangWarMapLogic::OccupyList list = GangWarMapLogic::OccupyList::Make();
  int32_t id = 0;
  for (const int32_t job : jobs) {
    list->push_back(Make<OccupyInfo>([&](auto& o) {
      o.id = ++id;
      o.gang_job = job;
    }));
  }
  return list;
}

Array<int32_t> Jobs(const GangWarMapLogic::OccupyList& list) {
  Array<int32_t> jobs;
  for (const auto& o : list) jobs.push_back(o->gang_job);
  return jobs;
}

/// The highest job stands in the middle of the first row; equal jobs keep their order, and the model's own list is
/// the one reordered.
TEST(GangWarMap, ASideStandsByJobWithItsHeadInTheMiddle) {
  struct Case {
    std::initializer_list<int32_t> jobs;
    Array<int32_t> shown;
  };
  for (const auto& [jobs, shown] :
       {Case{{1, 4, 2}, {2, 4, 1}}, Case{{1, 1, 4, 1, 2}, {1, 2, 4, 1, 1}}, Case{{2, 1, 2, 1}, {2, 2, 1, 1}},
        Case{{1, 3}, {3, 1}}, Case{{4}, {4}}, Case{{1, 2, 3, 1}, {1, 2, 3, 1}}}) {
    const GangWarMapLogic::OccupyList list = Side(jobs);
    EXPECT_EQ(&GangWarMapLogic::ChangeListOrder(list), &list);
    EXPECT_EQ(Jobs(list), shown) << "of " << jobs.size() << " jobs";
  }
  const GangWarMapLogic::OccupyList equal = Side({2, 1, 4, 2, 1});
  GangWarMapLogic::ChangeListOrder(equal);
  Array<int32_t> ids;
  for (const auto& o : equal) ids.push_back(o->id);
  EXPECT_EQ(ids, (Array<int32_t>{4, 1, 3, 2, 5}));
}

/// A hero takes the health record of its place's instance; a place without one, or a record of no total, reads down.
TEST(GangWarDetail, EachDefenceHeroTakesTheHealthOfItsInstance) {
  const auto heros = Make<PackWorldBoss::Heros>([](auto& h) {
    h.hero_ids = Array<int32_t>{10101, 10102, 10103};
    h.hero_lvs = Array<int32_t>{30, 31};
  });
  const auto hp = [](int32_t ch, int32_t cur, int32_t total) {
    return Make<heroHp>([&](auto& h) {
      h.hero_id = 0;
      h.ch_hero_id = ch;
      h.cur_hp = cur;
      h.total_hp = total;
    });
  };
  const SharedArray<Ref<heroHp>> list = Array{hp(7, 500, 1000), hp(8, 30, 0)};
  const Array<Ref<HeroIdLevel>> cards = GangWarDetailPanel::HeroCards(heros, list, "uk-1");
  ASSERT_EQ(cards.size(), 3);
  EXPECT_EQ(cards[0]->ch_hero_id, 7);
  EXPECT_FLOAT_EQ(cards[0]->hp_perc, 0.5F);
  EXPECT_EQ(cards[1]->level, 31);
  EXPECT_FLOAT_EQ(cards[1]->hp_perc, 0);
  EXPECT_EQ(cards[2]->ch_hero_id, 0);
  EXPECT_EQ(cards[2]->level, 0);
  EXPECT_FLOAT_EQ(cards[2]->hp_perc, 0);
  EXPECT_EQ(cards[2]->unique_key, "uk-1");
  EXPECT_TRUE(GangWarDetailPanel::HeroCards(nullptr, list, "").empty());
}

}  // namespace
}  // namespace dravik
