#include "features/bag/package_messages.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/equip/equip_messages.h"
#include "features/hero/hero_messages.h"
#include "features/hero/tujian_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

// Each payload is the highest field id of the record, a bitmap of the fields present, and for each a length slot and
// its value.

TEST(FeatureRecords, RequestsWithoutFieldsAreEmpty) {
  for (const Bytes& payload :
       {ToPayload(*New<PackZhenRong::C2M_ZHENRONG_LIST>()), ToPayload(*New<PackZhenRong::C2M_ZHENRONG_KUOCHONG>()),
        ToPayload(*New<PackHero::C2M_HERO_LIST>()), ToPayload(*New<PackChEquip::M2C_CH_EQUIP_USE_EQUIP>()),
        ToPayload(*New<PackCollectPicture::C2M_COLLECTPICTURE_GET_INFO>())}) {
    EXPECT_EQ(payload, Hex("00 00"));
  }
}

TEST(FeatureRecords, AUseOfABagEntryHasItsLiteralBytes) {
  const auto use = New<PackChEquip::C2M_CH_EQUIP_USE_EQUIP>();
  use->ch_equip_id = 5;
  use->equip_id = 300;
  use->order_by = 2;
  use->use_num = 3;
  const Bytes bytes = Hex("05 1e  01 00 05  02 00 ac 02  01 00 02  01 00 03");
  EXPECT_EQ(ToPayload(*use), bytes);
  const auto decoded = FromPayload<PackChEquip::C2M_CH_EQUIP_USE_EQUIP>(bytes);
  EXPECT_EQ(*decoded->order_by, 2);
  EXPECT_FALSE(decoded->ex_value.has_value());
}

TEST(FeatureRecords, ABareHeroDetailKeepsItsOptionalFieldsAbsent) {
  const auto hero = New<PackHero::HeroDetail>();
  hero->hero_id = 7;
  hero->ch_hero_id = 9;
  hero->unique_key = "never sent";
  const Bytes bytes = Hex("0b 02 04  01 00 07  01 00 09");
  EXPECT_EQ(ToPayload(*hero), bytes);
  const auto decoded = FromPayload<PackHero::HeroDetail>(bytes);
  EXPECT_FALSE(decoded->level.has_value());
  EXPECT_FALSE(decoded->attrs);
  EXPECT_FALSE(decoded->star_sign_list);
  EXPECT_EQ(decoded->unique_key, "");
}

TEST(FeatureRecords, NestedRecordsMapsAndWideNumbersRoundTrip) {
  const auto hero = New<PackHero::HeroDetail>();
  hero->hero_id = 1;
  hero->ch_hero_id = 2;
  hero->star_sign_list.Ensure().Set(3, 2);
  hero->attrs = New<PackChEquip::Effects>();
  hero->attrs->max_hp = int64_t{5'000'000'000};
  hero->attrs->attack_perc = 0.25F;
  const auto decoded = FromPayload<PackHero::HeroDetail>(ToPayload(*hero));
  EXPECT_EQ(decoded->star_sign_list->Get(3), 2);
  EXPECT_EQ(*decoded->attrs->max_hp, 5'000'000'000);
  EXPECT_EQ(*decoded->attrs->attack_perc, 0.25F);
  EXPECT_FALSE(decoded->attrs->tianfu.has_value());

  const auto bag = New<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>();
  const auto entry = New<PackChItemPackage::ItemPackage>();
  entry->order_by = 1;
  entry->equip_id = 2;
  entry->ch_equip_id = 3;
  entry->stack_num = int64_t{1} << 40;
  bag->items = Array{entry};
  bag->size_show = 100;
  const auto got = FromPayload<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>(ToPayload(*bag));
  EXPECT_EQ(*got->items[0]->stack_num, int64_t{1} << 40);
  EXPECT_FALSE(got->size_show_zb.has_value());
}

TEST(FeatureRecords, ALineUpsMapsAreAbsentUnlessSent) {
  const auto list = New<PackZhenRong::M2C_ZHENRONG_LIST>();
  list->attack_zhenrong.Ensure();
  const auto decoded = FromPayload<PackZhenRong::M2C_ZHENRONG_LIST>(ToPayload(*list));
  EXPECT_FALSE(decoded->defense_zhenrong);
  ASSERT_TRUE(decoded->attack_zhenrong);
  EXPECT_TRUE(decoded->attack_zhenrong.empty());

  const auto defence = New<PackZhenRong::C2M_ZHENRONG_SET_DEFENSE>();
  defence->id = 1;
  defence->wanfa_id = 1;
  EXPECT_EQ(ToPayload(*defence), Hex("03 06  01 00 01  01 00 01"));
}

TEST(FeatureRecords, TheBossesSharedLinesHaveTheirLiteralBytes) {
  const auto harm = New<PackWorldBossActive::WorldBossHarm>();
  harm->harm = int64_t{5'000'000'000};
  harm->nick = "ab";
  const Bytes harm_bytes = Hex("03 06  05 00 80 e4 97 d0 12  03 00 02 61 62");
  EXPECT_EQ(ToPayload(*harm), harm_bytes);
  const auto got_harm = FromPayload<PackWorldBossActive::WorldBossHarm>(harm_bytes);
  EXPECT_EQ(*got_harm->harm, 5'000'000'000);
  EXPECT_FALSE(got_harm->type.has_value());

  const auto heros = New<PackWorldBoss::Heros>();
  heros->hero_ids = Array<int32_t>{1, 2};
  heros->hero_lvs = Array<int32_t>{30};
  const Bytes heros_bytes = Hex("03 06  03 00 02 01 02  02 00 01 1e");
  EXPECT_EQ(ToPayload(*heros), heros_bytes);
  const auto got_heros = FromPayload<PackWorldBoss::Heros>(heros_bytes);
  EXPECT_EQ(got_heros->hero_lvs[0], 30);
  EXPECT_FALSE(got_heros->ch_hero_ids);
}

}  // namespace
}  // namespace dravik
