#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

// TODO(island): the expeditions' list, as the guild window's tab.
class IslandExporeListLogic : public UILogic {};

}  // namespace dravik
