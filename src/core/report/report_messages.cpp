/*
 * Builds the record tables of the report messages through one macro.
 */
#include "core/report/report_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_REPORT_MESSAGES_RECORDS);
