#include <map>
#include <set>

#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "net/opcodes/connection.h"
#include "net/records/character_messages.h"
#include "net/records/reward.h"
#include "net/wire/pb_logger.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

struct Rename : IPBData {
  RECORD(Rename);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<std::string>, nick);
  MEMBER(int32_t, client_only, 7);
};

struct Leaf : IPBData {
  RECORD(Leaf);
  FIELD(1, Required<int32_t>, n);
};

/// Declared out of order, with gaps, and nesting itself.
struct Tree : IPBData {
  RECORD(Tree);
  FIELD(9, Optional<bool>, flag);
  FIELD(1, Repeated<int32_t>, numbers);
  FIELD(2, Ref<Leaf>, leaf);
  FIELD(3, IntHash<int32_t>, counts);
  FIELD(4, Repeated<Leaf>, leaves);
  FIELD(5, Optional<Bytes>, blob);
  FIELD(7, Ref<Tree>, child);
  FIELD(8, IntHash<Leaf>, named);
};

Ref<Leaf> NewLeaf(int n) {
  auto leaf = New<Leaf>();
  leaf->n = n;
  return leaf;
}

std::string EncodeError(const CPBMessageInfo& description, const IPBData& record) {
  BinByteBufWriter writer;
  return CPBEncode::Encode(&description, &record, writer).error;
}

TEST(Codec, AFlatRecordHasItsLiteralBytes) {
  const Bytes bytes = Hex("02 06  01 00 03  03 00 02 61 62");
  const auto record = FromPayload<Rename>(bytes);
  EXPECT_EQ(*record->id, 3);
  EXPECT_EQ(*record->nick, "ab");
  EXPECT_EQ(ToPayload(*record), bytes);
  EXPECT_EQ(ToPayload(*New<PackCharacter::C2M_CHARACTER_GET_HEAD_ID>()), Hex("00 00"));

  const auto character = New<PackCharacter::Character>();
  character->gcid = 1;
  character->head_drawing_pin_id_time = 0;
  EXPECT_EQ(ToPayload(*character), Hex("26  02 00 00 00 40  01 00 01  01 00 00"));
}

TEST(Codec, EveryKindOfFieldHasItsLiteralBytesAndText) {
  const auto tree = New<Tree>();
  tree->numbers = Array<int32_t>{1, -1};
  tree->leaf = NewLeaf(5);
  tree->counts.Ensure().Set(7, 100);
  tree->leaves.Ensure();
  tree->blob = Bytes{0xAB};
  tree->named.Ensure().Set(-1, NewLeaf(2));
  tree->flag = false;
  const Bytes bytes =
      Hex("09 3e 03  07 00 02 01 ff ff ff ff 0f  05 00 01 02 01 00 05  04 00 01 00 07 64  01 00 00  02 00 01 ab"
          "0c 00 01 00 ff ff ff ff 0f 01 02 01 00 02  01 00 00");
  EXPECT_EQ(ToPayload(*tree), bytes);

  EXPECT_EQ(CPBDecode::Decode(&GetPBMsgInfo<Tree>(), bytes).text, "");
  PBLoggerConsole::g_bDumpTableTxt = true;
  const CPBDecode::Result result = CPBDecode::Decode(&GetPBMsgInfo<Tree>(), bytes);
  EXPECT_EQ(result.text,
            "{numbers={1,-1},leaf={n=5},counts={[7]=100},leaves={},blob='BLOB!!!',named={[-1]={n=2}},flag=false}");
  EXPECT_EQ(result.bytes_read, bytes.size());
}

TEST(Codec, TheLengthSlotWrapsAndIsUsedOnlyForSkipping) {
  const auto tree = New<Tree>();
  tree->blob = Bytes(69'997, 1);
  tree->flag = true;
  const Bytes bytes = ToPayload(*tree);
  EXPECT_THAT(ByteView(bytes).first(5), testing::ElementsAreArray(Hex("09 20 02 70 11")));
  EXPECT_TRUE(*FromPayload<Tree>(bytes)->flag);

  const auto with_unknown_fields = FromPayload<Tree>(Hex("0a 40 06  02 00 ff ff  63 00 01  01 00 ff"));
  EXPECT_TRUE(*with_unknown_fields->flag);
  EXPECT_FALSE(with_unknown_fields->numbers);
}

TEST(Codec, APayloadLongerOrShorterThanTheLastOfItsClassIsWholeAfterWhatTheWriterHeld) {
  // The buffer is made at about the last payload's length, after what the writer holds.
  for (const int length : {1'000, 5'000, 10}) {
    const auto tree = New<Tree>();
    tree->blob = Bytes(length, 7);
    BinByteBufWriter writer;
    writer.WriteBytes(Hex("aa bb cc"));
    ASSERT_TRUE(CPBEncode::Encode(&GetPBMsgInfo<Tree>(), tree.get(), writer));
    const Bytes bytes = std::move(writer).TakeData();
    EXPECT_THAT(ByteView(bytes).first(3), testing::ElementsAreArray(Hex("aa bb cc")));
    EXPECT_EQ(ByteView(bytes).subspan(3).size(), ToPayload(*tree).size());
    EXPECT_EQ(*FromPayload<Tree>(ByteView(bytes).subspan(3))->blob, Bytes(length, 7));
  }
}

/// Ids in the bitmap's first word and beyond it, each with a field that the encoder writes itself and one that the
/// writer forms.
struct Sparse : IPBData {
  RECORD(Sparse);
  FIELD(3, Required<int32_t>, low);
  FIELD(5, Ref<Leaf>, near);
  FIELD(64, Required<int32_t>, edge);
  FIELD(130, Optional<std::string>, far);
  FIELD(200, Ref<Leaf>, leaf);
};

TEST(Codec, FieldsBeyondTheFirst64IdsAreMarked) {
  // The bitmap's 26 bytes, then the fields: byte 0 holds ids 3 and 5, byte 8 id 64, byte 16 id 130, byte 25 id 200.
  const std::string head = "c8  28 00 00 00 00 00 00 00  01 00 00 00 00 00 00 00";
  const std::string low_fields = "01 00 05  05 00 01 02 01 00 02  02 00 ac 02";
  const std::array<std::pair<bool, Bytes>, 2> cases{{
      {true, Hex(head + " 04 00 00 00 00 00 00 00  00 01  " + low_fields + " 03 00 02 61 62  05 00 01 02 01 00 01")},
      {false, Hex(head + " 00 00 00 00 00 00 00 00  00 01  " + low_fields + " 05 00 01 02 01 00 01")},
  }};
  for (const auto& [has_far, bytes] : cases) {
    const auto sparse = New<Sparse>();
    sparse->low = 5;
    sparse->near = NewLeaf(2);
    sparse->edge = 300;
    if (has_far) sparse->far = "ab";
    sparse->leaf = NewLeaf(1);
    EXPECT_EQ(ToPayload(*sparse), bytes) << has_far;
    const auto read = FromPayload<Sparse>(bytes);
    EXPECT_EQ(*read->edge, 300);
    EXPECT_EQ(read->far.has_value(), has_far);
    EXPECT_EQ(*read->leaf->n, 1);
  }
}

struct Numbers : IPBData {
  RECORD(Numbers);
  FIELD(1, Repeated<int64_t>, wide);
  FIELD(2, Repeated<uint16_t>, narrow);
  FIELD(3, Optional<Bytes>, tail);
};

TEST(Codec, ListsOfNumbersOfEveryLengthReadTheSameWithRoomForTheLongestOrWithout) {
  // Each list is read straight from the bytes where those after it could hold as many of the longest numbers.
  const Array<int64_t> wide{0, 127, 128, 16'383, 16'384, 2'097'152, -1, INT64_MAX, INT64_MIN};
  const Array<uint16_t> narrow{0, 300, 65'535};
  for (const int tail : {0, 200}) {
    const auto numbers = New<Numbers>();
    numbers->wide = wide;
    numbers->narrow = narrow;
    if (tail != 0) numbers->tail = Bytes(tail, 1);
    const Bytes bytes = ToPayload(*numbers);
    const auto read = FromPayload<Numbers>(bytes);
    EXPECT_EQ(*read->wide, wide);
    EXPECT_EQ(*read->narrow, narrow);
    EXPECT_EQ(ToPayload(*read), bytes);
  }
  // A count that claims more numbers than follow fails as before.
  EXPECT_THAT(CPBDecode::Decode(&GetPBMsgInfo<Numbers>(), Hex("01 02 00 00 05 01")).error,
              testing::HasSubstr("no more data"));
}

TEST(Codec, TheEncoderNamesWhatItRefuses) {
  const auto rename = New<Rename>();
  rename->id = 3;
  EXPECT_EQ(EncodeError(GetPBMsgInfo<Rename>(), *rename), "field Rename.nick required!");
  EXPECT_EQ(EncodeError(GetPBMsgInfo<Leaf>(), *rename), "Encode error.type_name:Leaf!=Rename msg:Leaf.");

  const auto tree = New<Tree>();
  for (int key = 0; key < 32'766; ++key) tree->counts.Ensure().Set(key, 0);
  EXPECT_EQ(EncodeError(GetPBMsgInfo<Tree>(), *tree), "");
  tree->blob = Bytes(1'048'574);
  EXPECT_THAT(EncodeError(GetPBMsgInfo<Tree>(), *tree), testing::HasSubstr("1048577"));
  tree->leaves.Ensure().push_back(nullptr);
  EXPECT_THROW(ToPayload(*tree), NullError);
  tree->counts->Set(-1, 0);
  EXPECT_THAT(EncodeError(GetPBMsgInfo<Tree>(), *tree), testing::HasSubstr("too many items"));
}

TEST(Codec, ACallersArrayTakesARecordThatFitsAndReportsWhereOneDoesNot) {
  const auto rename = New<Rename>();
  rename->id = 3;
  rename->nick = "ab";
  const auto encode = [&](size_t size) {
    Bytes array(size);
    BinByteBufWriter writer;
    writer.Init(array);
    const CPBEncode::Result result = CPBEncode::Encode(&GetPBMsgInfo<Rename>(), rename.get(), writer);
    return result ? Bytes(writer.Data().begin(), writer.Data().end()) : Bytes(result.error.begin(), result.error.end());
  };
  const auto text = [](const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); };
  EXPECT_EQ(encode(64), Hex("02 06  01 00 03  03 00 02 61 62"));
  EXPECT_EQ(text(encode(0)), "Enncode_Table error.failed to write MaxFieldId.type_name:Rename.");
  EXPECT_EQ(text(encode(1)), "Enncode_Table error.failed to write field cnt.type_name:Rename msg:Rename.");
  EXPECT_THAT(text(encode(5)), testing::HasSubstr("int32 failed to write field data"));
}

TEST(Codec, TheDecoderNamesWhatItRefuses) {
  const auto error = [](const CPBMessageInfo& description, const Bytes& bytes) {
    const CPBDecode::Result result = CPBDecode::Decode(&description, bytes);
    EXPECT_FALSE(result.record);
    return result.error;
  };
  const CPBMessageInfo& rename = GetPBMsgInfo<Rename>();
  const CPBMessageInfo& tree = GetPBMsgInfo<Tree>();
  EXPECT_EQ(error(rename, Hex("02 02 01 00 03")), "required field not found:Rename.nick!");
  EXPECT_EQ(error(rename, Hex("02 06 01 00 03 01 00 00 ff")), ".error on pbc_decode.type_name:Rename.iLenLeft:1!=0.");
  EXPECT_EQ(error(rename, Hex("02 06 01 00 80")), "error on decoding value int32.field:Rename.id.");
  EXPECT_EQ(error(rename, Hex("02 06 01 00 03 03 00 05 61")), "error on decoding value PBDT_STRING.field:Rename.nick.");
  EXPECT_EQ(error(rename, Hex("08 06")), "PBDecode_Table error.failed to read field cnt.msg:Rename.");
  EXPECT_THAT(error(tree, Hex("01 02 00 00 ff ff ff ff 0f 01")), testing::HasSubstr("no more data"));
  EXPECT_THROW(error(tree, {}), PBAssert::Failure);
  EXPECT_THROW(error(tree, Hex("03 08 06 00 02 00 07 01 07 02")), KeyError);
  EXPECT_EQ(CPBDecode::Decode(4755, Hex("00 00")).error, "Decode error.pMsgInfo is null.");

  Bytes deep;
  for (int i = 0; i < 10'000; ++i) deep.insert(deep.end(), {0x07, 0x80, 0x00, 0x00});
  EXPECT_THAT(error(tree, deep), testing::HasSubstr("too deep"));
}

TEST(Codec, ATableThatMarksFieldZeroIsRefused) {
  const auto created = New<PackCharacter::B2C_CHARACTER_CREATE_NEW_CHARACTER>();
  created->error_id = 5;
  const auto base = New<PackCharacter::M2C_CHARACTER_GET_CHARACTER_BASE>();
  base->ch = New<PackCharacter::Character>();
  base->ch->gcid = 1;
  base->ch->head_drawing_pin_id_time = 0;
  const auto tree = New<Tree>();
  tree->leaf = NewLeaf(5);
  const std::array<std::pair<Ref<IPBData>, int>, 4> cases{{{created, 1}, {base, 1}, {base, 5}, {tree, 6}}};
  for (const auto& [record, bitmap_byte] : cases) {
    const CPBMessageInfo& description = GetPBMsgInfo(record->Type());
    Bytes bytes = ToPayload(*record);
    ASSERT_TRUE(CPBDecode::Decode(&description, bytes).record);
    bytes[bitmap_byte] |= 1;
    // Before, the mark went unread, and the fields after it decided whether the table passed.
    EXPECT_THAT(CPBDecode::Decode(&description, bytes).error, testing::HasSubstr("field id 0"))
        << record->TypeName() << " at " << bitmap_byte;
  }
}

struct Route : IPBData {
  RECORD(Route);
  FIELD(1, Required<int32_t>, offset);
  FIELD(2, Repeated<float>, points);
};

TEST(Codec, ADescriptionBuiltByHandChoosesOtherForms) {
  CPBMessageInfo description(RecordTypeOf<Route>());
  CPBFieldInfo offset(RecordTypeOf<Route>().Fields()[0]);
  CPBFieldInfo points(RecordTypeOf<Route>().Fields()[1]);
  offset.bSignBitTransferSole = true;
  points.iDataType = PBMSG_DATATYPE::PBDT_PATH;
  description.AddFldInfo(offset);
  description.AddFldInfo(points);

  const Bytes bytes = Hex("02 06  01 00 03  06 00 04 64 c8 01 0a 15");
  const auto route = Cast<Route>(FromPayload(description, bytes));
  EXPECT_EQ(*route->offset, -1);
  EXPECT_EQ(*route->points, (Array<float>{10, 20, 10.5F, 19}));
  BinByteBufWriter writer;
  ASSERT_TRUE(CPBEncode::Encode(&description, route.get(), writer));
  EXPECT_EQ(std::move(writer).TakeData(), bytes);

  offset.iDataType = PBMSG_DATATYPE::PBDT_STRING;
  EXPECT_THROW(description.AddFldInfo(offset), UsageError);
}

struct BadId : IPBData {
  RECORD(BadId);
  FIELD(256, Optional<int32_t>, n);
};

TEST(MessageInfo, IsBuiltOnceAndNeverHalfway) {
  const CPBMessageInfo& list = GetPBMsgInfo<PackReward::M2C_REWARD_GET>();
  EXPECT_EQ(list.strPkgName, "PackReward");
  EXPECT_EQ(list.GetFldInfoById(2)->pMsgInfoRef, &GetPBMsgInfo<PackReward::Reward>());
  for (const uint32_t id : {0, 6, 10, 1000}) EXPECT_EQ(GetPBMsgInfo<Tree>().GetFldInfoById(id), nullptr);
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(GetPBMsgInfo<BadId>(), PBAssert::Failure);

  std::array<FieldInfo, 2> fields{RecordTypeOf<Route>().Fields()[0], RecordTypeOf<Route>().Fields()[1]};
  fields[1].id = fields[0].id;
  const RecordType repeated("Repeated", nullptr, nullptr, fields);
  EXPECT_THROW(GetPBMsgInfo(repeated), UsageError) << "one field would be lost";
}

TEST(OpCodes, KeepTheirNamesInEachDirection) {
  EXPECT_EQ(DescribeEnum(OpCodes_C2S()).Members().size() + DescribeEnum(OpCodes_S2C()).Members().size(), 704);
  EXPECT_EQ(EnumName(static_cast<OpCodes_C2S>(4852)), "C2M_REWARD_GET");
  EXPECT_EQ(EnumName(static_cast<OpCodes_C2S>(4853)), "4853");
  EXPECT_EQ(ToInt(PackCharacter::B2C_CHARACTER_GET_RANDOM_NICk::kOpcode), 1009);
  EXPECT_EQ(ParseEnum<OpCodes_S2C>("M2C_REWARD_GET"), S2C::M2C_REWARD_GET);
}

// The features' lists are written apart: a value copied into a second list would send one message as another.
TEST(OpCodes, GiveEachValueOneNameAndShareOnlyThePing) {
  std::map<int32_t, std::string_view> client;
  std::set<std::string_view> names;
  for (const auto& [name, value] : DescribeEnum(OpCodes_C2S()).Members()) {
    EXPECT_TRUE(client.emplace(value, name).second) << name << " has the value of " << client[value];
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  std::map<int32_t, std::string_view> server;
  for (const auto& [name, value] : DescribeEnum(OpCodes_S2C()).Members()) {
    EXPECT_TRUE(server.emplace(value, name).second) << name << " has the value of " << server[value];
    if (value != ToInt(S2C::CLIENT_PING)) EXPECT_FALSE(client.contains(value)) << name << " " << client[value];
    if (name != "CLIENT_PING") EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_TRUE(value >= 2 && value <= 0xFFFF) << name;
  }
  EXPECT_EQ(ToInt(C2S::CLIENT_PING), 2);
  EXPECT_EQ(names.size(), 703);
}

}  // namespace
}  // namespace dravik
