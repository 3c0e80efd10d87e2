/*
 * Writes a value as the relaxed JSON that the decoder reads, walking the same type descriptions.
 * Writer.Write picks the form by field kind, and lists, maps and records call it again for their
 * parts, all appending to one text. When defaults are ignored, a record leaves out such members,
 * while a list keeps an empty place so that positions survive. Objects that are no records go into
 * the caller's table and appear in the text as indexes, so the text can be read back only together
 * with that table.
 */
#include "data/json/json_encoder.h"

#include "data/json/token_reader.h"
#include "util/convert/reflection_utils.h"

namespace dravik::myjson::JsonEncoder {
namespace {

/// Where a value stands. Only an item of a collection names its class, when that is not the declared one.
enum class Place { kMember, kItem };

class Writer {
 public:
  // Keeps a reference to the caller's table, which has to outlive the writer; entries already in
  // it keep their indexes.
  Writer(bool ignore_default, Array<Ref<Object>>& objects) : _ignore_default(ignore_default), _objects(objects) {}

  std::string TakeText() { return std::move(_text); }

  void Write(const FieldType& type, const void* field, Place place) {
    const void* payload = type.peek(field);
    // A null leaves its place empty, which the decoder reads as a reset.
    if (!payload) return;
    // Written unsigned, so -1 appears as 4294967295; the decoder parses 64 bits and narrows them
    // back to -1.
    if (type.enumeration) return Append(ToText(static_cast<uint32_t>(type.get(field).To<int32_t>())));
    switch (type.kind) {
      case FieldKind::kList: return WriteList(type, payload);
      case FieldKind::kMap: return WriteMap(type, payload);
      case FieldKind::kRecord:
        // A member passes no declared class, so the class of its record is not written even when
        // it is a derived one.
        return WriteRecord(*static_cast<const Record*>(payload), place == Place::kItem ? &type.record() : nullptr);
      case FieldKind::kObject:
      case FieldKind::kWeak: return WriteReference(type.get(field).As<Object>());
      // A `Value` would hold it signed.
      case FieldKind::kUInt64: return WriteUnsigned(*static_cast<const uint64_t*>(payload));
      default: return WriteValue(type.get(field), place);
    }
  }

 private:
  void Append(std::string_view text) { _text += text; }

  // The caller has to hold the result in a named variable; a discarded one would restore the depth
  // at once.
  ScopedValue<int> Nest() {
    if (_depth == kMaxDepth) throw UsageError("the value is nested too deeply to be written");
    return {_depth, _depth + 1};
  }

  void WriteValue(const Value& value, Place place) {
    if (value.IsText()) return WriteText(value.Text());
    if (value.IsList()) return WriteList(FieldTypeOf<ValueList>(), &*value.AsList());
    if (value.IsTable()) return WriteMap(FieldTypeOf<ValueTable>(), &*value.AsTable());
    // Comes before the general object case, because a record is written out in full and not as an
    // index.
    if (const auto record = value.As<Record>()) {
      return WriteRecord(*record, place == Place::kItem ? &RecordTypeOf<Record>() : nullptr);
    }
    if (value.IsObject()) return WriteReference(value.As<Object>());
    if (!_ignore_default || value.To<double>() != 0) Append(value.ToString());
  }

  void WriteUnsigned(uint64_t number) {
    if (!_ignore_default || number != 0) Append(ToText(number));
  }

  void WriteText(std::string_view text) {
    // The two strings match position by position: a character found in the first is written as a
    // backslash and its partner in the second. A tab becomes \t and a.b becomes a\.b.
    constexpr std::string_view kEscaped = "\t\n\r\f\\*+?|{[()^$.# \"";
    constexpr std::string_view kSpelled = "tnrf\\*+?|{[()^$.# \"";
    if (_ignore_default && text.empty()) return;
    _text += '"';
    for (const char c : text) {
      const size_t index = kEscaped.find(c);
      if (index != kEscaped.npos) _text += '\\';
      _text += index != kEscaped.npos ? kSpelled[index] : c;
    }
    _text += '"';
  }

  void WriteStringNoEscape(std::string_view text) { Append(Format("\"{0}\"", text)); }

  void WriteReference(const Ref<Object>& object) {
    // An object met twice gets one entry, so both places carry the same index.
    if (!_objects.Contains(object)) _objects.push_back(object);
    Append(ToText(_objects.IndexOf(object)));
  }

  void WriteInFull(const FieldType& type, const void* field) {
    // Holds for everything nested in the value too, so a record written this way lists its default
    // members as well.
    const ScopedValue in_full(_ignore_default, false);
    Write(type, field, Place::kItem);
  }

  void WriteList(const FieldType& type, const void* list) {
    const auto level = Nest();
    Append("[");
    // The first item in full, so that a list of one default does not read back empty.
    if (type.count(list) > 0) WriteInFull(*type.element, type.item_at(list, 0));
    // Later defaults may be left out, since the comma still marks their place: two zeros become
    // [0,] when defaults are ignored, and that reads back as two items.
    for (int i = 1; i < type.count(list); ++i) {
      Append(",");
      Write(*type.element, type.item_at(list, i), Place::kItem);
    }
    Append("]");
  }

  void WriteMap(const FieldType& type, const void* map) {
    const auto level = Nest();
    Append("{");
    for (int i = 0; i < type.count(map); ++i) {
      if (i > 0) Append(",");
      // In full, because an omitted default key, such as 0, would leave nothing before the colon.
      WriteInFull(*type.key, type.key_at(map, i));
      Append(":");
      Write(*type.element, type.item_at(map, i), Place::kItem);
    }
    Append("}");
  }

  void WriteRecord(const Record& record, const RecordType* declared) {
    const auto level = Nest();
    // The flag lives in the lambda, so the comma comes out right whether or not a class name
    // precedes the members.
    auto write_key = [this, is_first = true](std::string_view key) mutable {
      if (!std::exchange(is_first, false)) Append(",");
      WriteStringNoEscape(key);
      Append(":");
    };

    Append("{");
    // The class name has to be the first entry, as the decoder looks for it nowhere else.
    if (declared && declared != &record.Type()) {
      write_key("__type__");
      WriteStringNoEscape(TypeUtils::FullName(record.Type()));
    }
    for (const FieldInfo& field : record.Type().Fields()) {
      if (_ignore_default && TypeUtils::IsDefault(*field.type, field.Get(record))) continue;
      write_key(field.name);
      Write(*field.type, field.In(record), Place::kMember);
    }
    Append("}");
  }

  bool _ignore_default;
  Array<Ref<Object>>& _objects;
  std::string _text;
  int _depth = 0;
};

}  // namespace

// The outermost value counts as a member, so its class is not named and the reader must ask for
// the right type. New objects are appended to `objects`.
std::string Write(const FieldType& type, const void* field, bool ignore_default, Array<Ref<Object>>& objects) {
  Writer writer(ignore_default, objects);
  writer.Write(type, field, Place::kMember);
  return writer.TakeText();
}

}  // namespace dravik::myjson::JsonEncoder
