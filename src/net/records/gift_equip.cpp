/*
 * Builds the field table of the shared reward entry, `gift_equip`.
 */
#include "net/records/gift_equip.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_GIFT_EQUIP_RECORDS);
