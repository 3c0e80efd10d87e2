#pragma once

#include "data/entity/item.h"

namespace dravik::PackChItemPackage {
struct ItemPackage;
}  // namespace dravik::PackChItemPackage
namespace dravik::entity {
struct ChEquip;
struct EquipBase;
}  // namespace dravik::entity

namespace dravik {
struct IUIRoot;
}

/// The bag's orders, its cell, and the amount that a resource pack shows.
namespace dravik::PackageUtils {

/// Pieces: the higher star, the higher quality; then the larger count for fragments, else the stronger piece; then
/// the higher id; then the larger count. True when the first goes first.
bool compareEquipItem(const Ref<PackChItemPackage::ItemPackage>& item1,
                      const Ref<PackChItemPackage::ItemPackage>& item2);
/// Rows: the higher star, the higher quality, then the lower id.
bool compareEquipItem(const Ref<entity::EquipBase>& equipbase1, const Ref<entity::EquipBase>& equipbase2);
/// The higher rank weight first; equal weights are equal.
bool compareDJItem(const Ref<PackChItemPackage::ItemPackage>& item1, const Ref<PackChItemPackage::ItemPackage>& item2);
bool compareDJItem(const Ref<entity::EquipBase>& equipbase1, const Ref<entity::EquipBase>& equipbase2);
/// A bag cell into a light root, asking whether the piece is worn.
void UpdatePackageItem(IUIRoot& ui, const Ref<PackChItemPackage::ItemPackage>& data);
/// The same, with the piece's details and its worn flag already found.
void UpdatePackageItem(IUIRoot& ui, const Ref<PackChItemPackage::ItemPackage>& data, const Ref<entity::ChEquip>& piece,
                       bool worn);
/// What a resource pack gives: its base plus its share of the character's silver capacity; 1 for a row it cannot
/// read, which is logged.
int32_t GetFinalNum2Show(int32_t equip_id);
/// An older bag record: an untimed item that sells, or a timed one whose piece expired.
bool isItemCanDeal(const Ref<entity::ChItemPackage>& packetinfo, bool exchange);

}  // namespace dravik::PackageUtils
