// The login conversation. An account has one character, which it is given when it asks to create one.

#include "core/report/report_messages.h"
#include "net/records/character_messages.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/story.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/modes/arena.h"
#include "sandbox/server/town/home.h"
#include "sandbox/server/town/town.h"

namespace dravik::sandbox {

using namespace PackCharacter;
using PackReport::C2B_REPORT;

namespace {

Ref<CharacteBase> ListEntryOf(const Character& character) {
  return Make<CharacteBase>([&](auto& r) {
    r.gcid = character.gcid;
    r.nick = *character.nick;
  });
}

}  // namespace

HANDLE(C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID) {
  const auto reply = Make<B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID>([&](auto& r) { r.online_gcid = 0; });
  if (const auto character = AccountOf(session).character) {
    reply->arr_character.Ensure().push_back(ListEntryOf(*character));
  }
  session.Send(reply);
}

HANDLE(C2B_CHARACTER_CREATE_NEW_CHARACTER) {
  Account& account = AccountOf(session);
  account.character = NewCharacter(session);
  session.Send(Make<B2C_CHARACTER_CREATE_NEW_CHARACTER>([&](auto& r) {
    r.error_id = 0;
    r.character = ListEntryOf(*account.character);
  }));
}

HANDLE(C2B_CHARACTER_CHARACTER_LOGIN) {
  const Ref<Character> character = AccountOf(session).character;
  if (!character || *character->gcid != request->gcid) {
    return Refuse<B2C_CHARACTER_CHARACTER_LOGIN>(
        session, ErrorRow::NoSuchCharacter,
        Format("the login of character {0}, which the account lacks", request->gcid));
  }
  character->build_sum_level = BuildingLevelsOf(session);
  const ArenaStanding& arena = SubjectOf<ArenaStanding>(session);
  character->arena_level = arena.arena_level;
  character->max_arena_level = arena.max_arena_level;
  character->is_can_use_gm = session.Settings().GrantsConsole();
  // The role's id is the character's, by which the rankings know the player's own row.
  character->id = static_cast<int32_t>(*character->gcid);
  session.Send(Make<M2C_CHARACTER_GET_CHARACTER_BASE>([&](auto& r) { r.ch = character; }));
  // At once, because the client holds back almost everything that comes between the character and its scene until the
  // scene's entry. A player who logs in again during a battle goes back into it.
  if (IsNewcomer(session)) StartFirstStage(session);
  if (SubjectOf<Fight>(session).set_up) EnterFight(session);
  else EnterHome(session);
  // After the first scene's entry, before which the client drops it; a reconnection's client has forgotten it.
  SendCompletedGuides(session);
}

HANDLE(C2B_REPORT) {}

}  // namespace dravik::sandbox
