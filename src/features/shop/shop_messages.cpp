/*
 * Expands the header's record list into the shop messages' field tables.
 */
#include "features/shop/shop_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SHOP_MESSAGES_RECORDS);
