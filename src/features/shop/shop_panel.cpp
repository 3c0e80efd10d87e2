/*
 * Builds the shop window with its pages and money bar, and decides which tabs show. The
 * constructor attaches the page logics; once the tab list is initialised, OnInitComp sets the
 * visibility of each tab and then selects the one named by the static selectID, which must be set
 * before that. Red dots travel from a tab's flag to the bottom bar through ModifyFlags.
 */
#include "features/shop/shop_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/shop.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/store/shop.h"
#include "features/gift/gift_logic.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "features/shop/charge/charge_logic.h"
#include "features/shop/fund/fund_logic.h"
#include "features/shop/month/month_card_logic.h"
#include "features/shop/shop_logic.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/widgets/controls/toggle_group.h"

namespace dravik {
namespace {

using namespace OpenFuncDefs;

constexpr float kTabDotX = -14;
constexpr float kTabDotY = -19;

/// The first fund of that sort is open and not finished.
bool FundTabShown(int sort_id) {
  // Only the first row of the sort is judged; with no such row the tab is hidden.
  const auto fund = DB::FundBaseList.Find([&](const auto& row) { return row->sort_id == sort_id; });
  return fund && fund->isOpen() && !fund->finish;
}

}  // namespace

ShopPanel::ShopPanel() : MyPanel2(Dialog("shop", {.closes_on = {CompId::OUTSIDE}})) {
  m_shop = AddChild<ShopLogic>("content/menu_shop");
  m_charge = AddChild<ChargeLogic>("content/menu_charge");
  _gift = AddChild<GiftLogic>("content/menu_gift");
  _month = AddChild<MonthCardLogic>("content/menu_yueka");
  _fundbase = AddChild<FundLogic>("content/menu_fund1");
  // The two fund pages share one class and differ by this number, the same one that FundTabShown
  // gets for their tabs.
  _fundbase->funid = 1;
  _fund_development = AddChild<FundLogic>("content/menu_fund2");
  _fund_development->funid = 2;
  _moneybar = AddChild<MoneyBarLogic>("money_bar");
  _moneybar->set_mask(static_cast<int32_t>(MoneyMask::Gold) | static_cast<int32_t>(MoneyMask::Silver) |
                      static_cast<int32_t>(MoneyMask::Iron) | static_cast<int32_t>(MoneyMask::Seed));
}

void ShopPanel::AddLeftFlags(std::string_view btn_id, bool add) {
  const std::string id = Format("ShopPanel/menulist/{0}", btn_id);
  if (add) UILogic::AddFlag(id, kTabDotX, kTabDotY);
  else UILogic::RemoveFlag(id);
}

void ShopPanel::OnInitComp(const std::string& id) {
  // Called for other components too, and the tabs can be set up only with their list.
  if (id != "menulist") return;
  SetFuncOpen("menulist/menu_charge", ID_SHOP_VOUCHER);
  SetFuncOpen("menulist/menu_gift", ID_SHOP_GIFT);
  SetFuncOpen("menulist/menu_shop", ID_SHOP_BASIC);
  SetFuncOpen("menulist/menu_yueka", ID_MONTHCARD);
  SetActive("menulist/menu_fund1", FundTabShown(1));
  SetActive("menulist/menu_fund2", FundTabShown(2));
  _tabs->SelectItemById(selectID);
}

void ShopPanel::ModifyFlags(const FlagList& flags) {
  // A null list counts as no flags and clears the dot.
  BottomLogic::AddRedFlags(BottomMenuType::Shop, flags && !flags->empty());
}

}  // namespace dravik
