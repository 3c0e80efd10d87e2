#pragma once

#include <string>

#include "base/base.h"

namespace dravik {

class HeroIdLevel;
class SceneObject;
namespace entity {
struct HeroBase;
}
namespace PackWorldBoss {
struct Heros;
struct WorldBossHarm;
}  // namespace PackWorldBoss
namespace PackWorldBossActive {
struct WorldBossHarm;
}
namespace PackPointRank {
struct pointRankData;
}

/// What the bosses' windows share of their lists: a damage line, a board's row and its hero cells.
namespace BossLines {

/// The history's line of one hit by its `type`: 0 "world_boss_harm_info0" and 1 "world_boss_harm_info1" with the
/// nick and the damage, 2 "world_boss_harm_info2" with the nick and the boss's title; any other kind is empty.
std::string getHarmInfo(const PackWorldBoss::WorldBossHarm& harm, const std::string& boss_title);
std::string getHarmInfo(const PackWorldBossActive::WorldBossHarm& harm, const std::string& boss_title);

/// Draws a boss hero's head in its cell: the colour's frame on the cell, the head in its "icon" and, where the cell has
/// one, the quality in its "icon_pz", shown.
void DrawHead(const Weak<SceneObject>& item, const entity::HeroBase& hero);
/// A board row's heroes as its cells take them, in the list's order, a level that the list lacks being 0 (the cell of
/// a hero without its table row hides itself, see `UpdateHeros`). `with_instances` takes each hero's instance from the
/// list, 0 where it lacks one, for a board whose tap asks for the owner's own hero; otherwise the instances stay 0.
Array<Ref<HeroIdLevel>> HeroCards(const Ref<PackWorldBoss::Heros>& heros, const std::string& owner,
                                  bool with_instances = false);
/// `HeroCards` of a line-up that the activity's boards show only with its levels (the activity boss's board, the
/// activity stages' best players and ranking, the adventure's board): none for a line-up without levels, where the
/// world boss's board shows its heroes at level 0; a shorter list of levels still leaves the heroes past it at 0.
Array<Ref<HeroIdLevel>> LeveledHeroCards(const Ref<PackWorldBoss::Heros>& heros, const std::string& owner);
/// Draws a board's hero cell and attaches the hero to it: the head, the displayed level and the breakthrough. The cell
/// of a hero without its table row is hidden.
void UpdateHeros(const Weak<SceneObject>& item, const Ref<HeroIdLevel>& hero);
/// Draws a row of the activity boss's board: the player's own on its own background, the nick, the damage, the
/// rank and, when the entry gives the line-up's levels, a cell for each hero of it, a level that the shorter list of
/// levels lacks being 0; a line-up without levels has no cells.
void UpdateRankRow(const Weak<SceneObject>& item, const Ref<PackPointRank::pointRankData>& entry);
/// The tap on such a cell: the owner's hero at the cell's level, in its card, the player's own shown as a copy so that
/// the roster keeps its level. A cell without an instance id (the rankings' cells carry none) opens nothing, as the
/// other players' look-up gives nothing for it.
void ShowHero(const HeroIdLevel& hero);
/// Asks for a boss's history by `ask` every `kHistoryStepMs` until the boss's end, which `end` reads in server seconds
/// (0 without a boss), has passed: the others' hits come only so.
Routine PollHistory(Callback<int64_t()> end, Action<> ask);
/// The poll's step, which shows no time: a hit of the others' reads within three seconds.
inline constexpr int32_t kHistoryStepMs = 3000;

}  // namespace BossLines

}  // namespace dravik
