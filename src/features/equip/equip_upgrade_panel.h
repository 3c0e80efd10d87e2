#pragma once

#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/main_city/main_city_model.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class MoneyBarLogic;

/// Feeds up to five pieces into a piece for silver: the slots, the preview of experience, levels, attributes and
/// cost, and the request. The town's first building caps the level.
class EquipUpgradePanel : public MyPanel2 {
 public:
  EquipUpgradePanel();
  /// Hides a shown one first.
  static Ref<EquipUpgradePanel> ShowPanel(const Ref<entity::ChEquip>& info);

  const int32_t max_num = 5;
  Ref<entity::ChEquip> selecEquip;
  Ref<MoneyBarLogic> _moneybar;
  /// In slot order.
  Array<Ref<entity::ChEquip>> m_useEquipList;
  MainCityModel::Detail m_buildinfo;
  Ref<entity::BuildingsUpgrade> m_buildupinfo;
  int64_t m_addexp = 0;
  int64_t m_needcoin = 0;
  int32_t m_targetlevel = 0;
  int64_t m_remainexp = 0;
  Ref<entity::EquipUpgrade> m_targetupinfo;

  /// Empties the slots and redraws.
  void onUpdateEquip();
  void updateview(bool playeffect);
  void updateAddItems();

 private:
  void OnShow() override;
  void OnClick(const std::string& id) override;
  /// The highest level that the piece may reach now.
  int32_t MaxLevel() const;
  void Choose(Array<Ref<entity::ChEquip>> pieces);
};

/// What an upgrade gave: the level, the experience and the attributes of the new level beside the old.
class EquipUpgradeResPanel : public MyPanel2 {
 public:
  EquipUpgradeResPanel();
  /// Hides a shown one first.
  static Ref<EquipUpgradeResPanel> ShowPanel(const Ref<entity::ChEquip>& info, int32_t addexp,
                                             const Ref<entity::EquipUpgrade>& oldup,
                                             const Ref<entity::EquipUpgrade>& nowup);

  Ref<entity::EquipUpgrade> now_upinfo;
  Ref<entity::EquipUpgrade> old_upinfo;
  int32_t addexp = 0;
  Ref<entity::ChEquip> equipinfo;

 private:
  void OnShow() override;
  void OnClick(const std::string& id) override;
};

}  // namespace dravik
