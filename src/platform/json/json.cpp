#include "platform/json/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace dravik::Json {
namespace {

using Library = nlohmann::json;

void CheckDepth(int depth) {
  if (depth > kMaxDepth) throw FormatError(Format("JSON is nested deeper than {0}", kMaxDepth));
}

/// Builds the value straight from the parser's events.
class Builder final : public nlohmann::json_sax<Library> {
 public:
  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override {
    return Put(std::in_range<int32_t>(value) ? Value(static_cast<int32_t>(value)) : Value(value));
  }
  bool number_unsigned(uint64_t value) override {
    return std::in_range<int64_t>(value) ? number_integer(static_cast<int64_t>(value))
                                         : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string& /*text*/) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool start_object(size_t /*count*/) override { return Open(ValueTable::Make()); }
  bool key(std::string& name) override {
    _key = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(size_t /*count*/) override { return Open(ValueList::Make()); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t /*position*/, const std::string& /*token*/, const Library::exception& error) override {
    // The library's message quotes the input, which may hold a token.
    const std::string_view message = error.what();
    throw FormatError(std::string(message.substr(0, message.find("; last read"))));
  }

  Value root;

 private:
  bool Put(Value value) {
    if (_open.empty()) {
      root = std::move(value);
    } else if (_open.back().IsList()) {
      _open.back().AsList()->push_back(std::move(value));
    } else {
      _open.back().AsTable()->Set(_key, std::move(value));
    }
    return true;
  }
  bool Open(const Value& container) {
    CheckDepth(_open.size() + 1);
    Put(container);
    _open.push_back(container);
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  Array<Value> _open;
  std::string _key;
};

std::string Scalar(const Library& value) { return value.dump(-1, ' ', false, Library::error_handler_t::replace); }

ValueTable PresentFields(const Record& record) {
  const auto table = ValueTable::Make();
  for (const FieldInfo& field : record.Type().Fields()) {
    if (field.IsPresent(record)) table->Set(field.name, field.Get(record));
  }
  return table;
}

void Append(std::string& out, const Value& value, int depth);

void AppendList(std::string& out, const ValueList& list, int depth) {
  CheckDepth(depth);
  out += '[';
  for (int i = 0; i < list.size(); ++i) {
    if (i > 0) out += ',';
    Append(out, list[i], depth);
  }
  out += ']';
}

void AppendTable(std::string& out, const ValueTable& table, int depth) {
  CheckDepth(depth);
  out += '{';
  for (int i = 0; i < table.size(); ++i) {
    if (i > 0) out += ',';
    out += Scalar(table->KeyAt(i)) + ':';
    Append(out, table->ValueAt(i), depth);
  }
  out += '}';
}

/// 0.1F is written as 0.1, not with the digits that widening it would add.
double Widen(float number) { return std::isfinite(number) ? Parse<double>(ToText(number, "R")) : number; }

void Append(std::string& out, const Value& value, int depth) {
  using enum Value::Kind;
  switch (value.GetKind()) {
    case kNone: out += "null"; break;
    case kBool: out += value.To<bool>() ? "true" : "false"; break;
    case kInt32:
    case kInt64: out += value.ToString(); break;
    case kFloat: out += Scalar(Widen(value.To<float>())); break;
    case kDouble: out += Scalar(value.To<double>()); break;
    case kText: out += Scalar(value.Text()); break;
    case kList: AppendList(out, value.AsList(), depth + 1); break;
    case kTable: AppendTable(out, value.AsTable(), depth + 1); break;
    case kObject:
      if (const Ref<Record> record = value.As<Record>()) {
        AppendTable(out, PresentFields(*record), depth + 1);
      } else {
        out += Scalar(value.ToString());
      }
      break;
  }
}

}  // namespace

Value Read(std::string_view text) {
  Builder builder;
  Library::sax_parse(text, &builder);
  return builder.root;
}

Value TryRead(std::string_view text) {
  try {
    return Read(text);
  } catch (const FormatError&) {
    return {};
  }
}

std::string Write(const Value& value) {
  std::string text;
  Append(text, value, 0);
  return text;
}

void AppendText(std::string& out, std::string_view text) {
  // Invalid sequences are replaced as the library replaces them.
  const bool ascii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii && ValidUtf8(text) != text) {
    out += Scalar(std::string(text));
    return;
  }
  out += '"';
  size_t done = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, done, i - done);
    done = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default:
        out += "\\u00";
        out += "0123456789abcdef"[c >> 4];
        out += "0123456789abcdef"[c & 0xF];
    }
  }
  out.append(text, done);
  out += '"';
}

}  // namespace dravik::Json
