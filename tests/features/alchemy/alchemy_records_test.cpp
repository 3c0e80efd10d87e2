/*
 * Pins the wire form of the alchemy and college messages by comparing encoded records with literal
 * bytes and decoding such bytes again. Requests are checked in the encoding direction, while
 * replies that nest other records go both ways. A change to a field's order, type or presence
 * therefore shows up as a byte mismatch.
 */
#include "features/alchemy/alchemy_messages.h"
#include "features/college/college_messages.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using namespace PackLianJinHouse;
using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

TEST(AlchemyRecords, ACraftingOrderHasItsLiteralBytes) {
  const auto order = Make<C2M_LIAN_JIN_HOUSE_ZHIZAO>([](auto& r) {
    r.position_id = 11;
    r.buildings_base_id = 25;
    r.equip_id = 300;
    r.num = 2;
  });
  EXPECT_EQ(ToPayload(*order), Hex("04 1e  01 00 0b  01 00 19  02 00 ac 02  01 00 02"));
  // The number is part of the protocol, so it is pinned beside the payload.
  EXPECT_EQ(static_cast<int>(C2M_LIAN_JIN_HOUSE_ZHIZAO::kOpcode), 5056);
}

TEST(AlchemyRecords, TheScrollListNestsItsScrollsAndAnAbsentListStaysAbsent) {
  const auto scroll = Make<BuildingsJuanZhou>([](auto& s) {
    s.equip_id = 300;
    s.status = 3;
  });
  const auto list = Make<M2C_LIAN_JIN_HOUSE_MAIN>([&](auto& r) { r.data_juanzhou = Array{scroll}; });
  // Field 1: the count, then one record of fields 1 and 2.
  const Bytes bytes = Hex("01 02  0a 00 01  02 06 02 00 ac 02  01 00 03");
  EXPECT_EQ(ToPayload(*list), bytes);
  // Decodes the literal, not the encoder's output, so that matching mistakes in encoder and
  // decoder cannot hide each other.
  const auto decoded = FromPayload<M2C_LIAN_JIN_HOUSE_MAIN>(bytes);
  ASSERT_EQ(decoded->data_juanzhou.size(), 1);
  EXPECT_EQ(*decoded->data_juanzhou[0]->status, 3);

  // An absent list decodes to null and not to an empty array, so a caller can tell the two apart.
  EXPECT_FALSE(FromPayload<M2C_LIAN_JIN_HOUSE_UPDATE>(Hex("00 00"))->data_juanzhou);
  // A message with no fields present still decodes to an object.
  EXPECT_TRUE(FromPayload<C2M_LIAN_JIN_HOUSE_MAIN>(Hex("00 00")));
}

TEST(AlchemyRecords, AStudyReplyNestsTheCollege) {
  const auto college = Make<PackBuildings::BuildingsPositionDetail>([](auto& d) {
    d.position_id = 17;
    d.status = 3;
  });
  const auto reply = Make<PackCollege::M2C_COLLEGE_STUDY>([&](auto& r) {
    r.position_id = 17;
    r.buildings_base_id = 26;
    r.hero_id = 9;
    r.course_id = 1;
    r.get_exp = 200;
    r.data = college;
  });
  // The college is framed by its nine fields, though only two are present.
  const Bytes bytes =
      Hex("06 7e  01 00 11  01 00 1a  01 00 09  01 00 01  02 00 c8 01  09 00 09 06 00 01 00 11 01 00 03");
  EXPECT_EQ(ToPayload(*reply), bytes);
  const auto decoded = FromPayload<PackCollege::M2C_COLLEGE_STUDY>(bytes);
  EXPECT_EQ(*decoded->get_exp, 200);
  EXPECT_EQ(*decoded->data->status, 3);
  // A field the sender left unset stays unset after decoding and does not turn into 0, even inside
  // a nested record.
  EXPECT_FALSE(decoded->data->buildings_base_id.has_value());

  const auto study = Make<PackCollege::C2M_COLLEGE_STUDY>([](auto& r) {
    r.position_id = 17;
    r.buildings_base_id = 26;
    r.hero_id = 9;
    r.course_id = 1;
  });
  EXPECT_EQ(ToPayload(*study), Hex("04 1e  01 00 11  01 00 1a  01 00 09  01 00 01"));
}

}  // namespace
}  // namespace dravik
