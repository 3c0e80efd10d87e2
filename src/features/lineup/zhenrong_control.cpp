#include "features/lineup/zhenrong_control.h"

#include "features/bag/package_messages.h"

namespace dravik {

// TODO(lineup): the line-ups of the modes, the editor and its pickers.
Ref<ZhenRongDetail> ZhenrongControl::GetZhenrongByWanfa(int32_t zhenrongtype, int32_t wanfaid) { return nullptr; }
Ref<ZhenrongPanel> ZhenrongControl::ShowMain(int32_t selectTeamId,
                                             const Action<const Ref<ZhenrongLogic>&>& initcallback) {
  return nullptr;
}
void ZhenrongControl::InitParam(int32_t selectTeamId) {}
void ZhenrongControl::HideZhenrongPanel() {}
bool ZhenrongControl::IsZhenrongPanelVisable() const { return false; }
void ZhenrongControl::ShowEquipSelect(const Array<Ref<PackChItemPackage::ItemPackage>>& equiplist,
                                      const Ref<ZhenrongEquipInfo>& curinfo, const Ref<ZhenRongDetail>& teaminfo,
                                      const Action<const Ref<PackChItemPackage::ItemPackage>&>& callback) {}
void ZhenrongControl::ShowJuanzhouSelect(const Array<Ref<ZhenrongJuanzhouInfo>>& juanzhoulist, const Action<>& callback,
                                         const Callback<bool(const Ref<entity::EquipItem>&)>& LimitFunc,
                                         const Callback<bool(const Ref<entity::EquipItem>&)>& SelectFunc) {}

}  // namespace dravik
