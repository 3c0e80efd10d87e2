#pragma once

#include "features/lineup/zhenrong_hooks.h"
#include "features/lineup/zhenrong_model.h"

namespace dravik {

class ZhenrongPanel;
class ZhenrongSelectJuanzhouPanel;

/// Where every mode gets its line-up and opens the editor with its own rules.
class ZhenrongControl : public Control {
 public:
  /// The line-up that the mode uses in that role, made on first request for a mode of its own.
  Ref<ZhenRongDetail> GetZhenrongByWanfa(int32_t zhenrongtype, int32_t wanfaid);
  /// Opens the editor as the mode describes it; a caller may then set the returned panel's `OncloseCallback`.
  Ref<ZhenrongPanel> ShowMain(ZhenrongHooks hooks = {});
  /// Makes the editor on first use and gives it the mode's hooks, with no close action.
  void InitParam(ZhenrongHooks hooks);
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
  /// The scroll picker last opened; each opening makes a new one.
  Ref<ZhenrongSelectJuanzhouPanel> juanzhoupanel;
};

}  // namespace dravik
