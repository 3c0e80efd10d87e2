// The chat, server-wide: a message goes out with its sender, the world's to every player online and the guild's to
// the guild's members online. The last 50 messages are kept with a running number for the
// latest-messages request, first filled with the texts and shares of the sample players; a guild's are given to its
// members alone.

#include <deque>

#include "features/chat/chat_messages.h"
#include "features/gang/gang_messages.h"
#include "features/hero/hero_messages.h"
#include "net/records/ch_equip.h"
#include "net/records/character.h"
#include "platform/json/json.h"
#include "sandbox/server/chat_log.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/server_wide.h"
#include "sandbox/server/gang/guilds.h"

namespace dravik::sandbox {

using namespace PackChat;

namespace {

// The two chat types that reach other players; C2B_CHAT sends a message of another type back to
// its sender alone and does not keep it.
constexpr uint8_t kWorld = 1;
constexpr uint8_t kGuild = 2;
constexpr size_t kKept = 50;

// The guild id stands beside the entry and not in it: it is never sent, and only decides who gets
// the entry from C2B_QUERY_LAST_MSGS.
struct Kept {
  Ref<B2C_CHAT_WITH_IDX> entry;
  int32_t guild_id = 0;  ///< 0 for the world's.
};

struct ChatLog {
  bool seeded = false;
  // Goes up with each kept message and never back when old ones are dropped, so an idx is not a
  // position in the list: after 53 messages the log holds 4 to 53.
  uint64_t next_idx = 1;
  std::deque<Kept> last;
};

/// Handlers run one at a time, so the whole server shares one log.
ChatLog& Log() { return ServerWide<ChatLog>(); }

// A copy of the character's fields at the time of the call: a kept message goes on showing the
// nick and level its sender had then. Unset fields go out as empty or 0.
Ref<CHAT_PERSON> PersonOf(const PackCharacter::Character& character) {
  return Make<CHAT_PERSON>([&](auto& p) {
    p.gcid = character.gcid;
    p.unique_key = character.unique_key.value_or("");
    p.nick = character.nick.value_or("");
    p.level = character.level.value_or(0);
    p.gender = static_cast<uint8_t>(character.gender.value_or(0));
    p.head_id = character.head_id.value_or(0);
    p.is_gm = false;
    p.head_frame_id = character.head_frame_id.value_or(0);
    p.head_frame_id_time = character.head_frame_id_time.value_or(0);
    p.head_drawing_pin_id = character.head_drawing_pin_id.value_or(0);
    p.head_drawing_pin_id_time = character.head_drawing_pin_id_time.value_or(0);
  });
}

}  // namespace

// Holds the same chat object that the handler sends, so its time and sender must be filled in
// before, and a later change to it would show in the log too.
void KeepChat(const Ref<B2C_CHAT>& chat, int32_t guild_id) {
  ChatLog& log = Log();
  log.last.push_back({Make<B2C_CHAT_WITH_IDX>([&](auto& e) {
    e.chat = chat;
    e.idx = log.next_idx++;
  }),
                      guild_id});
  // One message in, at most one out. The world and all guilds share these places, so a busy world
  // chat pushes out guild messages too.
  if (log.last.size() > kKept) log.last.pop_front();
}

namespace {

/// A share as the client writes it: the colour, then the link and the title.
void SetShare(B2C_CHAT& chat, std::string langid, std::string link, std::string title) {
  chat.bItemProhibit = true;
  chat.langid = std::move(langid);
  const auto params = ValueList::Make();
  for (std::string param : {std::string("blue1"), std::move(link), std::move(title)}) params->push_back(Value(param));
  chat.langparams = Json::Write(Value(params));
}

// The sample gives an age in seconds, not a time: with an ago of 60 the message is dated a minute
// before the log is filled.
Ref<B2C_CHAT> SampleMessage(const Account& player, const Value& message) {
  const PackCharacter::Character& character = *player.character;
  const std::string key = character.unique_key.value_or("");
  return Make<B2C_CHAT>([&](auto& c) {
    c.chat_content = message["text"].ToString();
    c.chat_type = message["chat_type"].To<uint8_t>();
    c.chat_timestamp = ServerTimeSec() - message["ago"].To<int32_t>();
    c.sender = PersonOf(character);
    const std::string share = message["share"].ToString();
    if (share == "hero") {
      const auto hero = FindHero(player, message["ch_hero_id"].To<int32_t>());
      SetShare(
          c, "chat_hero_prohibitnew",
          Format("hero_share_normal&ch_heroid={0}&unique_key={1}&heroid={2}", hero->ch_hero_id, key, hero->hero_id),
          "{hero_title:" + ToText(hero->hero_id) + "}");
    } else if (share == "item") {
      const auto& piece = player.pieces[message["piece"].To<int32_t>()];
      SetShare(c, "chat_item_prohibitnew",
               Format("item_share_normal&item_id={0}&unique_key={1}&ch_equipid={2}", piece->equip_id, key, piece->id),
               "{equip_title:" + ToText(piece->equip_id) + "}");
    }
  });
}

/// The sample players' messages, oldest first, once.
void SeedLog() {
  ChatLog& log = Log();
  // Sets the flag and reads its old value in one step, so only the first call goes on.
  if (std::exchange(log.seeded, true)) return;
  Array<Ref<B2C_CHAT>> messages;
  for (const OtherPlayer& player : OtherPlayers()) {
    for (const Value& message : player.chat) messages.push_back(SampleMessage(player.account, message));
  }
  // The messages were gathered player by player; sorting them first makes the running numbers
  // follow the time, and leaves the newest when there are more than the log keeps.
  messages.Sort([](const auto& a, const auto& b) { return *a->chat_timestamp < *b->chat_timestamp; });
  for (const auto& message : messages) KeepChat(message);
}

}  // namespace

HANDLE(C2B_CHAT) {
  // Before the new message is kept, so that the samples take the lower numbers and stand ahead of
  // it.
  SeedLog();
  const Account& account = AccountOf(session);
  const auto chat = Echo<B2C_CHAT>(request);
  chat->chat_timestamp = ServerTimeSec();
  chat->langid_type = 0;
  if (account.character) chat->sender = PersonOf(*account.character);
  if (request->chat_type == kWorld) {
    KeepChat(chat);
    return session.ForEachPlayer([&](Session& player) { player.Send(chat); });
  }
  const Ref<Guild> guild = request->chat_type == kGuild && account.character
                               ? GuildOfMember(account.character->unique_key.value_or(""))
                               : nullptr;
  // No guild here means another chat type, or a sender without a character or a guild.
  if (!guild) return session.Send(chat);
  KeepChat(chat, guild->data->id);
  ForEachOnlineMember(session, *guild, [&](Session& member) { member.Send(chat); });
}

HANDLE(C2B_QUERY_LAST_MSGS) {
  SeedLog();
  const Account& account = AccountOf(session);
  const Ref<Guild> guild = account.character ? GuildOfMember(account.character->unique_key.value_or("")) : nullptr;
  // Stays 0 for a player without a guild, which leaves just the world's messages to match below.
  int32_t own_guild = 0;
  if (guild) own_guild = guild->data->id;
  session.Send(Make<B2C_QUERY_LAST_MSGS>([&](auto& r) {
    r.lastChatMsgList = Repeated<B2C_CHAT_WITH_IDX>::Make();
    for (const Kept& kept : Log().last) {
      // With messages kept for 0, 7, 0 and 9, a member of guild 7 gets the first three, oldest
      // first.
      if (kept.guild_id == 0 || kept.guild_id == own_guild) r.lastChatMsgList->push_back(kept.entry);
    }
  }));
}

}  // namespace dravik::sandbox
