/*
 * Builds the field tables of the success, settings and server-info messages.
 */
#include "net/records/common.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_COMMON_RECORDS);
