#pragma once

#include "util/bytes/binary_stream.h"

/// A tree of elements and attributes as a compact byte stream. A node is its type byte and its texts. A text is a
/// little-endian int16 N: N bytes follow when it is positive, 0 is the empty text, and -N repeats the Nth new text.
/// Neither side checks the nesting.
namespace dravik::bin_xml {

enum class XmlNodeType : uint8_t { None = 0, Element = 1, Attribute = 2, EndElement = 15 };

class XmlWriter {
 public:
  /// Appends to `out`, which outlives the writer.
  explicit XmlWriter(BinaryWriter& out) : _out(out) {}

  void WriteStartElement(std::string_view name);
  void WriteAttributeString(std::string_view name, std::string_view value);
  void WriteEndElement() { WriteType(XmlNodeType::EndElement); }

  void WriteType(XmlNodeType type) { _out.Write(ToInt(type)); }
  /// Throws `RangeError` for more than 32767 bytes, or for the 32769th distinct text.
  void WriteString(std::string_view text);

 private:
  BinaryWriter& _out;
  /// Numbered from 1.
  OrderedMap<std::string, int> _str_table;
};

/// A forward-only reader over bytes that outlive it. A cut-off text or an unknown reference throws.
class XmlReader {
 public:
  explicit XmlReader(ByteView bytes, int start = 0) : _in(bytes) { _in.SetPosition(start); }

  /// Moves to the next node; false at the end and at an unknown type byte.
  bool Read();
  /// Moves on only if an attribute comes next.
  bool MoveToNextAttribute() { return PeekType() == XmlNodeType::Attribute && Read(); }

  XmlNodeType NodeType() const { return _type; }
  const std::string& Name() const { return _name; }
  const std::string& Value() const { return _value; }

  // Both give `None` at the end.
  XmlNodeType PeekType() const;
  XmlNodeType ReadType();
  std::string ReadString();

 private:
  BinaryReader _in;
  XmlNodeType _type = XmlNodeType::None;
  std::string _name;
  std::string _value;
  Array<std::string> _str_table;
};

}  // namespace dravik::bin_xml
