/*
 * Tests how a hero list is cut into grid rows and padded with empty cards, with six columns
 * throughout.
 */
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_lists.h"
#include "tests/support/test.h"

namespace dravik::HeroUtils {
namespace {

Array<Ref<HeroInfo>> Heroes(int count) {
  Array<Ref<HeroInfo>> heroes;
  for (int i = 0; i < count; ++i) heroes.push_back(New<HeroInfo>());
  return heroes;
}

TEST(HeroGrid, RowsHoldAtMostTheColumnsAndCountFromOne) {
  // Thirteen heroes make rows of 6, 6 and 1; the five shown rows add no empty ones here.
  const auto rows = GetHeroRows(Heroes(13), 6, 5);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[1]->herolist.size(), 6);
  EXPECT_EQ(rows[2]->herolist.size(), 1);
  EXPECT_EQ(rows[2]->rowindex, 3);
  EXPECT_TRUE(GetHeroRows({}, 6, 5).empty());
}

TEST(HeroGrid, EmptyCardsFillTheShownRowsThenWholeRows) {
  // 31 heroes overflow the 30 shown places, so 5 cards complete the sixth row. With no shown rows,
  // 3 heroes get no padding at all.
  const struct {
    int heroes, col, row, added;
  } cases[] = {{0, 6, 5, 30}, {31, 6, 5, 5}, {36, 6, 5, 0}, {3, 6, 0, 0}, {29, 6, 5, 1}};
  for (const auto& c : cases) {
    Array<Ref<HeroInfo>> heroes = Heroes(c.heroes);
    InitGridHero(heroes, c.col, c.row);
    EXPECT_EQ(heroes.size() - c.heroes, c.added) << c.heroes;
    EXPECT_EQ(GetNeedAddNum(c.heroes, c.col, c.row), c.added) << c.heroes;
    if (c.added > 0) {
      EXPECT_FALSE(heroes.back()->get);
      // Added cards are numbered from 0 among themselves, not from their place in the list.
      EXPECT_EQ(heroes.back()->index, c.added - 1);
    }
  }
}

}  // namespace
}  // namespace dravik::HeroUtils
