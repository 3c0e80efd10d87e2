/*
 * Pins down the byte forms that the readers and writers share, and how they refuse damaged or
 * oversized input. Integers go through ExpectForm, which compares the written bytes with a fixed
 * form and reads them back, so a matching mistake on both sides cannot hide. Later tests do the
 * same for structures, arrays, atlas data and gzip members, then cut, change or overfill the input
 * and expect FormatError or OverflowError. Decompression is also run as a routine that is advanced
 * frame by frame and hands over its result at the end.
 */
#include "tests/support/test.h"
#include "util/assets/atlas_infos.h"
#include "util/bytes/binary_io_utils.h"
#include "util/bytes/byte_utils.h"
#include "util/bytes/zip_utils.h"

namespace dravik {
namespace {

template <class T>
void ExpectForm(void (*write)(BinaryWriter&, T), T (*read)(BinaryReader&), const std::map<T, const char*>& cases) {
  // The value is the map's key, so a value listed twice would be tested just once.
  for (const auto& [value, hex] : cases) {
    BinaryWriter writer;
    write(writer, value);
    EXPECT_EQ(writer.GetBytes(), Hex(hex)) << value;
    BinaryReader reader(writer.GetBytes());
    EXPECT_EQ(read(reader), value);
    // A reader that stops early would still return the right value; the bytes left over give it
    // away.
    EXPECT_EQ(reader.Remaining(), 0);
  }
}

TEST(ByteUtils, VariableLengthIntegers) {
  using namespace ByteUtils;
  // Seven bits a byte, lowest first, with the high bit set while more follow: 300 is 2 * 128 + 44,
  // giving ac and 02. A negative number is taken as 32 unsigned bits and needs five bytes.
  ExpectForm<int32_t>(Write7BitEncodedInt, Read7BitEncodedInt,
                      {{0, "00"}, {127, "7f"}, {128, "8001"}, {300, "ac02"}, {-1, "ffffffff0f"}});
  // Here the high bit marks the last byte, whose next bit is the sign, and a negative number is
  // stored as its complement: -64 becomes 63 with both bits set, ff. An eighth byte is known to be
  // the last, so its high bit is the sign and seven bits stay for the value. That gives 7 * 7 + 7
  // = 56 bits.
  ExpectForm<int64_t>(Write7BitEncodedInt64, Read7BitEncodedInt64,
                      {{0, "80"},
                       {63, "bf"},
                       {64, "4080"},
                       {-1, "c0"},
                       {-64, "ff"},
                       {1L << 48, "0000000000004000"},
                       {1L << 50, "0000000000000002"},
                       {-(1L << 50) - 1, "00000000000000 82"},
                       {-(1L << 55), "7f7f7f7f7f7f7fbf"},
                       {1L << 55, "00000000000000 40"},
                       {(1L << 56) - 1, "7f7f7f7f7f7f7f 7f"},
                       {-(1L << 56), "7f7f7f7f7f7f7f ff"}});
  // The number is split at bit 28, upper part first: 1 << 40 gives 1 << 12, written as 8020, then
  // 0. For -1 the upper part is -1 and the lower part 28 set bits.
  ExpectForm<int64_t>(writeLongAs2int, readLongBy2int, {{-1, "ffffffff0f ffffff7f"}, {1L << 40, "8020 00"}});

  BinaryWriter writer;
  EXPECT_THROW(Write7BitEncodedInt64(writer, 1L << 56), OverflowError);
  EXPECT_THROW(Write7BitEncodedInt64(writer, -(1L << 56) - 1), OverflowError);
  int position = 0;
  // The fifth byte still announces another, more than 32 bits can need.
  EXPECT_THROW(Read7BitEncodedInt(Hex("ffffffffff01"), position), FormatError);
}

TEST(ByteUtils, MarksDigestsAndDumps) {
  for (const char* hex : {"41 f09f9880", "efbbbf 41 f09f9880", "fffe 4100 3dd800de", "feff 0041 d83dde00",
                          "fffe0000 41000000 00f60100", "0000feff 00000041 0001f600"}) {
    EXPECT_EQ(ByteUtils::DecodeText(Hex(hex)), "A😀") << hex;
  }
  EXPECT_EQ(ByteUtils::GetMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(ByteUtils::GetCRC32(AsBytes("123456789")), 0xCBF43926);
  // The UTF-32 mark begins with the two bytes of the UTF-16 mark, so the longer one has to be
  // tried first. Two bytes alone are still UTF-16.
  for (const auto& [hex, bomb] :
       {std::pair("fffe000041", Bomb::utf_32_little_endian), std::pair("fffe4100", Bomb::utf_16_little_endian),
        std::pair("fffe", Bomb::utf_16_little_endian), std::pair("", Bomb::nobomb)}) {
    EXPECT_EQ(ByteUtils::GetBomb(Hex(hex)), bomb) << hex;
  }
  EXPECT_FALSE(ByteUtils::StartsWith({}, 4, 2, Hex("010203")));
  EXPECT_TRUE(ByteUtils::StartsWith(Hex("00000000 0102"), 4, 2, Hex("01")));
  const Bytes one = Hex("01");
  BinaryReader nothing_read(one);
  EXPECT_TRUE(BinaryIOUtils::CheckSign(nothing_read, {}));
  EXPECT_EQ(nothing_read.Remaining(), 1);
  // Offsets count from the start of the chosen range, not of the data: the skipped ff does not
  // shift them, and the 17th byte opens a second row at 10.
  EXPECT_EQ(ByteUtils::FormatBytes(Hex("ff 000102030405060708090a0b0c0d0e0f10"), 1, 17),
            "00000000  00 01 02 03 04 05 06 07 - 08 09 0A 0B 0C 0D 0E 0F\n00000010  10 ");
}

TEST(BinaryIOUtils, LayoutsAndHostileCounts) {
  BinaryWriter writer;
  BinaryIOUtils::Write(writer, RectOffset{.left = 1, .right = 3, .top = 2, .bottom = 4});
  BinaryIOUtils::Write(writer, Quaternion());
  BinaryIOUtils::WriteArray<std::string>(writer, {"a", ""});
  // The sides are stored as left, top, right, bottom. An array begins with a count of four bytes,
  // and each string with its own length.
  EXPECT_EQ(writer.GetBytes(),
            Hex("01000000 02000000 03000000 04000000  000000000000000000000000 0000803f  02000000 0161 00"));
  BinaryReader reader(writer.GetBytes());
  EXPECT_EQ(BinaryIOUtils::Read_RectOffset(reader).top, 2);
  EXPECT_EQ(BinaryIOUtils::Read_Quaternion(reader), Quaternion());
  Array<std::string> texts;
  BinaryIOUtils::ReadArray(reader, texts);
  EXPECT_THAT(texts, testing::ElementsAre("a", ""));

  // Counts far too large, negative, and one more than the bytes can fill. The reader must refuse
  // each of them and leave the target array empty.
  for (const Bytes& bytes : {Hex("ffffff7f 01000000"), Hex("ffffffff"), Hex("02000000 01000000")}) {
    BinaryReader hostile(bytes);
    Array<int32_t> numbers;
    EXPECT_THROW(BinaryIOUtils::ReadArray(hostile, numbers), FormatError);
    EXPECT_TRUE(numbers.empty());
  }
}

TEST(BinaryIOUtils, GeometryAndShortArraysReadBack) {
  BinaryWriter writer;
  BinaryIOUtils::Write(writer, Vector4(1, 2, 3, 4));
  BinaryIOUtils::Write(writer, Color(0.5F, 0.25F, 1, 0));
  BinaryIOUtils::Write(writer, Rect{1, 2, 3, 4});
  Matrix4 moved(1);
  moved[3] = Vector4(5, 6, 7, 1);
  // The last row of the matrix is not kept: the 9 put there comes back as 0, although read starts
  // out as zeros and the 1 in its corner is restored.
  moved[0][3] = 9;
  BinaryIOUtils::Write(writer, moved);
  BinaryIOUtils::WriteArray_U16(writer, {0, 65535});
  const int written = writer.GetBytes().size();
  // The first item would fit, but the range is checked before anything is written, so the size
  // stays as it was.
  EXPECT_THROW(BinaryIOUtils::WriteArray_U16(writer, {1, 65536}), OverflowError);
  EXPECT_THROW(BinaryIOUtils::WriteArray_U16(writer, {-1}), OverflowError);
  EXPECT_EQ(writer.GetBytes().size(), written);

  const Bytes bytes = writer.GetBytes();
  BinaryReader reader(bytes);
  EXPECT_EQ(BinaryIOUtils::Read_Vector4(reader), Vector4(1, 2, 3, 4));
  EXPECT_EQ(BinaryIOUtils::Read_Color(reader), Color(0.5F, 0.25F, 1, 0));
  EXPECT_EQ(BinaryIOUtils::Read_Rect(reader), (Rect{1, 2, 3, 4}));
  Matrix4 read(0);
  BinaryIOUtils::Read(reader, read);
  Matrix4 expected = moved;
  expected[0][3] = 0;
  EXPECT_EQ(read, expected);
  Array<int32_t> shorts;
  BinaryIOUtils::ReadArray_U16(reader, shorts);
  EXPECT_THAT(shorts, testing::ElementsAre(0, 65535));
}

TEST(AtlasInfos, ReadsOnlyItsVersion) {
  Bytes bytes =
      Hex("2d7a3301 01 01000000  0161 00 0000803f 00004040 00000000 00008040  0000803f" + std::string(24, '0'));
  const AtlasInfos atlas(bytes);
  ASSERT_TRUE(atlas.Get("a"));
  // The rectangle is stored by its edges, as 1, 3, 0 and 4 for left, right, bottom and top, so the
  // width is 3 - 1 = 2.
  EXPECT_EQ(atlas.Get("a")->rect, (Rect{1, 0, 2, 4}));
  EXPECT_EQ(atlas.Get("a")->border, Vector4(1, 0, 0, 0));
  bytes.pop_back();
  EXPECT_THROW(AtlasInfos{bytes}, FormatError);
  --bytes[0];
  // The data is still one byte short, yet nothing is thrown: a start that does not match gives an
  // empty atlas before the rest is read.
  EXPECT_EQ(AtlasInfos(bytes).NumTex(), 0);
}

TEST(ZipUtils, UnpacksWholeMembersAndRefusesDamage) {
  const std::string member = "1f8b0800000000000003 4b4c4a0600 c2412435 03000000";
  // Gzip members may follow one another, and the reader must go on after the first one ends.
  EXPECT_EQ(ZipUtils::DecompressText(Hex(member + member)), "abcabc");
  EXPECT_TRUE(ZipUtils::Decompress(ZipUtils::Compress({})).empty());

  Bytes packed = Hex(member);
  EXPECT_THROW(ZipUtils::Decompress(std::span(packed).first(packed.size() - 1)), FormatError);
  EXPECT_EQ(ZipUtils::Decompress2Text(packed), "abc");
}

TEST(ZipUtils, AnEmptyMemberEndsAtOnceAndTextIsDecodedWhole) {
  EXPECT_EQ(ZipUtils::DecompressText(ZipUtils::Compress({})), "");
  bool handed = false;
  Routine routine =
      ZipUtils::DecompressAsync(ZipUtils::Compress({}), Unowned([&](Bytes bytes) { handed = bytes.empty(); }));
  EXPECT_FALSE(routine.Advance());
  EXPECT_TRUE(handed);

  // The last character's two bytes fall on either side of a chunk's end.
  const std::string text = std::string(ZipUtils::kChunkSize - 1, 'x') + "\xC3\xA9";
  EXPECT_EQ(ZipUtils::DecompressText(ZipUtils::Compress(Bytes(text.begin(), text.end()))), text);
}

TEST(ZipUtils, SpreadsTheWorkOverFrames) {
  const Bytes content(ZipUtils::kChunkSize * 2 + 1, 'x');
  Bytes result;
  Routine routine =
      ZipUtils::DecompressAsync(ZipUtils::Compress(content), Unowned([&](Bytes bytes) { result = bytes; }));
  // Two full chunks and one byte take three advances. The fourth returns false and hands over the
  // content, which is still empty until then.
  for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(routine.Advance());
  EXPECT_TRUE(result.empty());
  EXPECT_FALSE(routine.Advance());
  EXPECT_EQ(result, content);
}

}  // namespace
}  // namespace dravik
