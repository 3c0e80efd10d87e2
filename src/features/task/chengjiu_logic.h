#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

/// The achievements, shown as the role window's tab "menu_chengjiu".
// TODO(task): the achievements and their rewards.
class ChengjiuLogic : public UILogic {};

}  // namespace dravik
