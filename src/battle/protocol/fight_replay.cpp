/*
 * Builds the field tables of the replay request and reply records.
 */
#include "battle/protocol/fight_replay.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_FIGHT_REPLAY_RECORDS);
