#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class List;
namespace entity {
struct GiftBase;
struct VoucherMallBase;
}  // namespace entity

/// The shop's charge page: the products that can be bought now, with their prices, first-purchase bonuses and, for
/// the month cards, the gold at stake; above them, the pack that rewards ten purchases.
class ChargeLogic : public UILogic {
 public:
  ChargeLogic();

  /// A bonus as a whole percentage of the gold bought, halves to even; none without gold.
  static int BonusPercent(int bonus_gold, int get_gold);
  /// The product is on sale to this player now.
  static bool IsShown(const entity::VoucherMallBase& row);

 private:
  void OnInit() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  void Buy();
  void UpdateTotalSite(const Ref<entity::GiftBase>& gift);
  void UpdateItem(Weak<SceneObject> item, Ref<entity::VoucherMallBase> row);
  void UpdateMonthInfo(const Weak<SceneObject>& item, const Weak<SceneObject>& box, const entity::VoucherMallBase& row);
  void ClickTotalReward();
  void ClickTotalPay();

  Weak<List> m_itemlist;
};

}  // namespace dravik
