/*
 * Builds the field tables of the advert messages in one place.
 */
#include "startup/ads/ad_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_AD_MESSAGES_RECORDS);
