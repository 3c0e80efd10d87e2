#include "features/babel/babel_messages.h"
#include "features/bag/package_messages.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/point_rank_messages.h"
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

TEST(FeatureRecords, TheTowersStateKeepsAnUnsentResetApartFromNought) {
  const auto info = New<PackBabel::M2C_BABEL_INFO>();
  info->level = 2;
  info->max_level = 2;
  info->next_refresh = 100;
  info->is_open = 1;
  const Bytes without = Hex("07 56  01 00 02  01 00 02  01 00 64  01 00 01");
  EXPECT_EQ(ToPayload(*info), without);
  EXPECT_FALSE(FromPayload<PackBabel::M2C_BABEL_INFO>(without)->reset_level.has_value());
  EXPECT_FALSE(FromPayload<PackBabel::M2C_BABEL_INFO>(without)->heros_hp);

  info->reset_level = 0;
  info->heros_hp.Ensure().Set(5, 2500);
  const Bytes with = Hex("07 de  01 00 02  01 00 02  05 00 01 00 05 c4 13  01 00 64  01 00 01  01 00 00");
  EXPECT_EQ(ToPayload(*info), with);
  const auto got = FromPayload<PackBabel::M2C_BABEL_INFO>(with);
  EXPECT_EQ(got->reset_level, 0);
  EXPECT_EQ(got->heros_hp->Get(5), 2500);

  const auto fetch = New<PackBabel::C2M_BABEL_FETCH>();
  fetch->level = 3;
  fetch->c_params = Array<int32_t>{};
  fetch->index = 2;
  EXPECT_EQ(ToPayload(*fetch), Hex("03 0e  01 00 03  01 00 00  01 00 02"));
  const auto finish =
      FromPayload<PackBabel::M2C_BABEL_FINISH>(Hex("04 06  01 00 01  0e 00 07 56 01 00 02 01 00 02 01 00 64 01 00 01"));
  EXPECT_TRUE(*finish->is_win);
  EXPECT_EQ(*finish->babel->level, 2);
  EXPECT_FALSE(finish->is_reset.has_value());
  EXPECT_FALSE(finish->rewards);
}

TEST(FeatureRecords, TheBossesRequestsHaveTheirLiteralBytes) {
  EXPECT_EQ(ToPayload(*New<PackWorldBoss::C2B_WORLD_BOSS_INFO>()), Hex("08 00 00"));
  const auto info = New<PackWorldBoss::C2B_WORLD_BOSS_INFO>();
  info->timestamp = 5;
  EXPECT_EQ(ToPayload(*info), Hex("08 00 01  01 00 05"));
  for (const Bytes& payload :
       {ToPayload(*New<PackWorldBoss::B2C_WORLD_BOSS_UPDATE>()),
        ToPayload(*New<PackWorldBoss::C2B_WORLD_BOSS_GET_KILLERS_INFO>()),
        ToPayload(*New<PackWorldBoss::C2B_WORLD_BOSS_GET_TEN_SCORE>()), ToPayload(*New<PackBabel::C2M_BABEL_INFO>()),
        ToPayload(*New<PackBabel::C2M_BABEL_OPEN>()), ToPayload(*New<PackBabel::C2M_BABAL_AWARD_RESET>())}) {
    EXPECT_EQ(payload, Hex("00 00"));
  }

  const auto active = New<PackWorldBossActive::C2B_WORLD_BOSS_ACTIVE_INFO>();
  active->active_id = 7;
  EXPECT_EQ(ToPayload(*active), Hex("02 02  01 00 07"));
  active->timestamps.Ensure();
  EXPECT_EQ(ToPayload(*active), Hex("02 06  01 00 07  02 00 00 00"));

  const auto rank = New<PackPointRank::B2C_GET_SCORE_RANK_INFO_NEW>();
  rank->activity_id = 7;
  rank->difficult = 2;
  const Bytes rank_bytes = Hex("03 06  01 00 07  01 00 02");
  EXPECT_EQ(ToPayload(*rank), rank_bytes);
  EXPECT_FALSE(FromPayload<PackPointRank::B2C_GET_SCORE_RANK_INFO_NEW>(rank_bytes)->rank_list);
  const auto ratio = New<PackPointRank::pointRatioRankInfo>();
  ratio->activity_id = 7;
  ratio->rank_sort_id = 1;
  EXPECT_ANY_THROW(ToPayload(*ratio));
}

TEST(FeatureRecords, TheBossesStatesKeepWideHitPointsAndSkipTheUnusedId) {
  const auto boss = New<PackWorldBossActive::ActiveBossInfo>();
  boss->boss_id = 30311;
  boss->star = 1;
  boss->max_hp = int64_t{5'000'000'000};
  boss->hp = int64_t{4'999'999'999};
  boss->end_time = 1;
  boss->start_time = 0;
  boss->timestamp = 3;
  boss->next_time = 2;
  boss->color = 1;
  boss->active_id = 7;
  boss->difficulty = 2;
  const Bytes bytes = ToPayload(*boss);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), Hex("10 7e 95 01"));
  const auto got = FromPayload<PackWorldBossActive::ActiveBossInfo>(bytes);
  EXPECT_EQ(*got->hp, 4'999'999'999);
  EXPECT_FALSE(got->harms);
  EXPECT_FALSE(got->boss_change.has_value());

  const auto finish = New<PackWorldBoss::B2C_WORLD_BOSS_FINISH>();
  finish->hp = 0;
  finish->max_hp = int64_t{5'000'000'000};
  finish->harm = 7;
  finish->boss_id = 30301;
  const auto got_finish = FromPayload<PackWorldBoss::B2C_WORLD_BOSS_FINISH>(ToPayload(*finish));
  EXPECT_EQ(*got_finish->max_hp, 5'000'000'000);
  EXPECT_FALSE(got_finish->equips);
  EXPECT_FALSE(got_finish->evaluate.has_value());
  EXPECT_ANY_THROW((void)*New<PackWorldBossActive::M2C_WORLD_BOSS_ACTIVE_HP_UPDATE>()->difficulty);
}

}  // namespace
}  // namespace dravik
