/*
 * Holds the event ids that are handed to the sound engine as strings, and two functions that pick
 * an id by number, one for combos and one for piece colours. SoundManager uses the click and close
 * ids for buttons. Several constants share one string, so code that receives only the id, such as
 * a listener to the end of a piece of music, can't tell which constant was meant. Changing such a
 * string in one constant leaves its twin on the old event.
 */
#pragma once

#include "base/base.h"

/// The names of the game's sound events.
namespace dravik::SoundDef {

inline constexpr const char* ID_UI_CLICK = "click";
inline constexpr const char* ID_UI_CLOSE = "close";
inline constexpr const char* ID_BGM_DIM = "music_dim";
inline constexpr const char* ID_BGM_DIM2 = "music_dim2";
// The same event as ID_TOLLGATE_HERO_LEVELUP.
inline constexpr const char* ID_STAR_BGM = "music_1004";
inline constexpr const char* ID_EXP_EAT = "exp_eat";
inline constexpr const char* ID_STATUS_UP = "status_up";
inline constexpr const char* ID_LVUP_LIGHT = "lvlup_light";
inline constexpr const char* ID_LVUP_WORLD = "lvlup_word";
inline constexpr const char* ID_Task_rankup = "rankup";
inline constexpr const char* ID_Task_getrune = "getrune";
inline constexpr const char* ID_Task_greatrune = "greatrune";
inline constexpr const char* ID_Event_roll = "slot_spin";
inline constexpr const char* ID_SUMMON_BGM = "music_2004";
inline constexpr const char* ID_SUMMON_TEN = "summon_cardfly";
inline constexpr const char* ID_SUMMON_ONE = "summon_cardfly2";
inline constexpr const char* ID_SUMMON_STAR = "summon_star";
inline constexpr const char* ID_SUMMON_WAVE = "summon_wave";
inline constexpr const char* ID_SUMMON_NEW = "summon_new";
inline constexpr const char* ID_SUMMON_TURN = "summon_turn";
// The same event as ID_TOLLGATE_WIN.
inline constexpr const char* ID_MCITY_BGM = "music_2001";
inline constexpr const char* ID_START_BUILD = "build";
inline constexpr const char* ID_START_BUILD_DONE = "build_comp";
inline constexpr const char* ID_GET_SILVAR = "get_gold";
inline constexpr const char* ID_GET_IRON = "get_stone";
inline constexpr const char* ID_GET_EXP = "get_exp";
inline constexpr const char* ID_MONSTER_DROP = "chestdrop";
inline constexpr const char* ID_BOSS_DROP = "chestdrop_boss";
inline constexpr const char* ID_GRID_MISS = "hit_ghost";
inline constexpr const char* ID_BOSSWARNING = "warning";
inline constexpr const char* ID_FIGHT_WIN = "music_1002";
inline constexpr const char* ID_FIGHT_FAIL = "music_1003";
inline constexpr const char* ID_START_FIGHT = "music_1001";
inline constexpr const char* ID_FIGHT_BGM = "music_2002";
inline constexpr const char* ID_BOSS_BGM = "music_2003";
inline constexpr const char* ID_TOLLGATE_WIN = "music_2001";
inline constexpr const char* ID_TOLLGATE_LOSE = "music_2006";
inline constexpr const char* ID_TOLLGATE_HERO_LEVELUP = "music_1004";
inline constexpr const char* ID_TRIMATCH_MATCH_3 = "match_3";
inline constexpr const char* ID_TRIMATCH_MATCH_4 = "match_4";
inline constexpr const char* ID_TRIMATCH_MATCH_5_02 = "match_5_02";
inline constexpr const char* ID_TRIMATCH_MATCH_5_01 = "match_5_01";
inline constexpr const char* ID_TRIMATCH_FAIL = "match_fail";
inline constexpr const char* ID_MAINCITY_AMBIANT = "amb_city";
inline constexpr const char* ID_MAINCITY_AMBIANT_DIM = "amb_dim";
inline constexpr const char* ID_MAINCITY_WATER1 = "water_big";
inline constexpr const char* ID_MAINCITY_WATER2 = "water_big2";
inline constexpr const char* ID_MAINCITY_WATER3 = "water_little_01";
// The number at the end of these five names is the colour id that GetTrimatchHitSound takes, so 1
// is "hit_fire" and 5 is "hit_dark".
inline constexpr const char* ID_TRIMATCH_HIT_1 = "hit_fire";
inline constexpr const char* ID_TRIMATCH_HIT_2 = "hit_water";
inline constexpr const char* ID_TRIMATCH_HIT_3 = "hit_wood";
inline constexpr const char* ID_TRIMATCH_HIT_4 = "hit_light";
inline constexpr const char* ID_TRIMATCH_HIT_5 = "hit_dark";
inline constexpr const char* ID_MP_RECV = "mana_recv";
inline constexpr const char* ID_FULL_MP = "mana_full";
inline constexpr const char* ID_START_HERO_SKILL = "skill_cast";
inline constexpr const char* ID_ENEMY_DIE_BOOM = "enemy_die_boom";
inline constexpr const char* ID_HERO_DIE = "partner_die";
inline constexpr const char* ID_GUARD = "block_guard";
inline constexpr const char* ID_GUARD_BREAK = "block_break";
// The only id here with a capital letter. SoundManager::PostEvent lowers it to "trainmove", while
// PlayUISound and PlaySoundOnObject pass it on unchanged.
inline constexpr const char* ID_TRAIN_MOVE = "trainMove";
inline constexpr const char* ID_TRAIN_MOVE2 = "behe_move";

inline std::string GetComboSound(int combo) {
  constexpr int kHighest = 12;
  // The number runs one behind the combo and stops at 12: combo 2 gives "combo_1", 13 gives
  // "combo_12", and 20 gives min(19, 12), again "combo_12". Only the upper end is limited.
  return Format("combo_{0}", std::min(combo - 1, kHighest));
}

/// Empty for anything but the five piece colours.
inline std::string GetTrimatchHitSound(int color_id) {
  // The order is the mapping: the entry at index 0 belongs to colour 1, so moving an entry changes
  // which colour plays it.
  constexpr std::array kSounds = {ID_TRIMATCH_HIT_1, ID_TRIMATCH_HIT_2, ID_TRIMATCH_HIT_3, ID_TRIMATCH_HIT_4,
                                  ID_TRIMATCH_HIT_5};
  // Colour 5 reads index 4, the last entry; 0 and 6 fail the range check before any indexing.
  // SoundManager::PostEvent doesn't filter an empty id, so a caller that wants silence has to test
  // for it.
  return color_id >= 1 && color_id <= std::ssize(kSounds) ? kSounds[color_id - 1] : "";
}

}  // namespace dravik::SoundDef
