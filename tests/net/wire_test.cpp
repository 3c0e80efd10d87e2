/*
 * Tests the number, text and path forms that the byte writer and reader share, then what both do
 * at their limits. SetPBC switches between compact numbers of seven bits a byte and fixed-width
 * ones, low byte first. Bad input shows itself in two ways: some calls return false or null, while
 * others throw PBAssert::Failure. After a failure the position is expected to be where it was, so
 * a packet is never left half read or half written.
 */
#include "net/wire/bin_byte_buf_reader.h"
#include "net/wire/bin_byte_buf_writer.h"
#include "net/wire/pb_logger.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using Writer = BinByteBufWriter;
using Reader = BinByteBufReader;

// A temporary passed in lives only to the end of the calling expression, so callers either finish
// with the reader there or pass bytes that have a name.
Reader CompactReader(const Bytes& bytes) {
  Reader reader(bytes);
  reader.SetPBC(true);
  return reader;
}

/// Checks one value in both directions against its literal bytes.
template <class T, class... Options>
void ExpectForm(bool pbc, std::string_view hex, std::type_identity_t<T> value, bool (Writer::*write)(T, Options...),
                T (Reader::*read)(Options...), Options... options) {
  // The value is left out of template deduction, so a literal such as 300 converts to the type the
  // caller names. Options are the extra arguments that the write and the read both take, here the
  // sign flag.
  SCOPED_TRACE(hex);
  Writer writer;
  writer.SetPBC(pbc);
  ASSERT_TRUE((writer.*write)(value, options...));
  const Bytes expected = Hex(hex);
  EXPECT_EQ(std::move(writer).TakeData(), expected);
  Reader reader(expected);
  reader.SetPBC(pbc);
  EXPECT_EQ((reader.*read)(options...), value);
  // Nothing may be left over; a reader that stopped a byte early could still give the right value.
  EXPECT_EQ(reader.GetDataLeft(), 0);
}

TEST(WireForms, NumbersHaveTheirLiteralBytes) {
  ExpectForm<uint32_t>(true, "00", 0, &Writer::WriteUInt32, &Reader::ReadUInt32);
  ExpectForm<uint32_t>(true, "ac 02", 300, &Writer::WriteUInt32, &Reader::ReadUInt32);
  ExpectForm<uint64_t>(true, "80 80 80 80 80 80 80 80 80 01", 1ULL << 63, &Writer::WriteUInt64, &Reader::ReadUInt64);
  // Without the sign flag a negative number goes out as its two's complement bits. An int16_t is
  // widened to 32 bits first, hence five bytes for -1 in both of these cases, and ten for an
  // int64_t.
  ExpectForm<int32_t>(true, "ff ff ff ff 0f", -1, &Writer::WriteInt32, &Reader::ReadInt32, false);
  ExpectForm<int16_t>(true, "ff ff ff ff 0f", -1, &Writer::WriteInt16, &Reader::ReadInt16, false);
  ExpectForm<int64_t>(true, "ff ff ff ff ff ff ff ff ff 01", -1, &Writer::WriteInt64, &Reader::ReadInt64, false);
  // With the flag the magnitude moves up one bit and the lowest bit holds the sign: -1 is 1 * 2 +
  // 1 = 3, 64 is 128, or 80 01, and -32768 is 65537, or 81 80 04.
  ExpectForm<int32_t>(true, "03", -1, &Writer::WriteInt32, &Reader::ReadInt32, true);
  ExpectForm<int64_t>(true, "80 01", 64, &Writer::WriteInt64, &Reader::ReadInt64, true);
  ExpectForm<int16_t>(true, "81 80 04", -32768, &Writer::WriteInt16, &Reader::ReadInt16, true);
  // In fixed width the flag changes nothing: -2 is its plain four bytes.
  ExpectForm<int32_t>(false, "fe ff ff ff", -2, &Writer::WriteInt32, &Reader::ReadInt32, true);
  ExpectForm<float>(true, "00 00 c0 3f", 1.5F, &Writer::WriteFloat, &Reader::ReadFloat);
  // The number in a scaled float's name is not its factor. WriteFloat10 and ReadFloat1000 both use
  // 1000, so 1.5 is 1500, or dc 0b. A coordinate is scaled by 10 (12.5 is 125), and in fixed width
  // a scaled float is an ordinary float.
  ExpectForm<float>(true, "dc 0b", 1.5F, &Writer::WriteFloat10, &Reader::ReadFloat1000);
  ExpectForm<float>(true, "ff ff ff ff ff ff ff ff ff 01", -0.001F, &Writer::WriteFloat1000, &Reader::ReadFloat100);
  ExpectForm<float>(false, "00 00 c0 3f", 1.5F, &Writer::WriteFloat100, &Reader::ReadFloat100);
  ExpectForm<float>(true, "7d", 12.5F, &Writer::WriteCoord, &Reader::ReadCoord);
}

TEST(WireForms, APathIsAPointAndThenDifferences) {
  const Array<float> path{10, 20, 10.5F, 19};
  // The count is of floats, not points. The first point is 100 and 200 in tenths; then come signed
  // differences: 0.5 is 5, written 0a, and -1 is -10, written 10 * 2 + 1 = 0x15.
  const Bytes bytes = Hex("04 64 c8 01 0a 15");
  Writer writer;
  writer.SetPBC(true);
  ASSERT_TRUE(writer.WritePath(path.span()));
  EXPECT_THAT(writer.Data(), testing::ElementsAreArray(bytes));
  EXPECT_EQ(*CompactReader(bytes).ReadPath(), path);
  // The count promises 127 floats but one byte follows, which must give null.
  EXPECT_FALSE(CompactReader(Hex("7f 01")).ReadPath());
  EXPECT_THROW(writer.WritePath(-1, 1), PBAssert::Failure);
}

TEST(WireForms, TheSignMayLieInTheFirstByte) {
  constexpr auto kMethod = ePB_SIGN_BIT_TRANSFER_METHOD::PB_NEGATIVE_BIT_TRANSFER_FIRST_BYTE;
  // The first byte holds six bits of the magnitude, the sign in 0x40 and the continuation in 0x80,
  // so 63 is the last magnitude to fit in one byte. For -8193 the low six bits are 1, giving c1,
  // and the remaining 8193 >> 6 = 128 follows as 80 01.
  for (const auto& [number, hex] : {std::pair{63, "3f"}, {-1, "41"}, {64, "80 01"}, {-8193, "c1 80 01"}}) {
    Bytes bytes(16);
    bytes.resize(CPBBase::pbc_encode_i64_with_sign_bit(std::abs(number), number < 0, bytes, kMethod));
    EXPECT_EQ(bytes, Hex(hex));
    int64_t read = 0;
    EXPECT_EQ(CPBBase::pbc_decode_i64_with_sign_bit(bytes, read, kMethod), bytes.size());
    EXPECT_EQ(read, number);
  }
}

TEST(BinByteBufWriter, GrowsPatchesAndRefuses) {
  Writer writer;
  writer.WriteUInt32(0);
  ASSERT_TRUE(writer.WriteString(std::string(200, 'x')));
  // The four zero bytes written first hold the place of a total that is known only now: 4 + 2 +
  // 200 = 206, or ce. The text's own length is compact (c8 01) even though the writer is in fixed
  // width.
  writer.SetUInt32(0, writer.GetLength());
  EXPECT_THAT(writer.Data().first(7), testing::ElementsAreArray(Hex("ce 00 00 00 c8 01 78")));

  EXPECT_FALSE(writer.WriteString(std::string(CPBBase::PB_MAX_STRING_LEN + 1, 'x')));
  // The refused text has left no length bytes behind.
  EXPECT_EQ(writer.GetLength(), 206);
  Writer longest;
  ASSERT_TRUE(longest.WriteString(std::string(CPBBase::PB_MAX_STRING_LEN, 'x')));
  EXPECT_EQ(longest.GetLength(), CPBBase::PB_MAX_STRING_LEN + 4);
  EXPECT_THROW(writer.WriteObj(1.0), PBAssert::Failure);
  EXPECT_THROW(writer.SetByte(-1, 0), PBAssert::Failure);
  writer.SetPBC(true);
  // The magnitude of the lowest value does not fit its own signed type, so it has no form with a
  // sign flag and must throw.
  EXPECT_THROW(writer.WriteInt32(INT32_MIN, true), PBAssert::Failure);
  EXPECT_THROW(writer.WriteInt64(INT64_MIN, true), PBAssert::Failure);
}

TEST(BinByteBufWriter, StaysInsideACallersArray) {
  Bytes array(6, 0xEE);
  Writer writer;
  writer.Init(array, 1);
  EXPECT_TRUE(writer.WriteUInt32(0x04030201));
  EXPECT_FALSE(writer.WriteUInt16(7));
  EXPECT_EQ(writer.GetBufLeft(), 1);
  // Init has cleared the whole array, even the byte before the start position. The refused
  // two-byte write has not touched the last byte either.
  EXPECT_EQ(array, Hex("00 01 02 03 04 00"));
  // 1500 takes two bytes, and a scaled float that is not written fails rather than leaving a gap in the packet.
  writer.SetPBC(true);
  EXPECT_THROW(writer.WriteFloat100(1.5F), PBAssert::Failure);
  EXPECT_EQ(writer.GetBufLeft(), 1);
}

TEST(BinByteBufReader, AFailedReadLeavesThePosition) {
  // A lone continuation byte promises another that never comes, so it is neither a number nor the
  // length of a text.
  const Bytes cut = Hex("80");
  Reader reader = CompactReader(cut);
  uint32_t number = 7;
  std::string text;
  EXPECT_FALSE(reader.ReadUInt32(number));
  EXPECT_FALSE(reader.ReadString(text));
  EXPECT_THROW(reader.ReadUInt64(), PBAssert::Failure);
  EXPECT_THROW(reader.nonPBCReadUShort(), PBAssert::Failure);
  const ExpectedErrors errors;
  EXPECT_FALSE(reader.SkipBytes(2));
  EXPECT_FALSE(reader.SkipBytes(-1));
  EXPECT_EQ(errors.Count(), 2);
  EXPECT_EQ(reader.GetReadPos(), 0);

  EXPECT_FALSE(CompactReader(Hex("03 61 62")).ReadString(text));
  // A compact number ends after ten bytes at the latest, even if the tenth still asks for more, so
  // a run of 0x80 reads as 0.
  EXPECT_EQ(CompactReader(Bytes(11, 0x80)).ReadUInt64(), 0);
  EXPECT_THROW(CompactReader(Bytes(21, 0x80)).ReadInt32WithSignBit(), PBAssert::Failure);
}

TEST(BinByteBufReader, ReadsWithinItsWindowAndUpToTheLongestText) {
  const Bytes array = Hex("00 01 02 03 ff ff ff ff 0f 01  aa");
  // The window ends before aa and reading starts at 4, so 6 bytes are left. GetByte takes a
  // position in the whole window and may look back before the start.
  Reader window(ByteView(array).first(10), 4);
  EXPECT_EQ(window.GetDataLeft(), 6);
  EXPECT_EQ(window.GetByte(3), 0x03);
  window.SetPBC(true);
  EXPECT_EQ(window.ReadUInt32(), 4'294'967'295U);
  EXPECT_EQ(window.ReadInt32(true), 0) << "0x01 is minus nought";
  EXPECT_EQ(window.GetDataLeft(), 0);

  Bytes endless(10, 0x80);
  endless.push_back(0x05);
  Reader numbers = CompactReader(endless);
  EXPECT_EQ(numbers.ReadUInt64(), 0);
  // The tenth byte ends the number, and 05 stays unread for the next call.
  EXPECT_EQ(numbers.GetReadPos(), 10);
  EXPECT_EQ(CompactReader(Hex("02")).ReadInt32(true), 1);

  Bytes empty_blob = Hex("00");
  Bytes blob{1};
  EXPECT_TRUE(CompactReader(empty_blob).ReadBlob(blob));
  EXPECT_TRUE(blob.empty());

  // One byte over the longest text: the length is read and the bytes are there, yet only a blob may be so long.
  Bytes too_long = Hex("81 80 80 08");
  too_long.resize(too_long.size() + CPBBase::PB_MAX_STRING_LEN + 1, 'x');
  Reader text_reader = CompactReader(too_long);
  std::string text;
  EXPECT_FALSE(text_reader.ReadString(text));
  EXPECT_EQ(text_reader.GetReadPos(), 0);
  EXPECT_TRUE(CompactReader(too_long).ReadBlob(blob));
  EXPECT_EQ(blob.size(), CPBBase::PB_MAX_STRING_LEN + 1);
}

// A text's length counts bytes, not characters. Each byte that is not part of a complete UTF-8
// sequence becomes its own U+FFFD, so the cut-off e4 bd gives two, and the reader still moves past
// the whole text.
TEST(BinByteBufReader, KeepsValidTextAndReplacesInvalidBytes) {
  for (const auto& [hex, text] : {std::pair{"00", ""},
                                  {"03 61 62 63", "abc"},
                                  {"04 61 e4 bd a0", "a\u4f60"},
                                  {"03 61 ff 62", "a\uFFFDb"},
                                  {"02 e4 bd", "\uFFFD\uFFFD"}}) {
    SCOPED_TRACE(hex);
    const Bytes bytes = Hex(hex);
    Reader reader = CompactReader(bytes);
    EXPECT_EQ(reader.ReadString(), text);
    EXPECT_EQ(reader.GetDataLeft(), 0);
  }
}

TEST(PBLogger, GetsTracesWhenAskedAndFailuresAlways) {
  struct Lines : IPBLogger {
    void WriteLog(std::string_view level, std::string_view tag, std::string_view text) override {
      lines.push_back(Format("{0} {1}", tag, text));
    }
    std::vector<std::string> lines;
  } logger;
  // The logger is a global pointer to a local object, so it must be reset before the test ends;
  // otherwise later writes would log to a dead object.
  CPBBase::g_pIPBLogger = &logger;
  Writer writer;
  writer.WriteByte(1);
  // Tracing starts after the first byte, which is why WriteByte leaves no line and the next write
  // reports position 1. The reader was never asked to trace, yet its failure is logged.
  writer.enableTraceBin(true);
  writer.WriteInt32(-5, true);
  EXPECT_THROW(Reader().ReadByte(), PBAssert::Failure);
  EXPECT_THAT(logger.lines, testing::ElementsAre("WriteInt32 CurrentPos:1 value:-5 bSignBit:True",
                                                 "ReadByte CurrentPos:0 failed!!!!"));
  CPBBase::g_pIPBLogger = nullptr;
}

}  // namespace
}  // namespace dravik
