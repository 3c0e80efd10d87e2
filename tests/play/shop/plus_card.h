#pragma once

#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/sandbox.h"

namespace dravik {

/// The sandbox's player holds the plus month card from now on, past any month that a test's clock reaches; the
/// client hears of it at its next question about the cards.
inline void HoldThePlusCard(sandbox::Sandbox& sandbox) {
  sandbox.game.ForEachSession(
      [](sandbox::Session& session) { sandbox::StoreOf(session).plus_card->expire_year_month = 209912; });
}

}  // namespace dravik
