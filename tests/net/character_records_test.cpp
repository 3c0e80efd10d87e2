#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "net/records/character_messages.h"
#include "net/records/sys_info.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using namespace PackCharacter;
using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

// Each payload is the highest field id of the record, a bitmap of the fields present, and for each a length slot and
// its value; a nested record is its own table.

TEST(CharacterRecords, TheLoginsRepliesDecodeWithTheirOptionalPartsAbsent) {
  const auto list = FromPayload<B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID>(Hex("05 04  01 00 05"));
  EXPECT_EQ(*list->online_gcid, 5U);
  EXPECT_FALSE(list->arr_character);
  EXPECT_FALSE(list->is_test_server.has_value() || list->ban_type.has_value() || list->ban_expire.has_value());

  const auto refused = FromPayload<B2C_CHARACTER_CREATE_NEW_CHARACTER>(Hex("02 02  01 00 05"));
  EXPECT_EQ(*refused->error_id, 5);
  EXPECT_FALSE(refused->character);
  EXPECT_EQ(CPBDecode::Decode(&GetPBMsgInfo<B2C_CHARACTER_CREATE_NEW_CHARACTER>(), Hex("02 00")).error,
            "required field not found:B2C_CHARACTER_CREATE_NEW_CHARACTER.error_id!");

  // An update of nothing but the character's id: its highest id is still 38, so its bitmap has five bytes.
  const auto update = FromPayload<M2C_CHARACTER_UPDATE_ATTRIB>(Hex("01 02  09 00  26 02 00 00 00 00  01 00 01"));
  EXPECT_EQ(*update->ch->gcid, 1U);
  EXPECT_FALSE(update->ch->level.has_value() || update->ch->nick.has_value() || update->ch->exp.has_value());
}

TEST(SysInfoRecords, TheLoadTestCarriesItsListOnlyWhenSetAndTheTimeZoneMayBeNegative) {
  const auto press = Make<PackSysInfo::C2M_PRESS_TEST>([](auto& r) {
    r._int32 = 1;
    r._string = "";
    r._float = 0.0F;
  });
  EXPECT_EQ(ToPayload(*press), Hex("04 0e  01 00 01  01 00 00  04 00 00 00 00 00"));
  press->_r_int32.Ensure();
  EXPECT_EQ(ToPayload(*press), Hex("04 1e  01 00 01  01 00 00  04 00 00 00 00 00  01 00 00"));

  const auto time = Make<PackSysInfo::B2C_GET_SERVER_TIME>([](auto& r) {
    r.timezone = -5;
    r.ctime = 0;
    r.dtime = 0;
  });
  EXPECT_EQ(*FromPayload<PackSysInfo::B2C_GET_SERVER_TIME>(ToPayload(*time))->timezone, -5);
}

}  // namespace
}  // namespace dravik
