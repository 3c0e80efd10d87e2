#pragma once

#include "base/records/record_tables.h"
#include "sandbox/server/game/session.h"

namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
struct equip_info;
}  // namespace dravik::PackFight

namespace dravik::sandbox {

// Rows of the sample `SceneBase`.
inline constexpr int32_t kReplayScene = 21012;
/// Played by hand. The client sends no battle requests from it.
inline constexpr int32_t kPracticeScene = 21002;
/// Plays itself, and sends every request to be acknowledged.
inline constexpr int32_t kVerifiedScene = 21016;

/// The kind of a battle that no mode started, such as the practice scene's: its finish needs nothing more.
inline constexpr std::string_view kPractice = "Practice";

/// A player's battle.
struct Fight : IPBData {
  RECORD(Fight);
  FIELD(1, Required<int32_t>, scene_id);
  /// Null between battles, and while a mode that sends its own set-up keeps it. A player who logs in again is sent
  /// the same one.
  FIELD(2, Ref<PackFight::M2C_FIGHT_INFO>, set_up);
  /// The kind of the battle under way, or of the last one, whose step of the finish takes its end.
  FIELD(3, Required<std::string>, mode);
  /// The recording of the battle under way, or of the last one.
  FIELD(4, Required<std::string>, replay_id);
  /// Until its finish has been taken; a finish without a battle under way is refused.
  FIELD(5, Required<bool>, under_way);
  /// Its mode may undo a loss by a revive.
  FIELD(6, Required<bool>, revives);
  /// The battle items that the battle under way still carries, its four slots; absent or empty for none.
  FIELD(7, Repeated<PackFight::equip_info>, items);

  /// In the practice scene, with no battle under way.
  static void Seed(Session& /*session*/, Fight& fight) {
    fight.scene_id = kPracticeScene;
    fight.set_up = nullptr;
    fight.mode = "";
    fight.replay_id = "";
    fight.under_way = false;
    fight.revives = false;
    fight.items = nullptr;
  }
};

/// Sends the player into that scene.
void SendEntry(Session& session, int32_t scene_id);

/// The next new battles get this seed and those that follow it. Without a call they begin at a random one.
void SeedFights(uint32_t seed);
uint32_t LastFightSeed();
/// The seed of a new battle.
uint32_t TakeFightSeed();

/// Sends the entry into the player's battle scene, then the set-up: a new sample, unless a battle is under way.
void EnterFight(Session& session);

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_FIGHTS_RECORDS(R) R(dravik::sandbox::Fight)
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_FIGHTS_RECORDS);
