#pragma once

#include "features/bag/package_model.h"

namespace dravik::entity {
struct EquipBase;
}

namespace dravik {

class DaojuTipsPanel;

/// The bag and its windows, and the one place that opens the tip of any item.
class PackageControl : public Control {
 public:
  /// A quality's exchange opens once the bag holds more pieces of it than this.
  static constexpr int32_t numlimit = 15;

  void OnAppInit() override;

  /// Opens the tip that fits the item's kind; `chiteminfo` is the bag entry, or null outside the bag.
  void ShowTip(const Ref<PackChItemPackage::ItemPackage>& chiteminfo, const Ref<entity::EquipBase>& baseinfo);
  void ShowTip(const Ref<PackChItemPackage::ItemPackage>& chiteminfo);
  /// Nothing for an id that the tables lack.
  void ShowTip(int32_t itemid);
  void ShowTip(const Ref<entity::EquipBase>& baseinfo);
  /// An item that another player shared in the chat.
  void ShowShareItemTip(int32_t ch_equipid, int32_t equipid, const std::string& unique_key);
  /// The bag window, made at its first showing and kept.
  void ShowPackagePanel();
  bool IsPackagePanelVisable() const;
  /// False before the bag arrived.
  bool IsPackageFull() const;
  static bool CheckPackageFull();
  bool CheckSilverIronFull() const;
  /// The warning that silver or iron is at its storage limit.
  void ShowSilverIronFullTips(Action<> callback1, Action<> callback2);

  void SendGetPackage() {}
  void HandlePackageChange();
  /// Opens the equipment exchange of a quality in the saved settings, once the bag holds enough of its pieces.
  void HandleSysDt();
  /// The bottom menu's red dot of the bag.
  void HandleRedDot();
  void HandleOnRecvGiftItemList(const Ref<PackChEquip::M2C_CH_EQUIP_GIFT_EQUIP_LIST>& data);

  const Ref<PackageModel> model = NewModel<PackageModel>(this);
};

}  // namespace dravik
