/*
 * Turns nodes into the byte stream and back, with a table of texts on each side. The writer
 * numbers each new text as it writes it in full, and the reader appends it to its own list in the
 * same order, so a negative count means the same text to both. A text that is skipped while
 * reading would shift the references after it.
 */
#include "data/binary/bin_xml.h"

namespace dravik::bin_xml {
namespace {

constexpr int kMaxTextBytes = std::numeric_limits<int16_t>::max();
// One more than the longest text has bytes, since an int16 reaches down to -32768.
constexpr int kMaxTexts = -std::numeric_limits<int16_t>::min();

}  // namespace

void XmlWriter::WriteStartElement(std::string_view name) {
  WriteType(XmlNodeType::Element);
  WriteString(name);
}

void XmlWriter::WriteAttributeString(std::string_view name, std::string_view value) {
  WriteType(XmlNodeType::Attribute);
  WriteString(name);
  WriteString(value);
}

void XmlWriter::WriteString(std::string_view text) {
  if (text.empty()) return _out.Write<int16_t>(0);
  if (const int* number = _str_table.Find(text)) return _out.Write<int16_t>(-*number);
  if (text.size() > kMaxTextBytes) throw RangeError(Format("a text of {0} bytes is too long", text.size()));
  if (_str_table.size() == kMaxTexts) throw RangeError("the stream holds too many distinct texts");

  _str_table.Add(text, _str_table.size() + 1);
  _out.Write<int16_t>(text.size());
  _out.WriteBytes(AsBytes(text));
}

bool XmlReader::Read() {
  _type = ReadType();
  if (_type != XmlNodeType::Element && _type != XmlNodeType::Attribute && _type != XmlNodeType::EndElement)
    return false;
  _name = _type == XmlNodeType::EndElement ? "" : ReadString();
  _value = _type == XmlNodeType::Attribute ? ReadString() : "";
  return true;
}

XmlNodeType XmlReader::PeekType() const {
  // Reads from a copy, so the reader's own position stays.
  return _in.Remaining() == 0 ? XmlNodeType::None : XmlNodeType{BinaryReader(_in).ReadByte()};
}

XmlNodeType XmlReader::ReadType() { return _in.Remaining() == 0 ? XmlNodeType::None : XmlNodeType{_in.ReadByte()}; }

std::string XmlReader::ReadString() {
  const int count = _in.ReadInt16();
  if (count == 0) return {};
  // Numbers start at 1 and indices at 0: -1 is element 0.
  if (count < 0) return _str_table[-count - 1];
  return _str_table.emplace_back(ValidUtf8(AsText(_in.ReadBytes(count))));
}

}  // namespace dravik::bin_xml
