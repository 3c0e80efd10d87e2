/*
 * Pins the wire format of fight messages by comparing encoder output with literal bytes and
 * decoding literal bytes back into records. Requests are built field by field and encoded with
 * ToPayload, while replies go through FromPayload and, in one case, back again. Since client and
 * server must agree on these bytes, a changed field id, order or width shows up here even when a
 * plain round trip would still succeed.
 */
#include "battle/protocol/fight_messages.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"

namespace dravik::PackFight {
namespace {

using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

// Creates the list if it is still unset, then returns the new element so that calls can nest from
// the outermost list inwards.
template <class T>
Ref<T> Append(Repeated<T>& list) {
  return list.Ensure().emplace_back(New<T>());
}

TEST(BattleWire, AMoveHasItsLiteralBytes) {
  const auto swap = New<FightOpSwap>();
  swap->first = 11;
  swap->second = 12;
  const auto match = Append<MatchUnit>(Append<CleanCombo>(swap->clean_combos)->match_infos);
  match->match_type = 1;
  Append<MatchUnitItem>(match->item_info)->position = 11;
  const auto frozen = Append<MatchUnitItem>(match->item_info);
  frozen->position = 12;
  frozen->ice_layer = 1;
  const auto bonus = Append<PluzzlesItem>(swap->bonus);
  bonus->zhu_position = 12;
  bonus->color = 7;

  const auto unit = New<FightUnit>();
  // Zero is set on purpose: a set field is written even when it is zero, while an unset one, like
  // the first piece's ice_layer, leaves no bytes.
  unit->fight_sequence_id = 0;
  unit->op = 2;
  unit->op_swap = swap;
  const auto request = New<C2M_FIGHT_CHECK>();
  request->packet_seq_id = 7;
  request->op_unit = unit;

  EXPECT_EQ(ToPayload(*request), Hex("03 06  01 00 07"
                                     "3d 00  12 0e 00 00  01 00 00  01 00 02"             // The unit.
                                     "31 00  08 56 00  01 00 0b  01 00 0c"                // The swap.
                                     "1b 00 01  01 02  16 00 01  02 06"                   // One combo of one match.
                                     "0e 00 02  02 02 01 00 0b  02 06 01 00 0c 01 00 01"  // Its pieces.
                                     "01 00 01"                                           // Its type.
                                     "09 00 01  05 06  01 00 0c  01 00 07"));             // The bonus piece.
}

TEST(BattleWire, TheEnemysTurnIsReadFromItsLiteralBytes) {
  const Bytes bytes =
      Hex("08 92 00  01 00 08"
          "1b 00 01  12 06 04 00  01 00 03  01 00 01"           // One skill.
          "0e 00 01  08 06 00  01 00 01  05 00 80 80 80 80 10"  // One fighter's new health.
          "01 00 01");
  const auto reply = FromPayload<M2C_FIGHT_OP_FIN>(bytes);
  EXPECT_EQ(*reply->packet_seq_id, 8);
  EXPECT_TRUE(*reply->is_next_wave);
  EXPECT_FALSE(reply->my_use_skill);
  const Ref<FightObjectUpdate> update = (*(*reply->enemy_use_skill)[0]->objs_update)[0];
  EXPECT_EQ(*update->hp, int64_t{1} << 32);
  EXPECT_FALSE(update->mp);
  // Encoding the decoded reply again proves that no field was dropped on reading.
  EXPECT_EQ(ToPayload(*reply), bytes);
}

TEST(BattleWire, SeedsTakeAllSixtyFourBits) {
  const auto revive = New<C2M_FIGHT_REVIVE>();
  revive->packet_seq_id = 9;
  revive->index = 1;
  revive->token = 300;
  // Minus one takes ten varint bytes, the longest form, so a codec that cut it to 32 bits would
  // fail.
  revive->skill_random = -1;
  revive->supply_random = int64_t{1} << 32;
  EXPECT_EQ(ToPayload(*revive),
            Hex("06 3e  01 00 09  01 00 01  02 00 ac 02  0a 00 ff ff ff ff ff ff ff ff ff 01  05 00 80 80 80 80 10"));
}

TEST(BattleWire, QuittingHasOneIdInTheRequestAndAnotherInTheReply) {
  const auto request = New<C2M_FIGHT_FINISH>();
  request->packet_seq_id = 5;
  request->is_win = false;
  request->is_quit = true;
  // Both messages carry the same three values, so only the second byte, which marks the fields
  // present, tells them apart.
  EXPECT_EQ(ToPayload(*request), Hex("06 16  01 00 05  01 00 00  01 00 01"));
  EXPECT_TRUE(*FromPayload<M2C_FIGHT_FINISH>(Hex("06 0e  01 00 05  01 00 00  01 00 01"))->is_quit);
}

}  // namespace
}  // namespace dravik::PackFight
