#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_messages.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

// Each payload is the highest field id that the record describes, a bitmap of the fields present, and for each a length
// slot and its value. A list begins with its count, and its records follow one another without slots.

TEST(GangRecords, RequestsWithoutFieldsAreEmpty) {
  for (const Bytes& payload :
       {ToPayload(*New<PackGang::C2B_GANG_GET_SELF_GANG_INFO>()), ToPayload(*New<PackGang::C2B_GANG_MEMBER_LEAVE>()),
        ToPayload(*New<PackGang::C2B_GANG_JIREN_APPLY>()), ToPayload(*New<PackGang::C2B_GANG_APPLY_DENY_ALL>()),
        ToPayload(*New<PackGang::B2C_GANG_SET_DATA>()), ToPayload(*New<PackGangBoss::C2B_GANG_BOSS_TOPLIST>()),
        ToPayload(*New<PackGangBossNew::C2B_GANG_BOSS_NEW_TOPLIST>())}) {
    EXPECT_EQ(payload, Hex("00 00"));
  }
}

TEST(GangRecords, AFoundingHasItsLiteralBytes) {
  const auto create = New<PackGang::C2M_GANG_CREATE>();
  create->title = "ab";
  create->badge_id = 3;
  create->is_direct_join = 1;
  create->arena_big_level = 0;
  create->language_id = "en";
  EXPECT_EQ(ToPayload(*create), Hex("05 3e  03 00 02 61 62  01 00 03  01 00 01  01 00 00  03 00 02 65 6e"));
}

TEST(GangRecords, AKickHasNoFieldTwoAndAMemberSkipsOne) {
  const Bytes kick = Hex("05 3a  03 00 02 6b 31  03 00 02 6b 32  02 00 01 41  02 00 01 47");
  const auto got = FromPayload<PackGang::B2C_GANG_KICKOUT_MEMBER>(kick);
  EXPECT_EQ(got->leader_unique_key, "k1");
  EXPECT_EQ(got->member_unique_key, "k2");
  EXPECT_EQ(got->title, "G");
  EXPECT_EQ(ToPayload(*got), kick);

  const auto member = New<PackGang::GangMemberData>();
  member->id = 7;
  member->gang_job = 4;
  member->unique_key = "u";
  EXPECT_EQ(ToPayload(*member), Hex("15 82 10 00  01 00 07  01 00 04  02 00 01 75"));
  // A field at id 2, which the record does not describe, is skipped by its length.
  const auto skipped = FromPayload<PackGang::GangMemberData>(Hex("03 0e  01 00 07  02 00 05 09  02 00 01 41"));
  EXPECT_EQ(skipped->id, 7);
  EXPECT_EQ(skipped->nick, "A");
  EXPECT_FALSE(skipped->gang_job.has_value());
}

TEST(GangRecords, TheBossRankingsCarryOnlyIdFiveAndWideScores) {
  const auto ranking = New<PackGangBoss::B2C_GANG_BOSS_TOPLIST>();
  const auto row = New<PackGangBoss::gangBossToplistItem>();
  row->id = 1;
  row->score = int64_t{5'000'000'000};
  row->rank = 1;
  row->times = 2;
  row->nick = "A";
  ranking->toplist = Array{row};
  const Bytes bytes = Hex("05 20  17 00 01  05 3e 01 00 01 05 00 80 e4 97 d0 12 01 00 01 01 00 02 02 00 01 41");
  EXPECT_EQ(ToPayload(*ranking), bytes);
  EXPECT_EQ(FromPayload<PackGangBoss::B2C_GANG_BOSS_TOPLIST>(bytes)->toplist[0]->score, 5'000'000'000);

  // The new boss's ranking row: the same id, the damage as 64 bits, its key, and a background that never travels.
  const auto fresh = New<PackGangBossNew::gangBossToplistItem>();
  fresh->id = 1;
  fresh->harm = int64_t{5'000'000'000};
  fresh->rank = 1;
  fresh->times = 2;
  fresh->nick = "A";
  fresh->uk = "u";
  fresh->showbg = true;
  const auto decoded = FromPayload<PackGangBossNew::gangBossToplistItem>(ToPayload(*fresh));
  EXPECT_EQ(decoded->harm, 5'000'000'000);
  EXPECT_EQ(decoded->uk, "u");
  EXPECT_FALSE(decoded->showbg);
  EXPECT_FALSE(decoded->heros);
}

TEST(GangRecords, TheBossStatesSkipTheirEmptyIds) {
  const auto base = New<PackGangBossNew::GangBossBase>();
  base->max_star = 5;
  base->star = 2;
  base->next_star = 3;
  base->end_time = 100;
  base->star_up_end_time = 0;
  base->next_time = 200;
  base->hp = int64_t{5'000'000'000};
  base->max_hp = int64_t{6'000'000'000};
  base->color = 3;
  const auto info = New<PackGangBossNew::B2C_GANG_BOSS_NEW_INFO>();
  info->boss_base = base;
  info->is_new_join = 1;
  const Bytes bytes = ToPayload(*info);
  // Ids 1 and 6 only: the highest is 6, and the bitmap holds bits 1 and 6.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 2), Hex("06 42"));
  const auto got = FromPayload<PackGangBossNew::B2C_GANG_BOSS_NEW_INFO>(bytes);
  EXPECT_EQ(got->boss_base->max_hp, 6'000'000'000);
  EXPECT_FALSE(got->boss_base->is_rare.has_value());
  EXPECT_FALSE(got->toplist);
  EXPECT_FALSE(got->evaluate.has_value());

  const auto old = New<PackGangBoss::B2C_GANG_BOSS_INFO>();
  old->boss_base = New<PackGangBoss::GangBossBase>();
  old->boss_base->max_star = 5;
  old->boss_base->star = 2;
  old->boss_base->next_star = 2;
  old->boss_base->end_time = 1;
  old->boss_base->star_up_end_time = 1;
  old->boss_base->next_time = 1;
  old->boss_base->hp = 1;
  old->boss_base->max_hp = 1;
  old->times = 3;
  old->toplist.Ensure();
  const Bytes old_bytes = ToPayload(*old);
  // Ids 1, 3 and 5: nothing at 4.
  EXPECT_EQ(Bytes(old_bytes.begin(), old_bytes.begin() + 2), Hex("05 2a"));
}

}  // namespace
}  // namespace dravik
