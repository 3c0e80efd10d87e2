/*
 * Pins the wire bytes of the activity messages: tollgate ladder, sign-in, score awards, events and
 * adventure points. Records are filled in, encoded and compared with literal payloads, and several
 * of those payloads are then decoded to check what arrives. Some short payloads are written by
 * hand and decoded directly, to show that a list missing from the wire becomes a null list and an
 * absent number an empty optional. The tests share no state, so their order doesn't matter.
 */
#include "features/activity/activity_sign_messages.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/adventure/adventure_messages.h"
#include "features/activity/event/event_messages.h"
#include "features/activity/score_award_messages.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

// Each payload is the highest field id of the record, a bitmap of the fields present, and for each a length slot and
// its value; a list is its count and its items, a nested record its own table.

TEST(ActivityRecords, TheLadderTravelsWithItsStagesPlayersAndAbsentLists) {
  const auto ask = New<PackActivityTollgate::C2B_ACTIVITY_TOLLGATE_LIST>();
  ask->difficult = 2;
  ask->activity_id = 7;
  // Field n is bit n of the bitmap and bit 0 stays clear, so fields 1 and 2 give 2 + 4 = 06.
  EXPECT_EQ(ToPayload(*ask), Hex("02 06  01 00 02  01 00 07"));

  // The appearance has thirteen fields, so its bitmap takes two bytes.
  const auto person = New<PackActivityTollgate::TollgatePerson>();
  person->rank = 1;
  // Text carries its own length inside the slot: slot 03 00 holds 02 61 62.
  person->nick = "ab";
  person->appear = Make<PackCharacter::CharacterAppearBase>([](auto& r) { r.head_id = 5; });
  person->score = 9;
  person->unique_key = "k";
  const auto stage = New<PackActivityTollgate::TollgateItem>();
  stage->id = 1;
  // Three varint bytes, lowest seven bits first: 51 + 87 * 128 + 36 * 16384 = 601011, written b3
  // d7 24.
  stage->chapter_unique_id = 601011;
  stage->difficult = 1;
  stage->status = 2;
  stage->persons = Array{person};
  // This flag must not reach the payload: 3e marks fields 1 to 5, the five set above, and the
  // decoded stage has it false again.
  stage->clicked = true;
  // The persons slot is 1a, 26 bytes: one for the count and 25 for the person, whose own slots are
  // nested inside. Changing a nested value's size changes the enclosing lengths too.
  const Bytes stage_bytes =
      Hex("07 3e  01 00 01  03 00 b3 d7 24  01 00 01  01 00 02"
          "  1a 00 01  06 6e 01 00 01 03 00 02 61 62 06 00 0d 02 00 01 00 05 01 00 09 02 00 01 6b");
  EXPECT_EQ(ToPayload(*stage), stage_bytes);
  const auto got_stage = FromPayload<PackActivityTollgate::TollgateItem>(stage_bytes);
  EXPECT_FALSE(got_stage->clicked);
  EXPECT_FALSE(got_stage->my_score.has_value());
  EXPECT_EQ(*(*got_stage->persons)[0]->appear->head_id, 5);
  EXPECT_FALSE((*got_stage->persons)[0]->heros);

  // The items are left unset, so bit 5 is clear in de 01, which marks fields 1 to 4 and 6 to 8. An
  // id of 8 already needs the second bitmap byte.
  const auto list = New<PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_LIST>();
  list->difficult = 3;
  list->my_value = 450;
  list->my_rank_id = 2;
  list->total_player_num = 10;
  list->activity_id = 7;
  list->get_chapter_award = 0;
  list->get_rank_award = 1;
  const Bytes list_bytes = Hex("08 de 01  01 00 03  02 00 c2 03  01 00 02  01 00 0a  01 00 07  01 00 00  01 00 01");
  EXPECT_EQ(ToPayload(*list), list_bytes);
  EXPECT_FALSE(FromPayload<PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_LIST>(list_bytes)->items);

  // Highest id 2 but bitmap 02: field 1 alone is present, and the list must decode as null, so
  // readers have to check it before use.
  const auto ranks = FromPayload<PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_GET_RANK>(Hex("02 02  01 00 07"));
  EXPECT_FALSE(ranks->ranks);
  const auto board = FromPayload<PackActivityTollgate::ScoreRank>(Hex("02 02  01 00 01"));
  EXPECT_FALSE(board->persons);

  const auto award = New<PackActivityTollgate::M2C_ACTIVITY_TOLLGATE_SHOW_AWARD>();
  award->difficult = 1;
  award->activity_id = 7;
  award->award_sort = 2;
  award->conf_id = 3;
  // 2e marks fields 1, 2, 3 and 5. The gap at 4 shifts no later field, since the bitmap tells
  // which slots follow.
  const Bytes award_bytes = Hex("05 2e  01 00 01  01 00 07  01 00 02  01 00 03");
  EXPECT_EQ(ToPayload(*award), award_bytes);
  EXPECT_FALSE(FromPayload<PackActivityTollgate::M2C_ACTIVITY_TOLLGATE_SHOW_AWARD>(award_bytes)->rank_award_type);
}

TEST(ActivityRecords, TheSignInSignsADayAndItsCalendarMayComeWithoutLists) {
  const auto sign = New<PackActivitySign::C2M_ACTIVITYSIGN_SIGN>();
  sign->active_id = 7;
  // The day is a plain number made of the digits of year, month and day, here four varint bytes.
  sign->datetime = 20261231;
  sign->use_equip = 1;
  EXPECT_EQ(ToPayload(*sign), Hex("03 0e  01 00 07  04 00 ef d2 d4 09  01 00 01"));

  const auto calendar = New<PackActivitySign::M2C_ACTIVITYSIGN_GET_INFO>();
  calendar->active_id = 7;
  calendar->signed_day = Array<int32_t>{20261231};
  // Numbers in a list have no length slot of their own: the 05 covers the count byte and the four
  // bytes of the day.
  const Bytes calendar_bytes = Hex("04 06  01 00 07  05 00 01 ef d2 d4 09");
  EXPECT_EQ(ToPayload(*calendar), calendar_bytes);
  const auto got = FromPayload<PackActivitySign::M2C_ACTIVITYSIGN_GET_INFO>(calendar_bytes);
  EXPECT_EQ(got->signed_day[0], 20261231);
  EXPECT_FALSE(got->login_day);
  EXPECT_FALSE(got->server_data.has_value());
}

TEST(ActivityRecords, AScoreAwardClaimAndAnUpdateWithoutAList) {
  const auto claim = New<PackScoreAward::C2M_SCORE_AWARD>();
  claim->activity_id = 7;
  claim->award_level = 1;
  // An enum travels as its number, here 2.
  claim->award_type = PackScoreAward::AWARD_TYPE_PLUS;
  EXPECT_EQ(ToPayload(*claim), Hex("03 0e  01 00 07  01 00 01  01 00 02"));

  const auto info = New<PackScoreAward::activtyInfo>();
  info->activity_id = 7;
  info->activity_score = 450;
  info->end_time = 1;
  info->datas = Array{Make<PackScoreAward::scoreAwardData>([](auto& r) {
    r.id = 1;
    r.award_level = 1;
    r.normal_award_status = 2;
    r.plus_award_status = 0;
  })};
  const auto reply = New<PackScoreAward::M2C_SCORE_AWARD>();
  reply->info = info;
  // The lengths nest: 1d is 29 bytes of info, and within it 0f is 15 bytes of list, the count and
  // a 14-byte record.
  const Bytes reply_bytes =
      Hex("01 02  1d 00 04 1e 01 00 07 02 00 c2 03 01 00 01 0f 00 01 04 1e 01 00 01 01 00 01 01 00 02 01 00 00");
  EXPECT_EQ(ToPayload(*reply), reply_bytes);
  EXPECT_EQ((*FromPayload<PackScoreAward::M2C_SCORE_AWARD>(reply_bytes)->info->datas)[0]->normal_award_status, 2);
  // An empty bitmap is a valid record: decoding still yields an object, with its list null.
  EXPECT_FALSE(FromPayload<PackScoreAward::M2C_DATA_UPDATE>(Hex("01 00"))->list);
}

TEST(ActivityRecords, TheEventsOfferTheirSetAndLeaveTheFlagsAbsent) {
  const auto detail = New<PackEvent::EventDetail>();
  detail->id = 6;
  detail->tollgate_id_max = 0;
  detail->need_vit = 6;
  detail->tollgate_id_passed = Array<int32_t>{1};
  detail->challenge_time = 3;
  const auto list = New<PackEvent::M2C_EVENT_LIST>();
  list->expire = 100;
  list->data = Array{detail};
  list->use_normal_equip_times = 0;
  // 16 marks fields 1, 2 and 4, so the zero in field 4 is sent while 3, 5 and 6 are absent. In the
  // detail, 6e likewise skips field 4.
  const Bytes bytes = Hex("06 16  01 00 64  13 00 01 06 6e 01 00 06 01 00 00 01 00 06 02 00 01 01 01 00 03  01 00 00");
  EXPECT_EQ(ToPayload(*list), bytes);
  const auto got = FromPayload<PackEvent::M2C_EVENT_LIST>(bytes);
  EXPECT_FALSE(got->next_rare.has_value());
  EXPECT_FALSE(got->is_first.has_value());
  EXPECT_FALSE(got->sub_type_ids);
  EXPECT_FALSE((*got->data)[0]->color_sort_id.has_value());

  const auto buy = New<PackEvent::C2M_EVENT_ADD_CHALLENGE_TIME>();
  buy->shop_id = 31;
  buy->num = 2;
  EXPECT_EQ(ToPayload(*buy), Hex("02 06  01 00 1f  01 00 02"));
  // 12 marks fields 1 and 4; the zero sent in field 4 must not be taken for the absent op_type.
  EXPECT_FALSE(FromPayload<PackEvent::M2C_EVENT_CHANGE>(Hex("05 12  01 00 64  01 00 00"))->op_type.has_value());
}

TEST(ActivityRecords, TheAdventuresPointListHasNoSecondField) {
  const auto points = New<PackAdventure::B2C_GET_POINT_LIST>();
  points->parent_sort_id = 1;
  points->point_list = Array{Make<PackAdventure::pointData>([](auto& r) {
    r.point_id = 2;
    r.status = PackAdventure::POINT_STATUS_OPEN;
  })};
  // 0a marks fields 1 and 3. The point's 04 is its highest id, while 06 marks its first two
  // fields.
  const Bytes bytes = Hex("03 0a  01 00 01  09 00 01 04 06 01 00 02 01 00 01");
  EXPECT_EQ(ToPayload(*points), bytes);
  const auto got = FromPayload<PackAdventure::B2C_GET_POINT_LIST>(bytes);
  EXPECT_FALSE((*got->point_list)[0]->open_time.has_value());
  EXPECT_FALSE((*got->point_list)[0]->first_rank_apper);
  EXPECT_FALSE(FromPayload<PackAdventure::B2C_GET_POINT_LIST>(Hex("03 02  01 00 01"))->point_list);

  const auto box = New<PackAdventure::C2B_GET_POINT_BOX_AWARD>();
  box->parent_sort_id = 1;
  box->point_id = 5;
  EXPECT_EQ(ToPayload(*box), Hex("02 06  01 00 01  01 00 05"));
}

}  // namespace
}  // namespace dravik
