#pragma once

// A play test that must win against one of the stronger sample players gives the account's line-up that player's
// strength: the heroes of the line-up, as the sandbox's account holds them, take on the levels, stars, attributes,
// skills and power of the rival's heroes, place for place, and keep their own ids, so their colours. The account's
// own heroes, fresh ones of level 1 mostly, lose every battle against a sample player's line-up.

#include <gtest/gtest.h>

#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "sandbox/player/client_driver.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/sandbox.h"

namespace dravik::rival_match {

/// The sandbox's heroes of the line-up `lineup_id` as strong as those of the rival's line-up of `mode`.
inline void MatchLineupTo(sandbox::Sandbox& sandbox, int32_t lineup_id, const sandbox::OtherPlayer& rival,
                          int32_t mode) {
  const Array<Ref<PackHero::HeroDetail>> foes = sandbox::EnemyOf(rival, mode);
  ASSERT_FALSE(foes.empty());
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    const sandbox::Account& account = sandbox::AccountOf(session);
    const Ref<PackZhenRong::ZhenRongDetail> lineup = sandbox::FindLineup(account, lineup_id);
    ASSERT_TRUE(lineup);
    const Array<Ref<PackHero::HeroDetail>> heroes = sandbox::HeroesOf(account, lineup);
    ASSERT_EQ(heroes.size(), foes.size());
    for (int place = 0; place < heroes.size(); ++place) {
      // A copy: the roster's records stay as they are for the other players' battles.
      const auto foe = CPBDecode::FromPayload<PackHero::HeroDetail>(CPBEncode::ToPayload(*foes[place]));
      PackHero::HeroDetail& hero = *heroes[place];
      hero.level = foe->level;
      hero.star_level = foe->star_level;
      hero.attrs = foe->attrs;
      hero.skill_levels = foe->skill_levels;
      hero.fight_capacity = foe->fight_capacity;
    }
  });
}

}  // namespace dravik::rival_match
