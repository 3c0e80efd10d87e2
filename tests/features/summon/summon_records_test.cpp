/*
 * Pins the wire bytes of the ten-draw messages for heroes and equipment. The hero request is
 * encoded and compared with a literal payload. Both replies are also decoded from their literal
 * payloads, so a mistake shared by encoder and decoder can't cancel itself out. Fields left
 * unassigned must come back empty, distinct from those sent as 0.
 */
#include "features/summon/equip_summon_messages.h"
#include "features/summon/summon_messages.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

TEST(SummonRecords, AHeroTenDrawRequestHasItsLiteralBytes) {
  const auto request = Make<PackGetHero::C2M_GET_HERO_TEN_HERO>([](auto& r) {
    r.pool_id = 2;
    r.use_equip_times = 7;
    // 300 takes two varint bytes, 300 = 2 * 128 + 44: 44 with the continuation bit is ac, then 02,
    // so its length slot reads 02 00.
    r.coupon_id1 = 300;
    r.coupon_id1_num = 3;
    // An assigned zero still travels, as 01 00 00, and sets its bit: fe marks fields 1 to 7.
    r.coupon_id2 = 0;
    r.coupon_id2_num = 0;
    r.use_equip2_times = 0;
  });
  EXPECT_EQ(ToPayload(*request), Hex("07 fe  01 00 02  01 00 07  02 00 ac 02  01 00 03  01 00 00  01 00 00  01 00 00"));
}

TEST(SummonRecords, AHeroTenDrawReplyHasItsLiteralBytesAndAbsentFieldsStayAbsent) {
  const auto hero = Make<PackGetHero::GetOneHero>([](auto& h) {
    h.hero_id = 5;
    h.hero_star_level = 1;
    h.is_get_hero = 1;
    h.add_piece_num = 0;
    h.ch_hero_id = 9;
  });
  const auto reply = Make<PackGetHero::M2C_GET_HERO_TEN_HERO>([&](auto& r) {
    r.result = Array{hero};
    r.pool_id = 2;
  });
  // Fields 1 and 5; the list is its count and one record: fields 1 to 4 and 12.
  const Bytes bytes = Hex("06 22  13 00 01  0c 1e 10  01 00 05  01 00 01  01 00 01  01 00 00  01 00 09  01 00 02");
  EXPECT_EQ(ToPayload(*reply), bytes);
  const auto decoded = FromPayload<PackGetHero::M2C_GET_HERO_TEN_HERO>(bytes);
  ASSERT_EQ(decoded->result.size(), 1);
  EXPECT_EQ(*decoded->result[0]->ch_hero_id, 9);
  EXPECT_FALSE(decoded->result[0]->add_hero_seed.has_value());
  EXPECT_FALSE(decoded->result2);
  EXPECT_FALSE(decoded->stamp_suite_id.has_value());
  EXPECT_FALSE(decoded->month_hero_times.has_value());
}

TEST(SummonRecords, AnEquipmentTenDrawReplyHasItsLiteralBytes) {
  const auto piece = Make<PackGetEquip::GetOneEquip>([](auto& e) {
    e.equip_id = 300;
    e.ch_equip_id = 4;
  });
  const auto reply = Make<PackGetEquip::M2C_GET_EQUIP_TEN_EQUIP>([&](auto& r) {
    r.result = Array{piece};
    r.stamp_suite_id = 1;
    r.stamp_suite_index = 2;
  });
  // The piece opens with 03, its highest field id, though 06 marks just fields 1 and 2.
  const Bytes bytes = Hex("04 1a  0a 00 01  03 06 02 00 ac 02  01 00 04  01 00 01  01 00 02");
  EXPECT_EQ(ToPayload(*reply), bytes);
  const auto decoded = FromPayload<PackGetEquip::M2C_GET_EQUIP_TEN_EQUIP>(bytes);
  EXPECT_EQ(*decoded->result[0]->equip_id, 300);
  EXPECT_FALSE(decoded->result[0]->extra_effect_ids);
  EXPECT_FALSE(decoded->pool_id.has_value());
}

}  // namespace
}  // namespace dravik
