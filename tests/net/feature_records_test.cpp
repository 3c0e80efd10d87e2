#include "features/arena/arena_messages.h"
#include "features/babel/babel_messages.h"
#include "features/bag/package_messages.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/championship/championship_messages.h"
#include "features/equip/equip_messages.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/guide/guide_messages.h"
#include "features/hero/hero_messages.h"
#include "features/hero/tujian_messages.h"
#include "features/island/island_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/toplist/toplist_messages.h"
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

/// Whether the bytes decode as a `T` at all: a record without a required field is refused whole.
template <class T>
bool Decodes(const Bytes& bytes) {
  return static_cast<bool>(CPBDecode::Decode(&GetPBMsgInfo<T>(), bytes).record);
}

TEST(FeatureRecords, TheModesRequestsWithoutFieldsAreEmpty) {
  for (const Bytes& payload : {ToPayload(*New<PackArena::C2M_ARENA_GET_ARENA_INFO>()),
                               ToPayload(*New<PackArena::C2M_ARENA_FETCH_OVER_DAY_REWARD>()),
                               ToPayload(*New<PackChampionships::C2M_CHAMPION_SHIP_GET_INFO>()),
                               ToPayload(*New<PackChampionships::C2M_CHAMPION_SHIP_BAOMING>()),
                               ToPayload(*New<PackChampionships::M2C_CHAMPION_SHIP_BAOMING>()),
                               ToPayload(*New<PackChampionships::M2C_CHAMPION_SHIP_ZHENRONG_SET>()),
                               ToPayload(*New<PackChampionships::C2M_CHAMPION_SHIP_START_PK>()),
                               ToPayload(*New<PackChampionships::C2M_CHAMPION_SHIP_GET_TOPLIST>()),
                               ToPayload(*New<PackToplist::C2B_TOPLIST_MAIN>()),
                               ToPayload(*New<PackIslandExplore::C2M_GET_ISLAND_LIST_INFO>()),
                               ToPayload(*New<PackIslandExplore::C2B_GET_HELP_LOG_AWARD>())}) {
    EXPECT_EQ(payload, Hex("00 00"));
  }
}

TEST(FeatureRecords, AnArenaAttackCarriesOnlyWhatIsSet) {
  const auto plain = New<PackArena::C2M_ARENA_START_PK>();
  EXPECT_ANY_THROW(ToPayload(*plain));
  plain->arena_id = 7;
  EXPECT_EQ(ToPayload(*plain), Hex("05 02  01 00 07"));

  const auto revenge = New<PackArena::C2M_ARENA_START_PK>();
  revenge->arena_id = 1001;
  revenge->timestamp = 100;
  revenge->fanji = Make<PackArena::FanjiInfo>([](auto& f) {
    f.id = 3;
    f.attacker_id = 1001;
    f.timestamp = 100;
    f.md5 = "m";
    f.random = 9;
  });
  const Bytes bytes =
      Hex("05 1a  02 00 e9 07  13 00 05 3e 01 00 03 02 00 e9 07 01 00 64 02 00 01 6d 01 00 09  01 00 64");
  EXPECT_EQ(ToPayload(*revenge), bytes);
  const auto got = FromPayload<PackArena::C2M_ARENA_START_PK>(bytes);
  EXPECT_EQ(got->fanji->md5, "m");
  EXPECT_FALSE(got->refight.has_value());
  EXPECT_FALSE(got->zhenrong_id.has_value());
}

TEST(FeatureRecords, AnArenaLogKeepsItsLossesNegativeAndItsHeroesPlainFieldsAtHome) {
  const auto lost = New<PackArena::ArenaPkResult>();
  lost->score = -50;
  lost->silver = -1500;
  const Bytes lost_bytes = Hex("0a 0a 00  05 00 ce ff ff ff 0f  05 00 a4 f4 ff ff 0f");
  EXPECT_EQ(ToPayload(*lost), lost_bytes);
  EXPECT_EQ(*FromPayload<PackArena::ArenaPkResult>(lost_bytes)->silver, -1500);

  const auto hero = New<PackArena::EnemyHeroBase>();
  hero->hero_id = 10101;
  hero->level = 30;
  hero->is_robot = 1;
  hero->unique_key = "never sent";
  const Bytes hero_bytes = Hex("03 06  02 00 f5 4e  01 00 1e");
  EXPECT_EQ(ToPayload(*hero), hero_bytes);
  const auto got = FromPayload<PackArena::EnemyHeroBase>(hero_bytes);
  EXPECT_EQ(got->is_robot, 0);
  EXPECT_EQ(got->unique_key, "");
  EXPECT_FALSE(got->ch_hero_id.has_value());
}

TEST(FeatureRecords, AChampionshipStandingNeedsItsTotals) {
  const Bytes standing = Hex("09 42 02  01 00 05  01 00 03  08 00 07 06 01 00 00 01 00 00");
  const auto got = FromPayload<PackChampionships::ChampionChInfo>(standing);
  EXPECT_EQ(got->evaluate, 3);
  EXPECT_FALSE(got->rank.has_value());
  EXPECT_FALSE(got->today);
  EXPECT_FALSE(got->all->history_rates);
  EXPECT_FALSE(Decodes<PackChampionships::ChampionChInfo>(Hex("09 42 00  01 00 05  01 00 03")));

  const auto info = FromPayload<PackChampionships::M2C_CHAMPION_SHIP_GET_INFO>(Hex("03 00"));
  EXPECT_FALSE(info->ch_info);
  EXPECT_FALSE(info->enemy);

  const auto history = New<PackChampionships::C2M_CHAMPION_SHIP_GET_HISTORY>();
  EXPECT_ANY_THROW(ToPayload(*history));
  history->timestamp = 0;
  EXPECT_EQ(ToPayload(*history), Hex("01 02  01 00 00"));
}

TEST(FeatureRecords, ABoardsWideAndNarrowNumbersKeepTheirRange) {
  const auto member = New<PackToplist::ToplistMember>();
  member->gcid = std::numeric_limits<uint64_t>::max();
  member->rank = 255;
  member->ch_nick = "a";
  member->unique_key = "k";
  const Bytes bytes = Hex("0e 0e 08  0a 00 ff ff ff ff ff ff ff ff ff 01  01 00 ff  02 00 01 61  02 00 01 6b");
  EXPECT_EQ(ToPayload(*member), bytes);
  const auto got = FromPayload<PackToplist::ToplistMember>(bytes);
  EXPECT_EQ(got->gcid, std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(got->rank, 255);
  EXPECT_FALSE(got->last_rank.has_value());

  const auto claim = New<PackToplist::C2M_TOPLIST_GET_AWARD>();
  claim->sort_id = 201;
  claim->cond = 0;
  EXPECT_EQ(ToPayload(*claim), Hex("03 06  02 00 c9 01  01 00 00"));
  claim->get_award = 0;
  EXPECT_EQ(ToPayload(*claim), Hex("03 0e  02 00 c9 01  01 00 00  01 00 00"));

  // sort_id, start_rank, num, my_rank, next_up_time, total_num: the board's key is the one field missing.
  const Bytes keyless = Hex("0a ee 00  02 00 ca 01  01 00 01  01 00 00  01 00 00  01 00 00  01 00 00");
  EXPECT_FALSE(Decodes<PackToplist::B2C_TOPLIST_GET>(keyless));
  const auto board = FromPayload<PackToplist::B2C_TOPLIST_GET>(
      Hex("0a ee 02  02 00 ca 01  01 00 01  01 00 00  01 00 00  01 00 00  01 00 00  02 00 01 6b"));
  EXPECT_FALSE(board->toplist);
  EXPECT_FALSE(board->gang_list);
  EXPECT_EQ(board->sort_id, 202);
}

TEST(FeatureRecords, AnExpeditionsOwnHeroesTravelWithoutAKey) {
  const auto own = New<PackIslandExplore::TeamMember>();
  own->hero_id = 10101;
  own->is_help = 0;
  own->ch_hero_id = 5;
  EXPECT_EQ(ToPayload(*own), Hex("04 16  02 00 f5 4e  01 00 00  01 00 05"));

  const auto list = FromPayload<PackIslandExplore::M2C_GET_ISLAND_LIST_INFO>(Hex("03 08  01 00 50"));
  EXPECT_EQ(list->explore_point, 80);
  EXPECT_FALSE(list->island_list);
  EXPECT_FALSE(list->team_list);

  const auto lent = New<PackIslandExplore::HelpHeroDetail>();
  lent->datail_base = Make<PackHero::HeroDetail>([](auto& h) {
    h.hero_id = 7;
    h.ch_hero_id = 9;
  });
  lent->name = "a";
  lent->unique_key = "k";
  lent->is_help = 1;
  const auto got = FromPayload<PackIslandExplore::HelpHeroDetail>(ToPayload(*lent));
  EXPECT_FALSE(got->next_use_time.has_value());
  EXPECT_EQ(got->datail_base->ch_hero_id, 9);
}

TEST(FeatureRecords, TheGuidesAndThePlayedStoriesAreListsOfNumbersAndAReportOneNumber) {
  const auto guides = FromPayload<PackGuides::M2C_GUIDES_INFO>(Hex("01 02  03 00 02 0c 1e"));
  EXPECT_EQ(*guides->guides, (Array<int32_t>{12, 30}));
  EXPECT_FALSE(FromPayload<PackGuides::M2C_GUIDES_INFO>(Hex("00 00"))->guides);

  const auto report = New<PackGuides::C2M_GUIDES_RSYNC_GUIDE>();
  report->id = 97;
  EXPECT_EQ(ToPayload(*report), Hex("01 02  01 00 61"));

  const auto played = New<PackGuides::C2M_CLIENT_DATA_SET>();
  played->plots = Array<int32_t>{101050};
  EXPECT_EQ(ToPayload(*played), Hex("01 02  04 00 01 ba 95 06"));
  EXPECT_EQ(*FromPayload<PackGuides::M2C_CLIENT_DATA_SET>(ToPayload(*played))->plots, (Array<int32_t>{101050}));
}

TEST(FeatureRecords, TheWarsRequestsAndLockHaveTheirLiteralBytes) {
  for (const Bytes& payload :
       {ToPayload(*New<PackGangWar::C2B_GANG_WAR_ENTER_INFO>()), ToPayload(*New<PackGangWar::C2M_GANG_WAR_APPLY>()),
        ToPayload(*New<PackGangWar::M2C_EXIT_BATTELE_SCENE>())}) {
    EXPECT_EQ(payload, Hex("00 00"));
  }
  const auto lock = New<PackGangWar::C2B_SET_PRE_ATTACK_LOCK>();
  lock->occupy_id = 300;
  lock->oper_type = 2;
  EXPECT_EQ(ToPayload(*lock), Hex("02 06  02 00 ac 02  01 00 02"));
  const auto rank =
      FromPayload<PackGangWar::B2C_GANG_WAR_RANK>(ToPayload(*Make<PackGangWar::B2C_GANG_WAR_RANK>([](auto& r) {
    r.my_top_list = Make<PackGangWar::GangTopRankInfo>([](auto& t) {
      t.gang_id = 7;
      t.gang_title = "a";
      t.gang_score = 0;
      t.badge_id = 1;
    });
  })));
  EXPECT_FALSE(rank->enemy_top_list);
  EXPECT_FALSE(rank->my_top_list->top_list);
}

TEST(FeatureRecords, AStrongholdHasNoFieldFiveAndSkipsOneSent) {
  const auto occupy = New<PackGangWar::OccupyInfo>();
  occupy->id = 1;
  occupy->occupy_name = "ab";
  occupy->occupy_head_id = 5;
  occupy->type = 3;
  occupy->cd = 0;
  occupy->online = 1;
  occupy->gang_id = 7;
  occupy->fc = 9;
  occupy->gang_job = 4;
  occupy->occupy_uk = "";
  occupy->order_id = 12;  // The map's own, which never travels.
  const std::string_view before = "01 00 01  03 00 02 61 62  01 00 05";
  const std::string_view after = "01 00 03  01 00 00  01 00 01  01 00 07  01 00 09  01 00 04  01 00 00";
  EXPECT_EQ(ToPayload(*occupy), Hex(Format("11 ce 8e 01  {0}  {1}", before, after)));

  // A field 5 that another build sent is skipped by its length.
  const auto got =
      FromPayload<PackGangWar::OccupyInfo>(Hex(Format("11 ee 8e 01  {0}  02 00 ac 02  {1}", before, after)));
  EXPECT_EQ(*got->type, 3);
  EXPECT_EQ(*got->gang_job, 4);
  EXPECT_EQ(got->order_id, 0);
  EXPECT_FALSE(got->hero_hps);
  EXPECT_FALSE(got->pre_attack_status.has_value());
}

TEST(FeatureRecords, AWarStateKeepsItsAbsentEnemyAndCountApart) {
  const auto state = Make<PackGangWar::B2C_GANG_WAR_ENTER_INFO>([](auto& r) {
    r.stage = 2;
    r.open = 1;
    r.own_gang = Make<PackGangWar::GangWarScoreInfo>([](auto& g) {
      g.gang_title = "Own";
      g.gang_score = 500;
      g.badge_id = 1;
      g.gang_id = 7;
      g.gang_point = 25;
    });
    for (auto* field :
         {&r.time, &r.apply_num, &r.effect, &r.is_apply, &r.is_auto_auto_apply, &r.buff_id, &r.own_ch_point,
          &r.attack_num, &r.prestige, &r.war_status, &r.show_auto_apply, &r.own_ch_score, &r.cycle}) {
      *field = 1;
    }
    r.can_get_award = 1;
  });
  const Bytes bytes = ToPayload(*state);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), Hex("13 ee ff 0b"));
  const auto got = FromPayload<PackGangWar::B2C_GANG_WAR_ENTER_INFO>(bytes);
  EXPECT_FALSE(got->enemy_gang);
  EXPECT_FALSE(got->vaild_num.has_value());
  EXPECT_EQ(got->own_gang->gang_point, 25);
  EXPECT_EQ(*got->can_get_award, 1);
}

}  // namespace
}  // namespace dravik
