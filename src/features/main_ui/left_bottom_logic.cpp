/*
 * Registers the left-bottom bar's icons and switches their red dots by name.
 */
#include "features/main_ui/left_bottom_logic.h"

#include "data/defs/open_func_defs.h"

namespace dravik {

void LeftBottomLogic::AddRedFlags(LeftBottomMenuType type, bool add) {
  // Lowercasing keeps the underscore: Day_Gift gives "LeftBottomLogic/day_gift".
  const std::string id = "LeftBottomLogic/" + ToLower(EnumName(type));
  if (add) UILogic::AddFlag(id, -40, -30);
  else UILogic::RemoveFlag(id);
}

void LeftBottomLogic::InitInfos() {
  using enum LeftBottomMenuType;
  InitMenu(ToInt(Count));
  AddMenu(Lantu, true, OpenFuncDefs::ID_LANTU);
  AddMenu(Activity_Gift, false, 0);
  // Day_Gift (3) is added before Ads_Gift (2), so a loop over the enum's values would change the
  // order of the calls.
  AddMenu(Day_Gift, false, 0);
  AddMenu(Ads_Gift, false, 0);
  AddMenu(Multi_Gift, false, 0);
  AddMenu(ChargeAchieve, true, OpenFuncDefs::ID_VOUCHER_ACHIEVE);
  AddMenu(Gift_List, false, 0);
}

// TODO(main_ui): open the icon's window.
void LeftBottomLogic::OnClick(LeftBottomMenuType type) {}

}  // namespace dravik
