#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

// TODO(task): the daily tasks' progress and their chest.
/// The main screen's strip of the daily tasks.
class DailyTaskLogic : public UILogic {};

}  // namespace dravik
