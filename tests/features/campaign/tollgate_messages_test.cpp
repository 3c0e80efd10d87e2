/*
 * Pins the byte layout of the campaign messages by encoding and decoding them against literal
 * payloads, then checks the field descriptions behind that codec. A table opens with a highest
 * field id and a presence bitmap, lowest byte first, in which bit n stands for field n. The
 * present fields follow in id order, each behind a two-byte little-endian length, so a changed id
 * or type shows up as different bytes.
 */
#include "features/campaign/tollgate_messages.h"

#include "features/campaign/riskway/riskway_messages.h"
#include "net/codec/message_info.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"

namespace dravik::PackTollgate {
namespace {

using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

TEST(CampaignWire, AnEntryHasItsLiteralBytes) {
  const auto entry = New<C2M_TOLLGATE_ENTRY_NEW>();
  entry->tollgate_id = 111010;
  entry->version = 3;
  entry->zhenrong_id = 1;
  entry->active_id = 0;
  entry->is_use_color_restrain = false;
  // Zero and false are values that were set, so they still take a bit in the mask 3e and three
  // bytes each. 111010 is the varint a2 e3 06: 34 + 99 * 128 + 6 * 16384.
  EXPECT_EQ(ToPayload(*entry), Hex("05 3e  03 00 a2 e3 06  01 00 03  01 00 01  01 00 00  01 00 00"));
}

TEST(CampaignWire, TheProgressStartsAtFieldTwoAndKeepsAbsentListsNull) {
  // The mask 2c sets bits 2, 3 and 5. A list's bytes begin with its count, so 04 00 01 b7 e3 06 is
  // four bytes holding one element, 111031.
  const Bytes bytes = Hex("05 2c  03 00 a2 e3 06  04 00 01 b7 e3 06  04 00 01 a2 e3 06");
  const auto info = FromPayload<M2C_TOLLGATE_INFO>(bytes);
  EXPECT_EQ(*info->pass_tollgate_id, 111010);
  EXPECT_EQ(*info->passed_hard_tollgates, (Array<int32_t>{111031}));
  // Field 4 has no bit, which must give null and not an empty list; encoding it again has to leave
  // it out as well, or the round trip below would differ.
  EXPECT_FALSE(info->revive_tollgates);
  EXPECT_EQ(*info->achieves, (Array<int32_t>{111010}));
  EXPECT_EQ(ToPayload(*info), bytes);
  EXPECT_EQ(GetPBMsgInfo<M2C_TOLLGATE_INFO>().GetFldInfoById(1), nullptr);
}

TEST(CampaignWire, AWinIsReadFromItsLiteralBytes) {
  // Ids up to 15 need two mask bytes: ce sets bits 1, 2, 3, 6 and 7, and 02 sets bit 9.
  const Bytes bytes =
      Hex("0f ce 02  01 00 01  01 00 07"
          "05 00 01 00 05 ac 02"                                 // 300 of item 5.
          "0f 00 01  04 1e 01 00 01 01 00 00 01 00 02 01 00 28"  // One hero from level 1 to 2.
          "01 00 01  05 00 02 02 01 00 05");                     // First clear; a combo of 5.
  const auto finish = FromPayload<M2C_TOLLGATE_FINISH>(bytes);
  EXPECT_TRUE(*finish->is_win);
  EXPECT_EQ(*finish->tollgate_id, 7);
  // The 5 is the item's key in an integer-keyed map, not a position.
  EXPECT_EQ((*finish->reward_equips)[5], 300);
  EXPECT_EQ(*(*finish->heros_upgrade)[0]->new_exp, 40);
  EXPECT_TRUE(*finish->is_first);
  EXPECT_FALSE(finish->achieve_id);
  EXPECT_EQ(*finish->evaluate->max_combo, 5);
  EXPECT_FALSE(finish->evaluate->heros_score);
  EXPECT_FALSE(finish->is_leave.has_value());
  EXPECT_EQ(ToPayload(*finish), bytes);
}

TEST(CampaignWire, ARefusedReviveNamesItsError) {
  const auto revive = FromPayload<M2C_TOLLGATE_REVIVE>(Hex("05 3e  01 00 01  01 00 02  01 00 03  01 00 04  01 00 07"));
  EXPECT_EQ(*revive->skill_random, 3);
  EXPECT_EQ(*revive->supply_random, 4);
  EXPECT_EQ(*revive->error_id, 7);

  const auto request = New<C2M_TOLLGATE_REVIVE>();
  request->index = 1;
  request->is_ad = 0;
  EXPECT_EQ(ToPayload(*request), Hex("02 06  01 00 01  01 00 00"));
}

TEST(CampaignWire, ASweepListsEachTimesItems) {
  // This table stops at id 1 although the type goes up to 4; the reader accepts that and leaves
  // the later fields null.
  EXPECT_FALSE(FromPayload<M2C_TOLLGATE_QUICK_FIN>(Hex("01 02  01 00 07"))->rewards);

  // Lengths cover whole fields: 0e spans the rewards and 09 the equips inside them. A record in a
  // list has no length of its own and starts at once with its id and mask.
  const Bytes bytes = Hex("04 06  01 00 07  0e 00 01  01 02 09 00 01  02 06 01 00 09 01 00 02");
  const auto sweep = FromPayload<M2C_TOLLGATE_QUICK_FIN>(bytes);
  const Ref<PackReward::RewardEquipItem> item = (*(*sweep->rewards)[0]->equips)[0];
  EXPECT_EQ(*item->equip_id, 9u);
  EXPECT_EQ(*item->num, 2u);
  EXPECT_EQ(ToPayload(*sweep), bytes);

  const auto request = New<C2M_TOLLGATE_QUICK_FIN>();
  request->tollgate_id = 7;
  request->times = 3;
  EXPECT_EQ(ToPayload(*request), Hex("02 06  01 00 07  01 00 03"));
}

TEST(CampaignWire, TheTracksHaveTheirLiteralBytes) {
  const auto milestones = FromPayload<PackRiskWay::M2C_RISKWAY_GET_INFO>(Hex("02 06  03 00 a2 e3 06  03 00 02 02 03"));
  EXPECT_EQ(*milestones->max_tollgate_id, 111010);
  EXPECT_EQ(*milestones->rewarded_ids, (Array<int32_t>{2, 3}));
  const auto claim = New<PackRiskWay::C2M_RISKWAY_GET_REWARD>();
  claim->risk_way_id = 4;
  EXPECT_EQ(ToPayload(*claim), Hex("01 02  01 00 04"));

  const auto timed = FromPayload<PackTimeReward::M2C_TIMEREWARD_GET_INFO>(Hex("02 06  01 00 64  01 00 01"));
  EXPECT_EQ(*timed->cd_expire, 100);
  EXPECT_EQ(*timed->rewarded_id, 1);
}

TEST(CampaignWire, RequestsWithoutFieldsAreEmptyTables) {
  // Even a table without fields writes its header: highest id 0 and one empty mask byte.
  EXPECT_EQ(ToPayload(*New<C2M_TOLLGATE_ENTRY_RETRY>()), Hex("00 00"));
  EXPECT_EQ(ToPayload(*New<PackRiskWay::C2M_RISKWAY_GET_INFO>()), Hex("00 00"));
  EXPECT_EQ(ToPayload(*New<PackTimeReward::C2M_TIMEREWARD_GET_INFO>()), Hex("00 00"));
  EXPECT_EQ(ToPayload(*New<PackTimeReward::C2M_TIMEREWARD_GET_REWARD>()), Hex("00 00"));
  EXPECT_TRUE(GetPBMsgInfo<C2M_TOLLGATE_ENTRY_RETRY>().Fields().empty());
}

TEST(CampaignWire, NestedRecordsShareOneDescription) {
  const CPBMessageInfo& finish = GetPBMsgInfo<M2C_TOLLGATE_FINISH>();
  // Addresses are compared, not contents: repeated lookups and references from parent fields must
  // reach the same description object.
  EXPECT_EQ(&finish, &GetPBMsgInfo<M2C_TOLLGATE_FINISH>());
  EXPECT_EQ(finish.strPkgName, "PackTollgate");
  EXPECT_EQ(finish.GetFldInfoById(6)->pMsgInfoRef, &GetPBMsgInfo<upgrade_info>());
  EXPECT_EQ(GetPBMsgInfo<M2C_TOLLGATE_QUICK_FIN>().GetFldInfoById(4)->pMsgInfoRef, &GetPBMsgInfo<upgrade_info>());
  EXPECT_EQ(GetPBMsgInfo<TollgateActiveFinishInfo>().GetFldInfoById(4)->pMsgInfoRef, &GetPBMsgInfo<ActiveTollgate>());
  EXPECT_EQ(GetPBMsgInfo<M2C_TOLLGATE_ACTIVE_INFO>().GetFldInfoById(2)->pMsgInfoRef, &GetPBMsgInfo<ActiveTollgate>());
  // Only reward_equips, field 3, is keyed by integers; the streamed id names the field that fails.
  for (const CPBFieldInfo& field : finish.Fields()) EXPECT_EQ(field.bIsIntHash, field.fld_id == 3) << field.fld_id;
  EXPECT_EQ(GetPBMsgInfo<ActivityTollgateFinishInfo>().GetFldInfoById(10)->iDataType, PBMSG_DATATYPE::PBDT_UINT8);
  EXPECT_EQ(GetPBMsgInfo<PackRiskWay::M2C_RISKWAY_GET_INFO>().strPkgName, "PackRiskWay");
}

}  // namespace
}  // namespace dravik::PackTollgate
