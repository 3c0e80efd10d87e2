/*
 * Builds a tree of `Value`s by recursive descent: `DecodeValue` looks at the current token and
 * picks the function that reads it. `DecodeScalar` and `DecodeHash` start on the first token of
 * their value and leave the reader just past the last one, which is what lets the calls nest.
 */
#include "data/json/simple_json.h"

#include "data/json/json_decoder.h"

namespace dravik::myjson::SimpleJson {
namespace {

Value DecodeValue(TokenReader& reader);

Value DecodeScalar(TokenReader& reader) {
  const Value value = reader.ValueIsString() ? reader.Value() : JsonDecoder::NumberOrText(reader.Value());
  if (value.IsText() && !reader.ValueIsString()) reader.RaiseError(Format("ReadValue, unknown value:{0}", value));
  reader.ReadNext();
  return value;
}

ValueList DecodeArray(TokenReader& reader) {
  const auto list = ValueList::Make();
  JsonDecoder::ReadItems(reader, [&] { list->push_back(DecodeValue(reader)); });
  return list;
}

ValueTable DecodeHash(TokenReader& reader) {
  const auto level = reader.Nest();
  const auto table = ValueTable::Make();
  reader.Expect(TokenType::ObjectStart, "ReadObject, lost {");
  while (!reader.Take(TokenType::ObjectEnd)) {
    // Copied, since `Value` returns a reference to a buffer that the next word overwrites.
    const std::string key = reader.Value();
    reader.ReadNext();
    table->Add(key, DecodeValue(reader));
    if (reader.Token() != TokenType::ObjectEnd) reader.Expect(TokenType::Split, "ReadObject, lost }");
  }
  return table;
}

Value DecodeValue(TokenReader& reader) {
  switch (reader.Token()) {
    case TokenType::Value: return DecodeScalar(reader);
    case TokenType::ArrayStart: return DecodeArray(reader);
    case TokenType::ObjectStart: return DecodeHash(reader);
    // Consumes nothing, so in `{a:,b:1}` the comma after `a:` is left for `DecodeHash`, and `a`
    // gets none.
    default: return {};
  }
}

}  // namespace

Value Decode(std::string_view text) {
  TokenReader reader(text);
  return DecodeValue(reader);
}

}  // namespace dravik::myjson::SimpleJson
