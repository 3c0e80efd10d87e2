/*
 * Turns table cells, JSON tables and messages into typed values and records, and checks what
 * happens to input that does not fit: a fallback, an exception, or a logged error with a null
 * result. Hero and WireHero share member names but differ in some types, so a copy by name has to
 * convert or skip. The record cases mostly build a Hero from JSON text, change it through
 * SetProperty or a copy, then compare members or the JSON written back. Where a logged failure is
 * expected, an ExpectedErrors object is created before the call and its text is inspected
 * afterwards.
 */
#include "platform/json/json.h"
#include "tests/support/test.h"
#include "util/convert/convert_utils.h"
#include "util/convert/enum_utils.h"
#include "util/convert/reflection_utils.h"

namespace dravik::convert_test {

using namespace ConvertUtils;
using testing::ElementsAre;

NAMED_ENUM(Side, Left = 1, Right = 2);

struct Stats : Record {
  RECORD(Stats);
  MEMBER(int32_t, atk);
  MEMBER(int32_t, def);
};

struct Hero : Record {
  RECORD(Hero);
  MEMBER(int32_t, level);
  MEMBER(uint64_t, id);
  MEMBER(std::string, name);
  MEMBER(Ref<Stats>, stats);
  MEMBER(Array<int32_t>, skills);
  MEMBER(Array<int32_t>, marks);
  MEMBER(IntHash<Stats>, bonus);
};

// Has no def, so a copy into Stats must leave the def already there alone.
struct WireStats : Record {
  RECORD(WireStats);
  FIELD(1, Required<int64_t>, atk);
};

// Compared with Hero, level is wider and optional, and marks holds texts instead of numbers;
// skills has the same element type in both.
struct WireHero : Record {
  RECORD(WireHero);
  FIELD(1, Optional<int64_t>, level);
  FIELD(2, Required<uint64_t>, id);
  FIELD(3, Optional<std::string>, name);
  FIELD(4, Ref<WireStats>, stats);
  FIELD(5, Repeated<int32_t>, skills);
  FIELD(6, Repeated<std::string>, marks);
};

ValueTable Table(std::string_view json) { return Json::Read(json).AsTable(); }

Ref<Hero> HeroFrom(std::string_view json) { return ChangeType4Hashtable<Ref<Hero>>(Table(json)); }

TEST(ConvertUtils, TableCells) {
  EXPECT_EQ(ChangeType4Csv<int32_t>(""), 0);
  // The comma counts as a thousands separator here, whereas ToInt below refuses "1,000" and
  // returns its fallback.
  EXPECT_EQ(ChangeType4Csv<float>("1,000.5"), 1000.5F);
  EXPECT_THROW(ChangeType4Csv<int32_t>("1.5"), FormatError);
  EXPECT_THROW(ChangeType4Csv<bool>("1"), FormatError);
  EXPECT_THAT(ChangeType4Csv<Array<int32_t>>("{1,2,3}"), ElementsAre(1, 2, 3));
  // Quotes around an element are stripped, and nothing between two commas is still an element, so
  // this cell has three.
  EXPECT_THAT(ChangeType4Csv<Array<std::string>>(R"({"a",,b})"), ElementsAre("a", "", "b"));
  // Without braces the whole cell is a single element and keeps its quotes.
  EXPECT_THAT(ChangeType4Csv<Array<std::string>>(R"("a")"), ElementsAre("\"a\""));
  EXPECT_TRUE(ChangeType4Csv<Array<int32_t>>("{}").empty());
  EXPECT_TRUE(ChangeType4Csv<ValueList>("") == s_array_list());
  EXPECT_EQ(ChangeType4Csv<ValueTable>("{hp=3}")["hp"], Value(3));
  EXPECT_FALSE(ChangeType4Csv<ValueList>("{hp=3}"));
  EXPECT_THROW(ChangeType4Csv<Vector3>("1,2,3"), UsageError);
}

TEST(ConvertUtils, TextsToNumbersFallBackWhereTheyDoNotParse) {
  // The whole text must be a number; a leading 12 is not enough, though spaces around the number
  // are accepted.
  EXPECT_EQ(ToInt("12abc", 7), 7);
  EXPECT_EQ(ToInt(" 42 ", 7), 42);
  EXPECT_EQ(ToInt("1.5", 7), 7);
  EXPECT_EQ(ToInt("1,000", 7), 7);
  // Above the int32 maximum of 2147483647, so the fallback comes back instead of a wrapped number.
  EXPECT_EQ(ToInt("3000000000", 7), 7);
  EXPECT_EQ(ToFloat("x", 2.5F), 2.5F);
  EXPECT_EQ(ToLong("-9000000000"), -9000000000);
  EXPECT_EQ(ToULong("-5"), 0U);
  EXPECT_EQ(ToULong("18446744073709551615"), UINT64_MAX);
  // A text as second argument is a format, not a fallback: f2 rounds to two decimals, and a text
  // that is no number throws.
  EXPECT_EQ(ToFloat("1.239", "f2"), 1.24F);
  EXPECT_THROW(ToFloat("x", "f2"), FormatError);

  // Rounds down, not towards zero: 123.9 hundredths become 123, but -123.1 become -124.
  EXPECT_EQ(ToFloatNoFourFive(1.239F, 2), 1.23F);
  EXPECT_EQ(ToFloatNoFourFive(-1.231F, 2), -1.24F);
  EXPECT_EQ(ToFloatNoFourFive(5.7F, 0), 5);
  int32_t aid = 0;
  int64_t uid = 0;
  // The low 36 bits are uid and the bits above them are aid.
  splitGuid((int64_t{5} << 36) + 123, aid, uid);
  EXPECT_EQ(std::pair(aid, uid), std::pair(5, int64_t{123}));
  // With all bits set, aid keeps the sign and is -1, while uid is just the 36 low bits, all ones.
  splitGuid(-1, aid, uid);
  EXPECT_EQ(std::pair(aid, uid), std::pair(-1, (int64_t{1} << 36) - 1));
}

TEST(ConvertUtils, FillsNestedRecordsFromJson) {
  const Ref<Hero> hero = HeroFrom(
      R"({"level":2.5,"Name":"x","id":null,"stats":"{\"atk\":\"7\"}","skills":[1,"2"],"bonus":{"5":{"def":9}}})");
  // 2.5 becoming 2 rules out rounding halves up, but fits both truncation and rounding to even.
  EXPECT_EQ(hero->level, 2);
  // Keys are matched by exact case, so "Name" does not fill name.
  EXPECT_EQ(hero->name, "");
  // The stats value is a text that itself holds JSON; it is parsed into the nested record, and its
  // "7" becomes a number.
  EXPECT_EQ(hero->stats->atk, 7);
  EXPECT_THAT(hero->skills, ElementsAre(1, 2));
  EXPECT_EQ(hero->bonus[5]->def, 9);
  EXPECT_EQ(Json::Write(Object2Hashtable(hero)["stats"]), R"({"atk":7,"def":0})");
  EXPECT_EQ(Json::Write(ChangeType4Hashtable<ValueTable>(Value::ListOf({"x", "y"}))), R"({"1":"x","2":"y"})");

  // "5" and "05" differ as JSON keys and collide only once both have become the number 5.
  EXPECT_THROW(HeroFrom(R"({"bonus":{"5":{},"05":{}}})"), KeyError);
  EXPECT_THROW(HeroFrom(R"({"level":3000000000})"), OverflowError);
  const ExpectedErrors errors;
  // A number cannot become a record. That is logged and leaves stats null, unlike the overflow
  // above, which throws.
  EXPECT_FALSE(HeroFrom(R"({"stats":4})")->stats);
  EXPECT_TRUE(errors.Has("Not support from value:4 => type:"));
  // A default ValueTable is null, unlike one from Make(). The flags in the message tell which
  // argument is null, hence False for the hero and True for the table.
  SetProperty(hero, ValueTable());
  EXPECT_TRUE(errors.Has("params error! obj:False, ht:True"));
}

TEST(ConvertUtils, CollectionsKeepTheirOrderAndRefuseRepeatedKeys) {
  // A list has no keys of its own, so its items are numbered from 1.
  const OrderedMap<int32_t, std::string> from_list = ConvertHashtable<int32_t, std::string>(Value::ListOf({"a", 2}));
  EXPECT_THAT(from_list.Keys(), ElementsAre(1, 2));
  EXPECT_THAT(from_list.Values(), ElementsAre("a", "2"));
  EXPECT_TRUE((ConvertHashtable<int32_t, int32_t>(Value(5)).empty()));
  EXPECT_THROW((ConvertHashtable<int32_t, int32_t>(Table(R"({"1":1,"01":2})"))), KeyError);
  EXPECT_THROW(List2Dict(Array{1, 2, 11}, [](int32_t item) { return item % 10; }), KeyError);

  const auto kept = SharedArray<int32_t>(Array{7});
  // Items are appended to the list passed in, so its 7 stays in front.
  EXPECT_THAT(*ArrayListToList<int32_t>(Value::ListOf({1, "2"}).AsList(), kept), ElementsAre(7, 1, 2));
  EXPECT_FALSE(ArrayToList<int32_t>(nullptr));

  const ExpectedErrors errors;
  ChangeType4Hashtable<Ref<Stats>>(Value(4));
  EXPECT_EQ(GetLastConvertInfo(), "value=4, type:int32, expect type:dravik::Ref<dravik::convert_test::Stats>");
}

TEST(ConvertUtils, ScalesIgnoresAndNotesChanges) {
  const auto hero = New<Hero>();
  const ValueTable per_level = Table(R"({"level":10,"name":"x"})");
  // The factor multiplies numbers: 10 * 3 = 30. The table itself must stay at 10, or using it
  // again would scale it twice.
  SetProperty(hero, per_level, 3);
  EXPECT_EQ(hero->level, 30);
  EXPECT_EQ(per_level["level"], Value(10));

  const auto diff = ValueTable::Make();
  // level goes from 30 to 35 and is noted as the difference 5.0; name has no difference to give
  // and is noted as true. id stays 0 and gets no entry, and skills is on the ignore list.
  SetProperty(hero, Table(R"({"level":35,"id":0,"name":"x","skills":[1]})"), diff, {"skills"});
  EXPECT_EQ(Json::Write(diff), R"({"level":5.0,"name":true})");
  EXPECT_TRUE(hero->skills.empty());
}

TEST(ConvertUtils, MergeSkipsNegativeNumbers) {
  const Ref<Hero> hero = HeroFrom(R"({"level":4,"stats":{"atk":1,"def":2}})");
  // Held from before the merge, to show that the nested record is updated in place and not
  // replaced.
  const Ref<Stats> stats = hero->stats;
  // In a record used as the source, a negative number means "leave as it is", so level stays 4 and
  // def stays 2.
  SetProperty(hero, HeroFrom(R"({"level":-1,"name":"n","stats":{"atk":8,"def":-1}})"));
  EXPECT_EQ(hero->level, 4);
  EXPECT_EQ(hero->name, "n");
  EXPECT_EQ(Json::Write(stats), R"({"atk":8,"def":2})");

  const auto diff = ValueTable::Make();
  // The difference is 7 - 4 = 3. For a text this form notes the new text, where the table form
  // above notes true.
  SetProperty(hero, HeroFrom(R"({"level":7,"id":0,"name":"m"})"), diff);
  EXPECT_EQ(Json::Write(diff->Get("level")), "3.0");
  EXPECT_EQ(diff->Get("name"), Value("m"));
  EXPECT_FALSE(diff->Contains("id"));
  EXPECT_EQ(hero->level, 7);
  // diff still holds the entries of the previous merge, and a repeated key throws instead of being
  // replaced, so a merge needs a fresh table.
  EXPECT_THROW(SetProperty(hero, HeroFrom(R"({"level":9})"), diff), KeyError);
}

TEST(ConvertUtils, CopiesMessagesByName) {
  const auto message = New<WireHero>();
  message->level = 500;
  message->id = UINT64_MAX;
  message->stats = New<WireStats>();
  message->stats->atk = 6;
  message->skills = Array{1, 2};
  message->marks = Array<std::string>{"3"};

  // The message's name was not set, so "kept" survives. Its marks are texts and are not converted,
  // so the 9 stays.
  const Ref<Hero> hero = CopyProbufFields(message, HeroFrom(R"({"name":"kept","stats":{"def":2},"marks":[9]})"));
  EXPECT_EQ(hero->level, 500);
  EXPECT_EQ(hero->id, UINT64_MAX);
  EXPECT_EQ(hero->name, "kept");
  EXPECT_EQ(Json::Write(hero->stats), R"({"atk":6,"def":2})");
  EXPECT_THAT(hero->skills, ElementsAre(1, 2));
  EXPECT_THAT(hero->marks, ElementsAre(9));
  // No nested record is created when the target has none of its own and the types differ.
  EXPECT_FALSE(CopyProbufFields(message, New<Hero>())->stats);
  EXPECT_TRUE(CopyProbufFields(message, New<WireHero>())->stats == message->stats);
  // CopyFields does not convert between the two level types, so level keeps its 0.
  EXPECT_EQ(CopyFields(message, New<Hero>())->level, 0);
}

TEST(ReflectionUtils, ReachesOnlySimpleFieldsAndRegisteredTypes) {
  const auto hero = New<Hero>();
  // Simple values are converted, while the collection and the unknown key "other" are passed over
  // without an error.
  ReflectionUtils::FromHashtable(Table(R"({"level":"3","name":12,"skills":[1],"other":1})"), hero);
  EXPECT_TRUE(hero->skills.empty());
  const auto kept = New<Hero>();
  kept->level = 5;
  kept->name = "kept";
  ReflectionUtils::FromHashtable(Table(R"({"level":null,"name":null})"), kept);
  EXPECT_EQ(kept->level, 5);
  EXPECT_EQ(kept->name, "kept");
  // marks differs here, yet the heroes count as equal because collections are not compared.
  EXPECT_TRUE(ReflectionUtils::IsSimpleEqual(hero, HeroFrom(R"({"level":3,"name":"12","marks":[1]})")));
  EXPECT_FALSE(ReflectionUtils::IsSimpleEqual(hero, New<Hero>()));

  // Must come before the registration below. The registered name leaves out the outer namespace.
  EXPECT_FALSE(TypeUtils::FindType("convert_test.Hero"));
  TypeUtils::RegisterType(hero->Type());
  EXPECT_EQ(TypeUtils::FindType("convert_test.Hero"), &hero->Type());

  EXPECT_EQ(ReflectionUtils::Args2String({1, 2.0F, nullptr, "a"}), "1|2.0||a");
  const Array<const FieldType*> parameters{&FieldTypeOf<int32_t>(), &FieldTypeOf<std::string>()};
  // An empty slot comes back as no value, not as an empty text, and the surplus "x" is dropped.
  // Too few texts throw instead.
  EXPECT_THAT(ReflectionUtils::String2Args("5||x", parameters), ElementsAre(Value(5), Value()));
  EXPECT_THROW(ReflectionUtils::String2Args("5", parameters), RangeError);
}

TEST(TypeUtils, OnlyNumbersAndBoolsHaveADefault) {
  EXPECT_EQ(TypeUtils::GetDefaultValue(FieldTypeOf<int32_t>()), Value(0));
  EXPECT_EQ(TypeUtils::GetDefaultValue(FieldTypeOf<float>()), Value(0.0F));
  EXPECT_EQ(TypeUtils::GetDefaultValue(FieldTypeOf<bool>()), Value(false));
  for (const FieldType* type : {&FieldTypeOf<std::string>(), &FieldTypeOf<Side>(), &FieldTypeOf<Vector3>()}) {
    EXPECT_TRUE(TypeUtils::GetDefaultValue(*type).IsNone()) << type->name;
  }
  EXPECT_TRUE(TypeUtils::IsDefault(FieldTypeOf<int32_t>(), 0));
  EXPECT_FALSE(TypeUtils::IsDefault(FieldTypeOf<int32_t>(), 1));
  EXPECT_TRUE(TypeUtils::IsDefault(FieldTypeOf<std::string>(), Value()));
  EXPECT_FALSE(TypeUtils::IsDefault(FieldTypeOf<std::string>(), ""));

  EXPECT_EQ(ReflectionUtils::Args2String({}), "");
  // Empty text means no arguments at all and does not throw, even though a parameter is expected.
  EXPECT_TRUE(ReflectionUtils::String2Args("", {&FieldTypeOf<int32_t>()}).empty());
  EXPECT_TRUE(ReflectionUtils::GetFieldValue(nullptr, "level").IsNone());
  const auto hero = New<Hero>();
  ReflectionUtils::SetFieldValue(hero, "level", 4);
  // Member names are case-sensitive: this write has no effect, and level remains 4.
  ReflectionUtils::SetFieldValue(hero, "Level", 5);
  EXPECT_EQ(ReflectionUtils::GetFieldValue(hero, "level"), Value(4));
  EXPECT_TRUE(ReflectionUtils::GetFieldValue(hero, "missing").IsNone());
}

TEST(EnumUtils, IgnoresCaseAndLogsOnlyRealMistakes) {
  // Several names combine into one value, 1 and 2 giving 3, although Side has no name for 3.
  EXPECT_EQ(ToInt(EnumUtils::Parse("left, RIGHT", Side::Left)), 3);
  EXPECT_EQ(EnumUtils::Parse("2", Side::Left), Side::Right);
  EXPECT_EQ(EnumUtils::Parse("", Side::Right), Side::Right);
  const ExpectedErrors errors;
  EXPECT_EQ(EnumUtils::Parse("up", Side::Right), Side::Right);
  EXPECT_TRUE(errors.Has("Enum.Parse failed! type:Side, str:up"));
}

}  // namespace dravik::convert_test
