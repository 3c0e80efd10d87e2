/*
 * Encodes descriptions into the bytes of a bundle and decodes them again. AppendEntry adds the
 * blocks of one asset to a growing buffer, and Seal puts the header before the finished buffer.
 * ReadEntries checks that header and splits the rest into views without decoding descriptions;
 * ReadDescription does that later for a single asset. PutValue and Cursor::GetValue mirror each
 * other, so a change to one needs the same change in the other and a new version number.
 */
#include "platform/bundle/bundle_format.h"

#include <zlib.h>

namespace dravik::BundleFormat {
namespace {

// Numbers are copied in the machine's own byte order, which matches the format only on such
// machines.
static_assert(std::endian::native == std::endian::little);

using Kind = Value::Kind;

constexpr std::string_view kMagic = "DRVB";
constexpr uint32_t kVersion = 1;
/// Keeps hostile bytes from exhausting the stack. A level of a template's tree takes two.
constexpr int kDeepestNesting = 128;

uint32_t Checksum(ByteView bytes) { return crc32_z(0, bytes.data(), bytes.size()); }

void CheckDepth(int depth) {
  // The outermost value has depth 0, so depth 128 still passes and 129 throws. Writing checks it
  // too, so a description that could not be read back is refused when it is packed.
  if (depth > kDeepestNesting) throw FormatError("the description is nested too deeply");
}

template <class Number>
void Put(Bytes& out, Number number) {
  const auto bytes = std::bit_cast<std::array<uint8_t, sizeof(Number)>>(number);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

void PutBlock(Bytes& out, ByteView block) {
  Put(out, static_cast<uint32_t>(block.size()));
  out.insert(out.end(), block.begin(), block.end());
}

void PutValue(Bytes& out, const Value& value, int depth) {
  CheckDepth(depth);
  // The kind byte leads, since it tells the reader how to take what follows. The text "ab" takes 7
  // bytes: the kind, a length of 2 in four bytes, and the two letters.
  Put(out, static_cast<uint8_t>(value.GetKind()));
  switch (value.GetKind()) {
    case Kind::kNone: return;
    case Kind::kBool: return Put<uint8_t>(out, value.To<bool>());
    case Kind::kInt32: return Put(out, value.To<int32_t>());
    case Kind::kInt64: return Put(out, value.To<int64_t>());
    case Kind::kFloat: return Put(out, value.To<float>());
    case Kind::kDouble: return Put(out, value.To<double>());
    case Kind::kText: return PutBlock(out, AsBytes(value.Text()));
    case Kind::kList:
      Put<uint32_t>(out, value.AsList().size());
      for (const Value& item : value.AsList()) PutValue(out, item, depth + 1);
      return;
    case Kind::kTable:
      Put<uint32_t>(out, value.AsTable().size());
      for (const auto& [key, item] : value.AsTable()) {
        PutBlock(out, AsBytes(key));
        PutValue(out, item, depth + 1);
      }
      return;
    case Kind::kObject: throw FormatError(Format("a bundle cannot hold a {0}", value.KindName()));
  }
}

// Walks through the bytes without copying them. Reads go through Take, which holds the one bounds
// check.
class Cursor {
 public:
  explicit Cursor(ByteView bytes) : _rest(bytes) {}

  ByteView Rest() const { return _rest; }
  ByteView Take(size_t count) {
    if (count > _rest.size()) throw FormatError("the bundle ends too early");
    // Keeps the remainder and returns the front: of 10 bytes, Take(4) yields the first 4 and
    // leaves 6.
    return std::exchange(_rest, _rest.subspan(count)).first(count);
  }
  template <class Number>
  Number Get() {
    Number number;
    // Copied because a number may start at an address that is not aligned for its type.
    std::memcpy(&number, Take(sizeof(Number)).data(), sizeof(Number));
    return number;
  }
  ByteView Block() { return Take(Get<uint32_t>()); }

  Value GetValue(int depth) {
    CheckDepth(depth);
    switch (static_cast<Kind>(Get<uint8_t>())) {
      case Kind::kNone: return {};
      case Kind::kBool: return Get<uint8_t>() != 0;
      case Kind::kInt32: return Get<int32_t>();
      case Kind::kInt64: return Get<int64_t>();
      case Kind::kFloat: return Get<float>();
      case Kind::kDouble: return Get<double>();
      case Kind::kText: return AsText(Block());
      case Kind::kList: return GetList(depth);
      case Kind::kTable: return GetTable(depth);
      default: throw FormatError("the description holds a value of no known kind");
    }
  }

 private:
  ValueList GetList(int depth) {
    const auto list = ValueList::Make();
    // The count is not used to reserve memory. An item takes at least its kind byte, so a count
    // that is too large ends in the throw of Take.
    for (auto left = Get<uint32_t>(); left > 0; --left) list->push_back(GetValue(depth + 1));
    return list;
  }
  ValueTable GetTable(int depth) {
    const auto table = ValueTable::Make();
    for (auto left = Get<uint32_t>(); left > 0; --left) {
      const std::string_view key = AsText(Block());
      table->Set(key, GetValue(depth + 1));
    }
    return table;
  }

  ByteView _rest;
};

}  // namespace

void AppendEntry(Bytes& entries, std::string_view name, std::string_view kind, const Value& description) {
  Bytes encoded;
  // Encoded apart, because its length is written before it, and so that a throw leaves the entries
  // untouched.
  PutValue(encoded, description, 0);
  for (const ByteView block : {AsBytes(name), AsBytes(kind), ByteView(encoded)}) PutBlock(entries, block);
}

Bytes Seal(ByteView entries) {
  Bytes bundle = ToBytes(kMagic);
  Put(bundle, kVersion);
  // Covers the entries but not the header. Without entries the bundle is just 12 bytes, which
  // ReadEntries accepts as an empty directory.
  Put(bundle, Checksum(entries));
  bundle.insert(bundle.end(), entries.begin(), entries.end());
  return bundle;
}

Array<Entry> ReadEntries(ByteView bundle) {
  Cursor cursor(bundle);
  if (AsText(cursor.Take(kMagic.size())) != kMagic) throw FormatError("it is not a bundle");
  const auto version = cursor.Get<uint32_t>();
  // Checked before the checksum, so a bundle of another version is not reported as damaged.
  if (version != kVersion) throw FormatError(Format("the bundle is of version {0}, not {1}", version, kVersion));
  const auto checksum = cursor.Get<uint32_t>();
  if (checksum != Checksum(cursor.Rest())) throw FormatError("the bundle is damaged");

  // A braced list is evaluated from left to right, so the three blocks are taken in the order in
  // which AppendEntry wrote them.
  Array<Entry> entries;
  while (!cursor.Rest().empty()) entries.push_back({AsText(cursor.Block()), AsText(cursor.Block()), cursor.Block()});
  return entries;
}

Value ReadDescription(ByteView description) { return Cursor(description).GetValue(0); }

}  // namespace dravik::BundleFormat
