#pragma once

// Every window of the alchemy house and the daxue, for the town that opens them.
#include "features/alchemy/daxue/daxue_main_panel.h"
#include "features/alchemy/daxue/daxue_order_panels.h"
#include "features/alchemy/daxue/daxue_small_panels.h"
#include "features/alchemy/house/alchemy_main_panel.h"
#include "features/alchemy/house/alchemy_order_panels.h"
#include "features/alchemy/house/alchemy_tips_panels.h"
