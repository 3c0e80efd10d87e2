#pragma once

#include "base/base.h"

namespace dravik {

class MyPanel2;
namespace entity {
struct AdsConfig;
}

/// The first charge.
struct FirstChargePanel2 {
  // TODO(shop): the window.
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
};

/// The first charge in steps.
struct MultiLevelFirstChargePanel {
  // TODO(shop): the window.
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
};

/// The hero of choice, "first_charge_panel3".
struct ChargeHeroSPanel {
  // TODO(shop): the window.
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
};

/// The best equipment gift.
struct EquipSSChargePanel {
  // TODO(shop): the window, which sets `p` and writes the server time into its shown setting.
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
  /// The one shown in this run, never cleared.
  static inline Ref<MyPanel2> p;
};

/// The equipment gift, "equip_ss_gift_panel".
struct EquipSChargePanel {
  // TODO(shop): the window, which sets `p` and writes the server time into its shown setting.
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
  /// The one shown in this run, never cleared.
  static inline Ref<MyPanel2> p;
};

/// The summon gift.
struct SummonSSPanel {
  // TODO(shop): the window.
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
};

/// The charge goals, "recharge_aim_panel".
struct ChargeAchievePanel {
  // TODO(shop): the window.
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
};

/// An advert's gift, "ads_gift_tips".
struct AdsGiftChargePanel {
  // TODO(shop): the window.
  static Ref<MyPanel2> ShowPanel(const Ref<entity::AdsConfig>& adsinfo) { return nullptr; }
};

}  // namespace dravik
