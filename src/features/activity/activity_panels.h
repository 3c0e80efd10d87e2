#pragma once

// The activity gift list and calendar.
#include "features/gift/offers/active_gift_panels.h"
