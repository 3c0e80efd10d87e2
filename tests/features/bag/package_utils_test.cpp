/*
 * Checks the two orderings of the bag's rows and the amount shown for a resource pack. The
 * orderings are asked directly with rows built in memory. The amount needs more in place first:
 * the item table parsed and loaded, and a character whose silver capacity the share is taken from.
 */
#include "features/bag/package_utils.h"

#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "features/role/character_control.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

TEST(PackageUtils, RowsGoByStarThenQualityThenTheLowerId) {
  const auto row = [](int32_t id, int32_t star, int32_t quality) {
    return Make<entity::EquipBase>([&](auto& r) {
      r.id = id;
      r.star = star;
      r.quality = quality;
    });
  };
  struct Case {
    Ref<entity::EquipBase> a, b;
    bool a_first;
  };
  // Each case lets one key decide: three stars beat two despite quality 1 against 5, then quality
  // 5 beats 4 at equal stars, and at equal quality id 1 comes before id 2 whichever way round they
  // are asked.
  for (const Case& c : {Case{row(2, 3, 1), row(1, 2, 5), true}, Case{row(2, 3, 4), row(1, 3, 5), false},
                        Case{row(1, 3, 4), row(2, 3, 4), true}, Case{row(2, 3, 4), row(1, 3, 4), false}}) {
    EXPECT_EQ(PackageUtils::compareEquipItem(c.a, c.b), c.a_first) << c.a->id << " before " << c.b->id;
  }
  // The items' weight alone, and equal weights are equal.
  EXPECT_TRUE(PackageUtils::compareDJItem(Make<entity::EquipBase>([](auto& r) { r.rank_weight = 9; }),
                                          Make<entity::EquipBase>([](auto& r) { r.rank_weight = 3; })));
  // A sort needs a strict order, so two equal rows must not each claim to come first.
  EXPECT_FALSE(PackageUtils::compareDJItem(Make<entity::EquipBase>([](auto& r) { r.rank_weight = 3; }),
                                           Make<entity::EquipBase>([](auto& r) { r.rank_weight = 3; })));
}

TEST(PackageUtils, AResourcePackShowsItsBaseAndItsShareOfTheSilverCapacityOrOneForABadRow) {
  // Doubled quotes inside a quoted field stand for one quote. Row 2 is a silver pack without a
  // range, and row 3 has a range under another function type.
  DB::ParseAndInitCsvData("EquipDJBase",
                          "-\nid,equip_sort_id,function_type,function_value2\n"
                          "1,2101,32,\"{base=100,range={\"\"0.5\"\"}}\"\n2,2101,32,{base=100}\n3,2101,5,\"{base=7,"
                          "range={\"\"0.5\"\"}}\"\n");
  DB::PostLoad();
  PluginMM::character = New<CharacterControl>();
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) { role.max_silver = 1000; });
  // The base of 100 plus half of the capacity of 1000.
  EXPECT_EQ(PackageUtils::GetFinalNum2Show(1), 600);
  EXPECT_EQ(PackageUtils::GetFinalNum2Show(3), 7);  // No silver pack: no share.
  const ExpectedErrors errors;
  // Row 2 lacks its range and id 4 has no row at all; both fall back to 1 and log the id.
  EXPECT_EQ(PackageUtils::GetFinalNum2Show(2), 1);
  EXPECT_EQ(PackageUtils::GetFinalNum2Show(4), 1);
  EXPECT_TRUE(errors.Has("equip_id 2 parse error"));
  EXPECT_TRUE(errors.Has("equip_id 4 parse error"));
}

}  // namespace
}  // namespace dravik
