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

/// A record whose numbers start away from 0, and a text that arithmetic leaves alone.
struct Levels : Record {
  RECORD(Levels);
  MEMBER(int32_t, level, 1);
  MEMBER(float, rate, 0.5F);
  MEMBER(std::string, name, "base");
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

  // The two records' own numbers, not the initial values of a new one besides.
  const auto two = New<Levels>();
  two->level = 2;
  two->rate = 0.25F;
  two->name = "two";
  const auto three = New<Levels>();
  three->level = 3;
  three->rate = 0.5F;
  const auto levels_sum = EntityObjSum(two, three);
  EXPECT_EQ(levels_sum->level, 5);
  EXPECT_FLOAT_EQ(levels_sum->rate, 0.75F);
  EXPECT_EQ(levels_sum->name, "base");
  EXPECT_EQ(EntityObjDec(two, three)->level, -1);
  EXPECT_FLOAT_EQ(EntityObjDec(two, three)->rate, -0.25F);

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
  // Large and small values read as numbers, not in powers of ten, until a float's seven digits run out.
  row->might = 1000;
  row->desc = "{might*100} {might*1000} {0.0001} {might*10000} {0.00001} {1/3}";
  EXPECT_EQ(GetFiledStr(*row, "desc"), "100000 1000000 0.0001 1E+07 1E-05 0.3333333");
  row->desc = "No numbers.";
  EXPECT_EQ(GetFiledStr(*row, "desc"), "No numbers.");
}

}  // namespace
}  // namespace dravik::EntityUtils
