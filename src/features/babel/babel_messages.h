#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/modes/babel.h"
#include "net/records/gift_equip.h"

namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}

/// The tower's records: its state, entering a floor, the floor's battle and finish, a reward floor's fetch, opening
/// the next group and the reward of a reset. The reset's pair is spelt BABAL, as the server names it.
namespace dravik::PackBabel {

/// The set-up of a floor's battle, handed to the battle unchanged.
struct M2C_BABEL_BATTLE_INFO : IPBData {
  MESSAGE(M2C_BABEL_BATTLE_INFO);
  FIELD(1, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

/// One restore offer of a reward floor.
struct Restore : IPBData {
  RECORD(Restore);
  FIELD(1, Required<int32_t>, type);        ///< `BabelDefs::RESTORE_TYPE_*`
  FIELD(2, Required<int32_t>, target_num);  ///< The heroes to choose; below 0 every listed hero, fixed; 0 none.
  FIELD(3, Required<int32_t>, value);       ///< Health given to each, in ten-thousandths of its maximum.
  FIELD(4, Required<int32_t>, index);       ///< Sent back as the fetch's `index`.
};

struct C2M_BABEL_INFO : IPBData {
  MESSAGE(C2M_BABEL_INFO);
};

/// The player's tower: the answer to `C2M_BABEL_INFO`, a push, and the state inside the other answers.
struct M2C_BABEL_INFO : IPBData {
  MESSAGE(M2C_BABEL_INFO);
  FIELD(1, Required<int32_t>, level);      ///< The current floor's id; one beyond the table once all are cleared.
  FIELD(2, Required<int32_t>, max_level);  ///< The highest floor reached; those above still carry a first reward.
  /// Hero (`ch_heroid`) to the health left in ten-thousandths of its maximum; a hero not in it is whole, 0 is down.
  FIELD(3, IntHash<int32_t>, heros_hp);
  FIELD(4, Required<int32_t>, next_refresh);  ///< Server seconds of the next reset.
  FIELD(5, Repeated<Restore>, restores);      ///< The offers of the current reward floor.
  FIELD(6, Required<int32_t>, is_open);       ///< 1 once the current floor's group is open.
  /// After a reset whose reward waits: the floor it refers to. Floor 1 means nothing to claim.
  FIELD(7, Optional<int32_t>, reset_level);
};

struct C2M_BABEL_ENTRY : IPBData {
  MESSAGE(C2M_BABEL_ENTRY);
  FIELD(1, Required<int32_t>, level);  ///< The battle floor; the line-up is the mode's stored one.
};

/// The floor cannot be entered.
struct M2C_BABEL_ENTRY_ERR : IPBData {
  MESSAGE(M2C_BABEL_ENTRY_ERR);
};

/// The end of a floor's battle.
struct M2C_BABEL_FINISH : IPBData {
  MESSAGE(M2C_BABEL_FINISH);
  FIELD(1, Required<bool>, is_win);
  FIELD(2, Required<Ref<M2C_BABEL_INFO>>, babel);  ///< The state afterwards.
  FIELD(3, Repeated<PackChEquip::gift_equip>, rewards);
  /// True when the tower was reset meanwhile: the next floor's line-up then does not open by itself.
  FIELD(4, Optional<bool>, is_reset);
};

/// Takes a reward floor's reward, or applies one of its offers to the chosen heroes.
struct C2M_BABEL_FETCH : IPBData {
  MESSAGE(C2M_BABEL_FETCH);
  FIELD(1, Required<int32_t>, level);
  FIELD(2, Repeated<int32_t>, c_params);  ///< The chosen heroes' `ch_heroid`; sent, and empty, when none is.
  FIELD(3, Required<int32_t>, index);     ///< The offer's `index`, or 1 for the floor's own reward.
};

struct M2C_BABEL_FETCH : IPBData {
  MESSAGE(M2C_BABEL_FETCH);
  FIELD(1, Required<int32_t>, level);
  FIELD(2, Repeated<int32_t>, c_params);
  FIELD(3, Required<Ref<M2C_BABEL_INFO>>, babel);
  FIELD(4, Required<int32_t>, index);
  FIELD(5, Repeated<PackChEquip::gift_equip>, rewards);  ///< Absent when an offer was applied.
};

/// Opens the next group of floors.
struct C2M_BABEL_OPEN : IPBData {
  MESSAGE(C2M_BABEL_OPEN);
};

struct M2C_BABEL_OPEN : IPBData {
  MESSAGE(M2C_BABEL_OPEN);
  FIELD(1, Required<Ref<M2C_BABEL_INFO>>, babel);
};

/// Claims the reward of a reset.
struct C2M_BABAL_AWARD_RESET : IPBData {
  MESSAGE(C2M_BABAL_AWARD_RESET);
};

struct M2C_BABAL_AWARD_RESET : IPBData {
  MESSAGE(M2C_BABAL_AWARD_RESET);
  FIELD(1, Required<int32_t>, reset_level);
  FIELD(2, Repeated<PackChEquip::gift_equip>, rewards);  ///< Absent when there is nothing to give.
};

}  // namespace dravik::PackBabel

// The field tables of these records are built once, in babel_messages.cpp.
// clang-format off
#define DRAVIK_BABEL_MESSAGES_RECORDS(R)        \
  R(dravik::PackBabel::M2C_BABEL_BATTLE_INFO)   \
  R(dravik::PackBabel::Restore)                 \
  R(dravik::PackBabel::C2M_BABEL_INFO)          \
  R(dravik::PackBabel::M2C_BABEL_INFO)          \
  R(dravik::PackBabel::C2M_BABEL_ENTRY)         \
  R(dravik::PackBabel::M2C_BABEL_ENTRY_ERR)     \
  R(dravik::PackBabel::M2C_BABEL_FINISH)        \
  R(dravik::PackBabel::C2M_BABEL_FETCH)         \
  R(dravik::PackBabel::M2C_BABEL_FETCH)         \
  R(dravik::PackBabel::C2M_BABEL_OPEN)          \
  R(dravik::PackBabel::M2C_BABEL_OPEN)          \
  R(dravik::PackBabel::C2M_BABAL_AWARD_RESET)   \
  R(dravik::PackBabel::M2C_BABAL_AWARD_RESET)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_BABEL_MESSAGES_RECORDS);
