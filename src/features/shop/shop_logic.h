#pragma once

#include <map>

#include "ui/framework/logic/ui_logic.h"

namespace dravik::PackChItemPackage {
struct ItemPackage;
}  // namespace dravik::PackChItemPackage

namespace dravik {

class List;
struct ShopInfo;
namespace entity {
struct ShopEquipBasic;
}

/// The shop page: the fixed shop in groups by arena tier, and the random shop with its countdown and refresh.
class ShopLogic : public UILogic {
 public:
  ShopLogic();

  /// The best quality in the bag by the items' sort and colour, taken in one pass, for the random shop's dots.
  using BestQualities = std::map<std::pair<int32_t, int32_t>, int32_t>;
  static BestQualities TakeBestQualities(const Array<Ref<PackChItemPackage::ItemPackage>>& bag);
  /// The random entry is a piece of equipment better than any of its sort and colour in the bag.
  static bool IsBetterThanBag(const Ref<entity::ShopEquipBasic>& info, const BestQualities& best);
  /// Passes over the bag so far, for the measures.
  static inline int bag_passes = 0;

  Weak<SceneObject> m_topboxGo;
  Weak<SceneObject> m_contentGo;
  Weak<List> m_limitList;
  Weak<List> m_baseList;
  Ref<ShopInfo> m_randshopinfo;
  Array<Ref<PackChItemPackage::ItemPackage>> m_bag_equiplist;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  /// One list item for each arena tier, in the order the tiers first occur.
  void updateContent(const Weak<List>& list, const Array<Ref<entity::ShopEquipBasic>>& entries, int shoptype);
  void UpdateShopItem(Weak<SceneObject> item, Ref<entity::ShopEquipBasic> info);
  void updateRandItem(Weak<SceneObject> item, Ref<entity::ShopEquipBasic> info);
  void Refresh();
  /// The entry that the tapped button or row carries.
  void buyClick();
  void ShowPin();

  BestQualities _best;
};

}  // namespace dravik
