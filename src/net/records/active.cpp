/*
 * Builds the field tables of the timed-activity records, in one place.
 */
#include "net/records/active.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ACTIVE_RECORDS);
