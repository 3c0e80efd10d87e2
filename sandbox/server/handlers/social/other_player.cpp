// Other players' profiles, heroes and pieces, from the account of the player asked about: one online on this server,
// or of the roster. A profile carries the player's line-ups with their heroes, and the line-up of the asked mode as its
// attack line-up: the roster's line-up for that mode, else team 1.

#include <set>

#include "data/defs/common_defs.h"
#include "features/arena/arena_messages.h"
#include "features/role/other/view_character_messages.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/modes/arena.h"

namespace dravik::sandbox {

using namespace PackViewCharacter;

namespace {

constexpr int32_t kShownTeam = 1;

int32_t ShownTeam(const Account& player, int32_t mode) {
  for (const auto& lineup : player.lineups) {
    if (lineup->sort_id == mode) return lineup->id;
  }
  return kShownTeam;
}

}  // namespace

HANDLE(C2B_CHARACTERS_VIEW_OTHER) {
  const auto reply = Echo<PackArena::M2C_ARENA_VIEW_OTHERS>(request);
  reply->unique_key = request->unique_key.value_or("");
  reply->arena_id = 0;
  reply->arena_level = 0;
  reply->rank = 0;
  reply->score = 0;
  // A player of the roster stands in the arena as its board ranks it, with the class of that score.
  if (const OtherPlayer* other = FindOtherPlayer(request->unique_key.value_or(""))) {
    if (const int32_t score = other->ScoreIn(WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE); score > 0) {
      reply->arena_level = ArenaClassOf(score);
      reply->score = score;
    }
  }
  const Account* player = FindPlayer(session, request->unique_key.value_or(""));
  if (player && player->character) {
    const PackCharacter::Character& character = *player->character;
    reply->nick = character.nick;
    reply->level = character.level;
    reply->head_id = character.head_id;
    reply->appear = AppearOf(*player);
    reply->other_new = Make<PackZhenRong::ZhenRongContainHerosNew>([&](auto& o) {
      o.data = Repeated<PackZhenRong::ZhenRongDetail>::Make();
      o.data_heros = Repeated<PackHero::HeroDetail>::Make();
      std::set<int32_t> heroes;
      for (const auto& lineup : player->lineups) {
        o.data->push_back(lineup);
        for (const auto& position : lineup->hero_info) heroes.insert(position->ch_hero_id);
      }
      for (const auto& hero : player->heroes) {
        if (heroes.contains(hero->ch_hero_id)) o.data_heros->push_back(hero);
      }
      o.attack_zhenrong = IntHash<int32_t>::Make();
      o.attack_zhenrong->Set(request->wanfa_id.value_or(0), ShownTeam(*player, request->wanfa_id.value_or(0)));
    });
  }
  session.Send(reply);
}

HANDLE(C2B_CHARACTERS_VIEW_OTHER_HERO) {
  const auto reply = Echo<B2C_CHARACTERS_VIEW_OTHER_HERO>(request);
  reply->heros = Repeated<PackHero::HeroDetail>::Make();
  if (const Account* player = FindPlayer(session, std::string(request->unique_key))) {
    for (const int32_t id : request->ch_hero_ids) {
      if (const auto hero = FindHero(*player, id)) reply->heros->push_back(hero);
    }
  }
  session.Send(reply);
}

HANDLE(C2B_CHARACTERS_VIEW_OTHER_CHEQUIP) {
  const auto reply = Echo<B2C_CHARACTERS_VIEW_OTHER_CHEQUIP>(request);
  reply->ch_equips = Repeated<PackChEquip::ChEquip>::Make();
  if (const Account* player = FindPlayer(session, std::string(request->unique_key))) {
    for (const int32_t id : request->ch_equip_ids) {
      if (const Ref<PackChEquip::ChEquip> found = player->pieces->Get(id)) reply->ch_equips->push_back(found);
    }
  }
  session.Send(reply);
}

}  // namespace dravik::sandbox
