/*
 * Pins the wire form of the main-city messages. Records are encoded and compared with literal
 * bytes, literal bytes are decoded and their fields read back, and the message descriptions that
 * guide the codec are checked for types, optional flags and shared references. Literal bytes
 * matter because a round trip alone would still pass if the encoder and the decoder changed
 * together.
 */
#include "features/main_city/main_city_messages.h"

#include "features/summon/summon_messages.h"
#include "net/codec/message_info.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using namespace PackBuildings;
using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

TEST(MainCityMessages, APositionWithItsProductionHasItsLiteralBytes) {
  const auto detail = New<BuildingsPositionDetail>();
  detail->position_id = 12;
  detail->status = 3;
  detail->buildings_base_id = 21;
  detail->buildings_level = 2;
  detail->data_res = New<BuildingsMadeRes>();
  detail->data_res->cd_info = New<BuildingsCdInfo>();
  detail->data_res->cd_info->cd_id = 7;
  // 2.5 has an exact binary form, so the decoded value can be compared with == below.
  detail->data_res->cd_info->unit = 2.5F;
  const Bytes bytes =
      Hex("09 9e 00  01 00 0c  01 00 03  01 00 15  01 00 02"
          "10 00  03 02  0c 00  09 42 00  01 00 07  04 00 00 00 20 40");
  EXPECT_EQ(ToPayload(*detail), bytes);

  const auto decoded = FromPayload<BuildingsPositionDetail>(bytes);
  EXPECT_EQ(*decoded->status, 3);
  EXPECT_EQ(*decoded->data_res->cd_info->unit, 2.5F);
  // What was never set must come back as absent and not as zero or an empty record, since callers
  // tell the two apart.
  EXPECT_FALSE(decoded->data_res->add_value.has_value());
  EXPECT_FALSE(decoded->cd_info);
  EXPECT_FALSE(decoded->data_watch_tower);
}

TEST(MainCityMessages, ABoostPaysByAByteWhileABuildPaysByABool) {
  const auto boost = New<C2M_BUILDINGS_USE_EXTRA_ADD_ITEM>();
  boost->position_id = 12;
  boost->buildings_base_id = 21;
  boost->item_id = 21011702;
  boost->item_count = 1;
  boost->is_use_gold = 1;
  EXPECT_EQ(ToPayload(*boost), Hex("05 3e  01 00 0c  01 00 15  04 00 f6 b9 82 0a  01 00 01  01 00 01"));

  const auto build = New<C2M_BUILDINGS_POSITION_BULILD>();
  build->position_id = 12;
  build->buildings_base_id = 22;
  // An explicit false is a value and is sent; it is not treated like a field left out.
  build->use_gold = false;
  EXPECT_EQ(ToPayload(*build), Hex("03 0e  01 00 0c  01 00 16  01 00 00"));

  const auto buy = New<C2M_BUY_BUILDINGS_RESOURCES>();
  buy->type = 2;
  buy->buy_num = 3600;
  buy->total_price = 300;
  EXPECT_EQ(ToPayload(*buy), Hex("03 0e  01 00 02  02 00 90 1c  02 00 ac 02"));

  using enum PBMSG_DATATYPE;
  // A byte of 1 and a true look alike once encoded, so the declared types are checked on the
  // descriptions as well.
  EXPECT_EQ(GetPBMsgInfo<C2M_BUILDINGS_USE_EXTRA_ADD_ITEM>().GetFldInfoById(5)->iDataType, PBDT_UINT8);
  EXPECT_EQ(GetPBMsgInfo<C2M_BUILDINGS_POSITION_CD_SPEED_UP>().GetFldInfoById(6)->iDataType, PBDT_BOOL);
  EXPECT_EQ(GetPBMsgInfo<BuildingsMadeRes>().GetFldInfoById(2)->iDataType, PBDT_FLOAT);
}

TEST(MainCityMessages, AbsentFieldsStayAbsent) {
  const auto update = FromPayload<M2C_BUILDINGS_POSITION_UPDATE>(Hex("05 08  01 00 02"));
  EXPECT_FALSE(update->data);
  EXPECT_FALSE(update->team_num_total.has_value());
  // The one field present lands in the free count, not in the total before it.
  EXPECT_EQ(update->team_num_free, 2);

  // A required field that the wire lacks refuses the record; on a new one it refuses to be read.
  EXPECT_FALSE(CPBDecode::Decode(&GetPBMsgInfo<BuildingsPositionDetail>(), Hex("09 04 00  01 00 01")).record);
  const auto detail = New<BuildingsPositionDetail>();
  // position_id is required, so reading it unset throws. The optional status can be asked first or
  // read with a fallback.
  EXPECT_THROW((void)*detail->position_id, NullError);
  EXPECT_FALSE(detail->status.has_value());
  EXPECT_EQ(detail->status.value_or(-1), -1);

  // A message without content still decodes to a record, so its arrival can be handled.
  EXPECT_TRUE(FromPayload<M2C_BUY_BUILDINGS_RESOURCES>(Hex("00 00")));
}

TEST(MainCityMessages, ATowerRewardAndACollectionDecodeFromTheirBytes) {
  const auto tower = FromPayload<PackWatchTower::M2C_WATCH_TOWER_GET_REWARD>(
      Hex("05 3e  01 00 08  01 00 05  02 00 ac 02  01 00 0a  02 00 e8 07"));
  EXPECT_EQ(*tower->building_base_id, 8);
  EXPECT_EQ(tower->now_iron, 300);
  EXPECT_EQ(tower->now_silver, 1000);

  // The collection of a daxue: its position's state and one hero, new to the player.
  const auto award = FromPayload<M2C_BUILDINGS_POSITION_AWARD>(
      Hex("09 4e 02  01 00 0d  01 00 1b  01 00 05  06 00 09 02 00 01 00 0d"
          "15 00 01  0c 1e 10  02 00 99 59  01 00 05  01 00 02  01 00 00  02 00 e5 07"));
  EXPECT_EQ(*award->data->position_id, 13);
  ASSERT_EQ(award->heros->size(), 1);
  // The hero's two ids are separate fields, and mixing them up would show here.
  EXPECT_EQ(*(*award->heros)[0]->hero_id, 11417);
  EXPECT_EQ(*(*award->heros)[0]->ch_hero_id, 997);
  EXPECT_FALSE((*award->heros)[0]->fight_capacity.has_value());
}

TEST(MainCityMessages, DescriptionsAreBuiltOnceWithTheirFamilies) {
  const CPBMessageInfo& detail = GetPBMsgInfo<BuildingsPositionDetail>();
  // Compares addresses: a description is built once and then reused, so references to it can be
  // kept and compared.
  EXPECT_EQ(&detail, &GetPBMsgInfo<BuildingsPositionDetail>());
  EXPECT_EQ(detail.strPkgName, "PackBuildings");
  EXPECT_EQ(detail.strMsgName, "BuildingsPositionDetail");
  // A nested field points at the very description its own type returns, even though the tower
  // belongs to another package.
  EXPECT_EQ(detail.GetFldInfoById(8)->pMsgInfoRef, &GetPBMsgInfo<PackWatchTower::WatchTower>());
  EXPECT_EQ(GetPBMsgInfo<PackWatchTower::WatchTower>().strPkgName, "PackWatchTower");
  EXPECT_TRUE(detail.GetFldInfoById(2)->bOptional);
  EXPECT_FALSE(detail.GetFldInfoById(1)->bOptional);
  // The dispatch finds a handler by this number, so a changed opcode would send the message
  // elsewhere.
  EXPECT_EQ(ToInt(M2C_BUILDINGS_POSITION_UPDATE::kOpcode), 5011);
  EXPECT_EQ(ToInt(PackWatchTower::C2M_WATCH_TOWER_GET_REWARD::kOpcode), 4904);
}

}  // namespace
}  // namespace dravik
