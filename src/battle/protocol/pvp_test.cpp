/*
 * Builds the field tables of the line-up trial's two messages.
 */
#include "battle/protocol/pvp_test.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_PVP_TEST_RECORDS);
