/*
 * Fills the bar with one icon per menu type, each tied to the function id that goes with it, and
 * turns an icon's red dot on or off through a flag path made from the type's name.
 */
#include "features/main_ui/top_right_logic.h"

#include "data/defs/open_func_defs.h"

namespace dravik {

void TopRightLogic::AddRedFlags(TopRightMenuType type, bool add) {
  // Custom_gift gives "TopRightLogic/custom_gift": renaming an enumerator changes its path.
  const std::string id = "TopRightLogic/" + ToLower(EnumName(type));
  if (add) UILogic::AddFlag(id, -38, -38);
  else UILogic::RemoveFlag(id);
}

void TopRightLogic::InitInfos() {
  using enum TopRightMenuType;
  using namespace OpenFuncDefs;
  // Count is 15, and all 15 types are added below, in an order that differs from the enum's.
  InitMenu(ToInt(Count));
  AddMenu(Summon, true, ID_ZHAOHUAN_NORMAL);
  AddMenu(Sign, true, ID_DENGLULI);
  AddMenu(Activity, true, ID_ACITIVITY);
  AddMenu(FirstCharge, true, ID_SHOUCHONG);
  AddMenu(MultiLevel, true, ID_ROOKIE_GIFT5);
  AddMenu(RiskWay, true, ID_RISK_WAY);
  AddMenu(Custom_gift, true, ID_DIY_GIFT);
  AddMenu(ChargeHero, true, ID_DIY_S_HERO);
  AddMenu(Summon3x, true, ID_BAODI_S_HERO);
  AddMenu(SummonSS, true, ID_SS_HERO_GIFT);
  AddMenu(EquipSS, false, ID_EQUIP_GIFT);
  AddMenu(EquipS, false, ID_S_EQUIP_GIFT);
  AddMenu(Exchange_Shop, false, ID_EXCHANGE);
  AddMenu(Question, false, ID_WENJUAN);
  AddMenu(Addition_award, false, ID_CARNIVAL);
}

// TODO(main_ui): open the icon's window.
void TopRightLogic::OnClick(TopRightMenuType type) {}

}  // namespace dravik
