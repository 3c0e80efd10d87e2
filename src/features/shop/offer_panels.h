#pragma once

// The first-charge, summon, hero and equipment offers, the charge goals and the advert gift.
#include "features/gift/offers/offer_panels.h"
