/*
 * Reads a token stream straight into typed variables, steered by the field's type description and
 * not by the text alone. ReadValue is the hub: it picks text, array or object by the current
 * token, and the readers for arrays, maps and records call it again for each part. They share one
 * TokenReader, and each leaves it just behind what it consumed. References to objects are indexes
 * into `g_objects`, which has to be filled before reading starts. The two Decode overloads differ
 * on failure: one resets the variable, the other throws.
 */
#include "data/json/json_decoder.h"

#include "util/convert/reflection_utils.h"

namespace dravik::myjson::JsonDecoder {
namespace {

// Shared by all readers here, so a Decode that starts inside another replaces the outer one's
// table and then empties it.
Array<Ref<Object>> g_objects;

/// Consumes tokens until `open` brackets have closed, or the text ends.
void SkipBrackets(TokenReader& reader, int open) {
  // Expects the opening bracket to be consumed already. ReadNext also runs after the last closing
  // bracket, so the reader ends on the token behind it.
  for (; open > 0 && !reader.IsEnd(); reader.ReadNext()) {
    if (reader.Token() == TokenType::ObjectStart || reader.Token() == TokenType::ArrayStart) ++open;
    if (reader.Token() == TokenType::ObjectEnd || reader.Token() == TokenType::ArrayEnd) --open;
  }
}

/// An index outside the table, or of an object of another class, gives null.
void SetReference(const FieldType& type, void* field, int index) {
  try {
    type.set(field, g_objects.HasIndex(index) ? g_objects[index] : nullptr);
  } catch (const CastError&) {
    type.reset(field);
  }
}

// Does not advance the reader; ReadValue does so afterwards, since `text` refers to the reader's
// current value.
void SetFromText(TokenReader& reader, const FieldType& type, void* field) {
  const std::string& text = reader.Value();
  if (text.empty()) return type.reset(field);
  // Enumerators are written unsigned.
  if (type.enumeration) return type.set(field, static_cast<int32_t>(Parse<int64_t>(text)));
  switch (type.kind) {
    case FieldKind::kObject:
    case FieldKind::kWeak: return SetReference(type, field, Parse<int32_t>(text));
    case FieldKind::kValue: return type.set(field, NumberOrText(text));
    case FieldKind::kFloats:
    case FieldKind::kRecord:
    case FieldKind::kList:
    case FieldKind::kMap: reader.RaiseError(Format("ReadValue, unknown type:{0}, value:{1}", type.name, text));
    default: return type.set(field, text);
  }
}

void ReadArrayAs(TokenReader& reader, const FieldType& type, void* field) {
  if (type.kind == FieldKind::kList) return ReadArray(reader, type, field);
  if (type.kind == FieldKind::kMap) {
    reader.RaiseError(Format("jons is a Array, but type not a Array/List<T>! type:{0}", type.name));
  }
  // An untyped variable ends here as well: it takes text or an object, but no array.
  if (type.kind != FieldKind::kFloats) {
    reader.RaiseError(Format("json is a Array, but type is not supported! type:{0}", type.name));
  }
  ValueList floats;
  ReadArray(reader, FieldTypeOf<ValueList>(), &floats);
  type.set(field, floats);
}

void ReadObjectAs(TokenReader& reader, const FieldType& type, void* field) {
  switch (type.kind) {
    case FieldKind::kMap: return ReadDirectory(reader, type, field);
    // Without a target the record is a new one, so members that the text leaves out do not keep
    // what the old record held.
    case FieldKind::kRecord: return type.set(field, ReadObject(reader, type.record(), nullptr));
    case FieldKind::kValue: return type.set(field, ReadObject(reader, RecordTypeOf<Record>(), nullptr));
    default: reader.RaiseError(Format("json is a Object, but type not a class! type:{0}", type.name));
  }
}

std::string ReadKey(TokenReader& reader, std::string_view error) {
  // Copied before Expect moves the reader on to the value.
  std::string key = reader.Value();
  reader.Expect(TokenType::Key, error);
  return key;
}

/// Only an untyped variable asks for a plain `Record`, which has no factory.
Ref<Record> NewRecord(const RecordType& type) {
  return &type == &RecordTypeOf<Record>() ? New<Record>() : type.Create();
}

std::string DescribeObjects() {
  Array<std::string_view> names;
  for (const auto& object : g_objects) names.push_back(object ? object->TypeName() : "null");
  return Format("[{0}]", Join(names, ","));
}

}  // namespace

// The order decides the type: 7 becomes an int32, 7.5 a float, and 3000000000, too large for an
// int32, a float as well.
Value NumberOrText(const std::string& text) {
  if (const auto whole = TryParse<int32_t>(text)) return *whole;
  if (const auto real = TryParse<float>(text)) return *real;
  return text;
}

void SetObjects(Array<Ref<Object>> objects) { g_objects = std::move(objects); }

void Decode(std::string_view text, const FieldType& type, void* field, Array<Ref<Object>> objects) {
  // Empty text is no failure: the variable and `has_lost_type` stay as they were.
  if (text.empty()) return;
  has_lost_type = false;
  SetObjects(std::move(objects));
  // Declared outside the try block, so the table is still filled when the handler below describes
  // it for the log.
  const ScopeExit forget_objects([] { g_objects.clear(); });
  try {
    TokenReader reader(text);
    if (type.kind != FieldKind::kRecord || reader.Token() != TokenType::ObjectStart) {
      return ReadValue(reader, type, field);
    }
    const Ref<Record> record = ReadObject(reader, type.record(), nullptr);
    // A null record, from {} or from an unknown class, is stored as null; another one must be of
    // the declared class or derive from it.
    if (!record || record->Type().IsA(type.record())) return type.set(field, record);
    HostLog::Error(Format("Parse type error! obj:{0}, type:{1}, str:{2}\n", record, type.record().Name(), text));
  } catch (const Error& error) {
    HostLog::Error(Format("Parse failed! str:{0}\nobjs:{1}\nerr:{2}", text, DescribeObjects(), error));
  }
  // Reached after a class mismatch or a caught error; the successful paths have returned.
  type.reset(field);
}

// Leaves the object table alone, so a caller whose text holds references has to call SetObjects
// first. On an error, members read before it keep their new values.
void Decode(std::string_view text, const Ref<Record>& target) {
  if (!target || text.empty()) return;
  has_lost_type = false;
  try {
    TokenReader reader(text);
    ReadObject(reader, target->Type(), target);
  } catch (const Error& error) {
    HostLog::Error(Format("Parse failed! err:{0}\nstr:{1}", error, text));
    throw;
  }
}

void ReadValue(TokenReader& reader, const FieldType& type, void* field) {
  switch (reader.Token()) {
    case TokenType::Value: SetFromText(reader, type, field); return reader.ReadNext();
    case TokenType::ArrayStart: return ReadArrayAs(reader, type, field);
    case TokenType::ObjectStart: return ReadObjectAs(reader, type, field);
    // Consumes nothing, so the caller still finds the comma or closing bracket that it expects
    // next.
    default: return type.reset(field);
  }
}

Ref<Record> ReadObject(TokenReader& reader, const RecordType& type, Ref<Record> target) {
  const auto level = reader.Nest();
  reader.Expect(TokenType::ObjectStart, "ReadObject, lost {");
  for (bool is_first = true; !reader.Take(TokenType::ObjectEnd); is_first = false) {
    const std::string key = ReadKey(reader, "ReadObject, lost key!");
    // The class name counts in the first entry alone. The reader stands on its value here, and the
    // entry then goes through the member lookup below like the others. With a target given, the
    // name has to be known but does not change the target's class.
    const RecordType* named = is_first && key == "__type__" ? TypeUtils::FindType(reader.Value()) : &type;
    if (!named) {
      has_lost_type = true;
      HostLog::Error("ReadObject, cant find type:" + reader.Value());
      // One bracket is open, that of this object; skipping to its end lets the surrounding text be
      // read on.
      SkipBrackets(reader, 1);
      return nullptr;
    }
    if (!target) target = NewRecord(*named);

    if (const FieldInfo* member = target->Type().FindField(key)) {
      ReadValue(reader, *member->type, member->In(*target));
    } else {
      SkipValue(reader);
    }
    // A comma before the closing bracket is accepted: {a:1,} has one entry, whereas the array [1,]
    // has two places, the second of them empty.
    if (reader.Token() != TokenType::ObjectEnd) reader.Expect(TokenType::Split, "ReadObject, lost }");
  }
  return target;
}

void ReadItems(TokenReader& reader, const std::function<void()>& read_item) {
  const auto level = reader.Nest();
  reader.Expect(TokenType::ArrayStart, "ReadArray, lost [");
  for (bool is_first = true; !reader.Take(TokenType::ArrayEnd); is_first = false) {
    if (!is_first) reader.Expect(TokenType::Split, "ReadArray, lost ]");
    read_item();
  }
}

void ReadArray(TokenReader& reader, const FieldType& type, void* field) {
  void* list = type.emplace(field);
  // Each new item is filled before the next is appended, so the pointer from append need not
  // outlive a growing list.
  ReadItems(reader, [&] { ReadValue(reader, *type.element, type.append(list)); });
}

void ReadDirectory(TokenReader& reader, const FieldType& type, void* field) {
  const auto level = reader.Nest();
  reader.Expect(TokenType::ObjectStart, "ReadDirectory, lost {");
  void* map = type.emplace(field);
  while (!reader.Take(TokenType::ObjectEnd)) {
    const std::string key = ReadKey(reader, "ReadDirectory, lost key!");
    const int count = type.count(map);
    void* item = type.find_or_add(map, key);
    // An unchanged count means that find_or_add met an existing key. Records have no such check,
    // and there a later entry is read over the earlier one.
    if (type.count(map) == count) throw KeyError(Format("the key \"{0}\" is repeated", key));
    ReadValue(reader, *type.element, item);
    if (reader.Token() != TokenType::ObjectEnd) reader.Expect(TokenType::Split, "ReadDirectory, lost }");
  }
}

void SkipValue(TokenReader& reader) {
  if (reader.Take(TokenType::ObjectStart) || reader.Take(TokenType::ArrayStart)) return SkipBrackets(reader, 1);
  // At an empty place no token matches and nothing is consumed.
  reader.Take(TokenType::Value);
}

}  // namespace dravik::myjson::JsonDecoder
