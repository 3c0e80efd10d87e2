#pragma once

#include "base/base.h"

namespace dravik {

class MyPanel2;
struct ItemBoxInfo;
namespace entity {
struct DiyGiftDetail;
struct GiftBase;
}  // namespace entity

/// One gift pack, styled by its row.
struct CommonGiftChargePanel {
  // TODO(gift): the window.
  static Ref<MyPanel2> ShowPanel(const Ref<entity::GiftBase>& gift) { return nullptr; }
  /// One pack by id, with its end in server seconds, from the tree of that name.
  // TODO(gift): the window.
  static Ref<MyPanel2> ShowPanel(int32_t gift_id, int32_t expire, std::string_view tree) { return nullptr; }
};

/// Several gift packs; null for no list.
struct MultiGiftPanel {
  // TODO(gift): the window.
  static Ref<MyPanel2> ShowPanel(const SharedArray<Ref<entity::GiftBase>>& list) { return nullptr; }
};

/// The gift whose items the player picks.
struct DiyGiftPanel {
  // TODO(gift): the window.
  static Ref<MyPanel2> ShowPanel(const Ref<entity::DiyGiftDetail>& detail) { return nullptr; }
  /// The picks in the order made, at most three, kept across windows until the next offer arrives.
  static inline Array<Ref<ItemBoxInfo>> selectitems;
};

}  // namespace dravik
