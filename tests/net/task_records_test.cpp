/*
 * Pins the byte layout of the task, achievement, season and sign-in records. Requests go through
 * ToPayload alone and are compared with literal bytes. Replies are mostly decoded from literal
 * bytes by FromPayload, and a few records are checked in both directions so that an encoder and a
 * decoder wrong in the same way cannot agree. The cases share no state; each builds its own
 * records with New or Make.
 */
#include "features/summon/summon_messages.h"
#include "features/task/achieve/achieve_messages.h"
#include "features/task/season/lantu_messages.h"
#include "features/task/sign/sign_messages.h"
#include "features/task/task_messages.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

// Each payload is the highest field id of the record, a bitmap of the fields present, and for each a length slot and
// its value; a list is its count and its items, a nested record its own table.

TEST(TaskRecords, RequestsWithoutFieldsAreEmpty) {
  // A record without fields still has its two-byte head: highest id 0 and an empty bitmap. An
  // empty payload would not match.
  for (const Bytes& payload :
       {ToPayload(*New<PackTask::C2M_PEERAGE_UPGRADE>()), ToPayload(*New<PackDailyTask::C2M_DAILY_TASK_GET_INFO>()),
        ToPayload(*New<PackLantu::C2M_LANTU_INFO>()), ToPayload(*New<PackLantu::C2M_LANTU_VISION_DAILY_STAR_REWARD>()),
        ToPayload(*New<PackNormalAchieve::C2M_NORMAL_ACHIEVE_MAIN>()),
        ToPayload(*New<PackDailySign::C2M_DAILYSIGN_GET_INFO>())}) {
    EXPECT_EQ(payload, Hex("00 00"));
  }
}

// Bit n of the bitmap stands for field id n, so 06 is fields 1 and 2, and 0e is fields 1 to 3. A
// length slot is two bytes, low byte first, and the number behind it takes seven bits a byte: 217
// is d9 01, since 0x59 + 1 * 128 = 217, and its slot is 02 00.
TEST(TaskRecords, TheRequestsHaveTheirLiteralBytes) {
  const struct {
    Bytes payload;
    Bytes expected;
  } cases[] = {
      {ToPayload(*Make<PackTask::C2M_TASK_CLIENT_FINISH>([](auto& r) {
    r.task_type = 217;
    r.param1 = 25;
  })),
       Hex("02 06  02 00 d9 01  01 00 19")},
      {ToPayload(*Make<PackTask::C2M_PEERAGE_FETCH_TASK_REWARD>([](auto& r) { r.task_id = 20001; })),
       Hex("01 02  03 00 a1 9c 01")},
      {ToPayload(*Make<PackDailyTask::C2M_DAILY_TASK_CD_QUICK>([](auto& r) { r.id = 30102; })),
       Hex("01 02  03 00 96 eb 01")},
      {ToPayload(*Make<PackLantu::C2M_LANTU_STAR_REWARD>([](auto& r) {
    // A false flag is still written, as a slot of length 1 and a zero byte; it does not drop out
    // of the bitmap.
    r.level = 10;
    r.is_vision = false;
  })),
       Hex("02 06  01 00 0a  01 00 00")},
      {ToPayload(*Make<PackLantu::C2M_LANTU_MAIDUAN>([](auto& r) { r.star = 50; })), Hex("01 02  01 00 32")},
      {ToPayload(*Make<PackSign::C2M_SIGN_AWARD>([](auto& r) {
    r.unique_id = 101;
    r.day_num = 1;
  })),
       Hex("02 06  01 00 65  01 00 01")},
      {ToPayload(*Make<PackDailySign::C2M_DAILYSIGN_SIGN>([](auto& r) {
    r.sign_month = 12;
    r.sign_day = 31;
    r.is_use_gold = 1;
  })),
       Hex("03 0e  01 00 0c  01 00 1f  01 00 01")},
      {ToPayload(*Make<PackNormalAchieve::C2M_NORMAL_ACHIEVE_REWARD>([](auto& r) { r.id = 7; })),
       Hex("01 02  01 00 07")},
  };
  for (const auto& each : cases) EXPECT_EQ(each.payload, each.expected);
}

TEST(TaskRecords, SparseRepliesKeepTheirFieldIds) {
  // A skip's answer has no field 2; the season's daily gift has its field 3 alone.
  const auto skip = Make<PackDailyTask::M2C_DAILY_TASK_CD_QUICK>([](auto& r) {
    r.id = 5;
    r.task_info = Make<PackDailyTask::M2C_DAILY_TASK_GET_INFO>([](auto& info) {
      info.cd_times = 0;
      info.cd_timestmp = 7;
    });
  });
  // Bitmap 0a is fields 1 and 3. The nested record takes 08 00 as its length, which counts its own
  // head of two bytes and two values of three bytes each. Its bitmap 0c is fields 2 and 3:
  // cd_times is present although it is 0, while the unset tasks and gang_cd leave no trace.
  const Bytes skip_bytes = Hex("03 0a  01 00 05  08 00  04 0c  01 00 00  01 00 07");
  EXPECT_EQ(ToPayload(*skip), skip_bytes);
  const auto got_skip = FromPayload<PackDailyTask::M2C_DAILY_TASK_CD_QUICK>(skip_bytes);
  EXPECT_EQ(got_skip->task_info->cd_timestmp, 7);
  EXPECT_FALSE(got_skip->task_info->tasks);
  EXPECT_FALSE(got_skip->task_info->gang_cd.has_value());

  const auto gift = Make<PackLantu::M2C_LANTU_VISION_DAILY_STAR_REWARD>([](auto& r) {
    r.vision = Make<PackLantu::VisionInfo>([](auto& v) {
      v.star = 100;
      v.reward_level = 1;
      v.vision_reward_level = 0;
    });
  });
  // Bitmap 08 is field 3 alone. Inside it, 16 is fields 1, 2 and 4, so vision_reward_level has id
  // 4 and the gap at id 3 must stay. The nested length is 2 + 3 * 3 = 11, or 0b.
  const Bytes gift_bytes = Hex("03 08  0b 00  06 16  01 00 64  01 00 01  01 00 00");
  EXPECT_EQ(ToPayload(*gift), gift_bytes);
  EXPECT_FALSE(FromPayload<PackLantu::M2C_LANTU_VISION_DAILY_STAR_REWARD>(gift_bytes)->vision->is_vision_buy);
}

TEST(TaskRecords, ADailyTaskIdIsUnsignedAndItsCoolDownOptional) {
  const auto task = Make<PackDailyTask::dailyTaskInfo>([](auto& r) {
    r.id = 30101U;
    r.value = 1;
    r.target = 3;
    r.status = 0;
    r.next_rare_son = 2;
    r.next_rare_mom = 5;
    r.rare_id = 30900;
  });
  // Ids up to 8 need nine bits, so the bitmap grows to two plain bytes, low byte first: 0x01de is
  // fields 1 to 4 and 6 to 8. Only id 5 is missing, which is the unset next_refresh_time. The
  // bitmap is not a seven-bit number like the values: read that way, de 01 would lose field 8.
  const Bytes bytes = Hex("08 de 01  03 00 95 eb 01  01 00 01  01 00 03  01 00 00  01 00 02  01 00 05  03 00 b4 f1 01");
  EXPECT_EQ(ToPayload(*task), bytes);
  const auto got = FromPayload<PackDailyTask::dailyTaskInfo>(bytes);
  EXPECT_EQ(got->id, 30101U);
  EXPECT_FALSE(got->next_refresh_time.has_value());
}

TEST(TaskRecords, TheStarRewardsItemsAreAnIntKeyedMap) {
  const auto reward = Make<PackLantu::M2C_LANTU_STAR_REWARD>([](auto& r) {
    r.level = 10;
    r.is_vision = true;
    r.vision = Make<PackLantu::VisionInfo>([](auto& v) {
      v.star = 950;
      v.reward_level = 10;
      v.vision_reward_level = 0;
    });
    r.equips.Ensure().Set(21010106, 2);
  });
  // No literal bytes here: the map is judged by what comes back, so the test holds the key and
  // count but not their layout.
  const auto got = FromPayload<PackLantu::M2C_LANTU_STAR_REWARD>(ToPayload(*reward));
  EXPECT_TRUE(got->is_vision);
  EXPECT_EQ(got->equips->Get(21010106), 2);
  EXPECT_FALSE(got->mail_equips);
  EXPECT_FALSE(got->is_full.has_value());
}

TEST(TaskRecords, RepliesWithTheirOptionalPartsAbsent) {
  // The head names 2 as the highest id while the bitmap 02 holds field 1 alone, so data comes back
  // null rather than as an empty record.
  const Bytes claim = Hex("02 02  01 00 07");
  const auto achieve = FromPayload<PackNormalAchieve::M2C_NORMAL_ACHIEVE_REWARD>(claim);
  EXPECT_EQ(achieve->id, 7);
  EXPECT_FALSE(achieve->data);

  // 500 is f4 03, since 0x74 + 3 * 128 = 500. The amounts left out are told apart from amounts of
  // zero by has_value.
  const auto amounts = FromPayload<PackTask::M2C_PEERAGE_FETCH_TASK_REWARD>(Hex("04 06  03 00 a1 9c 01  02 00 f4 03"));
  EXPECT_EQ(amounts->task_id, 20001);
  EXPECT_EQ(amounts->silver, 500);
  EXPECT_FALSE(amounts->exp.has_value());
  EXPECT_FALSE(amounts->iron.has_value());

  // The list's slot of 3 covers its count, 2, and the items 1 and 2. Field 2 is absent, so
  // signed_day is null and not an empty list.
  const auto calendar = FromPayload<PackDailySign::M2C_DAILYSIGN_GET_INFO>(Hex("03 0a  01 00 0c  03 00 02 01 02"));
  EXPECT_EQ(calendar->my_month, 12);
  EXPECT_FALSE(calendar->signed_day);
  EXPECT_EQ(calendar->login_day[1], 2);

  const auto award = FromPayload<PackSign::M2C_SIGN_AWARD>(Hex("03 06  01 00 65  01 00 03"));
  EXPECT_EQ(award->day_num, 3);
  EXPECT_FALSE(award->hero_data);
}

}  // namespace
}  // namespace dravik
