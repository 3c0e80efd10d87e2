/*
 * Pins two binary formats to exact bytes. The data file tests load hand-written directories and
 * check lookups, damage and refused headers, while the XML tests write a small document, compare
 * its bytes and feed them back to the reader. Multi-byte numbers are stored low byte first in
 * both.
 */
#include "data/binary/bin_xml.h"
#include "data/binary/data_file.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

TEST(DataFile, FindsBlobsBehindTheDirectory) {
  DataFile file;
  // Offsets count from the start of the file: 5 header bytes, entries of 6 and 7 bytes and a
  // closing zero put the first blob at 19 and the next at 19 + 3 = 22.
  ASSERT_TRUE(file.Load(Hex("64 61 74 20 01  01 61 03 00 00 00  02 62 63 02 00 00 00  00  01 02 03 04 05")));
  EXPECT_EQ(*file.GetData2("bc"), Hex("04 05"));
  EXPECT_EQ(file.GetData2("bc"), file.GetData2("bc"));
  EXPECT_FALSE(file.GetData2("b"));
  EXPECT_EQ(file.Dump(),
            "DataFile.Dump\n  a, offset:19, size:3, has_data2:False\n  bc, offset:22, size:2, has_data2:True\n");
  ASSERT_TRUE(file.Load(Hex("64 61 74 20 01 00")));
  EXPECT_TRUE(file.GetDatas().empty());
}

TEST(DataFile, DamageKeepsTheOldContents) {
  DataFile file;
  file.AddData("old", Hex("01"));
  for (const char* directory : {"01 61 02 00 00 00 00 01", "01 61 ff ff ff ff 00", "01 61 ff ff ff 7f 00", "05 61", "",
                                "01 61 00 00 00 00 01 61 00 00 00 00 00"}) {
    EXPECT_THROW(file.Load(Hex(Format("64 61 74 20 01 {0}", directory))), Error) << directory;
  }
  // A wrong version or token gives false and a log line, whereas a damaged directory throws.
  const ExpectedErrors errors;
  EXPECT_FALSE(file.Load(Hex("64 61 74 20 02 00")));
  EXPECT_FALSE(file.Load(Hex("ab 00 00 00 01 00")));
  EXPECT_TRUE(errors.Has("Load, ver:2") && errors.Has("Load, token:ab"));
  EXPECT_EQ(file.GetDatas().Keys(), Array<std::string>{"old"});
}

TEST(BinXml, RepeatedTextsBecomeReferences) {
  BinaryWriter out;
  bin_xml::XmlWriter writer(out);
  writer.WriteStartElement("a");
  writer.WriteAttributeString("id", "a");
  writer.WriteAttributeString("", "id");
  writer.WriteEndElement();
  // A negative length refers back to an earlier text: ff ff is -1 for "a", the first one, and fe
  // ff is -2 for "id".
  EXPECT_EQ(out.GetBytes(), Hex("01 01 00 61  02 02 00 69 64 ff ff  02 00 00 fe ff  0f"));

  bin_xml::XmlReader reader(out.GetBytes());
  EXPECT_FALSE(reader.MoveToNextAttribute());
  std::string nodes;
  while (reader.MoveToNextAttribute() || reader.Read()) {
    nodes += Format("[{0} {1}={2}]", reader.NodeType(), reader.Name(), reader.Value());
  }
  EXPECT_EQ(nodes, "[1 a=][2 id=a][2 =id][15 =]");
  // Lengths share their 16 bits with the negative references, so 32767 is the longest text.
  EXPECT_THROW(writer.WriteString(std::string(32768, 'x')), RangeError);
}

TEST(BinXml, RefusesCutTextsAndUnknownReferences) {
  for (const char* digits : {"01 01", "01 05 00 61", "01 ff ff", "01 00 80"}) {
    const Bytes bytes = Hex(digits);
    EXPECT_THROW(bin_xml::XmlReader(bytes).Read(), Error) << digits;
  }
}

}  // namespace
}  // namespace dravik
