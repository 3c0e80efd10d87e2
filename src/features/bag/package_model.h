#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik::PackChItemPackage {
struct ItemPackage;
struct C2M_CHITEM_PACKAGE_EQUIP_SALE;
struct M2C_CHITEM_PACKAGE_GET;
struct M2C_CHITEM_PACKAGE_UPDATE;
struct M2C_CHITEM_PACKAGE_EQUIP_SALE;
struct M2C_CHITEM_PACKAGE_EXTEND;
}  // namespace dravik::PackChItemPackage

namespace dravik::PackChEquip {
struct M2C_CH_EQUIP_GET_LANGUAGE_PRICE;
struct M2C_CH_EQUIP_GIFT_EQUIP_LIST;
}  // namespace dravik::PackChEquip

namespace dravik {

class PackageControl;

/// The items that the player holds: the server's last whole bag, with its changes merged in.
class PackageModel : public Model {
 public:
  using ItemPackage = PackChItemPackage::ItemPackage;

  void OnAppInit() override;
  /// A change of account, server or character forgets the bag; a reconnection keeps it until the next whole bag.
  void OnRestart() override;

  void SendC2M_CHITEM_PACKAGE_GET();
  void SendC2M_CHITEM_PACKAGE_EQUIP_SALE(const Ref<PackChItemPackage::C2M_CHITEM_PACKAGE_EQUIP_SALE>& data);
  void SendC2M_CHITEM_PACKAGE_EXTEND(int32_t extend_num, bool is_zb);

  /// The total of every stack of the item; 0 before the bag arrived.
  int64_t GetEquipNumberByID(int32_t equip_id) const;
  int64_t GetItemNum(int32_t equip_id) const { return GetEquipNumberByID(equip_id); }
  /// The first stack of the item, or null.
  Ref<ItemPackage> GetItemByEquipid(int32_t equipid) const;
  Ref<ItemPackage> GetItemByEquipId(int32_t equip_id) const { return GetItemByEquipid(equip_id); }
  Ref<ItemPackage> GetItemByChEquipid(int32_t ch_equipid) const;
  /// The entries whose item has that base kind (`equip_sort_id / 1000`), or that sort id, in bag order.
  Array<Ref<ItemPackage>> GetChItemsBySortType(int32_t baseType) const;
  Array<Ref<ItemPackage>> GetChItemsBySortID(int32_t sort_id) const;
  /// The entries that came or grew since the notices were cleared, leaving out pieces worn in a line-up; of one base
  /// kind, or of all for 0.
  int32_t GetChItemNoticeCount(int32_t baseType) const;
  void ClearNoticeCount();
  /// This model keeps no prices of its own: these answer the defaults. The prices shown are `EquipModel`'s.
  int32_t GetEquipPrice(int32_t equip_id) const;
  int32_t GetEquipPrice(const std::string& function_name, int32_t default_price) const;
  void RecvGetPrice(const Ref<PackChEquip::M2C_CH_EQUIP_GET_LANGUAGE_PRICE>& data);

  /// True once a whole bag has arrived.
  bool HasBag() const { return static_cast<bool>(_item_list); }
  int16_t size_show() const;
  int16_t size_show_zb() const;

  Weak<PackageControl> control;
  /// The bag's entries, in the server's order, then those that changes added.
  Array<Ref<ItemPackage>> ItemList;
  /// The entries of `ItemList` that are equipment pieces with a positive count.
  Array<Ref<ItemPackage>> Equiplist;
  int64_t fruitb_num = 0;
  int64_t fruita_num = 0;
  int64_t fruits_num = 0;
  /// The three fruits together, held against the character's fruit capacity.
  int64_t fruit_num = 0;
  int64_t course_num = 0;
  int64_t seed_num = 0;
  /// After every whole bag, and after every change.
  MyEvent<> OnRecvPackageGet;
  MyEvent<> OnRecvPackageUpdate;
  MyEvent<> OnRecvPackageSale;
  /// With the capacity extended: true for the pieces'.
  MyEvent<bool> OnRecvPackageExtend;
  MyEvent<Ref<PackChEquip::M2C_CH_EQUIP_GIFT_EQUIP_LIST>> OnRecvGiftItemList;

 private:
  void RecvM2C_CHITEM_PACKAGE_GET(const Ref<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>& bag);
  void RecvM2C_CHITEM_PACKAGE_UPDATE(const Ref<PackChItemPackage::M2C_CHITEM_PACKAGE_UPDATE>& change);
  void RecvM2C_CHITEM_PACKAGE_EQUIP_SALE(const Ref<PackChItemPackage::M2C_CHITEM_PACKAGE_EQUIP_SALE>& reply);
  void RecvM2C_CHITEM_PACKAGE_EXTEND(const Ref<PackChItemPackage::M2C_CHITEM_PACKAGE_EXTEND>& reply);
  void RecvM2C_CH_EQUIP_GIFT_EQUIP_LIST(const Ref<PackChEquip::M2C_CH_EQUIP_GIFT_EQUIP_LIST>& list);
  void updateCasheItemNum();

  /// The last whole bag, whose capacities changes update; its entries are `ItemList`. Null until one arrived.
  Ref<PackChItemPackage::M2C_CHITEM_PACKAGE_GET> _item_list;
  std::map<int32_t, int16_t> _equip_price;
  std::map<std::string, int16_t, std::less<>> _function_price;
};

}  // namespace dravik
