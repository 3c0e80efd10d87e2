/*
 * Builds the field tables of the equipment and attribute-set records.
 */
#include "net/records/ch_equip.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_CH_EQUIP_RECORDS);
