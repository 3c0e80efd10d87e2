#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/heroes/package.h"

namespace dravik::entity {
struct ChEquip;
struct EquipBase;
}  // namespace dravik::entity

/// The bag: the whole of it, its changes, sales and extensions.
namespace dravik::PackChItemPackage {

/// One bag entry, a stack of one item.
struct ItemPackage : IPBData {
  RECORD(ItemPackage);
  /// The entry's slot in the server's bag, by which changes and use requests name it.
  FIELD(1, Required<int16_t>, order_by);
  FIELD(2, Required<int32_t>, equip_id);     ///< The item's row.
  FIELD(3, Required<int32_t>, ch_equip_id);  ///< The key of the equipment cache.
  FIELD(4, Required<int64_t>, stack_num);    ///< In a change, 0 means the entry is gone.

  /// The item's row; null below id 1.
  Ref<entity::EquipBase> equipbase();
  /// The piece's details; null for an item that is no piece. A null answer is asked again next time.
  Ref<entity::ChEquip> ch_equipinfo();

  /// It came in a change since notices were last cleared.
  bool is_new = false;
  /// By how much the count last rose, at most the count.
  int64_t add_num = 0;
  /// The bag window draws it in sell mode.
  bool is_buy = false;
  /// A view's own data.
  Ref<Object> Data;
  /// Worn in a line-up, as the bag window last found.
  bool isZhenrongUsed = false;

 private:
  Ref<entity::EquipBase> _equipbase;
  Ref<entity::ChEquip> _ch_equipinfo;
};

/// The whole bag.
struct M2C_CHITEM_PACKAGE_GET : IPBData {
  MESSAGE(M2C_CHITEM_PACKAGE_GET);
  FIELD(1, Repeated<ItemPackage>, items);
  FIELD(2, Required<int16_t>, size_show);     ///< The capacity for items other than pieces.
  FIELD(3, Optional<int16_t>, size_show_zb);  ///< The capacity for pieces.
};

/// Changed and new entries, each with its new count.
struct M2C_CHITEM_PACKAGE_UPDATE : IPBData {
  MESSAGE(M2C_CHITEM_PACKAGE_UPDATE);
  FIELD(1, Repeated<ItemPackage>, items);
  FIELD(2, Optional<int16_t>, size_show);
  FIELD(3, Optional<int16_t>, size_show_zb);
};

struct C2M_CHITEM_PACKAGE_GET : IPBData {
  MESSAGE(C2M_CHITEM_PACKAGE_GET);
};

/// One entry to sell.
struct EquipSaleParam : IPBData {
  RECORD(EquipSaleParam);
  FIELD(1, Required<int32_t>, ch_equip_id);
  FIELD(2, Required<int32_t>, equip_id);
  FIELD(3, Required<int32_t>, stack_num);
};

struct C2M_CHITEM_PACKAGE_EQUIP_SALE : IPBData {
  MESSAGE(C2M_CHITEM_PACKAGE_EQUIP_SALE);
  FIELD(1, Repeated<EquipSaleParam>, items);
};

struct M2C_CHITEM_PACKAGE_EQUIP_SALE : IPBData {
  MESSAGE(M2C_CHITEM_PACKAGE_EQUIP_SALE);
};

struct C2M_CHITEM_PACKAGE_EXTEND : IPBData {
  MESSAGE(C2M_CHITEM_PACKAGE_EXTEND);
  FIELD(1, Required<int32_t>, extend_num);
  FIELD(2, Optional<bool>, is_zb);  ///< True for the pieces' capacity.
};

struct M2C_CHITEM_PACKAGE_EXTEND : IPBData {
  MESSAGE(M2C_CHITEM_PACKAGE_EXTEND);
  FIELD(1, Optional<int32_t>, extend_num);
  FIELD(2, Optional<bool>, is_zb);
};

/// An item gained, as a stage's end lists it.
struct ItemPackageAdd : IPBData {
  RECORD(ItemPackageAdd);
  FIELD(1, Optional<int32_t>, ch_equip_id);  ///< For a piece.
  FIELD(2, Required<int32_t>, equip_id);
  FIELD(3, Required<int32_t>, equip_num);
};

}  // namespace dravik::PackChItemPackage

// The field tables of these records are built once, in package_messages.cpp.
// clang-format off
#define DRAVIK_PACKAGE_MESSAGES_RECORDS(R)                    \
  R(dravik::PackChItemPackage::ItemPackage)                   \
  R(dravik::PackChItemPackage::M2C_CHITEM_PACKAGE_GET)        \
  R(dravik::PackChItemPackage::M2C_CHITEM_PACKAGE_UPDATE)     \
  R(dravik::PackChItemPackage::C2M_CHITEM_PACKAGE_GET)        \
  R(dravik::PackChItemPackage::EquipSaleParam)                \
  R(dravik::PackChItemPackage::C2M_CHITEM_PACKAGE_EQUIP_SALE) \
  R(dravik::PackChItemPackage::M2C_CHITEM_PACKAGE_EQUIP_SALE) \
  R(dravik::PackChItemPackage::C2M_CHITEM_PACKAGE_EXTEND)     \
  R(dravik::PackChItemPackage::M2C_CHITEM_PACKAGE_EXTEND)     \
  R(dravik::PackChItemPackage::ItemPackageAdd)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_PACKAGE_MESSAGES_RECORDS);
