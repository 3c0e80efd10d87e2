/*
 * Builds the field tables of the counter records and their messages.
 */
#include "net/records/counters.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_COUNTERS_RECORDS);
