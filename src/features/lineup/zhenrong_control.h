#pragma once

#include "features/lineup/zhenrong_model.h"

namespace dravik {

class ZhenrongLogic;
class ZhenrongPanel;
class ZhenrongSelectJuanzhouPanel;

/// Where every mode gets its line-up and opens the editor with its own rules.
class ZhenrongControl : public Control {
 public:
  /// The line-up that the mode uses in that role, made on first request for a mode of its own.
  Ref<ZhenRongDetail> GetZhenrongByWanfa(int32_t zhenrongtype, int32_t wanfaid);
  /// Opens the editor; `initcallback` sets the mode's hooks before it shows.
  Ref<ZhenrongPanel> ShowMain(int32_t selectTeamId = 0, const Action<const Ref<ZhenrongLogic>&>& initcallback = {});
  void InitParam(int32_t selectTeamId);
  /// Hides the editor at once, if there is one.
  void HideZhenrongPanel();
  bool IsZhenrongPanelVisable() const;
  void ShowEquipSelect(const Array<Ref<PackChItemPackage::ItemPackage>>& equiplist,
                       const Ref<ZhenrongEquipInfo>& curinfo, const Ref<ZhenRongDetail>& teaminfo,
                       const Action<const Ref<PackChItemPackage::ItemPackage>&>& callback);
  /// The scrolls' picker, or a tip and null when the bag holds none.
  Ref<ZhenrongSelectJuanzhouPanel> ShowJuanzhouSelect(const SharedArray<Ref<ZhenrongJuanzhouInfo>>& juanzhoulist,
                                                      const Action<>& callback,
                                                      const Callback<bool(const Ref<entity::EquipItem>&)>& LimitFunc,
                                                      const Callback<bool(const Ref<entity::EquipItem>&)>& SelectFunc);

  /// The feature's shortcut opens the editor.
  void OnAppInit() override;

  const Ref<ZhenrongModel> model = NewModel<ZhenrongModel>(this);
  /// Kept and filled before its show, so not by `ShowOne`: the show hides a shown editor, which must not call the last
  /// close back.
  Ref<ZhenrongPanel> zhenrongpanel;
};

}  // namespace dravik
