#include "features/hero/utils/entity_utils.h"

#include "data/entity/item.h"
#include "data/entity/skill.h"
#include "tests/support/test.h"

namespace dravik::EntityUtils {
namespace {

/// Rates by attribute, as a percentage block holds them.
struct Rates : Record {
  RECORD(Rates);
  MEMBER(double, attack);
  MEMBER(double, max_hp);
};

TEST(EntityUtils, FieldsCombineInDoubleAndRoundHalfToEven) {
  const auto a = New<entity::Effects>();
  a->attack = 3;
  a->attack_perc = 0.25;
  const auto b = New<entity::Effects>();
  b->attack = 4;
  b->attack_perc = 0.5;
  const auto sum = EntityObjSum(a, b);
  EXPECT_EQ(sum->attack, 7);
  EXPECT_DOUBLE_EQ(sum->attack_perc, 0.75);
  EXPECT_EQ(EntityObjDec(a, b)->attack, -1);

  const auto total = New<entity::Effects>();
  total->attack = 10;
  total->max_hp = 100;
  const auto perc = New<Rates>();
  EntityObjSum(*perc, "attack", 0.25);
  EntityObjSum(*perc, "max_hp", 0.15);
  EntityObjPercMulti(*total, *perc);
  EXPECT_EQ(total->attack, 12);  // 12.5
  EXPECT_EQ(total->max_hp, 115);

  EntityObjSum(*total, 5);
  EXPECT_EQ(total->attack, 17);
  EXPECT_EQ(total->defence, 0);
}

TEST(EntityUtils, APlaceholderIsTheValueOfItsFormula) {
  const auto row = New<entity::SkillUpgrade>();
  row->value1 = 1.5F;
  row->might = 2.5F;
  row->desc = "Deals {value1*100}% damage, {might} times, {2+3} turns; {missing}.";
  EXPECT_EQ(GetFiledStr(*row, "desc"), "Deals 150% damage, 2.5 times, 5 turns; 0.");
  row->desc = "Costs {might\n} or {value1}.";
  EXPECT_EQ(GetFiledStr(*row, "desc"), "Costs {might\n} or 1.5.");
  row->desc = "No numbers.";
  EXPECT_EQ(GetFiledStr(*row, "desc"), "No numbers.");
}

}  // namespace
}  // namespace dravik::EntityUtils
