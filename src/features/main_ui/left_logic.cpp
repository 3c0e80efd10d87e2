#include "features/main_ui/left_logic.h"

#include "data/defs/open_func_defs.h"

namespace dravik {

void LeftLogic::AddRedFlags(LeftMenuType type, bool add) {
  const std::string id = "LeftLogic/" + ToLower(EnumName(type));
  if (add) UILogic::AddFlag(id, -40, -30);
  else UILogic::RemoveFlag(id);
}

// TODO(main_ui): the teams' slots, their clicks and the second team's expiry.
void LeftLogic::InitInfos() {
  InitMenu(ToInt(LeftMenuType::Count));
  AddMenu(LeftMenuType::Item1, true, OpenFuncDefs::ID_MAOXIAN);
  AddMenu(LeftMenuType::Item2, true, OpenFuncDefs::ID_MAOXIAN);
}

}  // namespace dravik
