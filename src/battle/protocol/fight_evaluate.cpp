/*
 * Builds the field tables for the two records of battle scores.
 */
#include "battle/protocol/fight_evaluate.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_FIGHT_EVALUATE_RECORDS);
