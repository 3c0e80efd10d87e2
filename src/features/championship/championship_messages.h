/*
 * Declares the records the championship exchanges with the server, each field by its tag, its
 * presence and its type. RECORD marks a part nested in other records, MESSAGE one that travels by
 * itself: C2M_ from the client, M2C_ from the server. ChampionshipModel sends requests and keeps
 * or passes on the replies, which the panels then read. The list macro at the end names the
 * records for both the build of their tables and the declaration that they are built elsewhere, so
 * a new record must be added there too.
 */
#pragma once

#include "base/records/record_tables.h"
#include "features/hero/hero_messages.h"
#include "net/codec/message.h"
#include "net/opcodes/modes/championship.h"
#include "net/records/character.h"
#include "net/records/gift_equip.h"

namespace dravik::PackFight {
// The forward declaration is enough for the Ref in M2C_CHAMPION_SHIP_BATTLE_INFO and spares those
// who include this header the battle protocol.
struct M2C_FIGHT_INFO;
}

/// The season championship: the season, the player's standing and opponent, the fights, their log and the board.
/// Times are server seconds.
namespace dravik::PackChampionships {

/// The season.
struct ChampionActiveInfo : IPBData {
  // The numbers are the fields' tags on the wire, not their positions: they must agree with the
  // server's, and a field may be renamed here but not renumbered.
  RECORD(ChampionActiveInfo);
  FIELD(1, Required<int32_t>, baoming_time);  ///< Sign-up opens.
  FIELD(2, Required<int32_t>, start_time);    ///< Fights start; its decimal text also names the season.
  FIELD(3, Required<int32_t>, end_time);
  FIELD(4, Repeated<int32_t>, rules);  ///< Rows of `ZhenrongRules`, one of each sort.
  FIELD(5, Required<int32_t>, status);
  FIELD(6, Required<int32_t>, quality);            ///< Selects the rows of `ChampionShipReward`.
  FIELD(7, Optional<int32_t>, next_jiesuan_time);  ///< The next daily settlement.
  FIELD(8, Optional<bool>, is_close);
};

/// One day of the defence's history.
struct DayAttackedRate : IPBData {
  RECORD(DayAttackedRate);
  FIELD(1, Required<int32_t>, tm);
  FIELD(2, Required<int32_t>, rate);
  FIELD(3, Optional<int32_t>, eva);
};

/// The season's totals.
struct TotalInfo : IPBData {
  RECORD(TotalInfo);
  FIELD(1, Required<int32_t>, defence_score);
  FIELD(2, Required<int32_t>, attack_score);
  FIELD(3, Optional<int32_t>, attacked_times);
  FIELD(4, Optional<int32_t>, attacked_fail_times);
  FIELD(5, Optional<int32_t>, attacking_times);
  FIELD(6, Optional<int32_t>, attacking_fail_times);
  FIELD(7, Repeated<DayAttackedRate>, history_rates);
};

/// Today: wins are `attacking_times` minus `attacking_fail_times`.
struct TodayInfo : IPBData {
  // With 7 attacks of which 2 failed, the day has 7 - 2 = 5 wins.
  RECORD(TodayInfo);
  FIELD(1, Optional<int32_t>, attacking_times);
  FIELD(2, Optional<int32_t>, attacking_fail_times);
  // ChampionshipModel also appends to this list when a chest's reply comes, so it can be ahead of
  // the last standing the server sent.
  FIELD(3, Repeated<int32_t>, today_rewarded);  ///< The win counts whose chest was fetched.
  FIELD(4, Optional<int32_t>, defence_evaluate);
  FIELD(5, Optional<int32_t>, defence_rate);
};

/// Yesterday's summary.
struct YestodayInfo : IPBData {
  RECORD(YestodayInfo);
  FIELD(1, Optional<int32_t>, attacked_times);
  FIELD(2, Optional<int32_t>, attacked_fail_times);
  FIELD(3, Optional<int32_t>, attacking_times);
  FIELD(4, Optional<int32_t>, attacking_fail_times);
  FIELD(5, Required<int32_t>, defence_score);
  FIELD(6, Optional<int32_t>, defence_evaluate);
  FIELD(7, Optional<int32_t>, defence_rate);
};

/// The player's own standing; absent while the player has not signed up.
struct ChampionChInfo : IPBData {
  // The two day records can be null even for a player who has signed up, so test them before
  // reading; `all` is Required. Tags 7 and 8 are skipped, and `all` must stay at 9.
  RECORD(ChampionChInfo);
  FIELD(1, Required<int32_t>, score);
  FIELD(2, Optional<int32_t>, rank);
  FIELD(3, Optional<int32_t>, player_num);  ///< Players ranked.
  FIELD(4, Ref<YestodayInfo>, yestoday);
  FIELD(5, Ref<TodayInfo>, today);
  FIELD(6, Required<int32_t>, evaluate);
  FIELD(9, Required<Ref<TotalInfo>>, all);
};

/// The opponent of the next fight.
struct Enemy : IPBData {
  // The fight's request carries no opponent, so what is shown from here is only for display;
  // `unique_key` is not sent back with it.
  RECORD(Enemy);
  FIELD(1, Required<Ref<PackCharacter::CharacterAppearBase>>, ch_apper);
  FIELD(2, Repeated<PackHero::HeroDetail>, heros);
  FIELD(3, Required<int32_t>, fight_capacity);
  FIELD(4, Required<int32_t>, rank);
  FIELD(5, Required<int32_t>, evaluate);
  FIELD(6, Required<std::string>, unique_key);
};

/// Sent unasked.
struct M2C_CHAMPION_SHIP_GET_GLOBAL_INFO : IPBData {
  // The model replaces its whole copy of the season with this message. `active` can be null, so
  // readers must test both the message and the season in it.
  MESSAGE(M2C_CHAMPION_SHIP_GET_GLOBAL_INFO);
  FIELD(2, Ref<ChampionActiveInfo>, active);
};

// The request has no fields: the server answers for the player whose connection it came by.
struct C2M_CHAMPION_SHIP_GET_INFO : IPBData {
  MESSAGE(C2M_CHAMPION_SHIP_GET_INFO);
};

// The two parts are independent and either can be null. A null `ch_info` means that the player has
// not signed up, not that the request failed.
struct M2C_CHAMPION_SHIP_GET_INFO : IPBData {
  MESSAGE(M2C_CHAMPION_SHIP_GET_INFO);
  FIELD(1, Ref<ChampionChInfo>, ch_info);
  FIELD(3, Ref<Enemy>, enemy);
};

struct C2M_CHAMPION_SHIP_BAOMING : IPBData {
  MESSAGE(C2M_CHAMPION_SHIP_BAOMING);
};

// Carries no data, so its arrival is the whole answer. The new standing has to be asked for with
// C2M_CHAMPION_SHIP_GET_INFO.
struct M2C_CHAMPION_SHIP_BAOMING : IPBData {
  MESSAGE(M2C_CHAMPION_SHIP_BAOMING);
};

struct C2M_CHAMPION_SHIP_ZHENRONG_SET : IPBData {
  MESSAGE(C2M_CHAMPION_SHIP_ZHENRONG_SET);
  FIELD(1, Required<int32_t>, zhenrong_id);
};

struct M2C_CHAMPION_SHIP_ZHENRONG_SET : IPBData {
  MESSAGE(M2C_CHAMPION_SHIP_ZHENRONG_SET);
};

/// A fight against the last reported opponent with the attack line-up; 6759 sets it up and 6763 ends it.
struct C2M_CHAMPION_SHIP_START_PK : IPBData {
  MESSAGE(C2M_CHAMPION_SHIP_START_PK);
};

// Not kept by the championship: the model hands `fight_info` straight to the battle's model, which
// takes the fight from there.
struct M2C_CHAMPION_SHIP_BATTLE_INFO : IPBData {
  MESSAGE(M2C_CHAMPION_SHIP_BATTLE_INFO);
  FIELD(1, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

// The model holds the last one as `finish_info` until the next fight ends or a restart clears it.
struct M2C_CHAMPION_SHIP_BATTLE_FINISH : IPBData {
  MESSAGE(M2C_CHAMPION_SHIP_BATTLE_FINISH);
  FIELD(1, Required<bool>, is_win);
  FIELD(2, Required<int32_t>, win_score);
  FIELD(3, Required<int32_t>, hard_score);
  FIELD(4, Required<int32_t>, rank);
  FIELD(5, Required<int32_t>, total);
  FIELD(6, Repeated<PackChEquip::gift_equip>, equips);
  FIELD(7, Required<bool>, rank_up);
};

// Asks for a difference, not the whole log: with fights held from 100 and 250, it sends 250 and
// expects those after it.
struct C2M_CHAMPION_SHIP_GET_HISTORY : IPBData {
  MESSAGE(C2M_CHAMPION_SHIP_GET_HISTORY);
  FIELD(1, Required<int32_t>, timestamp);  ///< Of the newest entry held, 0 for none.
};

// One side's outcome of a fight. The score is optional, so a result can be present without one.
struct ChampiopShipPkResult : IPBData {
  RECORD(ChampiopShipPkResult);
  FIELD(1, Optional<int32_t>, score);
};

/// One fight of the log.
struct PKHistory : IPBData {
  RECORD(PKHistory);
  FIELD(1, Required<std::string>, attacker_uk);
  FIELD(2, Required<std::string>, attacked_uk);
  FIELD(3, Required<Ref<PackCharacter::CharacterAppearBase>>, attacker_appear);
  FIELD(4, Required<Ref<PackCharacter::CharacterAppearBase>>, attacked_appear);
  // Told from the attacker's side, so in a fight where the player was the one attacked, 1 means
  // the player's defeat. It is a number, not a bool.
  FIELD(5, Required<int32_t>, is_win);  ///< 1 when the attacker won.
  // The model sorts the log by this time, and the newest one becomes the start of the next
  // request.
  FIELD(6, Required<int32_t>, timestamp);
  // Either side's result can be null, so test it before reading the score.
  FIELD(7, Ref<ChampiopShipPkResult>, attacker_result);
  FIELD(8, Ref<ChampiopShipPkResult>, attacked_result);
  FIELD(9, Optional<std::string>, replay_id);  ///< Empty or absent: none.
};

// Holds only the fights newer than the time asked for, and is merged into the log held rather than
// replacing it. The list can be absent when there are none.
struct M2C_CHAMPION_SHIP_GET_HISTORY : IPBData {
  MESSAGE(M2C_CHAMPION_SHIP_GET_HISTORY);
  FIELD(1, Repeated<PKHistory>, pk_logs);
};

// A chest is named by its number of wins, not by its place in the row or a row id: the chest for 3
// wins is asked for with 3.
struct C2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS : IPBData {
  MESSAGE(C2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS);
  FIELD(1, Required<int32_t>, win_times);  ///< The chest's number of wins.
};

// Repeats the win count because the model does not remember which chest it asked for; this value
// is what it marks as fetched.
struct M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS : IPBData {
  MESSAGE(M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS);
  FIELD(1, Required<int32_t>, win_times);
  FIELD(2, Repeated<PackChEquip::gift_equip>, equips);
};

struct C2M_CHAMPION_SHIP_GET_TOPLIST : IPBData {
  MESSAGE(C2M_CHAMPION_SHIP_GET_TOPLIST);
};

/// One entry of the season's board.
struct toplist : IPBData {
  // Laid out like Enemy with the same tags and types, except that tag 5 is the score here and
  // `evaluate` there. Take care not to mix them up when copying code between the two.
  RECORD(toplist);
  FIELD(1, Required<Ref<PackCharacter::CharacterAppearBase>>, ch_apper);
  FIELD(2, Repeated<PackHero::HeroDetail>, heros);
  FIELD(3, Required<int32_t>, fight_capacity);
  FIELD(4, Required<int32_t>, rank);
  FIELD(5, Required<int32_t>, score);
  FIELD(6, Required<std::string>, unique_key);
};

// Always taken as the whole board: the model replaces the one it held and merges nothing.
struct M2C_CHAMPION_SHIP_GET_TOPLIST : IPBData {
  MESSAGE(M2C_CHAMPION_SHIP_GET_TOPLIST);
  FIELD(1, Repeated<toplist>, toplists);
};

}  // namespace dravik::PackChampionships

// The field tables of these records are built once, in championship_messages.cpp.
// clang-format off
#define DRAVIK_CHAMPIONSHIP_MESSAGES_RECORDS(R)                           \
  R(dravik::PackChampionships::ChampionActiveInfo)                        \
  R(dravik::PackChampionships::DayAttackedRate)                           \
  R(dravik::PackChampionships::TotalInfo)                                 \
  R(dravik::PackChampionships::TodayInfo)                                 \
  R(dravik::PackChampionships::YestodayInfo)                              \
  R(dravik::PackChampionships::ChampionChInfo)                            \
  R(dravik::PackChampionships::Enemy)                                     \
  R(dravik::PackChampionships::M2C_CHAMPION_SHIP_GET_GLOBAL_INFO)         \
  R(dravik::PackChampionships::C2M_CHAMPION_SHIP_GET_INFO)                \
  R(dravik::PackChampionships::M2C_CHAMPION_SHIP_GET_INFO)                \
  R(dravik::PackChampionships::C2M_CHAMPION_SHIP_BAOMING)                 \
  R(dravik::PackChampionships::M2C_CHAMPION_SHIP_BAOMING)                 \
  R(dravik::PackChampionships::C2M_CHAMPION_SHIP_ZHENRONG_SET)            \
  R(dravik::PackChampionships::M2C_CHAMPION_SHIP_ZHENRONG_SET)            \
  R(dravik::PackChampionships::C2M_CHAMPION_SHIP_START_PK)                \
  R(dravik::PackChampionships::M2C_CHAMPION_SHIP_BATTLE_INFO)             \
  R(dravik::PackChampionships::M2C_CHAMPION_SHIP_BATTLE_FINISH)           \
  R(dravik::PackChampionships::C2M_CHAMPION_SHIP_GET_HISTORY)             \
  R(dravik::PackChampionships::ChampiopShipPkResult)                      \
  R(dravik::PackChampionships::PKHistory)                                 \
  R(dravik::PackChampionships::M2C_CHAMPION_SHIP_GET_HISTORY)             \
  R(dravik::PackChampionships::C2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS)   \
  R(dravik::PackChampionships::M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS)   \
  R(dravik::PackChampionships::C2M_CHAMPION_SHIP_GET_TOPLIST)             \
  R(dravik::PackChampionships::toplist)                                   \
  R(dravik::PackChampionships::M2C_CHAMPION_SHIP_GET_TOPLIST)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_CHAMPIONSHIP_MESSAGES_RECORDS);
