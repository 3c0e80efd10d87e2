#pragma once

#include <functional>

#include "base/text/format.h"
#include "features/boss/world/world_boss_messages.h"

/// Large stand-ins for the account's data, dispatched as the server's pushes to a logged-in client.
namespace dravik {

class ZhenRongDetail;
struct ZhenRongHeroInfo;

/// A roster of that many owned heroes, cycling through five sample heroes, in place of the account's.
void GiveRoster(int count);

/// The campaign's line of 30 chapters of `stages` / 30 normal stages each, with a position for each, in place of the
/// sample's tables, and the progress in the middle of the line.
void SetUpMapLine(int stages);

/// The five sample heroes at that level, as a board's row shows a player's line-up.
Ref<PackWorldBoss::Heros> FiveHeroes(int32_t level);

/// Row `i` of a ranked board of `rows` players, each `shift` places below where the last one had them, five heroes of
/// level 40 each; `name` is the row's field for the player's name, which the boards' records call differently.
template <class Row, class Text>
Ref<Row> RankedRow(int i, int rows, int shift, Text Row::* name) {
  return Make<Row>([&](Row& row) {
    row.rank_id = (i + shift) % rows + 1;
    row.*name = Format("Player {0}", i);
    row.unique_key = Format("p{0}", i);
    row.value = 100'000 - i;
    row.heros = FiveHeroes(40);
  });
}

/// Gives place `index` (0 to 4) of team `team` its hero and, where a bench needs them, its pieces.
using TeamPlaceFill = std::function<void(ZhenRongHeroInfo& place, int32_t team, int index)>;

/// A team of the first sort with five places and no items, each place as `fill` makes it.
Ref<ZhenRongDetail> NewTeam(int32_t id, const TeamPlaceFill& fill);
/// Teams 1 to 10, as `NewTeam` makes them, in place of the account's line-ups.
void GiveTeams(const TeamPlaceFill& fill);

}  // namespace dravik
