/*
 * Defines the field tables for the header's list of records.
 */
#include "features/lineup/zhenrong_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ZHENRONG_MESSAGES_RECORDS);
