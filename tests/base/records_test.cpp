/*
 * Checks Value, which holds data of any kind, and records, whose fields can be reached by name as
 * well as directly. Item and Row supply the field kinds: the record tests list them through the
 * type table, write them from loosely typed values, then use them as plain values in C++.
 */
#include "tests/support/test.h"

namespace dravik {
namespace PackSample {

NAMED_ENUM(Camp, Red = 1, Blue = 2);

struct Item : Record {
  RECORD(Item);
  FIELD(1, Required<uint32_t>, id);
  FIELD(2, Optional<std::string>, nick);
  FIELD(3, Repeated<Item>, parts);
  FIELD(4, IntHash<int32_t>, counts);
  FIELD(9, Required<Ref<Item>>, next);
};

// Extends Item, so its table must also carry the inherited fields. Its own members have no number,
// unlike those of Item.
struct Row : Item {
  RECORD(Row, Item);
  MEMBER(float, scale, 1.5F);
  // The trailing underscore avoids the keyword; by name the field is "default".
  MEMBER(Camp, default_);
  MEMBER(Vector2, position);
  MEMBER(ValueList, cells);
  MEMBER(Array<bool>, flags);
  MEMBER(Weak<Object>, link);
};

}  // namespace PackSample

namespace {

using namespace PackSample;

TEST(Value, ConvertsWithRangeChecks) {
  EXPECT_EQ(Value(2.5).To<int32_t>(), 2);
  EXPECT_EQ(Value("7").To<int64_t>(), 7);
  EXPECT_EQ(Value().To<float>(), 0);
  EXPECT_THROW(Value(-1).To<uint32_t>(), OverflowError);
  // Two to the 63rd is one more than the largest int64_t.
  EXPECT_THROW(Value(0x1p63).To<int64_t>(), OverflowError);
  EXPECT_THROW(Value::ListOf({}).To<int32_t>(), CastError);
  // Equality looks at the kind as well as the number, so a 32-bit 1 is not a 64-bit 1.
  EXPECT_NE(Value(1), Value(int64_t{1}));
  EXPECT_EQ(Value::TableOf({{"a", Value::ListOf({1, "b"})}})["a"][1], "b");
  EXPECT_TRUE(Value(New<Row>()).Is<Item>());
  EXPECT_THROW(Value(New<Item>()).Cast<Row>(), CastError);
}

TEST(Value, AValueMovedFromNamesItsKindAsNone) {
  Value object = New<Item>();
  const Value taken = std::move(object);
  // The kind comes from the object held, so the emptied value must not go on reporting it.
  EXPECT_EQ(taken.KindName(), "Item");
  EXPECT_EQ(object.KindName(), "none");
  EXPECT_EQ(object.ToString(), "");
}

TEST(Record, TableListsInheritedFieldsFirst) {
  const Ref<Record> row = RecordTypeOf<Row>().Create();
  Array<std::string_view> names;
  for (const FieldInfo& field : row->Type().Fields()) names.push_back(field.name);
  EXPECT_EQ(Join(names, " "), "id nick parts counts next scale default position cells flags link");
  EXPECT_EQ(row->Type().Namespace(), "PackSample");
  const FieldInfo& next = *row->Type().FindField("next");
  EXPECT_EQ(next.id, 9);
  EXPECT_EQ(next.type->presence, Presence::kRequired);
  // Compares addresses: each record class has a single type object, also when reached through a
  // Ref field.
  EXPECT_EQ(&next.type->record(), &RecordTypeOf<Item>());
}

TEST(Record, FieldsAreReadAndWrittenByName) {
  const auto row = New<Row>();
  const auto field = [&](std::string_view name) { return row->Type().FindField(name); };
  // A required field that was never set throws when read, whereas `scale` starts from its declared
  // 1.5.
  EXPECT_THROW(row->id.value(), NullError);
  EXPECT_FALSE(field("id")->IsPresent(*row));
  EXPECT_EQ(field("scale")->Get(*row), 1.5F);

  const Value cells = Value::ListOf({1});
  // Set converts to the field's type: text to a number or an enum name, a list to a vector, and
  // the table key "5" to the integer 5.
  field("id")->Set(*row, "12");
  field("default")->Set(*row, "Blue");
  field("position")->Set(*row, Value::ListOf({1, 2.5}));
  field("counts")->Set(*row, Value::TableOf({{"5", 6}}));
  field("parts")->Set(*row, Value::ListOf({New<Item>()}));
  field("cells")->Set(*row, cells);
  // The row can point to itself without a leak because `link` is weak.
  field("link")->Set(*row, row);
  EXPECT_TRUE(row->id == 12);
  EXPECT_EQ(row->default_, Camp::Blue);
  EXPECT_EQ(row->position, Vector2(1, 2.5F));
  EXPECT_EQ(row->counts[5], 6);
  EXPECT_EQ(row->parts.size(), 1);
  EXPECT_EQ(field("cells")->Get(*row), cells);
  EXPECT_EQ(row->link, row);
  // A number cannot become a record, so this is refused.
  EXPECT_THROW(field("next")->Set(*row, 3), CastError);
}

TEST(Record, FieldsReadAsPlainValues) {
  Item from;
  Item to;
  from.id = 3;
  from.nick = "a";
  from.next = New<Row>();
  // 3 + 1 gives 4 and the next line makes it 5, which must carry over to a wider required field
  // and a signed optional one.
  to.id = from.id + 1;
  to.id += 1;
  const Required<int64_t> wide = to.id;
  const Optional<int32_t> maybe = to.id;
  const Ref<Item> next = from.next;
  const Required<std::string> text = *from.nick;
  const std::string copy = text;
  EXPECT_TRUE(wide == 5 && maybe == 5 && from.id < to.id && from.id != to.id && from.nick == "a");
  EXPECT_TRUE(text == "a" && text == copy && next == from.next && Value(from.next).IsObject());
}

}  // namespace
}  // namespace dravik
