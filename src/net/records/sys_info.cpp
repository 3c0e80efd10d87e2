/*
 * Builds the field tables of the six records that the header lists.
 */
#include "net/records/sys_info.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SYS_INFO_RECORDS);
