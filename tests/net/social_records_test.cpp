/*
 * Pins the wire form of chat, voice, arena, friend, notice and system records by encoding filled
 * records with ToPayload and reading them back with FromPayload. Where literal bytes stand, a
 * change to a field's id, type or order shows at once; the other checks compare what went in with
 * what comes out. Each test builds its own records, so none depends on another. The reads also
 * check that optional fields left unset come back as absent.
 */
#include "features/arena/arena_messages.h"
#include "features/chat/chat_messages.h"
#include "features/chat/voice/voice_chat_messages.h"
#include "features/friend/friend_messages.h"
#include "features/notice/notice_messages.h"
#include "features/role/other/view_character_messages.h"
#include "features/role/system/system_messages.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

// Each payload is the highest field id of the record, a bitmap of the fields present, and for each a length slot and
// its value. A text or a blob begins with its own length; a list begins with its count, and its records follow one
// another without slots.

TEST(SocialRecords, AChatMessageWithItsSenderHasItsLiteralBytes) {
  const auto chat = New<PackChat::B2C_CHAT>();
  chat->chat_content = "hi";
  chat->chat_type = 1;
  chat->chat_timestamp = 100;
  chat->sender = New<PackChat::CHAT_PERSON>();
  chat->sender->gcid = uint64_t{7};
  chat->sender->nick = "A";
  // Bit n of the bitmap stands for field n, lowest byte first: 86 01 marks fields 1, 2, 7 and 8.
  // The leading 0a is the record's highest id, 10, even though field 10 is not sent, and it makes
  // the bitmap 10 / 8 + 1 = 2 bytes long. The last slot, 0a 00, spans the ten bytes of the sender,
  // which has a head of its own: 0b 0a 00 marks its fields 1 and 3.
  const Bytes bytes = Hex("0a 86 01  03 00 02 68 69  01 00 01  01 00 64  0a 00 0b 0a 00 01 00 07 02 00 01 41");
  EXPECT_EQ(ToPayload(*chat), bytes);
  const auto decoded = FromPayload<PackChat::B2C_CHAT>(bytes);
  EXPECT_EQ(decoded->chat_content, "hi");
  EXPECT_EQ(*decoded->sender->gcid, 7U);
  EXPECT_EQ(*decoded->sender->nick, "A");
  EXPECT_FALSE(decoded->sender->is_gm.has_value());
  EXPECT_FALSE(decoded->voice_id.has_value());
  EXPECT_FALSE(decoded->lang_chat_id.has_value());
}

TEST(SocialRecords, TheLastMessagesCarryTheirRunningNumbers) {
  const auto last = New<PackChat::B2C_QUERY_LAST_MSGS>();
  const auto entry = New<PackChat::B2C_CHAT_WITH_IDX>();
  entry->chat = New<PackChat::B2C_CHAT>();
  entry->chat->chat_content = "a";
  entry->chat->chat_type = 2;
  entry->idx = uint64_t{5};
  last->lastChatMsgList = Array{entry};
  const Bytes bytes = ToPayload(*last);
  // The list's slot is 0x12 = 18 bytes: 1 for the count, 2 for the entry's head, 2 for the chat's
  // slot, 10 for the chat and 3 for the idx. The entry has no slot, but the fields inside it do.
  EXPECT_EQ(bytes, Hex("01 02  12 00 01  02 06 0a 00 0a 06 00 02 00 01 61 01 00 02  01 00 05"));
  const auto decoded = FromPayload<PackChat::B2C_QUERY_LAST_MSGS>(bytes);
  ASSERT_EQ(decoded->lastChatMsgList.size(), 1U);
  EXPECT_EQ(decoded->lastChatMsgList[0]->idx, 5U);
  EXPECT_EQ(decoded->lastChatMsgList[0]->chat->chat_type, 2);
  // A record with nothing set still has two bytes: the highest id 0 and one bitmap byte without a
  // bit.
  EXPECT_TRUE(ToPayload(*New<PackChat::C2B_QUERY_LAST_MSGS>()) == Hex("00 00"));
}

TEST(SocialRecords, AVoiceUploadCarriesItsBytesAsTheyStand) {
  const auto upload = New<PackVoiceChat::C2V_VOICE_CHAT_DATA>();
  upload->gcid = uint64_t{7};
  upload->seq = 101U;
  upload->seconds = 2U;
  upload->voiceData = Bytes{0x01, 0x00, 0xff};
  upload->vrt = uint8_t{1};
  // The blob's slot is 4, its length byte and three bytes of content. The 00 in the middle would
  // show any handling that ends at a zero.
  const Bytes bytes = Hex("05 3e  01 00 07  01 00 65  01 00 02  04 00 03 01 00 ff  01 00 01");
  EXPECT_EQ(ToPayload(*upload), bytes);
  const auto decoded = FromPayload<PackVoiceChat::C2V_VOICE_CHAT_DATA>(bytes);
  EXPECT_EQ(*decoded->voiceData, (Bytes{0x01, 0x00, 0xff}));
  EXPECT_EQ(*decoded->vrt, 1);

  const auto download = New<PackVoiceChat::V2C_GET_VOICE_CHAT_DATA>();
  // Wider than 32 bits, so a cut to a narrower type on the way would be seen.
  download->gcid = uint64_t{1} << 40;
  download->voice_id = "9_101_2";
  // Set but empty is not the same as unset: the blob is read back as present with no bytes, while
  // vrt is read back as absent.
  download->voiceData = Bytes{};
  const auto got = FromPayload<PackVoiceChat::V2C_GET_VOICE_CHAT_DATA>(ToPayload(*download));
  EXPECT_EQ(got->gcid, uint64_t{1} << 40);
  EXPECT_EQ(got->voice_id, "9_101_2");
  EXPECT_TRUE(got->voiceData->empty());
  EXPECT_FALSE(got->vrt.has_value());
}

// The profile's standing in the arena and the key of the player viewed come with every answer: one without them is
// refused whole.
TEST(SocialRecords, AnotherPlayersProfileSkipsTheUnusedIds) {
  const auto view = New<PackArena::M2C_ARENA_VIEW_OTHERS>();
  view->arena_level = 1;
  view->rank = 4;
  view->score = 9;
  view->unique_key = "k";
  view->arena_id = 3;
  view->wanfa_id = 2;
  view->show_panel = true;
  // The highest id, 16, needs three bitmap bytes: 3e marks fields 1 to 5, 40 marks 8 + 6 = 14, and
  // 01 marks 16. The ids between cost nothing but their zero bits.
  const Bytes bytes = Hex("10 3e 40 01  01 00 01  01 00 04  01 00 09  02 00 01 6b  01 00 03  01 00 02  01 00 01");
  EXPECT_EQ(ToPayload(*view), bytes);
  const auto decoded = FromPayload<PackArena::M2C_ARENA_VIEW_OTHERS>(bytes);
  EXPECT_EQ(decoded->unique_key, "k");
  EXPECT_EQ(decoded->rank, 4);
  // The same message less fields 1 to 3, which turns 3e into 30. The key is still there, so the
  // refusal is due to the standing alone. Decode shows it as an empty record.
  const Bytes without_standing = Hex("10 30 40 01  02 00 01 6b  01 00 03  01 00 02  01 00 01");
  EXPECT_FALSE(CPBDecode::Decode(&GetPBMsgInfo<PackArena::M2C_ARENA_VIEW_OTHERS>(), without_standing).record);
  EXPECT_TRUE(*decoded->show_panel);
  EXPECT_FALSE(decoded->zhenrong_type.has_value());
  EXPECT_FALSE(decoded->appear);
  EXPECT_FALSE(decoded->other_new);
}

TEST(SocialRecords, TheSmallerFamiliesRoundTrip) {
  const auto ask = New<PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER_HERO>();
  ask->unique_key = "p1";
  ask->ch_hero_ids = Array<int32_t>{4, 5};
  const auto asked = FromPayload<PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER_HERO>(ToPayload(*ask));
  ASSERT_EQ(asked->ch_hero_ids.size(), 2U);
  EXPECT_EQ(asked->ch_hero_ids[1], 5);
  // A list that was not filled is read as an empty one.
  EXPECT_TRUE(asked->hero_ids.empty());

  const auto notice = New<PackNotice::B2C_NOTICE_NOTICE>();
  notice->sort_id = 100;
  notice->msg_id = 12;
  // The empty second text must keep its place in the list, or the parameters would no longer match
  // their positions.
  notice->msg_params = Array<std::string>{"x", ""};
  // Negative, so an item read as unsigned would show.
  notice->scene_sort_ids = Array<int32_t>{-1};
  const auto shown = FromPayload<PackNotice::B2C_NOTICE_NOTICE>(ToPayload(*notice));
  ASSERT_EQ(shown->msg_params.size(), 2U);
  EXPECT_EQ(shown->msg_params[1], "");
  EXPECT_EQ(shown->scene_sort_ids[0], -1);
  EXPECT_FALSE(shown->tollgate_id.has_value());

  const auto invite = New<PackFriend::M2C_GET_FRIEND_INVITE>();
  invite->friend_nums = 1;
  invite->window_cd = 86400;
  // The two zeros here are set values, unlike the nick, which is left out and read back as absent.
  invite->window_time = 0;
  invite->be_invite_award = 0;
  invite->be_invite = 1;
  const auto award = New<PackFriend::AwardList>();
  award->award_id = 2;
  award->is_get = 1;
  invite->award_list = Array{award};
  const auto invited = FromPayload<PackFriend::M2C_GET_FRIEND_INVITE>(ToPayload(*invite));
  EXPECT_EQ(invited->window_cd, 86400);
  EXPECT_EQ(invited->award_list[0]->is_get, 1);
  EXPECT_FALSE(invited->be_invite_nick.has_value());

  const auto rate = New<PackGameRating::C2M_GAME_RATING_OPER>();
  rate->sort_id = 4;
  rate->oper = 1;
  rate->rating = uint8_t{0};
  // The rating of 0 has its bit in 0e and its own slot, 01 00 00, so the receiver can tell a zero
  // from no rating.
  EXPECT_EQ(ToPayload(*rate), Hex("03 0e  01 00 04  01 00 01  01 00 00"));

  const auto code = New<PackActivationCode::B2C_ACTIVATION_CODE_USE>();
  code->activation_code = "ABC";
  // The item's type belongs to PackChEquip, not to the code's own family, so a change to
  // gift_equip changes this message too.
  const auto item = New<PackChEquip::gift_equip>();
  item->equip_id = 21010110;
  item->equip_num = 3;
  code->award_list = Array{item};
  const auto got = FromPayload<PackActivationCode::B2C_ACTIVATION_CODE_USE>(ToPayload(*code));
  EXPECT_EQ(got->award_list[0]->equip_id, 21010110);
}

}  // namespace
}  // namespace dravik
