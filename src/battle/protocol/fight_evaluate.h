#pragma once

#include "base/records/record_tables.h"
#include "net/codec/ipb_data.h"

/// The scores of a won campaign battle.
namespace dravik::PackFight {

struct HeroEvaluate : IPBData {
  RECORD(HeroEvaluate);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, skill_score);
  FIELD(3, Required<int32_t>, zhu_score);
};

struct FightEvaluate : IPBData {
  RECORD(FightEvaluate);
  FIELD(1, Required<int32_t>, max_combo);
  FIELD(2, Repeated<HeroEvaluate>, heros_score);  ///< In line-up order.
};

}  // namespace dravik::PackFight

// The field tables of these records are built once, in fight_evaluate.cpp.
// clang-format off
#define DRAVIK_FIGHT_EVALUATE_RECORDS(R) \
  R(dravik::PackFight::HeroEvaluate)     \
  R(dravik::PackFight::FightEvaluate)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_FIGHT_EVALUATE_RECORDS);
