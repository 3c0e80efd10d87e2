#pragma once

// One way to fight a mode. A mode starts its battle with `StartModeFight`, and takes its end in the step of its kind,
// whose name goes into the finish's order in handlers/campaign/fight.cpp, in the place that the client needs:
//
//     StartModeFight(session, {.scene = kArenaScene, .mode = "Arena", .line_up = heroes,
//                              .enemy = EnemyOf(*rival, WanFaDefs::WANFA_SORT_ID_ARENA), .seed = TakeFightSeed()});
//
//     FIGHT_FINISH(Arena) { if (request->is_win) ... }  // Only the finishes of the battles of its kind.
//
// Every battle is recorded, its set-up and the moves that the client reports, under the fight's `replay_id`, which a
// mode that offers a replay hands to the client: the arena's, the championship's and the guild war's are kept to be
// watched.

#include "net/opcodes/campaign/fight.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "sandbox/server/game/handler.h"

namespace dravik::PackFight {
struct C2M_FIGHT_FINISH;
struct M2C_FIGHT_FINISH;
struct M2C_FIGHT_INFO;
struct equip_info;
}  // namespace dravik::PackFight
namespace dravik::PackHero {
struct HeroDetail;
}  // namespace dravik::PackHero
namespace dravik::PackWorldBoss {
struct Heros;
}  // namespace dravik::PackWorldBoss
namespace dravik::PackZhenRong {
struct ZhenRongDetail;
}  // namespace dravik::PackZhenRong

namespace dravik::sandbox {

struct Account;
struct OtherPlayer;

using FightSetUp = Ref<PackFight::M2C_FIGHT_INFO>;

struct ModeFight {
  int32_t scene = 0;  ///< The `SceneBase` row that the battle is fought in.
  std::string mode;   ///< Its kind: the name of its step of the finish.
  /// The player's heroes, in position order, as the account holds them.
  Array<Ref<PackHero::HeroDetail>> line_up;
  /// The battle items that the line-up carries in, its four slots as `ItemsOf` gives them; none where the mode's
  /// line-up takes no scrolls into its battles.
  Array<Ref<PackFight::equip_info>> items;
  /// Another player's heroes, in position order, fought as enemy heroes; empty for the monster waves.
  Array<Ref<PackHero::HeroDetail>> enemy;
  /// Decides the board, the monsters and the generators; `TakeFightSeed()` gives a new one.
  uint32_t seed = 0;
  /// The monster waves, where the mode has its own: a stage's, as its tables list them; empty for the sample's.
  StageWaves waves;
  /// A `MonsterBase` row fought alone in one wave, as the bosses' battles are, in place of the waves; 0 for none.
  int32_t boss = 0;
  /// The battle ends after that round, as the bosses' battles do; 0 sets no limit.
  int32_t rounds = 0;
  /// With `rounds`, the server's second at which the boss's time is up: a battle still under way then ends lost at the
  /// start of its next round, and its last ten seconds count down. 0 sets no such end.
  int32_t deadline = 0;
  /// A loss may be undone by a revive, which the mode offers: its finish tells the client so, and the mode's step
  /// keeps the battle on. Any other lost battle is over when it is answered, and the client offers nothing.
  bool revives = false;
  /// Sends the scene's entry and the set-up in the mode's own messages, for a mode whose screens take them so; the
  /// mode then keeps the set-up and sends it again at a login. Without it the entry goes with the set-up as the
  /// practice scene takes it, and a player who logs in again is sent back into the battle.
  std::function<void(Session&, const FightSetUp&)> send;
};

/// Starts the player's battle of the mode: makes its set-up, begins its recording, and sends the entry and the set-up.
/// Throws `UsageError` for a kind without a step of the finish.
FightSetUp StartModeFight(Session& session, ModeFight fight);

/// The heroes of the line-up's places as the account holds them, in order, its empty places left out. None for no
/// line-up.
Array<Ref<PackHero::HeroDetail>> HeroesOf(const Account& account, const Ref<PackZhenRong::ZhenRongDetail>& lineup);
/// `HeroesOf` as a board's row shows them: their ids, their levels (1 for a hero without one) and their instances.
Ref<PackWorldBoss::Heros> BoardHeroesOf(const Account& account, const Ref<PackZhenRong::ZhenRongDetail>& lineup);
/// The four scroll slots of the line-up as its battle takes them in: of each scroll, as many as the bag holds, up to
/// what the line-up takes of it (its item's "take_max_num"); a slot without one, or whose scroll is used up, is empty.
/// None for no line-up.
Array<Ref<PackFight::equip_info>> ItemsOf(const Account& account, const Ref<PackZhenRong::ZhenRongDetail>& lineup);
/// The heroes of the roster player's line-up of the mode, to be fought as enemies; empty where it has none.
Array<Ref<PackHero::HeroDetail>> EnemyOf(const OtherPlayer& player, int32_t mode);
/// The heroes' power together, as a line-up's or a stronghold's shows it.
int32_t PowerOf(const Array<Ref<PackHero::HeroDetail>>& heroes);

/// The finish being taken was a loss that the mode lets the player undo, by a revive: the battle stays under way, and
/// its next finish is taken as this one was.
void KeepModeFightOn(Session& session);

/// A battle of that kind is under way from this set-up, and its recording begins; the battle being recorded, which a
/// login sends again, keeps its kind.
void BeginFight(Session& session, std::string_view mode, int32_t scene, const FightSetUp& set_up);
/// Records what the server would have answered a battle request of the battle under way: the answer that the client's
/// own engine reported with it. A request sent again, or one of no battle, is not recorded twice: returns whether this
/// one was.
bool RecordMove(Session& session, int32_t packet_seq_id, OpCodes_S2C opcode, const Ref<IPBData>& answer);
/// Records the answer to the battle's finish, and keeps the recording of a kind that offers replays for anyone to watch
/// under its `replay_id`, while it is among its account's latest.
void RecordFinish(Session& session, const Ref<PackFight::M2C_FIGHT_FINISH>& answer);
/// What the enemies of the player's battle under way, or of the last one, have lost of their health, as the answers
/// that the client's engine reported tell it: each enemy's every fall from one answer to the next, which is the damage
/// that the battle showed. 0 without a recording.
int64_t HarmDealt(Session& session);
/// The rounds that the player's battle under way, or the last one, has played: its moves, one a round, as the answers
/// that the client's engine reported count them. 0 without a recording.
int32_t RoundsPlayed(Session& session);
/// The text of an ended battle's recording, as the client plays it: "scene|opcode*hex|...", the set-up first and the
/// finish last; empty for an id of none. Any server's thread may ask.
std::string ReplayText(std::string_view replay_id);

/// Keeps the recordings of the kind's battles to be watched, as those of the arena, the championship and the guild war.
void OfferReplays(std::string_view kind);
/// Adds the kind's step of the finish. Returns true.
bool AddFightKind(std::string_view kind, Handler handler);

}  // namespace dravik::sandbox

/// The step of the finish of the battles of that kind. The body that follows has `Session& session` and
/// `Ref<PackFight::C2M_FIGHT_FINISH> request`, which the finish has already acknowledged and answered.
#define FIGHT_FINISH(Kind)                                                                   \
  static void FightFinish##Kind(Session& session, Ref<PackFight::C2M_FIGHT_FINISH> request); \
  [[maybe_unused]] static const bool kFightFinish##Kind =                                    \
      AddFightKind(#Kind, RecordHandler<PackFight::C2M_FIGHT_FINISH>(FightFinish##Kind));    \
  static void FightFinish##Kind(Session& session, Ref<PackFight::C2M_FIGHT_FINISH> request)
