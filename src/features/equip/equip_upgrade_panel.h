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
  explicit EquipUpgradePanel(Ref<entity::ChEquip> info);
  /// Hides a shown one first.
  static Ref<EquipUpgradePanel> ShowPanel(const Ref<entity::ChEquip>& info);

  /// In slot order.
  const Array<Ref<entity::ChEquip>>& fed() const { return m_useEquipList; }
  /// In silver, of the pieces in the slots.
  int64_t cost() const { return m_needcoin; }

  const int32_t max_num = 5;
  const Ref<entity::ChEquip> selecEquip;

 private:
  /// Empties the slots and redraws.
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  void updateview(bool playeffect);
  void updateAddItems();
  /// The highest level that the piece may reach now.
  int32_t MaxLevel() const;
  void Choose(Array<Ref<entity::ChEquip>> pieces);
  /// A piece of another colour, the piece itself, or one worn, is never fed.
  bool Refused(const Ref<entity::ChEquip>& piece) const;
  void AddAll();
  void Upgrade();

  Ref<MoneyBarLogic> _moneybar;
  Array<Ref<entity::ChEquip>> m_useEquipList;
  MainCityModel::Detail m_buildinfo;
  Ref<entity::BuildingsUpgrade> m_buildupinfo;
  int64_t m_addexp = 0;
  int64_t m_needcoin = 0;
  int32_t m_targetlevel = 0;
  int64_t m_remainexp = 0;
  Ref<entity::EquipUpgrade> m_targetupinfo;
  Node<SceneObject> _piece{this, "topbox/equip_item"};
  Node<SceneObject> _level{this, "topbox/level/number"};
  Node<SceneObject> _bar{this, "topbox/progress_bar"};
};

/// What an upgrade gave: the level, the experience and the attributes of the new level beside the old.
class EquipUpgradeResPanel : public MyPanel2 {
 public:
  EquipUpgradeResPanel(Ref<entity::ChEquip> info, int32_t addexp, Ref<entity::EquipUpgrade> oldup,
                       Ref<entity::EquipUpgrade> nowup);
  /// Hides a shown one first.
  static Ref<EquipUpgradeResPanel> ShowPanel(const Ref<entity::ChEquip>& info, int32_t addexp,
                                             const Ref<entity::EquipUpgrade>& oldup,
                                             const Ref<entity::EquipUpgrade>& nowup);

  const Ref<entity::EquipUpgrade> now_upinfo;
  const Ref<entity::EquipUpgrade> old_upinfo;
  const int32_t addexp;
  const Ref<entity::ChEquip> equipinfo;

 private:
  void OnRefresh() override;

  Node<SceneObject> _level{this, "level_info/level/number"};
  Node<SceneObject> _bar{this, "level_info/progress_bar"};
};

}  // namespace dravik
