/*
 * Fills the bottom bar with its icons and switches their red dots. Apart from the Risk dot, a
 * change made here is passed on to the campaign map's panel as well.
 */
#include "features/main_ui/bottom_logic.h"

#include "data/defs/open_func_defs.h"
#include "features/campaign/map/tollgate_map_panel.h"

namespace dravik {

void BottomLogic::AddRedFlags(BottomMenuType type, bool add) {
  // The dot is found by this string, so adding and removing must build it alike: Bag gives
  // "BottomLogic/bag".
  const std::string id = "BottomLogic/" + ToLower(EnumName(type));
  const Vector2 offset = type == BottomMenuType::Risk ? Vector2(-46, -55) : Vector2(-40, -30);
  if (add) UILogic::AddFlag(id, offset.x, offset.y);
  else UILogic::RemoveFlag(id);
  if (type != BottomMenuType::Risk) TollgateMapPanel::AddRedFlags(type, add);
}

void BottomLogic::InitInfos() {
  InitMenu(ToInt(BottomMenuType::Count));
  for (int type = 0; type < ToInt(BottomMenuType::Count); ++type) {
    const auto menu = static_cast<BottomMenuType>(type);
    AddMenu(menu, menu != BottomMenuType::Task && menu != BottomMenuType::Mail, OpenFuncDefs::ID_MAOXIAN);
  }
}

// TODO(main_ui): open the icon's window.
void BottomLogic::OnClick(BottomMenuType type) {}

}  // namespace dravik
