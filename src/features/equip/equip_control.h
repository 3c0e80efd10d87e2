#pragma once

#include "features/equip/equip_model.h"

namespace dravik {

class EquipTipPanel;
struct EquipTipSetup;

/// The tips of pieces and fragments, and where an item can be had.
class EquipControl : public Control {
 public:
  using BeforeShow = Action<EquipTipSetup&>;

  void OnAppInit() override;

  /// Where the item can be had. `from` is 0 for other windows, 1 the college, 2 a hero card in a building, with
  /// the record that reopens that window.
  void ShowItemGet(int32_t itemid, int32_t from = 0, const Ref<Object>& param = nullptr);
  /// The one tip panel, set up for this piece, and shown; `beforeShow` sets the caller's button, price or lock.
  Ref<EquipTipPanel> ShowEquipTip(const Ref<entity::ChEquip>& info, bool showshare = false,
                                  const BeforeShow& beforeShow = {});
  Ref<EquipTipPanel> ShowEquipTip(int32_t ch_equipid, bool showshare, int32_t equipid);
  /// A bag entry gets the share and upgrade buttons; a bare item, without an entry, neither.
  Ref<EquipTipPanel> ShowEquipTip(const Ref<PackChItemPackage::ItemPackage>& info,
                                  const Ref<entity::EquipBase>& baseinfo, const BeforeShow& beforeShow = {});
  /// A worn piece's tip, whose button takes it off every line-up.
  void UnbindZhenrongEquip(const Ref<PackChItemPackage::ItemPackage>& info);
  /// A fragment's tip, which makes its piece when enough are held; with fewer, where more can be had.
  void ShowEquipChipTip(const Ref<PackChItemPackage::ItemPackage>& info, const Ref<entity::EquipBase>& baseinfo,
                        const BeforeShow& beforeShow = {});
  void HandleGetHero(const Ref<PackChEquip::M2C_CH_EQUIP_HERO_OPEN>& data);

  const Ref<EquipModel> model = NewModel<EquipModel>(this);

 private:
  static Ref<EquipTipPanel> OpenTip(EquipTipSetup setup);
};

}  // namespace dravik
