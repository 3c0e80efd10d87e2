/*
 * Expands the record list into the field tables of the fund messages.
 */
#include "features/shop/fund/fund_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_FUND_MESSAGES_RECORDS);
