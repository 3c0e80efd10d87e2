/*
 * Checks the typed encoder and decoder of a loose JSON dialect, and the reader that builds untyped
 * values. Records are described by their member macros, so the decoder knows each member's type
 * and can fill in blanks. Object references do not go into the text: they are collected in a
 * separate array and written as indexes, and decoding needs the same array to restore them. Most
 * mistakes in a typed text are logged and give null, while the untyped reader throws.
 */
#include "data/json/json_decoder.h"
#include "data/json/json_encoder.h"
#include "data/json/simple_json.h"
#include "tests/support/test.h"
#include "util/convert/reflection_utils.h"

namespace dravik::myjson {

NAMED_ENUM(Mood, Sad = -1, Calm = 0);

struct Shape : Record {
  RECORD(Shape);
  MEMBER(float, size);
  MEMBER(std::string, name);
};

struct Box : Shape {
  RECORD(Box, Shape);
  using Counts = OrderedMap<int32_t, bool>;
  MEMBER(Array<int32_t>, numbers);
  MEMBER(Array<Ref<Shape>>, parts);
  // The alias is needed because the comma in `OrderedMap<int32_t, bool>` would split the macro's
  // arguments.
  MEMBER(Counts, counts);
  MEMBER(Mood, mood);
  MEMBER(Ref<Object>, asset);
};

TEST(RelaxedJson, WhatIsWrittenReadsBack) {
  // The text names the class of the nested box, and the decoder can find it by that name only once
  // it is registered.
  TypeUtils::RegisterType(RecordTypeOf<Box>());
  const auto box = New<Box>();
  box->name = "a \"b\".\n";
  box->numbers = {0, 0, 0};
  box->parts = {New<Shape>(), nullptr, New<Box>()};
  box->parts[0]->size = 1.5F;
  box->counts = {{0, true}, {2, false}};
  box->mood = Mood::Sad;
  box->asset = New<Object>();

  Array<Ref<Object>> objects;
  const std::string text = JsonEncoder::Encode(box, true, objects);
  // Blanks stand for defaults: three zeros become [0,,], the null part is left empty and so is the
  // false behind key 2. The nested box carries `__type__` because its list is declared for shapes.
  // The mood -1 is written as an unsigned 32-bit number, 4294967295.
  EXPECT_EQ(text, R"({"name":"a\ \"b\"\.\n","numbers":[0,,],"parts":[{"size":1.5,"name":""},,)"
                  R"({"__type__":"myjson.Box","name":,"numbers":[],"parts":[],"counts":{},"mood":0}],)"
                  R"("counts":{0:True,2:},"mood":4294967295,"asset":0})");

  const auto copy = JsonDecoder::Decode<Ref<Box>>(text, objects);
  EXPECT_EQ(copy->asset, box->asset);
  EXPECT_EQ(JsonEncoder::Encode(copy, true), text);
}

TEST(RelaxedJson, AcceptsLooseTextAndSkipsUnknownMembers) {
  const auto box = JsonDecoder::Decode<Ref<Box>>(
      R"({size:2 , 'lost':{'x':{'y':1},'size':9}, numbers:[1,], asset:4, 'name':'"\x41\101\ud83d\ude00\cI',})");
  EXPECT_EQ(box->size, 2);
  // A trailing comma adds one more element with the default value.
  EXPECT_EQ(box->numbers, (Array{1, 0}));
  EXPECT_EQ(box->name, "\"AA😀\t");
  EXPECT_FALSE(JsonDecoder::Decode<Ref<Box>>("{}"));
  const ExpectedErrors errors;
  EXPECT_FALSE(JsonDecoder::Decode<Ref<Box>>(""));
  EXPECT_EQ(errors.Count(), 0);
}

TEST(RelaxedJson, AnUnknownClassReadsAsNull) {
  const ExpectedErrors errors;
  const auto box = JsonDecoder::Decode<Ref<Box>>("{parts:[{__type__:Gone,a:{b:1}},{size:3}]}");
  EXPECT_FALSE(box->parts[0]);
  // The body of the unknown class is skipped to its closing brace, so the next part still reads
  // correctly.
  EXPECT_EQ(box->parts[1]->size, 3);
  EXPECT_TRUE(JsonDecoder::has_lost_type && errors.Has("cant find type:Gone"));
}

TEST(RelaxedJson, MistakesAreLogged) {
  // Registered so that the last case finds the class and fails because a shape is not a box.
  TypeUtils::RegisterType(RecordTypeOf<Shape>());
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"{'size' :1}", "ReadObject, lost key!\npos:7\nprev:{'size'\nnext: :1}"},
      {"{size:1", "ReadObject, lost }"},
      {"{numbers:[1}", "ReadArray, lost ]"},
      {"{counts:{1}}", "ReadDirectory, lost key!"},
      {"{counts:{1:,1:}}", "repeated"},
      {"{size:{}}", "type not a class"},
      {"{size:[]}", "not supported"},
      {"{parts:1}", "unknown type"},
      {R"({name:'\q'})", "unknown escape"},
      {"{__type__:myjson.Shape}", "Parse type error!"}};
  for (const auto& [text, message] : cases) {
    const ExpectedErrors errors;
    EXPECT_FALSE(JsonDecoder::Decode<Ref<Box>>(text)) << text;
    EXPECT_TRUE(errors.Has(message)) << text;
  }
  const ExpectedErrors errors;
  // Decoding into an existing object throws where the calls above log and return null.
  EXPECT_THROW(JsonDecoder::Decode("[", New<Box>()), FormatError);
}

TEST(RelaxedJson, ARecordThatContainsItselfIsRefused) {
  const auto box = New<Box>();
  box->parts = {box};
  EXPECT_THROW(JsonEncoder::Encode(box, false), UsageError);
  // Removes the box's reference to itself, so that no cycle outlives the test.
  box->parts.clear();
}

TEST(RelaxedJson, UntypedReadingKnowsOnlyNumbersAndTexts) {
  const Value value = SimpleJson::Decode("{a:[1,'2',3.5,]}");
  // With no declared type to supply a default, the blank after the last comma becomes null instead
  // of 0.
  EXPECT_EQ(*value["a"].AsList(), (Array<Value>{1, "2", 3.5F, nullptr}));
  EXPECT_THROW(SimpleJson::Decode("[true]"), FormatError);
  // The depth is limited, so endless brackets raise an error before the stack runs out.
  EXPECT_THROW(SimpleJson::Decode(std::string(100'000, '[')), FormatError);
}

}  // namespace dravik::myjson
