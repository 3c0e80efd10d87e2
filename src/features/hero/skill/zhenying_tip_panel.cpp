#include "features/hero/skill/zhenying_tip_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
ZhenyingTipPanel::ZhenyingTipPanel() : MyPanel2({}) {}

Ref<ZhenyingTipPanel> ZhenyingTipPanel::ShowTip(const Weak<SceneObject>& align_go,
                                                const Ref<entity::ZhenyingBase>& info) {
  if (!tippanel) tippanel = New<ZhenyingTipPanel>();
  tippanel->baseinfo = info;
  tippanel->align_go = align_go;
  tippanel->Show();
  return tippanel;
}

}  // namespace dravik
